// Preloading on a worker thread (the desktop): it decodes every image from construction on,
// one after another, and is stopped and joined on destruction.
#include <thread>

#include "platform/sdl/file_image_sizes.h"
#include "platform/sdl/image_preloader.h"
#include "platform/sdl/preload_queue.h"

namespace platform {

struct ImagePreloader::Worker {
    std::thread thread;
};

ImagePreloader::ImagePreloader(std::string folder, std::vector<std::string> names)
    : folder_(std::move(folder)),
      queue_(std::make_unique<PreloadQueue>(std::move(names))),
      worker_(std::make_unique<Worker>()) {
    worker_->thread = std::thread([queue = queue_.get(), folder = folder_] {
        while (std::optional<std::string> name = queue->next_to_decode())
            queue->decoded(*name, decode_image(join_path(folder, *name)));
    });
}

ImagePreloader::~ImagePreloader() {
    queue_->stop();
    worker_->thread.join();
}

void ImagePreloader::step(double) {}

}  // namespace platform
