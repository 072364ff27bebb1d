// Asset folder resolution and the whole-file check of every manifest file, the files spread
// over the processors.
#include "desktop/asset_check.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "app/asset_manifest.h"
#include "desktop/denser_check.h"
#include "desktop/spread_work.h"
#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/file_headers.h"
#include "platform/sdl/files/file_image_sizes.h"

namespace desktop {

namespace {

// Other art may be drawn finer than the game's own, but not beyond this many times its size
// a side (nor beyond the loader's ceiling).
constexpr int kArtScaleLimit = 4;

// What is wrong with one file of the manifest, or empty. An image far beyond the size the game
// draws it at is named so before its pixels are inflated.
std::string file_problem(const parlour::AssetEntry& a, const std::string& path) {
    std::string bytes;
    std::string problem = platform::read_whole_file(path, bytes);
    if (!problem.empty()) return problem;
    if (a.kind == parlour::AssetKind::Sound)
        return platform::mp3_problem(platform::as_bytes(bytes));
    auto limit = [&](int side) {
        return static_cast<std::uint32_t>(
            std::min<long>(long{side} * kArtScaleLimit, long{platform::kMaxImageSide}));
    };
    if (std::optional<engine::Size> size = platform::png_size(platform::as_bytes(bytes))) {
        auto w = static_cast<long>(size->width), h = static_cast<long>(size->height);
        if (w > long{limit(a.width)} || h > long{limit(a.height)})
            return std::to_string(w) + " x " + std::to_string(h) +
                   " pixels, far beyond the game's " + std::to_string(a.width) + " x " +
                   std::to_string(a.height) + " (at most " + std::to_string(limit(a.width)) +
                   " x " + std::to_string(limit(a.height)) + ")";
    }
    return platform::png_problem(platform::as_bytes(bytes), platform::kMaxImageSide);
}

// What the check found for one file of the manifest.
struct Finding {
    bool missing = false;
    std::string problem;
};

}  // namespace

std::string default_asset_folder() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path installed =
            std::filesystem::path(base) / ".." / "share" / "parlour" / "assets";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec))
            return installed.lexically_normal().string();
    }
    return PARLOUR_DEFAULT_ASSET_DIR;
}

std::string check_assets(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return "the asset folder " + folder + " does not exist (give one with --assets DIR)";
        return "cannot open the asset folder " + folder + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(st.st_mode))
        return "the asset folder " + folder + " is not a folder (give one with --assets DIR)";
    // Every file of the manifest, then the backdrops: those are optional (without them the
    // bars stay black), but one that is there must be a sound PNG like any other image.
    std::vector<parlour::AssetEntry> manifest(parlour::asset_manifest().begin(),
                                              parlour::asset_manifest().end());
    const std::size_t optional_from = manifest.size();
    for (const parlour::BackdropEntry& b : parlour::backdrops())
        manifest.push_back({b.file, parlour::AssetKind::Image, parlour::kBackdropPixelsWide,
                            parlour::kBackdropPixelsHigh});
    std::vector<Finding> found(manifest.size());
    std::vector<off_t> sizes(manifest.size(), 0);
    for (std::size_t i = 0; i < manifest.size(); ++i) {
        std::string path = platform::join_path(folder, std::string(manifest[i].name));
        struct stat fs {};
        if (stat(path.c_str(), &fs) == 0)
            sizes[i] = fs.st_size;
        else
            found[i].missing = errno == ENOENT;
    }
    // Each file is read and checked on its own: the largest first, over the processors there are.
    std::vector<std::size_t> order(manifest.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    spread_over_processors(order.size(), [&](std::size_t k) {
        std::size_t i = order[k];
        if (found[i].missing) return;
        found[i].problem =
            file_problem(manifest[i], platform::join_path(folder, std::string(manifest[i].name)));
    });
    std::vector<std::string> missing, broken;
    for (std::size_t i = 0; i < manifest.size(); ++i) {
        std::string name = "\"" + std::string(manifest[i].name) + "\"";
        if (found[i].missing && i < optional_from)
            missing.push_back(name);
        else if (!found[i].problem.empty())
            broken.push_back(name + ": " + found[i].problem);
    }
    for (const std::string& copy : denser_copy_problems(folder)) broken.push_back(copy);
    if (missing.empty() && broken.empty()) return {};
    std::string m = "the asset folder " + folder + " is incomplete:";
    if (!missing.empty()) {
        m += "\n  missing: ";
        for (std::size_t i = 0; i < missing.size(); ++i) m += (i ? ", " : "") + missing[i];
    }
    for (const std::string& b : broken) m += "\n  broken " + b;
    return m;
}

}  // namespace desktop
