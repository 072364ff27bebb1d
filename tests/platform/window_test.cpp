// A real window under X (the test command runs an Xvfb server): real clicks through xdotool
// land on the right design coordinates at two window sizes, Escape arrives as the back key
// and F11 does not, unmapping and mapping the window (minimise and restore) pause and resume
// the game and its music, a press held while the window hides ends there, and a recorded
// performance replays headless to the same pictures.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/stderr_services.h"
#include "engine/action.h"
#include "engine/application.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "fixture_assets.h"
#include "image_compare.h"
#include "platform/sdl/drawing/offscreen_target.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/host/game_host.h"
#include "platform/sdl/host/game_window.h"
#include "platform/sdl/host/performance.h"
#include "platform/sdl/host/random_sources.h"
#include "platform/sdl/host/sanitizer_support.h"
#include "platform/sdl/host/window_loop.h"
#include "platform/sdl/scripts/input_recorder.h"
#include "platform/sdl/sound/mixer_audio.h"
#include "platform/sdl/text/ttf_text.h"
#include "run_program.h"
#include "tests/platform/window_needs.h"

namespace {

std::string run(const std::string& command) {
    return platform_test::run_command(command);
}

// A layer that shows what reached the game: every touch, every key; a touch moves the marker
// to where it began and sets it turning, so recorded touches change the picture.
class ProbeLayer : public engine::Layer {
  public:
    std::vector<engine::Vec2> began, ended;
    std::vector<engine::KeyCode> keys;
    engine::Sprite* marker = nullptr;

