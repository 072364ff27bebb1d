// Preloading without threads (a browser page): `step` decodes on the calling thread, one
// image after another, until its time is used up; while the host's files are still arriving,
// an image whose file is not there yet waits, and those after it with it.
#include <SDL_timer.h>

#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/images/image_preloader.h"
#include "platform/sdl/images/preload_queue.h"

namespace platform {

struct ImagePreloader::Worker {};

ImagePreloader::ImagePreloader(std::string folder, std::vector<std::string> names,
                               ArtDensities densities, int density, PreloadStart start)
    : folder_(std::move(folder)),
      names_(std::move(names)),
      densities_(std::move(densities)),
      density_(density),
      may_start_(std::move(start.allowed)),
      queue_(std::make_unique<PreloadQueue>(jobs(names_))) {}

ImagePreloader::~ImagePreloader() = default;

void ImagePreloader::step(double seconds) {
    if (seconds <= 0) return;
    if (may_start_) {
        if (!may_start_()) {
            queue_->stop();
            return;
        }
        may_start_ = nullptr;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    do {
        std::optional<PreloadJob> job = queue_->next_to_decode(false);
        if (!job) return;
        // A page's later files arrive together: until the next one is there, none is.
        if (files_arriving_ && !file_present(job->file)) {
            queue_->put_back(*job);
            return;
        }
        queue_->decoded(*job, decode_image(job->file));
    } while (static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < seconds);
}

}  // namespace platform
