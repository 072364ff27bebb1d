// Choosing a density and finding an image's file at it.
#include "platform/sdl/files/art_density.h"

#include <sys/stat.h>

#include "platform/sdl/files/file_image_sizes.h"

namespace platform {

// A picture's scale is turned into a density, and the density into a file path, with the 1x art as
// the fallback in both steps.
int ArtDensities::for_scale(float scale) const {
    int chosen = 1;
    // The densest match wins whatever the list's order: with 2 and 3 listed, 2.4 gives 2 and 2.5
    // gives 3.
    for (const ArtDensity& d : denser_)
        if (d.density > chosen && scale >= static_cast<float>(d.density) - 0.5f) chosen = d.density;
    return chosen;
}

std::string ArtDensities::image_path(const std::string& asset_folder, int density,
                                     const std::string& name) const {
    for (const ArtDensity& d : denser_) {
        if (d.density != density || density <= 1) continue;
        std::string dense = join_path(join_path(asset_folder, d.folder), name);
        struct stat st {};
        if (stat(dense.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return dense;
    }
    return join_path(asset_folder, name);
}

}  // namespace platform