    bool init() override {
        if (!Layer::init()) return false;
        engine::ImageService* images =
            engine::Application::instance()->director().services().images;
        add(engine::Sprite::create("bg.png", images))->set_position({384, 512});
        marker = add(engine::Sprite::create("quad.png", images));
        marker->set_position({384, 512});
        engine::TouchListener l;
        l.on_began = [this](const engine::Touch& t) {
            began.push_back(t.location());
            marker->set_position(t.location());
            return true;
        };
        l.on_moved = [](const engine::Touch&) {};
        l.on_ended = [this](const engine::Touch& t) {
            ended.push_back(t.location());
            marker->run_action(engine::rotate_to(0.5f, marker->rotation() + 90));
        };
        add_touch_listener(std::move(l));
        set_keyboard_enabled(true);
        // A timer every frame keeps the loop stepping at 60 frames a second, as on a busy
        // screen: these tests count frames as time (a still probe would let it sleep).
        schedule([] {}, 1.0f / 60.0f);
        return true;
    }
    void on_key_released(engine::KeyCode key) override { keys.push_back(key); }
};

class ProbeApp : public engine::Application {
  public:
    using engine::Application::Application;
    std::string title;
    ProbeLayer* probe = nullptr;
    bool application_did_finish_launching() override {
        director().set_view(std::make_unique<engine::View>(title));
        auto scene = engine::Scene::create();
        auto layer = std::make_unique<ProbeLayer>();
        layer->init();
        probe = scene->add(std::move(layer));
        director().run_with_scene(std::move(scene));
        return true;
    }
    void application_did_enter_background() override { director().stop_animation(); }
    void application_will_enter_foreground() override { director().start_animation(); }
};

class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        PARLOUR_NEEDS(std::getenv("DISPLAY"), "no X display (DISPLAY unset)");
        PARLOUR_NEEDS(!run("which xdotool").empty(), "xdotool is not installed");
        folder_ = platform_test::make_temp_folder("window");
        platform_test::write_png(folder_ + "/bg.png", 768, 1024, [](int x, int y) {
            return ((x / 64 + y / 64) % 2) ? 0x3050A0u : 0x203070u;
        });
        platform_test::write_png(folder_ + "/quad.png", 120, 80, [](int x, int y) {
            return y < 40 ? (x < 60 ? 0xFF0000u : 0x00FF00u) : (x < 60 ? 0x0000FFu : 0xFFFFFFu);
        });
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        images_ = std::make_unique<platform::FileImageSizes>(folder_);
    }
    void TearDown() override {
        loop_.reset();
        mixer_.reset();
        performance_.reset();
        presenter_.reset();
        textures_.reset();
        window_.reset();
        app_.reset();
        platform::pin_loaded_libraries();
        SDL_Quit();
    }

    std::unique_ptr<ProbeApp> launch(engine::RandomSource& random) {
        engine::Services s{images_.get(), &text_, &audio_, &host_, &log_, &random};
        auto app = std::make_unique<ProbeApp>(s);
        app->title = "parlour window test " + std::to_string(getpid());
        app->application_did_finish_launching();
        return app;
    }

    // `pump`: the loop runs a fifth of a second before the window is looked for (false: no
    // frame is run, nor the window looked for).
    void open(int w, int h, platform::InputRecorder* recorder = nullptr,
              platform::Script script = {}, bool pump = true) {
        app_ = launch(random_);
        std::string error;
        window_ = platform::GameWindow::open(
            {app_->title, {768, 1024}, platform::WindowSize{w, h}, false}, error);
        ASSERT_TRUE(window_) << error;
        textures_ = std::make_unique<platform::TextureCache>(window_->renderer(), folder_, &text_);
        platform::GameWindow* win = window_.get();
        presenter_ = std::make_unique<platform::FramePresenter>(
            app_->director(), window_->renderer(), *textures_, [win] { return win->mapping(); });
        performance_ = std::make_unique<platform::Performance>(*app_, *presenter_,
                                                               std::move(script), recorder);
        loop_ = std::make_unique<platform::WindowLoop>(*app_, *window_, *performance_, *presenter_,
                                                       mixer_.get());
        if (!pump) return;
        pump_until([] { return false; }, 0.2);
        std::string found = run("xdotool search --sync --name '^" + app_->title + "$'");
        xid_ = found.substr(0, found.find('\n'));
        ASSERT_FALSE(xid_.empty()) << "the window did not appear on the X display";
    }

    // Runs the real frame loop until `done` holds or the time is up; false on time-out. (What
    // must happen is given long: a loaded machine's X server and frames may be slow.)
    bool pump_until(const std::function<bool()>& done, double seconds = 20.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (!loop_->run_once()) return done();
            if (done()) return true;
        }
        return done();
    }

    void click(int x, int y) {
        run("xdotool mousemove --window " + xid_ + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 1");
    }

    std::string folder_;
    std::unique_ptr<platform::FileImageSizes> images_;
    platform::TtfText text_;
    platform::SilentAudio audio_;
    desktop::StderrHostMessages host_;
    desktop::StderrLog log_{false};
    platform::SeededRandom random_{1};
    std::unique_ptr<ProbeApp> app_;
    std::unique_ptr<platform::GameWindow> window_;
    std::unique_ptr<platform::TextureCache> textures_;
    std::unique_ptr<platform::FramePresenter> presenter_;
    std::unique_ptr<platform::Performance> performance_;
    std::unique_ptr<platform::WindowLoop> loop_;
    std::unique_ptr<platform::MixerAudio> mixer_;  // music on SDL's dummy audio device
    std::string xid_;
};

TEST_F(RealWindow, ClicksLandOnTheirDesignPointsAtTwoWindowSizes) {
    open(768, 1024);
    ProbeLayer* probe = app_->probe;
    struct Click {
        int x, y;
        engine::Vec2 design;
    };
    auto expect_clicks = [&](const std::vector<Click>& clicks) {
        for (const Click& c : clicks) {
            std::size_t before = probe->ended.size();
            click(c.x, c.y);
            ASSERT_TRUE(pump_until([&] { return probe->ended.size() > before; }))
                << "no touch for a click at " << c.x << "," << c.y;
            EXPECT_NEAR(probe->began.back().x, c.design.x, 1.5f);
            EXPECT_NEAR(probe->began.back().y, c.design.y, 1.5f);
            EXPECT_EQ(probe->ended.back(), probe->began.back());
        }
    };
    expect_clicks({{384, 512, {384, 512}}, {100, 100, {100, 924}}, {700, 1000, {700, 24}}});

    // A wide window: the design rectangle is 300 x 400 in the middle, bars 150 wide.
    run("xdotool windowsize " + xid_ + " 600 400");
    ASSERT_TRUE(pump_until([&] {
        engine::Size s = window_->window_points();
        return s.width == 600 && s.height == 400;
    })) << "the window did not resize";
    expect_clicks(
        {{300, 200, {384, 512}}, {160, 390, {25.6f, 25.6f}}, {440, 10, {742.4f, 998.4f}}});

    // A click in a bar is outside the game: the director does not dispatch it.
    std::size_t before = probe->began.size();
    click(50, 200);
    pump_until([&] { return probe->began.size() > before; }, 0.5);
    EXPECT_EQ(probe->began.size(), before);
}

