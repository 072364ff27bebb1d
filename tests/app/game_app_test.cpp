// GameApp: the start-up steps as the first frame sees them, and the lifecycle callbacks.
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/asset_manifest.h"
#include "engine/testing/recording_services.h"
#include "engine/view.h"
#include "screens/lodingscreen.h"

namespace parlour {
namespace {

using Kind = engine::testing::RecordingAudio::Call::Kind;

// Fixture that builds a GameApp on recording services but leaves the launch to each test, so a
// test can prepare the director first. The app is given pointers into rec and images; both are
// declared before it, so they are destroyed after it.
struct GameAppTest : ::testing::Test {
    engine::testing::RecordingServices rec;
    ManifestImages images;
    std::unique_ptr<GameApp> app;
    void SetUp() override {
        engine::Services s = rec.services();
        // Must be set before the app is built from s, so that image sizes come from the manifest.
        s.images = &images;
        app = std::make_unique<GameApp>(s);
    }
    // Null unless the running scene has exactly one child and that child is a lodingscreen, so a
    // non-null result also proves nothing else was added to the scene.
    lodingscreen* first_screen() {
        engine::Scene* scene = app->director().running_scene();
        if (!scene || scene->child_count() != 1) return nullptr;
        return dynamic_cast<lodingscreen*>(scene->children().front());
    }
};

TEST_F(GameAppTest, StartUpRunsTheLoadingScreenWithTheMusicPlaying) {
    // Switched on beforehand so that the check for false below shows the launch turning it off,
    // not merely a default.
    app->director().set_display_stats(true);
    ASSERT_TRUE(app->application_did_finish_launching());
    engine::Director& d = app->director();

    ASSERT_NE(d.view(), nullptr);
    EXPECT_EQ(d.view()->title(), "My Game");
    EXPECT_EQ(d.view()->design_resolution_size(), (engine::Size{768, 1024}));
    EXPECT_EQ(d.view()->policy(), engine::ResolutionPolicy::ShowAll);
    EXPECT_EQ(d.win_size(), (engine::Size{768, 1024}));
    EXPECT_FALSE(d.display_stats());
    EXPECT_EQ(d.animation_interval(), 1.0 / 60.0);

    // Volume first, then the looping music; nothing else.
    ASSERT_EQ(rec.audio.calls.size(), 2u);
    EXPECT_EQ(rec.audio.calls[0].kind, Kind::Volume);
    EXPECT_FLOAT_EQ(rec.audio.calls[0].volume, 0.2f);
    EXPECT_EQ(rec.audio.calls[1].kind, Kind::Music);
    EXPECT_EQ(rec.audio.calls[1].file, "mainbg.mp3");
    EXPECT_TRUE(rec.audio.calls[1].loop);

    // The first frame shows the loading screen, the only child of the first scene.
    d.tick(1.0f / 60);
    lodingscreen* loading = first_screen();
    ASSERT_NE(loading, nullptr);
    std::vector<engine::DrawItem> items;
    d.collect_draw_list(items);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(*items.front().name, "loading_screen_bg.png");
    EXPECT_TRUE(rec.host.messages.empty());
}

TEST_F(GameAppTest, KeepsAViewTheHostHasMadeAlready) {
    // The title differs from the "My Game" that a launch without a view gives, so a replaced or
    // renamed view would show; the design size must still be applied to this one.
    app->director().set_view(std::make_unique<engine::View>("Phone"));
    const engine::View* host_view = app->director().view();
    ASSERT_TRUE(app->application_did_finish_launching());
    EXPECT_EQ(app->director().view(), host_view);
    EXPECT_EQ(app->director().view()->title(), "Phone");
    EXPECT_EQ(app->director().view()->design_resolution_size(), (engine::Size{768, 1024}));
}

TEST_F(GameAppTest, BackgroundStopsTimeAndForegroundResumesIt) {
    ASSERT_TRUE(app->application_did_finish_launching());
    engine::Director& d = app->director();
    // Half a second of frames (30 x 1/60), which leaves the panel, child 1 of the loading screen,
    // still on the move.
    for (int i = 0; i < 30; ++i) d.tick(1.0f / 60);
    const double before = d.game_time();
    const engine::Vec2 panel = first_screen()->children()[1]->position();

    app->application_did_enter_background();
    EXPECT_FALSE(d.is_animating());
    // The host may go on ticking in the background: another half second must add nothing, hence
    // the exact comparison of the doubles.
    for (int i = 0; i < 30; ++i) d.tick(1.0f / 60);
    EXPECT_EQ(d.game_time(), before);
    EXPECT_EQ(first_screen()->children()[1]->position(), panel);

    app->application_will_enter_foreground();
    EXPECT_TRUE(d.is_animating());
    // One frame has to move the panel, so this relies on its motion lasting beyond the first half
    // second.
    d.tick(1.0f / 60);
    EXPECT_GT(d.game_time(), before);
    EXPECT_NE(first_screen()->children()[1]->position(), panel);
    // The music is left alone by both.
    EXPECT_EQ(rec.audio.calls.size(), 2u);
}

}  // namespace
}  // namespace parlour
