// The asset manifest: every image and sound file the game names, in one place. The asset
// generator draws each image at the size given here, and the host checks at start-up that
// each file is present; headless tests size sprites from this table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"

namespace parlour {

enum class AssetKind { Image, Sound };

struct AssetEntry {
    std::string_view name;  // the file name, exactly as the game loads it
    AssetKind kind;
    int width;  // images: pixels (= design units at layout scale 1); sounds: 0
    int height;
};

std::span<const AssetEntry> asset_manifest();

// A backdrop: art of its own that continues a full-screen background past the design
// rectangle to the window's edges, drawn where the window's shape leaves bars. The files are
// optional: an asset folder without them shows black bars.
struct BackdropEntry {
    std::string_view background;  // the image it continues (several may share a backdrop)
    std::string_view file;        // the backdrop's own file
};

// Where every backdrop lies, in design units: an envelope centred on the design rectangle
// that fills any window from a tall phone (9 : 21) to the same phone turned (21 : 9), so
// 16 : 9 desktops too.
inline constexpr float kBackdropLeft = -816, kBackdropBottom = -384;
inline constexpr float kBackdropWidth = 2400, kBackdropHeight = 1792;
// Backdrops are drawn at half a pixel a design unit: soft scenery, a small page.
inline constexpr int kBackdropPixelsWide = 1200, kBackdropPixelsHigh = 896;

inline constexpr engine::Rect kBackdropArea{kBackdropLeft, kBackdropBottom, kBackdropWidth,
                                            kBackdropHeight};

// Denser art: every image (backdrops included) is also drawn at these densities, pixels per
// pixel of its design size each way, from the same drawing. Each density's copies live in a
// folder of its own inside the asset folder, with the same file names ("2x/MS_BG.png" is
// MS_BG.png at twice its pixels each way); the design size, which sets a sprite's box and
// touches, stays the 1x file's. A folder without them, or without one of them, plays that
// image at 1x.
inline constexpr int kDenserDensities[] = {2};
// The folder of a density's copies inside the asset folder: "2x" for 2; "" for 1.
std::string density_folder(int density);

std::span<const BackdropEntry> backdrops();
// The backdrop of a background image, or null when it has none.
const BackdropEntry* find_backdrop(std::string_view background);
const AssetEntry* find_asset(std::string_view name);
// The file names of every image, in the manifest's order (the order of the screens).
std::vector<std::string> image_names();

// Sizes images from the manifest's table, with no files: for headless tests and tools.
class ManifestImages : public engine::ImageService {
  public:
    std::optional<engine::Size> image_size(const std::string& name) override;
};

}  // namespace parlour
