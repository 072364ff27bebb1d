// Handing out preloaded images: the part both variants share.
#include "platform/sdl/images/image_preloader.h"

#include "platform/sdl/images/preload_queue.h"

namespace platform {

// A claimed image is decoded here on the calling thread, after the queue has let go of its lock,
// so a worker can go on with the next one meanwhile.
std::optional<DecodedImage> ImagePreloader::take(const std::string& name) {
    PreloadQueue::Taken t = queue_->take(name);
    if (t.claimed) return decode_image(t.file);
    return std::move(t.image);
}

void ImagePreloader::want(const std::vector<std::string>& names) {
    queue_->want(jobs(names));
}

// Both constructors call this while initialising queue_, so the folder, densities and density
// members must stay declared before it.
std::vector<PreloadJob> ImagePreloader::jobs(const std::vector<std::string>& names) const {
    std::vector<PreloadJob> out;
    out.reserve(names.size());
    for (const std::string& n : names) out.push_back({n, file_of(n)});
    return out;
}

std::optional<std::pair<std::string, DecodedImage>> ImagePreloader::take_ready() {
    return queue_->take_ready();
}

// Uses the density of the moment: jobs built before set_density keep their old path.
std::string ImagePreloader::file_of(const std::string& name) const {
    return densities_.image_path(folder_, density_, name);
}

bool ImagePreloader::finished() const {
    return queue_->finished();
}

}  // namespace platform