TEST_F(RealWindow, EscapeIsTheBackKeyAndF11StaysWithTheHost) {
    open(768, 1024);
    ProbeLayer* probe = app_->probe;
    run("xdotool mousemove --window " + xid_ + " 300 300 windowfocus " + xid_);
    pump_until([] { return false; }, 0.2);
    run("xdotool key Escape");
    ASSERT_TRUE(pump_until([&] { return !probe->keys.empty(); })) << "no back key";
    EXPECT_EQ(probe->keys, std::vector<engine::KeyCode>{engine::KeyCode::Back});

    bool was_fullscreen = window_->fullscreen();
    run("xdotool key F11");
    pump_until([&] { return window_->fullscreen() != was_fullscreen; });
    EXPECT_NE(window_->fullscreen(), was_fullscreen) << "F11 did not toggle fullscreen";
    run("xdotool key F11 key a key Return");
    pump_until([] { return false; }, 0.5);
    EXPECT_EQ(probe->keys.size(), 1u) << "a host key or a non-back key reached the game";
    EXPECT_EQ(window_->fullscreen(), was_fullscreen);
}

TEST_F(RealWindow, MinimiseAndRestorePauseAndResumeTheGame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform_test::write_wav(folder_ + "/music.wav", 3.0);
    mixer_ = std::make_unique<platform::MixerAudio>(folder_);
    mixer_->open_if_wanted();
    ASSERT_TRUE(mixer_->available());
    mixer_->play_music("music.wav", true);
    open(768, 1024);
    ASSERT_TRUE(pump_until([&] { return performance_->frame() > 5; }));
    run("xdotool windowminimize " + xid_);  // with a window manager
    run("xdotool windowunmap " + xid_);     // and without one
    ASSERT_TRUE(pump_until([&] { return loop_->in_background(); })) << "not in the background";
    EXPECT_FALSE(app_->director().is_animating());
    EXPECT_EQ(Mix_PausedMusic(), 1) << "the music plays on in the background";
    std::uint64_t frame = performance_->frame();
    double game_time = app_->director().game_time();
    pump_until([] { return false; }, 0.5);
    EXPECT_EQ(performance_->frame(), frame);
    EXPECT_EQ(app_->director().game_time(), game_time);

    const auto mapped = std::chrono::steady_clock::now();
    run("xdotool windowmap " + xid_);
    ASSERT_TRUE(pump_until([&] { return !loop_->in_background(); })) << "not restored";
    EXPECT_TRUE(app_->director().is_animating());
    EXPECT_EQ(Mix_PausedMusic(), 0);
    ASSERT_TRUE(pump_until([&] { return performance_->frame() > frame + 5; }));
    // Time goes on where it stopped: no fast-forward over the half second away, no more game
    // time than the real time since the window came back (however slow its frames).
    const double since =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - mapped).count();
    EXPECT_LE(app_->director().game_time() - game_time, since + performance_->step_seconds());
}

