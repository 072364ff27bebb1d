// The engine's image service on desktop: each image's size from its PNG header in the asset
// folder, read once per name.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/services.h"

namespace platform {

std::string join_path(const std::string& folder, const std::string& name);
// False when nothing is at the path (a file a page is still fetching, say).
bool file_present(const std::string& path);

class FileImageSizes : public engine::ImageService {
  public:
    explicit FileImageSizes(std::string folder) : folder_(std::move(folder)) {}
    std::optional<engine::Size> image_size(const std::string& name) override;
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
    std::map<std::string, std::optional<engine::Size>> cache_;
};

}  // namespace platform
