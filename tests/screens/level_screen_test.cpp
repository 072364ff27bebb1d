// The trick selection screen: the ad unit identifier on every entry, its children as set up,
// the slide-ins and its buttons while they move.
#include "screens/level_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/touch.h"
#include "screens/main_screen.h"
#include "tests/screens/screen_probe.h"
#include "tests/support/game_harness.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace parlour {
namespace {

using testing::child_contents;
using testing::Harness;
using testing::sprite_named;

constexpr float kButtonX = 369.0242f;

struct LevelScreen : ::testing::Test {
    Harness h;
    Level_Screen* screen = nullptr;
    void SetUp() override {
        h.run(Level_Screen::createScene());
        screen = h.screen<Level_Screen>();
        ASSERT_NE(screen, nullptr);
    }
    engine::Sprite* image(const char* name, int nth = 0) { return sprite_named(screen, name, nth); }
    void to_frame(int frames) { h.tick(frames - static_cast<int>(h.director().frame_count())); }
};

struct Place {
    const char* image;
    float x, y;
};

TEST_F(LevelScreen, AdUnitIdentifierIsTheBuildSetting) {
    EXPECT_STREQ(Level_Screen::ad_unit_id(), PARLOUR_AD_UNIT_ID);
    EXPECT_EQ(h.rec.host.messages, std::vector<std::string>{PARLOUR_AD_UNIT_ID});
}

TEST_F(LevelScreen, SetUpPlacesEveryChildInOrder) {
    constexpr Place kSetUp[] = {
        {"LS_BG.png", 384, 512},
        {"HOME_button.png", 96.471855f, 53.752708f},
        {"Magic_01.png", 1300, 600},
        {"Magic_02.png", -800, 494.029541f},
        {"Magic_03.png", kButtonX, -299},
        {"More (1).png", -252, 294},
        {"Games_Trailer_02.png", -252, 400},
        {"More (1).png", -252, 600},
        {"Choose_Magic_title.png", 385.996307f, 798.529358f},
    };
    std::vector<std::string> order;
    for (const Place& p : kSetUp) order.push_back(p.image);
    ASSERT_EQ(child_contents(screen), order);
    std::vector<engine::Node*> children = screen->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_FLOAT_EQ(children[i]->position().x, kSetUp[i].x) << kSetUp[i].image;
        EXPECT_FLOAT_EQ(children[i]->position().y, kSetUp[i].y) << kSetUp[i].image;
    }
    EXPECT_TRUE(screen->keyboard_enabled());
}

TEST_F(LevelScreen, TrickButtonsOvershootThenSettleTogether) {
    // Eased back-out at 1 s: 108.77 % of the way, past the target.
    to_frame(60);
    EXPECT_LT(image("Magic_01.png")->position().x, kButtonX - 50);
    EXPECT_GT(image("Magic_02.png")->position().x, kButtonX + 50);
    EXPECT_LT(image("Magic_02.png")->position().y, 400);
    EXPECT_GT(image("Magic_03.png")->position().y, 200);

    to_frame(150);  // 2.5 s
    constexpr Place kArrived[] = {
        {"Magic_01.png", kButtonX, 600},
        {"Magic_02.png", kButtonX, 400},
        {"Magic_03.png", kButtonX, 200},
    };
    for (const Place& p : kArrived) {
        EXPECT_NEAR(image(p.image)->position().x, p.x, 0.01f) << p.image;
        EXPECT_NEAR(image(p.image)->position().y, p.y, 0.01f) << p.image;
    }
    // Only the second copy of More slides in; the first stays parked left of the screen.
    EXPECT_NEAR(image("More (1).png", 1)->position().x, 65, 0.01f);
    EXPECT_NEAR(image("More (1).png", 1)->position().y, 600, 0.01f);
    EXPECT_FLOAT_EQ(image("More (1).png", 0)->position().x, -252);
    EXPECT_FLOAT_EQ(image("More (1).png", 0)->position().y, 294);
    EXPECT_GT(image("Games_Trailer_02.png")->position().x, 2000);
}