TEST_F(RealWindow, TheSoundDeviceOpensAStepAfterTheFirstPictureNotWithIt) {
    // A page's first picture shows once its frame is back with the browser: a sound device
    // opened in that frame would hold it back.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer_ = std::make_unique<platform::MixerAudio>(folder_);
    open(768, 1024, nullptr, {}, false);
    // A step is due at the first frame, as it is when a page's first frame comes.
    SDL_Delay(40);
    ASSERT_TRUE(loop_->frame());
    ASSERT_GT(performance_->frame(), 0u);
    ASSERT_EQ(presenter_->draws(), 1u);
    EXPECT_FALSE(mixer_->available()) << "opened with the first picture";
    ASSERT_TRUE(pump_until([&] { return mixer_->available(); }))
        << "never opened after the first picture";
}

TEST_F(RealWindow, APressHeldWhileTheWindowHidesEndsThereAndTheNextPressWorks) {
    open(768, 1024);
    ProbeLayer* probe = app_->probe;
    ASSERT_TRUE(pump_until([&] { return performance_->frame() > 5; }));
    run("xdotool mousemove --window " + xid_ + " 200 300 mousedown 1");
    ASSERT_TRUE(pump_until([&] { return probe->began.size() == 1; }));
    run("xdotool windowminimize " + xid_);
    run("xdotool windowunmap " + xid_);
    ASSERT_TRUE(pump_until([&] { return loop_->in_background(); })) << "not in the background";
    ASSERT_EQ(probe->ended.size(), 1u) << "the touch held did not end";
    EXPECT_EQ(probe->ended[0], probe->began[0]) << "it ends where it was";
    run("xdotool mouseup 1");
    run("xdotool windowmap " + xid_);
    ASSERT_TRUE(pump_until([&] { return !loop_->in_background(); })) << "not restored";
    pump_until([] { return false; }, 0.2);
    click(400, 500);
    ASSERT_TRUE(pump_until([&] { return probe->ended.size() == 2; }));
    EXPECT_EQ(probe->began.size(), 2u) << "the next press lost";
}

