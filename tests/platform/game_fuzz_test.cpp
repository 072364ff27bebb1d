// Fuzzed input streams through the whole game: many seeded random streams of touches (began,
// moved, ended, abandoned; on buttons, anywhere, and outside the design rectangle), back-key
// releases, trips to the background and time steps of every size, each a few minutes of game
// time, through the real GameApp. The game must never crash (the sanitizer build checks the
// memory) and the running scene must always hold one of the ten screen classes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/asset_manifest.h"
#include "app/game_app.h"
#include "app/screen.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/testing/recording_services.h"
#include "screens/level_screen.h"
#include "screens/lodingscreen.h"
#include "screens/main_screen.h"
#include "tests/fuzz/game_invariants.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick2/magic_2_0_play_area.h"
#include "tricks/trick2/magic_2_1_play_area.h"
#include "tricks/trick2/magic_2_2_play_area.h"
#include "tricks/trick2/magic_2_3_play_area.h"
#include "tricks/trick2/magic_2_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace {

using parlour::Screen;

// The whole game's invariants and the screens a run reached, as the libFuzzer target checks
// them after every event.
using parlour_fuzz::scene_problem;
using parlour_fuzz::screens_in;

// One performance: the real game with recording services and the manifest's image sizes.
struct GameRun {
    engine::testing::RecordingServices rec;
    parlour::ManifestImages images;
    std::unique_ptr<parlour::GameApp> app;

    explicit GameRun(std::uint64_t seed) {
        rec.random = engine::SeededRandom(seed);
        launch();
    }
    void launch() {
        app.reset();  // the old run's screens go with their application
        engine::Services s = rec.services();
        s.images = &images;
        app = std::make_unique<parlour::GameApp>(s);
        app->init_gl_context_attrs();
        ASSERT_TRUE(app->application_did_finish_launching());
    }
    engine::Director& director() { return app->director(); }
};

// The random player: each frame it may touch, move, lift, press back or leave the app, then
// the frame runs with a time step that is usually 1/60 s.
class Player {
  public:
    explicit Player(std::uint64_t seed) : rng_(static_cast<std::mt19937::result_type>(seed)) {}

    // A point worth touching: mostly the centre of a sprite, of the topmost screen layer (the
    // newest trick 2 overlay) or of any, so the streams get past the menus and into the
    // tricks; otherwise anywhere, the black bars and beyond included.
    engine::Vec2 point(engine::Director& d) {
        if (chance(0.6)) {
            std::vector<engine::Node*> nodes;
            if (engine::Scene* s = d.running_scene()) s->collect_nodes(nodes);
            engine::Node* top = nullptr;
            for (engine::Node* n : nodes)
                if (dynamic_cast<Screen*>(n) && (!top || n->parent() == top)) top = n;
            bool on_top = chance(0.7);
            std::vector<engine::Node*> sprites;
            for (engine::Node* n : nodes)
                if (dynamic_cast<engine::Sprite*>(n) && n->content_size().width > 0 &&
                    (!on_top || n->parent() == top))
                    sprites.push_back(n);
            if (!sprites.empty()) {
                engine::Node* n = sprites[pick(sprites.size())];
                engine::Size c = n->content_size();
                return n->node_to_world_transform().apply({c.width / 2, c.height / 2});
            }
        }
        return {uniform(-200, 968), uniform(-200, 1224)};
    }

    void act(GameRun& run) {
        engine::Director& d = run.director();
        if (paused_frames_ > 0) return;  // the game is away: nothing to touch
        // Now and then the player only watches for a while (long enough for timed steps).
        if (idle_frames_ > 0) {
            --idle_frames_;
            return;
        }
        if (chance(0.0005)) idle_frames_ = static_cast<int>(pick(16 * 60));
        if (held_ && chance(0.3)) d.touch_moved(point(d));
        if (held_ && chance(0.15)) {
            d.touch_ended(chance(0.8) ? point(d) : engine::Vec2{uniform(-50, 818), -120});
            held_ = false;
        }
        if (chance(0.04)) {
            d.touch_began(point(d));  // abandons a touch still held
            held_ = true;
            if (chance(0.5)) {  // a quick tap
                d.touch_ended(point(d));
                held_ = false;
            }
        }
        if (chance(0.002)) d.touch_ended(point(d));  // a stray end with nothing held
        if (chance(0.001)) d.key_released(engine::KeyCode::Back);
        if (chance(0.002)) {
            run.app->application_did_enter_background();
            paused_frames_ = 1 + static_cast<int>(pick(120));
        }
    }

    float time_step() {
        if (paused_frames_ > 0 && --paused_frames_ == 0) resume_ = true;
        double r = uniform(0, 1);
        if (r < 0.9) return 1.0f / 60;
        if (r < 0.93) return 0;
        if (r < 0.96) return 1.0f / 30;
        if (r < 0.98) return 0.25f;
        if (r < 0.99) return 2.0f;
        return r < 0.995 ? -1.0f : std::numeric_limits<float>::quiet_NaN();  // ignored
    }
    bool take_resume() { return std::exchange(resume_, false); }

  private:
    bool chance(double p) { return uniform(0, 1) < p; }
    float uniform(double lo, double hi) {
        return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(rng_));
    }
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

    std::mt19937 rng_;
    bool held_ = false;
    int paused_frames_ = 0;
    int idle_frames_ = 0;
    bool resume_ = false;
};

// What one stream showed: the screen classes met and the times the game was ended.
struct StreamReport {
    unsigned seen = 0;
    int relaunches = 0;
};

// Three minutes of random input at 60 frames a second, checking the scene after every frame.
void play_stream(std::uint64_t seed, StreamReport& report) {
    constexpr int kFrames = 3 * 60 * 60;
    SCOPED_TRACE(::testing::Message() << "stream " << seed);
    GameRun run(seed);
    Player player(seed * 7919);
    run.director().tick(1.0f / 60);
    for (int frame = 0; frame < kFrames; ++frame) {
        player.act(run);
        if (player.take_resume()) run.app->application_will_enter_foreground();
        if (run.director().end_requested()) {
            // The back key on the main screen ended the game; a player starts it again.
            ++report.relaunches;
            run.launch();
        }
        run.director().tick(player.time_step());
        std::string problem = scene_problem(run.director());
        ASSERT_TRUE(problem.empty()) << problem << " at frame " << frame;
        report.seen |= screens_in(run.director());
        if (frame % 600 == 0) {  // the recordings would grow for minutes otherwise
            run.rec.log.lines.clear();
            run.rec.audio.calls.clear();
            run.rec.host.messages.clear();
        }
    }
}

// Four shards of five streams each, so that they can run side by side.
class GameFuzz : public ::testing::TestWithParam<int> {};

TEST_P(GameFuzz, RandomStreamsNeverBreakTheGame) {
    StreamReport report;
    for (int i = 1; i <= 5; ++i) {
        play_stream(static_cast<std::uint64_t>(GetParam() * 5 + i), report);
        if (HasFatalFailure()) return;
    }
    // The streams reach every screen class, the trick 2 overlays included, and end the game
    // now and then.
    EXPECT_EQ(report.seen, (1u << 10) - 1);
    EXPECT_GT(report.relaunches, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, GameFuzz, ::testing::Range(0, 4));

}  // namespace