TEST_F(LevelScreen, TrickButtonOpensItsTrickWhereItIsDuringTheSlideIn) {
    to_frame(30);  // 0.5 s: trick 1 is still on its way in from the right
    engine::Sprite* magic_1 = image("Magic_01.png");
    ASSERT_GT(magic_1->position().x, kButtonX + 100);
    h.tap({kButtonX - 150, 600});  // its final left end: not under the button yet
    h.tick();
    ASSERT_EQ(h.screen<Level_Screen>(), screen);
    h.tap({magic_1->position().x - 150, 600});
    h.tick();
    EXPECT_NE(h.screen<Magic_1_Play_Area>(), nullptr);
    EXPECT_EQ(h.rec.audio.effects(), std::vector<std::string>{"008900842-water-bubble.mp3"});
}

TEST_F(LevelScreen, ATouchOnTwoButtonsTriggersBothInOrder) {
    // Trick 3 rises past the right end of HOME: a touch there hits both. Both sound, both ask
    // for a new scene, and the later request (trick 3) is the one that takes effect.
    const engine::Vec2 both{165, 50};
    engine::Sprite* home = image("HOME_button.png");
    engine::Sprite* magic_3 = image("Magic_03.png");
    ASSERT_TRUE(home->bounding_box().contains(both));
    while (!magic_3->bounding_box().contains(both) && h.director().frame_count() < 120) h.tick();
    ASSERT_TRUE(magic_3->bounding_box().contains(both));
    h.tap(both);
    h.tick();
    EXPECT_NE(h.screen<Magic_Play_Area_3>(), nullptr);
    EXPECT_EQ(h.rec.audio.effects(), std::vector<std::string>(2, "008900842-water-bubble.mp3"));
}

TEST_F(LevelScreen, MoreSoundsAndAsksForMoreGamesEveryPress) {
    to_frame(150);
    h.rec.host.messages.clear();
    for (int press = 1; press <= 2; ++press) {
        h.tap_node(image("More (1).png", 1));
        h.tick();
        EXPECT_EQ(h.screen<Level_Screen>(), screen);
        EXPECT_EQ(h.rec.host.messages.size(), static_cast<std::size_t>(press));
        EXPECT_EQ(h.rec.audio.effects().size(), static_cast<std::size_t>(press));
    }
    EXPECT_EQ(h.rec.host.messages.back(), "Chartboost_othergames");
}

// Main Play, trick menu, main Play again: the identifier goes out three times, each time as
// the screen is built, before the frame that first shows it.
TEST(LevelScreenEntries, AdUnitIdentifierSentOncePerEntryBeforeItsFirstFrame) {
    Harness h;
    h.run(Main_Screen::createScene());
    h.advance(2.0);
    auto enter = [&h](const engine::Node* button) {
        const std::size_t before = h.rec.host.messages.size();
        const engine::Scene* old_scene = h.director().running_scene();
        h.tap_node(button);
        // Sent already, while the old screen is still the one shown.
        EXPECT_EQ(h.director().running_scene(), old_scene);
        ASSERT_EQ(h.rec.host.messages.size(), before + 1);
        EXPECT_EQ(h.rec.host.messages.back(), PARLOUR_AD_UNIT_ID);
        h.tick();
        ASSERT_NE(h.screen<Level_Screen>(), nullptr);
    };

    enter(sprite_named(h.screen<Main_Screen>(), "play_button.png"));
    h.advance(2.5);
    h.tap_node(sprite_named(h.screen<Level_Screen>(), "Magic_01.png"));
    h.tick();
    ASSERT_NE(h.screen<Magic_1_Play_Area>(), nullptr);
    enter(sprite_named(h.screen<Magic_1_Play_Area>(), "menu_button.png"));
    h.advance(1.0);
    h.director().key_released(engine::KeyCode::Back);
    h.tick();
    ASSERT_NE(h.screen<Main_Screen>(), nullptr);
    h.advance(2.0);
    enter(sprite_named(h.screen<Main_Screen>(), "play_button.png"));

    EXPECT_EQ(h.rec.host.messages, std::vector<std::string>(3, PARLOUR_AD_UNIT_ID));
}

}  // namespace
}  // namespace parlour