TEST_F(RealWindow, ARecordedPerformanceReplaysHeadlessToTheSamePictures) {
    std::string rec_path = folder_ + "/rec.txt";
    std::vector<platform::Command> shots;
    for (double t : {2.5, 3.0}) {
        platform::Command c;
        c.kind = platform::Command::Kind::Screenshot;
        c.seconds = t;
        c.frame = platform::frame_of(t);
        c.file = folder_ + "/window_" + std::to_string(c.frame) + ".png";
        shots.push_back(c);
    }
    {
        std::string error;
        platform::OutputFolders folders;
        int folder = folders.folder_of(rec_path, error);
        ASSERT_GE(folder, 0) << error;
        auto recorder = platform::InputRecorder::open(folder, rec_path, 42, error);
        ASSERT_TRUE(recorder) << error;
        open(768, 1024, recorder.get(), platform::Script(shots));
        ProbeLayer* probe = app_->probe;
        ASSERT_TRUE(pump_until([&] { return performance_->frame() >= 15; }));
        click(200, 300);
        ASSERT_TRUE(pump_until([&] { return probe->ended.size() == 1; }));
        run("xdotool mousemove --window " + xid_ + " 500 700 mousedown 1 mousemove --window " +
            xid_ + " 520 690 mouseup 1");
        ASSERT_TRUE(pump_until([&] { return probe->ended.size() == 2; }));
        ASSERT_LT(performance_->frame(), 140u) << "the clicks came after the first screenshot";
        ASSERT_TRUE(pump_until([&] { return performance_->frame() > 185; }));
        EXPECT_FALSE(std::filesystem::exists(rec_path)) << "in place only once complete";
        ASSERT_TRUE(recorder->finish());
        loop_.reset();
        performance_.reset();
        presenter_.reset();
        textures_.reset();
        window_.reset();
        app_.reset();
    }
    std::string recording = platform_test::read_file(rec_path);
    EXPECT_NE(recording.find("# seed 42\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find(" down "), std::string::npos) << recording;
    EXPECT_NE(recording.find(" move "), std::string::npos) << recording;

    // Replay: the recording plus the same screenshots, headless.
    std::string replay = recording;
    for (const platform::Command& c : shots)
        replay += "at " + std::to_string(c.seconds) + " screenshot " + folder_ + "/headless_" +
                  std::to_string(c.frame) + ".png\n";
    platform::ScriptParse script = platform::parse_script(replay, "replay");
    ASSERT_TRUE(script.ok()) << script.error;
    platform::SeededRandom random(42);
    std::unique_ptr<ProbeApp> app = launch(random);
    std::string error;
    auto target = platform::OffscreenTarget::open({768, 1024}, error);
    ASSERT_TRUE(target) << error;
    platform::TextureCache textures(target->renderer(), folder_, &text_);
    platform::ViewMapping mapping = target->mapping();
    platform::FramePresenter presenter(app->director(), target->renderer(), textures,
                                       [mapping] { return mapping; });
    platform::Performance p(*app, presenter, script.commands);
    while (true) {
        p.run_due_commands();
        if (p.ended() || p.script_finished()) break;
        p.step();
    }
    EXPECT_EQ(app->probe->began.size(), 2u);
    for (const platform::Command& c : shots) {
        SCOPED_TRACE(c.file);
        platform_test::ImageDiff d = platform_test::compare_png(
            c.file, folder_ + "/headless_" + std::to_string(c.frame) + ".png");
        ASSERT_TRUE(d.error.empty()) << d.error;
        EXPECT_LT(d.mean_difference, 2.0);
        EXPECT_LT(d.share_differing, 0.01) << "pixels off by more than 48 levels";
    }
}

}  // namespace

namespace {

// The asset check runs while the window opens: the window is on the display before its verdict
// comes, a refusal ends the run with exit code 2 and its message, and the game has run no
// frame (nothing of it was drawn or decoded).
TEST(RealWindowHost, ARefusedAssetFolderEndsTheRunWhileTheWindowIsOpenBeforeAnyFrame) {
    PARLOUR_NEEDS(std::getenv("DISPLAY"), "no X display (DISPLAY unset)");
    PARLOUR_NEEDS(!run("which xdotool").empty(), "xdotool is not installed");
    std::string folder = platform_test::make_temp_folder("window_refused");
    platform_test::write_png(folder + "/bg.png", 768, 1024, [](int, int) { return 0x3050A0u; });
    platform_test::write_png(folder + "/quad.png", 120, 80, [](int, int) { return 0xFF0000u; });
    const std::string title = "parlour refused folder " + std::to_string(getpid());
    bool window_was_open = false;
    std::uint64_t frames = 1;
    struct App : ProbeApp {
        std::uint64_t* frames_out = nullptr;
        using ProbeApp::ProbeApp;
        ~App() override { *frames_out = director().frame_count(); }
    };
    platform::HostConfig config;
    config.asset_folder = folder;
    config.mute = true;
    config.window_size = platform::WindowSize{384, 512};
    config.assets_verdict = [&] {
        window_was_open = !run("xdotool search --sync --name '^" + title + "$'").empty();
        return std::string("the asset folder " + folder + " is incomplete:\n  missing: \"x\"");
    };
    desktop::StderrHostMessages host;
    desktop::StderrLog log(false);
    platform::SeededRandom random(1);
    int code = platform::run_game(
        std::move(config),
        [&](engine::Services s) -> std::unique_ptr<engine::Application> {
            auto app = std::make_unique<App>(s);
            app->title = title;
            app->frames_out = &frames;
            return app;
        },
        host, log, random);
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(window_was_open) << "the check waited for nothing: no window while it ran";
    EXPECT_EQ(frames, 0u) << "the game ran frames before the verdict";
}

// The `parlour` program in a window (recording, with a seed it picks itself) and headless with
// that seed: the window's picture of a moment matches the headless one within a small pixel
// tolerance.
TEST(RealWindowProgram, AWindowScreenshotMatchesTheHeadlessOne) {
    PARLOUR_NEEDS(std::getenv("DISPLAY"), "no X display (DISPLAY unset)");
    std::string folder = platform_test::make_temp_folder("window_program");
    std::string assets = platform_test::write_manifest_assets(folder + "/assets");
    auto script = [&](const std::string& tag) {
        std::string path = folder + "/" + tag + ".txt";
        platform_test::write_file(
            path, "at 1.2 screenshot " + folder + "/" + tag + ".png\nat 1.25 quit\n");
        return path;
    };
    // Recording without --seed: the program picks a seed and writes it down.
    std::string recording = folder + "/recording.txt";
    platform_test::ProgramRun window =
        platform_test::run_parlour({"--size", "768x1024", "--mute", "--record", recording,
                                    "--assets", assets, "--script", script("window")},
                                   {"SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(window.exit_code, 0) << window.err;
    std::string header = platform_test::read_file(recording);
    std::size_t at = header.find("\n# seed ");
    ASSERT_NE(at, std::string::npos) << header;
    std::string seed = header.substr(at + 8, header.find('\n', at + 1) - at - 8);
    ASSERT_FALSE(seed.empty());
    platform_test::ProgramRun headless = platform_test::run_parlour(
        {"--headless", "--seed", seed, "--assets", assets, "--script", script("headless")});
    ASSERT_EQ(headless.exit_code, 0) << headless.err;
    platform_test::ImageDiff d =
        platform_test::compare_png(folder + "/window.png", folder + "/headless.png");
    ASSERT_TRUE(d.error.empty()) << d.error;
    // The window's renderer (OpenGL where there is one) filters the title, which is half-way
    // through its x-scale animation here, a little differently from the software renderer:
    // edges of the fixture's sharp stripes differ, nothing else.
    EXPECT_LT(d.mean_difference, 2.0);
    EXPECT_LT(d.share_differing, 0.03);
    std::printf("window vs headless: mean difference %.3f, %.2f %% of pixels off by > 48\n",
                d.mean_difference, 100 * d.share_differing);
}

// In a window, the loading screen's more-games balloons open how the tricks work in the
// user's browser: SDL hands the page's address to xdg-open, here a stand-in on PATH that
// writes down what it was given (no browser starts).
TEST(RealWindowProgram, MoreOpensHowTheTricksWorkInTheBrowser) {
    PARLOUR_NEEDS(std::getenv("DISPLAY"), "no X display (DISPLAY unset)");
    std::string folder = platform_test::make_temp_folder("window_more");
    std::string assets = platform_test::write_manifest_assets(folder + "/assets");
    std::string opened = folder + "/opened.txt";
    std::filesystem::create_directories(folder + "/bin");
    platform_test::write_file(folder + "/bin/xdg-open",
                              "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened + "'\n");
    std::filesystem::permissions(folder + "/bin/xdg-open", std::filesystem::perms::owner_all);
    platform_test::write_file(folder + "/more.txt", "at 10 touch 590 200\nat 10.3 quit\n");
    const char* path = std::getenv("PATH");
    platform_test::ProgramRun run = platform_test::run_parlour(
        {"--mute", "--assets", assets, "--script", folder + "/more.txt"},
        {"SDL_AUDIODRIVER=dummy", "PATH=" + folder + "/bin:" + (path ? path : "/usr/bin:/bin")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.err.find("open-URL: Chartboost_othergames\n"), std::string::npos) << run.err;
    // xdg-open runs in a process of its own, which the program does not wait for.
    std::string url;
    for (int i = 0; i < 100 && url.empty(); ++i) {
        url = platform_test::read_file(opened);
        if (url.empty()) SDL_Delay(20);
    }
    ASSERT_EQ(url.rfind("file:///", 0), 0u) << url << run.err;
    EXPECT_NE(url.find("/docs/tricks.html\n"), std::string::npos) << url;
    std::string page = url.substr(7, url.size() - 8);
    EXPECT_NE(platform_test::read_file(page).find("<h2 id=\"the-grid-trick"), std::string::npos)
        << page;
    EXPECT_EQ(url.find('\n'), url.size() - 1) << "opened once: " << url;
}

}  // namespace
