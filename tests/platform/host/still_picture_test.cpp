// The still-picture rule through the real frame loop in a real window: a scene whose only
// running actions move and pulse an image far outside the design rectangle presents nothing
// after its first frames, the loop sleeps through that still stretch instead of waking every
// step, and a visible change after it (a timer moving an image in view) is presented in the
// very frame whose step makes it, on time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "desktop/stderr_services.h"
#include "engine/action.h"
#include "engine/application.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/host/game_window.h"
#include "platform/sdl/host/performance.h"
#include "platform/sdl/host/random_sources.h"
#include "platform/sdl/host/sanitizer_support.h"
#include "platform/sdl/host/window_loop.h"
#include "platform/sdl/sound/mixer_audio.h"
#include "platform/sdl/text/ttf_text.h"
#include "tests/platform/fixture_assets.h"

namespace {

constexpr float kChangeAt = 0.5f;  // seconds: the timer that moves the marker in view

// A background, a marker in view, and a "trailer" sent far to the right that pulses there for
// ever (as the trick selection's trailer does); a one-shot timer moves the marker.
class OutOfSightLayer : public engine::Layer {
  public:
    std::uint64_t changed_at_frame = 0;
    engine::Sprite* trailer = nullptr;

    bool init() override {
        if (!Layer::init()) return false;
        engine::Director& d = engine::Application::instance()->director();
        engine::ImageService* images = d.services().images;
        add(engine::Sprite::create("bg.png", images))->set_position({384, 512});
        engine::Sprite* marker = add(engine::Sprite::create("quad.png", images));
        marker->set_position({200, 200});
        trailer = add(engine::Sprite::create("quad.png", images));
        trailer->set_position({-252, 400});
        trailer->run_action(engine::sequence(engine::move_to(0.05f, {20000000, 400})));
        trailer->run_action(engine::repeat_forever(
            engine::sequence(engine::scale_to(0.2f, 1.0f), engine::scale_to(0.2f, 0.9f))));
        schedule_once(
            [this, marker, &d] {
                marker->set_position({500, 700});
                changed_at_frame = d.frame_count() + 1;  // the step running now
            },
            kChangeAt);
        return true;
    }
};

class OutOfSightApp : public engine::Application {
  public:
    using engine::Application::Application;
    OutOfSightLayer* layer = nullptr;
    bool application_did_finish_launching() override {
        director().set_view(std::make_unique<engine::View>("parlour still picture test"));
        auto scene = engine::Scene::create();
        auto l = std::make_unique<OutOfSightLayer>();
        l->init();
        layer = scene->add(std::move(l));
        director().run_with_scene(std::move(scene));
        return true;
    }
    void application_did_enter_background() override { director().stop_animation(); }
    void application_will_enter_foreground() override { director().start_animation(); }
};

TEST(StillPicture, OnlyWhatReachesTheScreenIsPresentedAndOnTheStepItChanges) {
    if (!std::getenv("DISPLAY")) {
#ifdef PARLOUR_REQUIRE_DISPLAY
        FAIL() << "no X display (the window tests must run here)";
#else
        GTEST_SKIP() << "no X display";
#endif
    }
    std::string folder = platform_test::make_temp_folder("still");
    platform_test::write_png(folder + "/bg.png", 768, 1024, [](int x, int y) {
        return ((x / 64 + y / 64) % 2) ? 0x3050A0u : 0x203070u;
    });
    platform_test::write_png(folder + "/quad.png", 120, 80, [](int, int) { return 0xFF8000u; });
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        platform::FileImageSizes images(folder);
        platform::TtfText text;
        platform::SilentAudio audio;
        desktop::StderrHostMessages host;
        desktop::StderrLog log{false};
        platform::SeededRandom random{1};
        OutOfSightApp app(engine::Services{&images, &text, &audio, &host, &log, &random});
        app.application_did_finish_launching();
        std::string error;
        auto window = platform::GameWindow::open(
            {"parlour still picture test", {768, 1024}, platform::WindowSize{384, 512}, false},
            error);
        ASSERT_TRUE(window) << error;
        platform::TextureCache textures(window->renderer(), folder, &text);
        platform::GameWindow* w = window.get();
        platform::FramePresenter presenter(app.director(), window->renderer(), textures,
                                           [w] { return w->mapping(); });
        platform::Performance p(app, presenter);
        platform::WindowLoop loop(app, *window, p, presenter, nullptr);

        // Each frame of the loop: the steps it ran and whether it presented.
        struct Frame {
            std::uint64_t first_step, last_step;
            bool presented;
        };
        std::vector<Frame> frames;
        using Clock = std::chrono::steady_clock;
        const auto seconds = [](Clock::duration d) {
            return std::chrono::duration<double>(d).count();
        };
        auto end = Clock::now() + std::chrono::seconds(5);
        // The last wait: how long the loop meant to sleep, and how long it slept.
        double asked = 0, slept = 0;
        while (app.layer->changed_at_frame == 0 && Clock::now() < end) {
            std::uint64_t step = p.frame(), draws = presenter.draws();
            ASSERT_TRUE(loop.frame());
            frames.push_back({step + 1, p.frame(), presenter.draws() != draws});
            if (app.layer->changed_at_frame) break;
            asked = loop.seconds_to_sleep();
            const auto from = Clock::now();
            loop.wait_for_next_frame();
            slept = seconds(Clock::now() - from);
        }
        OutOfSightLayer* layer = app.layer;
        ASSERT_GT(layer->changed_at_frame, 0u) << "the timer never fired";
        EXPECT_GT(layer->trailer->number_of_running_actions(), 0u) << "the pulse stopped";
        EXPECT_GT(layer->trailer->position().x, 1e7f);

        ASSERT_FALSE(frames.empty());
        // Awake for the first frames, while the trailer crosses the picture, then asleep until
        // the change (a few more wakes for the window's own events at most).
        EXPECT_LE(frames.size(), 12u) << "the loop woke for still steps";
        // The step that makes the change is checked below; the loop must wake for it, not
        // sleep on to the end of the run: the wait before it meant to end by the change, and
        // ended then (a loaded machine may wake it a little late).
        const double to_change = (static_cast<double>(layer->changed_at_frame) -
                                  static_cast<double>(frames.back().first_step) + 1) *
                                 p.step_seconds();
        EXPECT_LE(asked, to_change + 1e-9) << "the loop meant to sleep through the change";
        EXPECT_LT(slept, asked + 0.5) << "the loop slept through the change";
        EXPECT_TRUE(frames.front().presented) << "the first frame shows the picture";
        for (std::size_t i = 1; i < frames.size(); ++i) {
            const Frame& f = frames[i];
            bool makes_the_change =
                f.first_step <= layer->changed_at_frame && layer->changed_at_frame <= f.last_step;
            // While the trailer still crosses the picture (its first 0.05 s) frames do change.
            if (f.first_step > 4 && !makes_the_change) {
                EXPECT_FALSE(f.presented) << "frame " << i << " (steps " << f.first_step << ".."
                                          << f.last_step << ") presented a still picture";
            }
            if (makes_the_change) {
                EXPECT_TRUE(f.presented) << "the change of step " << layer->changed_at_frame
                                         << " was not presented with it";
            }
        }
    }
    platform::pin_loaded_libraries();
    SDL_Quit();
}

}  // namespace
