// Asset folder resolution and the header check of every manifest file.
#include "desktop/asset_check.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

#include "app/asset_manifest.h"
#include "platform/sdl/file_headers.h"
#include "platform/sdl/file_image_sizes.h"

namespace desktop {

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
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return "the asset folder " + folder + " does not exist (give one with --assets DIR)";
    std::vector<std::string> missing, broken;
    for (const parlour::AssetEntry& a : parlour::asset_manifest()) {
        std::string name(a.name);
        std::string path = platform::join_path(folder, name);
        if (!std::filesystem::is_regular_file(path, ec)) {
            missing.push_back(name);
            continue;
        }
        std::string head = platform::read_file_start(path, 8);
        std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(head.data()),
                                             head.size());
        bool ok = a.kind == parlour::AssetKind::Image ? platform::is_png_header(bytes)
                                                      : platform::is_mp3_header(bytes);
        if (!ok) broken.push_back(name);
    }
    if (missing.empty() && broken.empty()) return {};
    auto list = [](const std::vector<std::string>& names) {
        std::string s;
        for (const std::string& n : names) s += (s.empty() ? "\"" : ", \"") + n + "\"";
        return s;
    };
    std::string m = "the asset folder " + folder + " is incomplete:";
    if (!missing.empty()) m += "\n  missing: " + list(missing);
    if (!broken.empty()) m += "\n  broken (not a PNG or MP3 file): " + list(broken);
    return m;
}

}  // namespace desktop
