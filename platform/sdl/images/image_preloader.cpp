// Handing out preloaded images: the part both variants share.
#include "platform/sdl/images/image_preloader.h"

#include "platform/sdl/images/preload_queue.h"

namespace platform {

std::optional<DecodedImage> ImagePreloader::take(const std::string& name) {
    PreloadQueue::Taken t = queue_->take(name);
    if (t.claimed) return decode_image(file_of(name));
    return std::move(t.image);
}

std::optional<std::pair<std::string, DecodedImage>> ImagePreloader::take_ready() {
    return queue_->take_ready();
}

std::string ImagePreloader::file_of(const std::string& name) const {
    return densities_.image_path(folder_, density_, name);
}

void ImagePreloader::decode_again(const std::vector<std::string>& names) {
    queue_->again(names, [this](const std::string& name, const DecodedImage& image) {
        return image.file != file_of(name);
    });
    more_to_decode();
}

bool ImagePreloader::finished() const {
    return queue_->finished();
}

}  // namespace platform
