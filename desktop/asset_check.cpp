// Asset folder resolution and the whole-file check of every manifest file.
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
#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/file_headers.h"
#include "platform/sdl/files/file_image_sizes.h"

namespace desktop {

namespace {

// Other art may be drawn finer than the game's own, but not beyond this many times its size
// a side (nor beyond the loader's ceiling).
constexpr int kArtScaleLimit = 4;

// What is wrong with one file of the manifest, or empty.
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
    problem = platform::png_problem(platform::as_bytes(bytes), platform::kMaxImageSide);
    if (!problem.empty()) return problem;
    std::optional<engine::Size> size = platform::png_size(platform::as_bytes(bytes));
    if (!size) return "not a PNG file";
    auto w = static_cast<long>(size->width), h = static_cast<long>(size->height);
    if (w > long{limit(a.width)} || h > long{limit(a.height)})
        return std::to_string(w) + " x " + std::to_string(h) + " pixels, far beyond the game's " +
               std::to_string(a.width) + " x " + std::to_string(a.height) + " (at most " +
               std::to_string(limit(a.width)) + " x " + std::to_string(limit(a.height)) + ")";
    return {};
}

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
    std::vector<std::string> missing, broken;
    for (const parlour::AssetEntry& a : parlour::asset_manifest()) {
        std::string name(a.name);
        std::string path = platform::join_path(folder, name);
        struct stat fs {};
        if (stat(path.c_str(), &fs) != 0 && errno == ENOENT) {
            missing.push_back("\"" + name + "\"");
            continue;
        }
        std::string problem = file_problem(a, path);
        if (!problem.empty()) broken.push_back("\"" + name + "\": " + problem);
    }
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
