// The main screen: its children as set up, where the intro animations have brought them, and
// its two buttons while they move.
#include "screens/main_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "screens/level_screen.h"
#include "tests/screens/screen_probe.h"
#include "tests/support/game_harness.h"

namespace parlour {
namespace {

using testing::child_contents;
using testing::Harness;
using testing::sprite_named;

struct MainScreen : ::testing::Test {
    Harness h;
    Main_Screen* screen = nullptr;
    void SetUp() override {
        h.run(Main_Screen::createScene());
        screen = h.screen<Main_Screen>();
        ASSERT_NE(screen, nullptr);
    }
    engine::Sprite* image(const char* name) { return sprite_named(screen, name); }
    void to_frame(int frames) { h.tick(frames - static_cast<int>(h.director().frame_count())); }
};

struct Place {
    const char* image;
    float x, y;
};

TEST_F(MainScreen, SetUpPlacesEveryChildInOrder) {
    constexpr Place kSetUp[] = {
        {"MS_BG.png", 384, 512},
        {"MS_chracter.png", -256.209503f, 392.196808f},
        {"play_button.png", 1300, 564.913086f},
        {"Games_Trailer_02.png", -252, 300},
        {"More (1).png", -252, 80},
        {"MS_title.png", 395.979919f, 1200},
        {"MS_hat.png", 1300, 190},
    };
    std::vector<std::string> order;
    for (const Place& p : kSetUp) order.push_back(p.image);
    EXPECT_EQ(child_contents(screen), order);
    for (const Place& p : kSetUp) {
        engine::Sprite* s = image(p.image);
        EXPECT_FLOAT_EQ(s->position().x, p.x) << p.image;
        EXPECT_FLOAT_EQ(s->position().y, p.y) << p.image;
        EXPECT_EQ(s->scale_x(), 1) << p.image;
        EXPECT_EQ(s->scale_y(), 1) << p.image;
    }
    EXPECT_TRUE(screen->keyboard_enabled());
}

TEST_F(MainScreen, IntroHasBroughtEverythingInAfterTwoSeconds) {
    // 1.8 s: the slide-ins are over and the character's first hop has not begun.
    to_frame(108);
    constexpr Place kArrived[] = {
        {"MS_chracter.png", 260.202911f, 392.196808f},
        {"play_button.png", 649.563416f, 564.913086f},
        {"More (1).png", 65, 80},
        {"MS_title.png", 395.979919f, 793.537598f},
        {"MS_hat.png", 603.638855f, 190},
    };
    for (const Place& p : kArrived) {
        EXPECT_NEAR(image(p.image)->position().x, p.x, 0.01f) << p.image;
        EXPECT_NEAR(image(p.image)->position().y, p.y, 0.01f) << p.image;
    }
    // The trailer is sent far off to the right within the first second.
    EXPECT_GT(image("Games_Trailer_02.png")->position().x, 2000);
    // Play rocks within -5..5 degrees.
    EXPECT_LE(std::abs(image("play_button.png")->rotation()), 5.0f);
}

TEST_F(MainScreen, CharacterAndHatHopOnTheSpot) {
    // The hat: in by 0.8 s, 1 s delay, then 2 hops of 10 in 0.5 s (top of the first at 1.125 s).
    to_frame(68);  // 1.133 s
    EXPECT_GT(image("MS_hat.png")->position().y, 190 + 9);
    EXPECT_NEAR(image("MS_hat.png")->position().x, 603.638855f, 0.01f);
    to_frame(90);  // 1.5 s: down again
    EXPECT_NEAR(image("MS_hat.png")->position().y, 190, 0.01f);
    // The character: in by 0.5 s, 2 s delay, then the same two hops.
    to_frame(128);  // 2.133 s
    EXPECT_GT(image("MS_chracter.png")->position().y, 392.196808f + 9);
    EXPECT_NEAR(image("MS_chracter.png")->position().x, 260.202911f, 0.01f);
    to_frame(150);  // 2.5 s
    EXPECT_NEAR(image("MS_chracter.png")->position().y, 392.196808f, 0.01f);
}

TEST_F(MainScreen, TitleBreathesFromTheStart) {
    engine::Sprite* title = image("MS_title.png");
    to_frame(30);  // 0.5 s: (0.9, 0.8, depth 0.7)
    EXPECT_NEAR(title->scale_x(), 0.9f, 1e-4f);
    EXPECT_NEAR(title->scale_y(), 0.8f, 1e-4f);
    EXPECT_NEAR(title->scale_z(), 0.7f, 1e-4f);
    to_frame(60);  // 1.0 s: (0.8, 0.7, depth 0.9)
    EXPECT_NEAR(title->scale_x(), 0.8f, 1e-4f);
    EXPECT_NEAR(title->scale_y(), 0.7f, 1e-4f);
    to_frame(108);  // 1.8 s: whole again after the 0.3 s rest; the cycle starts over
    EXPECT_NEAR(title->scale_x(), 1.0f, 1e-4f);
    EXPECT_NEAR(title->scale_y(), 1.0f, 1e-4f);
}

TEST_F(MainScreen, PlayRocksAndPulses) {
    engine::Sprite* play = image("play_button.png");
    // Rocks to -5 and 5 degrees in 0.3 s steps from the start.
    for (auto [frame, degrees] : {std::pair{18, -5.0f}, {36, 5.0f}, {54, -5.0f}, {90, -5.0f}}) {
        to_frame(frame);
        EXPECT_NEAR(play->rotation(), degrees, 1e-3f) << "frame " << frame;
    }
    // Pulses after a 1 s rest: (1, 0.7), (0.9, 0.8), whole again; the cycle is 2.5 s.
    struct Moment {
        int frame;
        float scale_x, scale_y;
    };
    for (Moment m : {Moment{90, 1, 0.7f}, Moment{120, 0.9f, 0.8f}, Moment{150, 1, 1},
                     Moment{210, 1, 1}, Moment{240, 1, 0.7f}}) {
        to_frame(m.frame);
        EXPECT_NEAR(play->scale_x(), m.scale_x, 1e-4f) << "frame " << m.frame;
        EXPECT_NEAR(play->scale_y(), m.scale_y, 1e-4f) << "frame " << m.frame;
    }
}

TEST_F(MainScreen, MoreAsksForMoreGamesSilentlyEveryPress) {
    to_frame(120);
    for (int press = 1; press <= 3; ++press) {
        h.tap_node(image("More (1).png"));
        h.tick();
        EXPECT_EQ(h.screen<Main_Screen>(), screen);
        EXPECT_EQ(h.rec.host.messages.size(), static_cast<std::size_t>(press));
    }
    EXPECT_EQ(h.rec.host.messages.back(), "Chartboost_othergames");
    EXPECT_TRUE(h.rec.audio.effects().empty());
}

TEST_F(MainScreen, PlayCanBePressedWhileItSlidesIn) {
    to_frame(96);  // 1.6 s: four fifths of the way in from x = 1300
    engine::Sprite* play = image("play_button.png");
    ASSERT_NEAR(play->position().x, 1300 - 0.8f * (1300 - 649.563416f), 0.5f);
    // Its box is where the button is now, not where it is going.
    h.tap({600, 564.913086f});
    h.tick();
    ASSERT_EQ(h.screen<Main_Screen>(), screen);
    EXPECT_TRUE(h.rec.audio.effects().empty());
    h.tap({700, 564.913086f});
    h.tick();
    EXPECT_NE(h.screen<Level_Screen>(), nullptr);
    EXPECT_EQ(h.rec.audio.effects(), std::vector<std::string>{"008900842-water-bubble.mp3"});
}

}  // namespace
}  // namespace parlour
