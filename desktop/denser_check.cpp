// Each denser copy's size from its header, the copies spread over the processors.
#include "desktop/denser_check.h"

#include <sys/stat.h>

#include <optional>

#include "app/asset_manifest.h"
#include "desktop/spread_work.h"
#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/file_headers.h"
#include "platform/sdl/files/file_image_sizes.h"

namespace desktop {

namespace {

struct Copy {
    int density = 1;
    std::string name;  // inside the asset folder: "2x/MS_BG.png"
    std::string one_x;
    std::string problem;
};

std::string size_text(long w, long h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

std::string copy_problem(const std::string& folder, const Copy& c) {
    // Without its 1x file the copy has no size to keep; the folder's own check names that.
    const std::string head = platform::read_file_start(platform::join_path(folder, c.one_x), 24);
    const std::optional<engine::Size> one = platform::png_size(platform::as_bytes(head));
    if (!one) return {};
    // The header alone: a copy is read whole and checked when it is decoded, and one broken
    // then is drawn from its 1x file instead (the textures' cache says so), so the start-up
    // check reads no more than it did without the copies.
    const std::string copy = platform::read_file_start(platform::join_path(folder, c.name), 24);
    const std::optional<engine::Size> size = platform::png_size(platform::as_bytes(copy));
    if (!size) return "not a PNG file";
    const long want_w = static_cast<long>(one->width) * c.density;
    const long want_h = static_cast<long>(one->height) * c.density;
    const auto w = static_cast<long>(size->width), h = static_cast<long>(size->height);
    if (w != want_w || h != want_h)
        return size_text(w, h) + " pixels, but a " + std::to_string(c.density) + "x copy of the " +
               size_text(long(one->width), long(one->height)) + " image must be exactly " +
               size_text(want_w, want_h);
    return {};
}

}  // namespace

std::vector<std::string> denser_copy_problems(const std::string& folder) {
    std::vector<std::string> images = parlour::image_names();
    for (const parlour::BackdropEntry& b : parlour::backdrops()) images.emplace_back(b.file);
    std::vector<Copy> copies;
    for (int density : parlour::kDenserDensities) {
        const std::string sub = parlour::density_folder(density);
        for (const std::string& name : images) {
            const std::string inside = sub + "/" + name;
            struct stat st {};
            if (stat(platform::join_path(folder, inside).c_str(), &st) != 0) continue;
            copies.push_back({density, inside, name, {}});
        }
    }
    spread_over_processors(
        copies.size(), [&](std::size_t i) { copies[i].problem = copy_problem(folder, copies[i]); });
    std::vector<std::string> problems;
    for (const Copy& c : copies)
        if (!c.problem.empty()) problems.push_back("\"" + c.name + "\": " + c.problem);
    return problems;
}

}  // namespace desktop
