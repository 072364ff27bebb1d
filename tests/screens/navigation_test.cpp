// Every transition of the game from the front screens and back to them, through the real
// director: the trigger, the sound, the host message and the screen that results.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screen.h"
#include "screens/level_screen.h"
#include "screens/lodingscreen.h"
#include "screens/main_screen.h"
#include "tests/screens/screen_probe.h"
#include "tests/support/game_harness.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick2/magic_2_0_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace parlour {
namespace {

using testing::Harness;
using testing::sprite_named;

constexpr const char* kButtonSound = "008900842-water-bubble.mp3";
constexpr const char* kClickSound = "Button_Click.mp3";
constexpr const char* kMoreGames = "Chartboost_othergames";
// The ad unit id comes from a build-time macro, so the rows that expect it follow whatever id the
// build was configured with.
constexpr const char* kAdUnit = PARLOUR_AD_UNIT_ID;

// Stay and End mean the same screen object is still running, and End also expects a request to
// quit. The others name the type of screen that must have replaced it.
enum class Result { Stay, Loading, Main, Level, Trick1, Trick2, Trick3, End };

// Rows are filled in by position, so a field added or moved here must be matched in each entry of
// rows().
struct Row {
    const char* name;
    // Held as a function rather than a finished scene, so that each scene is built only after its
    // row's own Harness exists.
    std::unique_ptr<engine::Scene> (*start)();
    // Must outlast the slide-in of the button to be tapped: the loading screen's Play is still
    // parked at y = -200 after 8.5 s, hence 10 there.
    double settle;          // seconds on the start screen before the trigger
    // A suffix "#n" picks the nth sprite, counted from 0, when several children show the same
    // image.
    const char* tap_image;  // a touch at this image's current box, or a key release if null
    // Compared as a complete list, so an empty one demands silence.
    std::vector<std::string> sounds;
    std::vector<std::string> messages;
    Result result;
};

template <class T>
bool shows(Harness& h) {
    return h.screen<T>() != nullptr;
}

// Stay and End reach the default and give false; the caller judges those two by comparing nodes
// instead.
bool shows_result(Harness& h, Result r) {
    switch (r) {
        case Result::Loading:
            return shows<lodingscreen>(h);
        case Result::Main:
            return shows<Main_Screen>(h);
        case Result::Level:
            return shows<Level_Screen>(h);
        case Result::Trick1:
            return shows<Magic_1_Play_Area>(h);
        case Result::Trick2:
            return shows<Magic_2_0_Play_Area>(h);
        case Result::Trick3:
            return shows<Magic_Play_Area_3>(h);
        default:
            return false;
    }
}

// The two ways out of a trick differ: the menu button plays a sound, sends the ad message and
// leads to the selection, while the back key silently leads to the main screen. The loading screen
// ignores the back key because it leaves the keyboard disabled.
std::vector<Row> rows() {
    // clang-format off
    return {
        {"loading Play",       lodingscreen::createScene,      10,  "loding_Play.png",  {},             {},           Result::Main},
        {"loading balloons",   lodingscreen::createScene,      10,  "more_baloons.png", {kClickSound},  {kMoreGames}, Result::Stay},
        {"loading back key",   lodingscreen::createScene,      3,   nullptr,            {},             {},           Result::Stay},
        {"main More",          Main_Screen::createScene,       2,   "More (1).png",     {},             {kMoreGames}, Result::Stay},
        {"main Play",          Main_Screen::createScene,       2,   "play_button.png",  {kButtonSound}, {kAdUnit},    Result::Level},
        {"main back key",      Main_Screen::createScene,       2,   nullptr,            {},             {},           Result::End},
        {"selection HOME",     Level_Screen::createScene,      2.5, "HOME_button.png",  {kButtonSound}, {},           Result::Main},
        {"selection More",     Level_Screen::createScene,      2.5, "More (1).png#1",   {kButtonSound}, {kMoreGames}, Result::Stay},
        {"selection trick 1",  Level_Screen::createScene,      2.5, "Magic_01.png",     {kButtonSound}, {},           Result::Trick1},
        {"selection trick 2",  Level_Screen::createScene,      2.5, "Magic_02.png",     {kButtonSound}, {},           Result::Trick2},
        {"selection trick 3",  Level_Screen::createScene,      2.5, "Magic_03.png",     {kButtonSound}, {},           Result::Trick3},
        {"selection back key", Level_Screen::createScene,      2.5, nullptr,            {},             {},           Result::Main},
        {"trick 1 menu",       Magic_1_Play_Area::createScene,   1, "menu_button.png",  {kButtonSound}, {kAdUnit},    Result::Level},
        {"trick 1 back key",   Magic_1_Play_Area::createScene,   1, nullptr,            {},             {},           Result::Main},
        {"trick 2 menu",       Magic_2_0_Play_Area::createScene, 1, "menu_button.png",  {kButtonSound}, {kAdUnit},    Result::Level},
        {"trick 2 back key",   Magic_2_0_Play_Area::createScene, 1, nullptr,            {},             {},           Result::Main},
        {"trick 3 menu",       Magic_Play_Area_3::createScene,   1, "menu_button.png",  {kButtonSound}, {kAdUnit},    Result::Level},
        {"trick 3 back key",   Magic_Play_Area_3::createScene,   1, nullptr,            {},             {},           Result::Main},
    };
    // clang-format on
}

TEST(Navigation, EveryRowOfTheMap) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        // A fresh harness for each row keeps recordings, the running scene and any end request
        // from leaking into the next one.
        Harness h;
        h.run(row.start());
        h.advance(row.settle);
        // The scene's first child stands for the screen's identity. Once the tick below has run,
        // this pointer is only compared, never followed, because a replaced scene may be gone.
        engine::Node* before = h.director().running_scene()->children().front();
        // Drops what launch and the settling time recorded, so the lists below hold only what the
        // trigger caused.
        h.rec.audio.calls.clear();
        h.rec.host.messages.clear();

