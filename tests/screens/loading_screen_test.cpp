// The loading screen: its children as set up, its timeline (panel bounce, title flip, the
// progress steps and the slide-in) and its two buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/radial_progress.h"
#include "screens/lodingscreen.h"
#include "screens/main_screen.h"
#include "tests/screens/screen_probe.h"
#include "tests/support/game_harness.h"

namespace parlour {
namespace {

using testing::child_contents;
using testing::child_of_type;
using testing::Harness;
using testing::sprite_named;

struct LoadingScreen : ::testing::Test {
    Harness h;
    lodingscreen* screen = nullptr;
    void SetUp() override {
        h.run(lodingscreen::createScene());
        screen = h.screen<lodingscreen>();
        ASSERT_NE(screen, nullptr);
    }
    engine::Sprite* image(const char* name) { return sprite_named(screen, name); }
    engine::RadialProgress* bar() { return child_of_type<engine::RadialProgress>(screen); }
    engine::Label* label() { return child_of_type<engine::Label>(screen); }
    // Runs whole frames until `frames` frames have run since the set-up.
    void to_frame(int frames) { h.tick(frames - static_cast<int>(h.director().frame_count())); }
};

#define EXPECT_AT(node, X, Y)                          \
    do {                                               \
        EXPECT_NEAR((node)->position().x, (X), 0.01f); \
        EXPECT_NEAR((node)->position().y, (Y), 0.01f); \
    } while (0)

TEST_F(LoadingScreen, SetUpPlacesEveryChildInOrder) {
    const std::vector<std::string> order = {
        "loading_screen_bg.png", "loding.png",       "londing_title.png", "progress:process.png",
        "baloons_cc.png",        "more_baloons.png", "label:40",          "loding_Play.png"};
    EXPECT_EQ(child_contents(screen), order);

    EXPECT_AT(image("loading_screen_bg.png"), 384, 512);
    EXPECT_AT(image("loding.png"), 384, 900);
    EXPECT_AT(image("londing_title.png"), 384, 741);
    EXPECT_EQ(image("londing_title.png")->scale_x(), 0);
    EXPECT_EQ(image("londing_title.png")->scale_y(), 1);
    EXPECT_AT(image("baloons_cc.png"), 1500, 120);
    EXPECT_AT(image("more_baloons.png"), 1500, 120);
    EXPECT_AT(image("loding_Play.png"), 122, -200);

    engine::RadialProgress* p = bar();
    EXPECT_AT(p, 261, 492);
    EXPECT_EQ(p->type(), engine::RadialProgress::Type::Radial);
    EXPECT_EQ(p->anchor_point(), (engine::Vec2{0, 0.5f}));
    EXPECT_EQ(p->midpoint(), (engine::Vec2{0.99f, 0.5f}));
    EXPECT_EQ(p->bar_change_rate(), (engine::Vec2{1, 1}));
    EXPECT_EQ(p->percentage(), 40);
    EXPECT_FALSE(p->is_visible());
    EXPECT_EQ(p->scale_x(), 1);
    EXPECT_EQ(p->scale_y(), 1);

    engine::Label* l = label();
    EXPECT_AT(l, 400, 489);
    EXPECT_EQ(l->font(), "Verdana");
    EXPECT_EQ(l->font_size(), 30);
    EXPECT_EQ(l->h_align(), engine::HAlign::Center);
    EXPECT_EQ(l->v_align(), engine::VAlign::Top);
    EXPECT_EQ(l->color(), (engine::Color3{0, 0, 0}));
    EXPECT_EQ(l->scale_x(), 0);
    EXPECT_EQ(l->scale_y(), 0);
    EXPECT_FALSE(screen->keyboard_enabled());
}

TEST_F(LoadingScreen, PanelDropsInAndBouncesOnce) {
    engine::Sprite* panel = image("loding.png");
    to_frame(15);  // 0.25 s: half-way down
    EXPECT_AT(panel, 384, 695);
    to_frame(30);  // 0.5 s: landed
    EXPECT_AT(panel, 384, 490);
    to_frame(54);  // 0.9 s: top of the 30-unit bounce
    EXPECT_AT(panel, 384, 520);
    to_frame(78);  // 1.3 s: down again
    EXPECT_AT(panel, 384, 490);
    to_frame(200);
    EXPECT_AT(panel, 384, 490);
    EXPECT_EQ(panel->number_of_running_actions(), 0u);
}

TEST_F(LoadingScreen, TitleFlipsOpenShutOpen) {
    engine::Sprite* title = image("londing_title.png");
    struct Moment {
        int frame;
        float scale_x;
    };
    // Delay 1 s, open 0.5 s, shut 0.5 s, open 0.5 s; the height never changes.
    for (Moment m : {Moment{60, 0}, Moment{75, 0.5f}, Moment{90, 1}, Moment{105, 0.5f},
                     Moment{120, 0}, Moment{135, 0.5f}, Moment{150, 1}, Moment{240, 1}}) {
        to_frame(m.frame);
        EXPECT_NEAR(title->scale_x(), m.scale_x, 1e-3f) << "frame " << m.frame;
        EXPECT_EQ(title->scale_y(), 1) << "frame " << m.frame;
    }
}

TEST_F(LoadingScreen, ProgressCountsStepsThenSlidesPlayAndBalloonsIn) {
    // Before the first step (2.6 s): hidden, 40 %, label "40" at zero scale.
    to_frame(154);
    EXPECT_FALSE(bar()->is_visible());
    EXPECT_EQ(bar()->percentage(), 40);
    EXPECT_EQ(label()->string(), "40");
    EXPECT_EQ(label()->scale_x(), 0);
    EXPECT_EQ(screen->steps_counted(), 0);

    // The first step makes the indicator visible at 41 % and shows "1" at full scale.
    to_frame(158);
    EXPECT_TRUE(bar()->is_visible());
    EXPECT_EQ(bar()->percentage(), 41);
    EXPECT_EQ(label()->string(), "1");
    EXPECT_EQ(label()->scale_x(), 1);
    EXPECT_EQ(label()->scale_y(), 1);

    // The 60th step fills it (about 8.5 s); Play and the balloons have not moved.
    to_frame(512);
    EXPECT_EQ(bar()->percentage(), 100);
    EXPECT_EQ(label()->string(), "60");
    EXPECT_AT(image("loding_Play.png"), 122, -200);
    EXPECT_AT(image("baloons_cc.png"), 1500, 120);

    // The completion step, about 8.6 s after set-up: "61", and the label starts shrinking.
    to_frame(520);
    EXPECT_EQ(screen->steps_counted(), 61);
    EXPECT_EQ(label()->string(), "61");
    EXPECT_EQ(bar()->percentage(), 100);
    EXPECT_LT(label()->scale_x(), 1);
    EXPECT_GT(label()->scale_x(), 0);

    // One second later everything has arrived, and no further step runs.
    to_frame(600);
    EXPECT_EQ(label()->scale_x(), 0);
    EXPECT_EQ(label()->scale_y(), 0);
    EXPECT_AT(image("loding_Play.png"), 122, 120);
    EXPECT_AT(image("more_baloons.png"), 590, 200);
    EXPECT_AT(image("baloons_cc.png"), 620, 120);
    to_frame(900);
    EXPECT_EQ(screen->steps_counted(), 61);
    EXPECT_EQ(label()->string(), "61");
    EXPECT_EQ(bar()->percentage(), 100);
}

TEST_F(LoadingScreen, BalloonsOvershootOnTheWayIn) {
    // Eased back-out: past the target before settling.
    float lowest_x = 1e9f;
    for (int f = 520; f < 580; ++f) {
        to_frame(f);
        lowest_x = std::min(lowest_x, image("baloons_cc.png")->position().x);
    }
    EXPECT_LT(lowest_x, 610);
}

TEST_F(LoadingScreen, MoreBalloonsPulseBetweenFullAndSlightlyLarger) {
    engine::Sprite* more = image("more_baloons.png");
    to_frame(30);
    EXPECT_NEAR(more->scale_x(), 1.02f, 1e-4f);
    to_frame(60);
    EXPECT_NEAR(more->scale_x(), 1.0f, 1e-4f);
    to_frame(75);
    EXPECT_NEAR(more->scale_x(), 1.01f, 1e-4f);
}

TEST_F(LoadingScreen, MoreBalloonsClickAndAskForMoreGamesEveryPress) {
    to_frame(600);
    for (int press = 1; press <= 3; ++press) {
        h.tap_node(image("more_baloons.png"));
        h.tick();
        EXPECT_EQ(h.screen<lodingscreen>(), screen);
        EXPECT_EQ(h.rec.host.messages, std::vector<std::string>(static_cast<std::size_t>(press),
                                                                "Chartboost_othergames"));
        ASSERT_EQ(h.rec.audio.effects().size(), static_cast<std::size_t>(press));
        const auto& call = h.rec.audio.calls.back();
        EXPECT_EQ(call.file, "Button_Click.mp3");
        EXPECT_FALSE(call.loop);
        EXPECT_EQ(call.pitch, 1.0f);
        EXPECT_EQ(call.pan, 0.0f);
        EXPECT_EQ(call.gain, 1.0f);
    }
}

TEST_F(LoadingScreen, ParkedPlayCannotBePressedBeforeItArrives) {
    // The parked Play sits below the design rectangle, where touches are not dispatched (the
    // bars are not part of the game): pressing there, or at its future place, does nothing.
    to_frame(300);
    for (engine::Vec2 p : {engine::Vec2{122, -200}, engine::Vec2{122, 120}}) {
        h.tap(p);
        h.tick();
        EXPECT_EQ(h.screen<lodingscreen>(), screen);
    }
    EXPECT_TRUE(h.rec.audio.effects().empty());
    EXPECT_TRUE(h.rec.host.messages.empty());
}

TEST_F(LoadingScreen, PlayOpensTheMainScreenOnceArrived) {
    to_frame(600);
    h.tap_node(image("loding_Play.png"));
    h.tick();
    EXPECT_NE(h.screen<Main_Screen>(), nullptr);
    EXPECT_TRUE(h.rec.audio.effects().empty());
}

TEST_F(LoadingScreen, TouchEndWritesItsLogLine) {
    h.tap({100.5f, 200.25f});
    ASSERT_FALSE(h.rec.log.lines.empty());
    EXPECT_EQ(h.rec.log.lines.back(), "x= 100.500000  y = 200.250000");
}

}  // namespace
}  // namespace parlour
