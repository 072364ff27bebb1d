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
const AssetEntry* find_asset(std::string_view name);
// The file names of every image, in the manifest's order (the order of the screens).
std::vector<std::string> image_names();

// Sizes images from the manifest's table, with no files: for headless tests and tools.
class ManifestImages : public engine::ImageService {
  public:
    std::optional<engine::Size> image_size(const std::string& name) override;
};

}  // namespace parlour
