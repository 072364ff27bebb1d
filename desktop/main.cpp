// parlour: the desktop host. Parses the command line, checks the input script and the files the
// run will write before anything runs and the asset folder while the window opens, picks the
// random source, and runs the game in a window or headless. Exit codes: 0 done, 1 the platform
// failed (a window, a screenshot or the recording that could not be had, output nobody reads),
// 2 bad input (options, script, outputs, assets).
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/asset_manifest.h"
#include "app/game_app.h"
#include "app/screen_art.h"
#include "desktop/asset_check.h"
#include "desktop/end_signals.h"
#include "desktop/more_opens_tricks.h"
#include "desktop/options.h"
#include "desktop/output_check.h"
#include "desktop/stderr_services.h"
#include "platform/sdl/host/game_host.h"
#include "platform/sdl/host/random_sources.h"
#include "platform/sdl/scripts/input_script.h"
#include "platform/sdl/text/font_finder.h"

int main(int argc, char** argv) {
    desktop::take_signals();
    std::vector<std::string> args(argv + 1, argv + argc);
    desktop::Options o = desktop::parse_options(args);
    if (!o.error.empty()) {
        std::fprintf(stderr, "parlour: %s\n", o.error.c_str());
        return 2;
    }
    if (o.help || o.version) {
        if (o.help)
            std::fputs(desktop::usage_text(), stdout);
        else
            std::printf("parlour %s\n", PARLOUR_VERSION);
        // Into a pipe that is closed, a full disk: a failed write, not a silent success.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "parlour: cannot write the %s: %s\n", o.help ? "help" : "version",
                         std::strerror(errno));
            return 1;
        }
        return 0;
    }

    platform::HostConfig config;
    if (o.script) {
        platform::ScriptParse script = platform::load_script(*o.script);
        if (!script.ok()) {
            std::fprintf(stderr, "parlour: %s\n", script.error.c_str());
            return 2;
        }
        config.script = std::move(script.commands);
        // A recording names its seed: replaying it needs no --seed.
        if (!o.seed) o.seed = script.seed;
    }
    config.asset_folder = o.assets.value_or(desktop::default_asset_folder());
    // The outputs' folders, opened as they are checked, are the ones the run writes into.
    config.outputs = std::make_shared<platform::OutputFolders>();
    std::string refused = desktop::check_outputs(o.record, o.script, config.script,
                                                 config.asset_folder, *config.outputs);
    if (!refused.empty()) {
        std::fprintf(stderr, "parlour: %s\n", refused.c_str());
        return 2;
    }
    // The asset check runs on the processors while SDL starts and the window and renderer
    // open; the game waits for its verdict before it decodes an image or shows a frame, and a
    // refusal still ends the run with its message and exit code 2.
    std::shared_future<std::string> check;
    try {
        check = std::async(std::launch::async, desktop::check_assets, config.asset_folder).share();
    } catch (const std::system_error&) {  // no thread to be had: the check runs here, first
        std::promise<std::string> now;
        now.set_value(desktop::check_assets(config.asset_folder));
        check = now.get_future().share();
    }
    config.assets_verdict = [check] { return check.get(); };
    // The list of installed fonts loads beside SDL's start too: the game's first labels are
    // measured before the window opens.
    std::future<void> fonts;
    try {
        fonts = std::async(std::launch::async, platform::load_font_list);
    } catch (const std::system_error&) {  // no thread: the first label loads it
    }

    // A recording needs a seed to be replayed: without --seed one is picked and written down.
    std::optional<std::uint64_t> seed = o.seed;
    if (!seed && o.record) seed = (std::uint64_t{arc4random()} << 32 | arc4random()) >> 1;
    std::unique_ptr<engine::RandomSource> random;
    if (seed)
        random = std::make_unique<platform::SeededRandom>(*seed);
    else
        random = std::make_unique<platform::SystemRandom>();

    // Every image the game names, decoded ahead of need in the manifest's order (the order of
    // the screens).
    config.preload_images = parlour::image_names();
    // The loading screen's images first: decoded while the window opens.
    config.first_images = parlour::first_screen_images();
    // The denser copies of the art, where the asset folder has them.
    std::vector<platform::ArtDensity> denser;
    for (int d : parlour::kDenserDensities) denser.push_back({d, parlour::density_folder(d)});
    config.densities = platform::ArtDensities(std::move(denser));
    // The backdrops over the bars, where the asset folder has them.
    for (const parlour::BackdropEntry& b : parlour::backdrops())
        config.backdrops[std::string(b.background)] = {std::string(b.file), parlour::kBackdropArea};
    config.headless = o.headless;
    config.fullscreen = o.fullscreen;
    config.mute = o.mute;
    config.window_size = o.size;
    config.record_path = o.record.value_or("");
    config.seed = seed.value_or(0);

    desktop::StderrHostMessages host;
    // In a window, More opens how the tricks work in the user's browser; headless runs only
    // print the messages.
    if (!o.headless)
        host.set_handler(
            desktop::more_opens_tricks(desktop::tricks_page_path(), desktop::browser_opener()));
    desktop::StderrLog log(o.log);
    return platform::run_game(
        std::move(config),
        [](engine::Services s) -> std::unique_ptr<engine::Application> {
            return std::make_unique<parlour::GameApp>(s);
        },
        host, log, *random);
}
