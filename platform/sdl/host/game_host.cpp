// Start-up, the two frame loops and shut-down.
#include "platform/sdl/host/game_host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/sdl/drawing/ahead_of_need.h"
#include "platform/sdl/drawing/offscreen_target.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/host/closed_output.h"
#include "platform/sdl/host/context_request.h"
#include "platform/sdl/host/frame_presenter.h"
#include "platform/sdl/host/headless_loop.h"
#include "platform/sdl/host/performance.h"
#include "platform/sdl/host/sanitizer_support.h"
#include "platform/sdl/host/start_images.h"
#include "platform/sdl/host/window_loop.h"
#include "platform/sdl/images/image_preloader.h"
#include "platform/sdl/scripts/input_recorder.h"
#include "platform/sdl/sound/mixer_audio.h"
#include "platform/sdl/text/ttf_text.h"

namespace platform {

namespace {

struct SdlSession {
    bool video = false;
    explicit SdlSession(bool want_video) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        if (want_video) video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        IMG_Init(IMG_INIT_PNG);
    }
    ~SdlSession() {
        pin_loaded_libraries();
        IMG_Quit();
        SDL_Quit();
    }
};

// SDL falls back on its offscreen driver when no display can be reached: a window there would
// run unseen until killed. It counts only when asked for by name (SDL_VIDEODRIVER).
bool real_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

// The backdrops whose files the asset folder holds.
Backdrops present_backdrops(const HostConfig& config) {
    std::map<std::string, Backdrop> present;
    for (const auto& [image, b] : config.backdrops) {
        std::error_code ec;
        // A folder that fills while the game runs may bring a backdrop later: it shows once
        // its file is there (until then the bars stay black).
        if (config.later_files || std::filesystem::is_regular_file(
                                      std::filesystem::path(config.asset_folder) / b.file, ec))
            present.emplace(image, b);
    }
    return Backdrops(std::move(present));
}

// Whether the picture has bars round the design (where backdrops show).
bool has_bars(const ViewMapping& m) {
    return !bars_around(m.viewport(), m.drawable_width(), m.drawable_height()).empty();
}

int platform_fail(const std::string& message) {
    std::fprintf(stderr, "parlour: %s\n", message.c_str());
    return 1;
}

// The asset folder's verdict, waited for once. A failure of the platform found before it waits
// for it too: a refused folder is what the player hears of (exit 2), as when it was checked
// before anything ran.
class AssetVerdict {
  public:
    explicit AssetVerdict(std::function<std::string()> verdict) : verdict_(std::move(verdict)) {}
    // True (the message printed, once) when the folder is refused. Asked by the game's thread
    // and by the one decoding images ahead: the first to ask waits for the verdict, the other
    // for the first.
    bool refused() {
        std::call_once(asked_, [this] {
            if (verdict_) problem_ = verdict_();
            if (!problem_.empty()) std::fprintf(stderr, "parlour: %s\n", problem_.c_str());
        });
        return !problem_.empty();
    }
    int fail(const std::string& message) { return refused() ? 2 : platform_fail(message); }

  private:
    std::function<std::string()> verdict_;
    std::once_flag asked_;
    std::string problem_;
};

// Said (where it still can be) when the run ends because its output has no reader left.
bool say_if_output_closed() {
    if (!output_closed()) return false;
    std::fprintf(stderr,
                 "parlour: the output has no reader any more (a closed pipe); the run ends\n");
    return true;
}

// The desktop's window loop: to the end, or until the output has no reader left, which ends the
// run at its next frame as a hang-up does (a quit, recorded).
void run_window(WindowLoop& loop) {
    bool quitting = false;
    while (loop.frame()) {
        if (!quitting && output_closed()) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            quitting = true;
        }
        loop.wait_for_next_frame();
    }
}

}  // namespace

