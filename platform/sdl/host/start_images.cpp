// The start's list of images to decode ahead.
#include "platform/sdl/host/start_images.h"

#include <algorithm>
#include <filesystem>

namespace platform {

namespace {
// Builds the ordered lists of image names to decode, earliest need first. ahead_of_need() extends
// the list from first_of_all(), so the first screen's images stay in front, and backdrops are
// listed only if their files exist.
bool in_folder(const HostConfig& config, const std::string& file) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path count as absent instead of
    // throwing.
    return std::filesystem::is_regular_file(std::filesystem::path(config.asset_folder) / file, ec);
}
}  // namespace

std::vector<std::string> first_of_all(const HostConfig& config, bool bars) {
    std::vector<std::string> names = config.first_images;
    if (!bars) return names;
    for (const std::string& image : config.first_images) {
        auto b = config.backdrops.find(image);
        if (b != config.backdrops.end() && in_folder(config, b->second.file))
            names.push_back(b->second.file);
    }
    return names;
}

std::vector<std::string> ahead_of_need(const HostConfig& config, bool bars) {
    std::vector<std::string> names = first_of_all(config, bars);
    names.insert(names.end(), config.preload_images.begin(), config.preload_images.end());
    for (const auto& [image, b] : config.backdrops)
        if (std::find(names.begin(), names.end(), b.file) == names.end() &&
            in_folder(config, b.file))
            names.push_back(b.file);
    return names;
}

}  // namespace platform
