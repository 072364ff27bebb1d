// Preloading on a worker thread (the desktop): it decodes what is wanted from construction on,
// one image after another, waits while nothing is, and is stopped and joined on destruction. An SDL
// thread, so that SDL's own per-thread state (its error text) is freed when it ends.
#include <SDL_thread.h>

#include "platform/sdl/images/image_preloader.h"
#include "platform/sdl/images/preload_queue.h"

namespace platform {

struct ImagePreloader::Worker {
    PreloadQueue* queue = nullptr;
    const ImagePreloader* owner = nullptr;
    SDL_Thread* thread = nullptr;

    static int run(void* self) {
        auto* w = static_cast<Worker*>(self);
        if (w->owner->may_start_ && !w->owner->may_start_()) {
            w->queue->stop();
            return 0;
        }
        while (std::optional<PreloadJob> job = w->queue->next_to_decode(true))
            w->queue->decoded(*job, decode_image(job->file));
        return 0;
    }
};

ImagePreloader::ImagePreloader(std::string folder, std::vector<std::string> names,
                               ArtDensities densities, int density, PreloadStart start)
    : folder_(std::move(folder)),
      names_(std::move(names)),
      densities_(std::move(densities)),
      density_(density),
      may_start_(std::move(start.allowed)),
      queue_(std::make_unique<PreloadQueue>(jobs(names_))),
      worker_(std::make_unique<Worker>()) {
    queue_->first_only(std::move(start.first));
    worker_->queue = queue_.get();
    worker_->owner = this;
    worker_->thread = SDL_CreateThread(&Worker::run, "image decoding", worker_.get());
    // Without a thread, every image is decoded when first needed, as before.
    if (!worker_->thread) queue_->stop();
}

ImagePreloader::~ImagePreloader() {
    queue_->stop();
    if (worker_->thread) SDL_WaitThread(worker_->thread, nullptr);
}

void ImagePreloader::step(double) {
    queue_->all_now();
}

void ImagePreloader::decode_first() {}

}  // namespace platform