int run_game(HostConfig config, const AppFactory& make_app, engine::HostMessages& host,
             engine::DebugLog& log, engine::RandomSource& random) {
    AssetVerdict verdict(std::move(config.assets_verdict));
    if (!config.outputs) config.outputs = std::make_shared<OutputFolders>();
    auto fail = [&verdict](const std::string& message) { return verdict.fail(message); };
    SdlSession sdl(!config.headless);
    if (!config.headless && !sdl.video)
        return fail(std::string("cannot start the video system: ") + SDL_GetError());
    if (!config.headless && !real_display())
        return fail("there is no display to open a window on (run with --headless)");

    FileImageSizes images(config.asset_folder,
                          config.later_files ? config.sizes_while_arriving : nullptr);
    TtfText text;
    SilentAudio silent;
    std::unique_ptr<MixerAudio> mixer;
    engine::AudioService* audio = &silent;
    if (!config.headless) {
        mixer = std::make_unique<MixerAudio>(config.asset_folder);
        if (config.mute) mixer->set_muted(true);
        audio = mixer.get();
    }
    engine::Services services{&images, &text, audio, &host, &log, &random};
    std::unique_ptr<engine::Application> app = make_app(services);
    if (!app) return fail("the game could not be created");

    app->init_gl_context_attrs();
    if (!app->application_did_finish_launching()) return fail("the game did not start");
    std::string title = "parlour";
    engine::Size design{768, 1024};
    if (const engine::View* view = app->director().view()) {
        title = view->title();
        design = view->design_resolution_size();
    }

    std::string error;
    if (config.headless) {
        engine::Size picture = design;
        if (config.window_size)
            picture = {static_cast<float>(config.window_size->width),
                       static_cast<float>(config.window_size->height)};
        std::unique_ptr<OffscreenTarget> target = OffscreenTarget::open(design, picture, error);
        if (!target) return fail(error);
        if (verdict.refused()) return 2;
        ViewMapping mapping = target->mapping();
        const int density = config.densities.for_scale(mapping.scale());
        ImagePreloader preloader(config.asset_folder, ahead_of_need(config, has_bars(mapping)),
                                 config.densities, density);
        TextureCache textures(target->renderer(), config.asset_folder, &text, &preloader);
        textures.set_densities(config.densities);
        textures.follow_scale(mapping.scale());
        AheadOfNeed ahead(preloader, textures);
        const Backdrops backdrops = present_backdrops(config);
        ahead.follow_screens(app->director(), backdrops, [mapping] { return mapping; });
        FramePresenter presenter(app->director(), target->renderer(), textures,
                                 [mapping] { return mapping; });
        presenter.set_backdrops(backdrops);
        presenter.set_outputs(config.outputs);
        // A picture of a size of its own is taken whole, bars and all.
        presenter.set_whole_screenshots(config.window_size.has_value());
        Performance p(*app, presenter, std::move(config.script));
        HeadlessLoop(p, ahead).run();
        bool closed = say_if_output_closed();
        return p.failures() || closed ? 1 : 0;
    }

    request_context(app->gl_context_attrs());
    GameWindow::Options options{title, design, config.window_size, config.fullscreen};
    // Images are decoded ahead from before the window opens, at the density it is expected to
    // show (backdrops only if it is expected to have bars), once the asset check has passed:
    // the first screen's pixels are ready when the renderer is.
    auto decode_ahead = [&config, &verdict](const ViewMapping& mapping) {
        const bool bars = has_bars(mapping);
        auto ahead = std::make_unique<ImagePreloader>(
            config.asset_folder, ahead_of_need(config, bars), config.densities,
            config.densities.for_scale(mapping.scale()),
            PreloadStart{[&verdict] { return !verdict.refused(); }, first_of_all(config, bars)});
        ahead->files_arriving(config.later_files);
        return ahead;
    };
    std::unique_ptr<ImagePreloader> preloader = decode_ahead(GameWindow::expected_mapping(options));
    // Where no thread decodes them while the window opens (a page), the first screen's images
    // are decoded before it opens: the browser starts its graphics meanwhile, and the renderer
    // waits for them whenever it is asked for.
    preloader->decode_first();
    std::unique_ptr<GameWindow> window = GameWindow::open(options, error);
    if (!window) return fail(error);
    // The window and renderer opened while the asset check ran; nothing is decoded or shown
    // before it has passed.
    if (verdict.refused()) return 2;
    std::unique_ptr<InputRecorder> recorder;
    if (!config.record_path.empty()) {
        int folder = config.outputs->folder_of(config.record_path, error);
        if (folder >= 0)
            recorder = InputRecorder::open(folder, config.record_path, config.seed, error);
        if (!recorder) return fail(error);
    }
    const float scale = window->mapping().scale();
    // A window that shows another density has its images read at that one: those decoded
    // already from the same file stay (the images without a copy at it), the others are
    // decoded again.
    if (const int density = config.densities.for_scale(scale); density != preloader->density()) {
        preloader->set_density(density);
        preloader->want(ahead_of_need(config, has_bars(window->mapping())));
    }
    TextureCache textures(window->renderer(), config.asset_folder, &text, preloader.get());
    textures.set_densities(config.densities);
    textures.follow_scale(scale);
    AheadOfNeed ahead(*preloader, textures);
    GameWindow* w = window.get();
    const Backdrops backdrops = present_backdrops(config);
    ahead.follow_screens(app->director(), backdrops, [w] { return w->mapping(); });
    FramePresenter presenter(app->director(), window->renderer(), textures,
                             [w] { return w->mapping(); });
    presenter.set_backdrops(backdrops);
    presenter.set_outputs(config.outputs);
    Performance p(*app, presenter, std::move(config.script), recorder.get());
    WindowLoop loop(*app, *window, p, presenter, mixer.get(), config.lifecycle);
    loop.set_ahead_of_need(&ahead);
    if (config.run_loop)
        config.run_loop(loop);
    else
        run_window(loop);
    bool recorded = !recorder || recorder->finish();
    bool closed = say_if_output_closed();
    return p.failures() || !recorded || closed ? 1 : 0;
}

}  // namespace platform