        if (row.tap_image) {
            std::string image = row.tap_image;
            int nth = 0;
            // "More (1).png#1" has its hash at index 12: nth becomes 1 and the name is cut to
            // "More (1).png", the second such sprite. The number has to be read before the resize
            // removes it.
            if (auto hash = image.find('#'); hash != std::string::npos) {
                nth = std::stoi(image.substr(hash + 1));
                image.resize(hash);
            }
            engine::Sprite* button = sprite_named(before, image, nth);
            // A missing button ends the whole test here, so later rows do not run; going on would
            // tap a null node.
            ASSERT_NE(button, nullptr) << image;
            h.tap_node(button);
        } else {
            h.director().key_released(engine::KeyCode::Back);
        }
        // A replacement scene only waits as pending until the next frame, so the result can be
        // read only after this tick.
        h.tick();

        EXPECT_EQ(h.rec.audio.effects(), row.sounds);
        EXPECT_EQ(h.rec.host.messages, row.messages);
        // The music started at launch is never touched by a screen.
        for (const auto& call : h.rec.audio.calls)
            EXPECT_EQ(call.kind, engine::testing::RecordingAudio::Call::Kind::Effect);
        engine::Node* after = h.director().running_scene()->children().front();
        switch (row.result) {
            case Result::Stay:
                // Comparing nodes also catches a screen replaced by a new one of the same type.
                EXPECT_EQ(after, before);
                EXPECT_FALSE(h.director().end_requested());
                break;
            case Result::End:
                EXPECT_EQ(after, before);
                EXPECT_TRUE(h.director().end_requested());
                break;
            default:
                EXPECT_TRUE(shows_result(h, row.result));
                EXPECT_NE(after, before);
                EXPECT_FALSE(h.director().end_requested());
        }
    }
}

TEST(Navigation, AnyKeyHasTheBackKeyEffect) {
    Harness h;
    h.run(Level_Screen::createScene());
    h.tick();
    h.director().key_released(engine::KeyCode::Other);
    h.tick();
    ASSERT_NE(h.screen<Main_Screen>(), nullptr);
    // The first release led from the selection to the main screen; this second one must ask to
    // quit at once, without a tick.
    h.director().key_released(engine::KeyCode::Other);
    EXPECT_TRUE(h.director().end_requested());
}

TEST(Navigation, BackOnTheMainScreenFromATrickGivesAFreshMainScreen) {
    // A fresh main screen plays its intro again: the character starts off the left edge.
    Harness h;
    h.run(Magic_1_Play_Area::createScene());
    h.advance(1);
    h.director().key_released(engine::KeyCode::Back);
    h.tick();
    Main_Screen* main = h.screen<Main_Screen>();
    ASSERT_NE(main, nullptr);
    // The character starts at x = -256.2 and takes 0.5 s to reach 260.2, so one frame after the
    // switch it is still left of zero. A main screen whose intro had already played would show it
    // at 260.2.
    EXPECT_LT(sprite_named(main, "MS_chracter.png")->position().x, 0);
}

// A screen whose set-up fails, and one that tries to open it.
class Failing_Screen : public Screen {
  public:
    static std::unique_ptr<Failing_Screen> create() { return create_screen<Failing_Screen>(); }
    static std::unique_ptr<engine::Scene> createScene() {
        return create_scene_of<Failing_Screen>("Failing_Screen");
    }
    // A false result here makes both create() and createScene() return null.
    bool init() override { return false; }
    bool on_touch_began(const engine::Touch&) override { return true; }
};

class Opener_Screen : public Screen {
  public:
    static std::unique_ptr<engine::Scene> createScene() {
        return create_scene_of<Opener_Screen>("Opener_Screen");
    }
    static std::unique_ptr<Opener_Screen> create() { return create_screen<Opener_Screen>(); }
    bool init() override {
        if (!Layer::init()) return false;
        read_layout();
        wire_touch("x= %f  y = %f");
        return true;
    }
    bool on_touch_began(const engine::Touch&) override {
        // Receives null, since the failing screen yields no scene, and must then leave the running
        // one in place.
        replace_scene(Failing_Screen::createScene());
        return true;
    }
};

TEST(Navigation, AScreenThatCannotBeMadeLeavesTheCurrentOneShown) {
    // Called before the harness exists and outside its log, so the single line expected below
    // comes from createScene() alone.
    EXPECT_EQ(Failing_Screen::create(), nullptr);
    Harness h;
    EXPECT_EQ(Failing_Screen::createScene(), nullptr);
    ASSERT_EQ(h.rec.log.lines.size(), 1u);
    EXPECT_NE(h.rec.log.lines[0].find("Failing_Screen"), std::string::npos);

    // Emptied so that the count at the end covers only the attempt made from the opener.
    h.rec.log.lines.clear();
    h.run(Opener_Screen::createScene());
    auto* opener = h.screen<Opener_Screen>();
    ASSERT_NE(opener, nullptr);
    // Only the start of the touch is sent, which is enough to trigger the opener; a full tap could
    // add a coordinate line to a log that must hold exactly one entry.
    h.director().touch_began({300, 300});
    // Checked before the tick, to show that the null scene was never queued, and again after it,
    // to show that the same opener object still runs.
    EXPECT_FALSE(h.director().has_pending_scene());
    h.tick();
    EXPECT_EQ(h.screen<Opener_Screen>(), opener);
    ASSERT_EQ(h.rec.log.lines.size(), 1u);
    EXPECT_NE(h.rec.log.lines[0].find("Failing_Screen"), std::string::npos);
}

}  // namespace
}  // namespace parlour
