// PNG header sizes, cached by name.
#include "platform/sdl/files/file_image_sizes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <span>

#include "platform/sdl/files/file_headers.h"

namespace platform {

std::string join_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool file_present(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 || errno != ENOENT;
}

std::optional<engine::Size> FileImageSizes::image_size(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    std::string path = join_path(folder_, name);
    // Not there yet: its design size, and not remembered, so the file is read once it arrives.
    if (while_arriving_ && !file_present(path)) return while_arriving_->image_size(name);
    std::string head = read_file_start(path, 24);
    std::optional<engine::Size> size = png_size(std::span<const unsigned char>(
        reinterpret_cast<const unsigned char*>(head.data()), head.size()));
    if (!size)
        std::fprintf(stderr, "parlour: cannot size image \"%s\" in %s\n", name.c_str(),
                     folder_.c_str());
    cache_.emplace(name, size);
    return size;
}

}  // namespace platform
