// Denser copies of the art. An asset folder may hold its images again with more pixels: each
// density's copies in a folder of their own inside it, under the same file names ("2x/a.png"
// is a.png with twice its pixels each way). A copy carries more pixels for the same box: the
// 1x file's size stays the image's size in the scene. The host draws a picture shown at 1.5
// drawable pixels a design unit or more with the 2x copies (at d - 0.5 or more with the d x
// ones), and an image without a copy at that density with its 1x file.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct ArtDensity {
    int density = 1;     // pixels of the copy per pixel of the 1x file, each way
    std::string folder;  // the copies' folder inside the asset folder
};

class ArtDensities {
  public:
    ArtDensities() = default;  // 1x only
    explicit ArtDensities(std::vector<ArtDensity> denser) : denser_(std::move(denser)) {}

    // The density to draw a picture shown at `scale` drawable pixels per design unit with.
    int for_scale(float scale) const;
    // Where the image `name` of `asset_folder` is read at `density`: its copy in the
    // density's folder when that file is there, else the 1x file.
    std::string image_path(const std::string& asset_folder, int density,
                           const std::string& name) const;
    const std::vector<ArtDensity>& denser() const { return denser_; }

  private:
    std::vector<ArtDensity> denser_;
};

}  // namespace platform
