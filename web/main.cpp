// parlour in a browser page: the same game as the desktop program, on the same platform
// layer. Reads its options from the page's address, takes its art and fonts from the page's
// file system (/assets, /fonts), and hands the shared frame step to the browser.
#include <emscripten/html5.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "app/asset_manifest.h"
#include "app/game_app.h"
#include "app/screen_art.h"
#include "engine/seeded_random.h"
#include "engine/view.h"
#include "platform/sdl/host/game_host.h"
#include "web/browser_loop.h"
#include "web/browser_random.h"
#include "web/page_bridge.h"
#include "web/page_options.h"
#include "web/page_reach.h"
#include "web/page_sound.h"

int main() {
    web::PageOptions o = web::parse_page_options(web::page_query());
    if (!o.error.empty()) {
        web::show_page_message("parlour: " + o.error);
        return 2;
    }

    std::unique_ptr<engine::RandomSource> random;
    if (o.seed)
        random = std::make_unique<engine::SeededRandom>(*o.seed);
    else
        random = std::make_unique<web::BrowserRandom>();

    platform::HostConfig config;
    config.asset_folder = "/assets";
    config.seed = o.seed.value_or(0);
    // The window is the canvas, as the page lays it out: its shape tells, before the window
    // opens, whether the picture will have bars (and so which images the first frame draws).
    double css_width = 0, css_height = 0;
    if (emscripten_get_element_css_size("#canvas", &css_width, &css_height) ==
            EMSCRIPTEN_RESULT_SUCCESS &&
        css_width >= 1 && css_height >= 1)
        config.window_size = platform::WindowSize{static_cast<int>(std::lround(css_width)),
                                                  static_cast<int>(std::lround(css_height))};
    // Background and foreground are the tab's visibility, which the browser loop follows.
    config.lifecycle = platform::WindowLoop::Lifecycle::FromHost;
    // The browser's graphics start while the game starts: the page asks for no WebGL context
    // of its own before the game's (one made early would hold the page's script until the
    // graphics are up, and every resize of its canvas as the window opens would cost a new
    // drawing buffer). Once the renderer is open, the page looks whether it has one.
    bool cannot_draw = false;
    config.run_loop = [&cannot_draw](platform::WindowLoop& loop) {
        if (!web::page_can_draw()) {
            cannot_draw = true;
            return;
        }
        web::connect_page_sound(loop);
        web::connect_page_reach(loop);
        web::run_in_browser(loop, web::tell_page_reach);
    };
    // The sound as the player left it on an earlier visit (the page's sound button or M).
    config.mute = web::page_starts_muted();
    // Every image the game names, decoded ahead of need between frames, in the order of the
    // screens (the page has no threads: a little after each frame).
    config.preload_images = parlour::image_names();
    // The loading screen's, decoded first, before the window opens (the browser starts its
    // graphics meanwhile).
    config.first_images = parlour::first_screen_images();
    // Of them, all but the loading screen's come in the page's later package (parlour-page.js).
    config.later_files = true;
    // A screen opened before the later package is in (a slow connection) sizes its images from
    // the manifest, the sizes the files will have.
    parlour::ManifestImages manifest_sizes;
    config.sizes_while_arriving = &manifest_sizes;
    // The denser copies of the art, where the asset folder has them.
    std::vector<platform::ArtDensity> denser;
    for (int d : parlour::kDenserDensities) denser.push_back({d, parlour::density_folder(d)});
    config.densities = platform::ArtDensities(std::move(denser));
    // The backdrops over the bars, where the asset folder has them.
    for (const parlour::BackdropEntry& b : parlour::backdrops())
        config.backdrops[std::string(b.background)] = {std::string(b.file), parlour::kBackdropArea};

    web::PageHostMessages host;
    web::ConsoleLog log(o.log);
    int code = platform::run_game(
        config,
        [](engine::Services s) -> std::unique_ptr<engine::Application> {
            auto app = std::make_unique<parlour::GameApp>(s);
            // The page makes the game's view, as a phone's glue does, titled as the page is:
            // the window's title is the tab's, and the tab keeps the page's own.
            app->director().set_view(std::make_unique<engine::View>(web::page_title()));
            return app;
        },
        host, log, *random);
    // Only a failed start comes back here: a running game lives on in the page. A browser
    // without WebGL has the page's own words already.
    if (!cannot_draw) web::show_page_message("parlour: the game could not start (see the console)");
    return code;
}
