// The engine's image service on desktop: each image's size from its PNG header in the asset
// folder, read once per name. Where the folder is still filling (a page's later package), an
// image whose file is not there yet is sized by the host's table of design sizes instead, and
// its header is read once the file has arrived.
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
    explicit FileImageSizes(std::string folder, engine::ImageService* while_arriving = nullptr)
        : folder_(std::move(folder)), while_arriving_(while_arriving) {}
    std::optional<engine::Size> image_size(const std::string& name) override;
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
    engine::ImageService* while_arriving_ = nullptr;  // sizes of files not there yet, or null
    std::map<std::string, std::optional<engine::Size>> cache_;
};

}  // namespace platform
