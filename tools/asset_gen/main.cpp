// parlour_asset_gen: draws every image and synthesises every sound of the game into a folder.
//   parlour_asset_gen --out DIR            make all assets in DIR
//   parlour_asset_gen --contact-sheet DIR  make DIR/contact_sheet.png from the assets in DIR
//   parlour_asset_gen --icons DIR          the program's icon at every size, DIR/icon-<size>.png
//   parlour_asset_gen --preview DIR SCREEN OUT  one screen put together at full size
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tools/asset_gen/cards/icon.h"
#include "tools/asset_gen/generate.h"
#include "tools/asset_gen/sheet/contact_sheet.h"

namespace {

// Hands back cairo's and fontconfig's caches, so leak checkers see a clean exit.
struct ReleaseFontCaches {
    ~ReleaseFontCaches() {
        // Cairo lets go first, since its font caches can still hold fontconfig objects that FcFini
        // expects to be free.
        cairo_debug_reset_static_data();
        FcFini();
    }
};

int usage() {
    std::fprintf(stderr,
                 "usage: parlour_asset_gen --out DIR | --icons DIR | --contact-sheet DIR | "
                 "--preview DIR SCREEN OUT\n");
    // 2 marks a command line that could not be understood; work that was tried and failed returns
    // 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared before every other local, so it is destroyed last on each return path, once the
    // strings and vectors below are gone. No cairo object may still be alive in main by then.
    const ReleaseFontCaches release_at_exit;
    // Tested ahead of the argument count below, which would turn its five arguments away.
    if (argc == 5 && std::string(argv[1]) == "--preview") {
        std::string error;
        if (!parlour::art::make_screen_preview(argv[2], argv[3], argv[4], &error)) {
            std::fprintf(stderr, "asset_gen: preview failed: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (argc != 3) return usage();
    const std::string mode = argv[1], dir = argv[2];
    const auto start = std::chrono::steady_clock::now();
    // This mode reads a folder that is already filled, so unlike the two below it does not create
    // one.
    if (mode == "--contact-sheet") {
        std::string error;
        const std::string out = dir + "/contact_sheet.png";
        if (!parlour::art::make_contact_sheet(dir, out, &error)) {
            std::fprintf(stderr, "asset_gen: contact sheet failed: %s\n", error.c_str());
            return 1;
        }
        std::printf("asset_gen: contact sheet %s\n", out.c_str());
        return 0;
    }
    if (mode == "--icons") {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::string error;
        // ec is tested first, so no icon is written when the folder could not be made, and the
        // message below takes its text from whichever step failed. A folder that already exists
        // leaves ec clear.
        if (ec || !parlour::art::write_icons(dir, &error)) {
            std::fprintf(stderr, "asset_gen: icons failed: %s\n",
                         ec ? ec.message().c_str() : error.c_str());
            return 1;
        }
        std::printf("asset_gen: %zu icons in %s\n", parlour::art::icon_sizes().size(), dir.c_str());
        return 0;
    }
    if (mode != "--out") return usage();

    // Runs before the folder is created, so a manifest name without a maker stops the run with
    // nothing written, and one run lists all such names.
    const std::vector<std::string> missing = parlour::art::uncovered_assets();
    if (!missing.empty()) {
        for (const std::string& name : missing)
            std::fprintf(stderr,
                         "asset_gen: error: the manifest names \"%s\" but there is no "
                         "drawing or synthesiser for it\n",
                         name.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "asset_gen: cannot create %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // hardware_concurrency may return 0 when the count is unknown, so the result is held between 2
    // and 16: 0 gives 2, 8 gives 8 and 64 gives 16.
    const int threads = int(std::max(2u, std::min(16u, std::thread::hardware_concurrency())));
    std::vector<std::string> errors;
    const bool ok = parlour::art::generate_all(dir, threads, &errors);
    for (const std::string& e : errors) std::fprintf(stderr, "asset_gen: error: %s\n", e.c_str());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    size_t files = 0, denser = 0;
    for (const parlour::AssetEntry& e : parlour::art::generated_files()) {
        ++files;
        // An image counts once as a file and once more for each denser density, so with two
        // densities ten images would add twenty copies; other kinds add none.
        if (e.kind == parlour::AssetKind::Image) denser += std::size(parlour::kDenserDensities);
    }
    std::printf("asset_gen: %zu files and %zu denser copies in %s in %.2f s (%d threads)\n", files,
                denser, dir.c_str(), seconds, threads);
    // Decided only here, so a failed run still prints its errors and the totals.
    return ok ? 0 : 1;
}
