// Preloading without threads (a browser page): `step` decodes on the calling thread, one
// image after another, until its time is used up, and `decode_first` the first frame's images
// all at once; while the host's files are still arriving, an image whose file is not there yet
// waits, and those after it with it.
#include <SDL_timer.h>

#include <functional>
#include <optional>
#include <utility>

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
      first_(std::move(start.first)),
      queue_(std::make_unique<PreloadQueue>(jobs(names_))) {}

ImagePreloader::~ImagePreloader() = default;

namespace {

// Asks once whether decoding may start: a no stops the queue for good.
bool may_decode(std::function<bool()>& may_start, PreloadQueue& queue) {
    if (!may_start) return true;
    if (!may_start()) {
        queue.stop();
        return false;
    }
    may_start = nullptr;
    return true;
}

// Decodes the queue's next image; false when there is none, or its file is not there yet (a
// page's later files arrive together: until the next one is there, none is).
bool decode_next(PreloadQueue& queue, bool files_arriving) {
    std::optional<PreloadJob> job = queue.next_to_decode(false);
    if (!job) return false;
    if (files_arriving && !file_present(job->file)) {
        queue.put_back(*job);
        return false;
    }
    queue.decoded(*job, decode_image(job->file));
    return true;
}

}  // namespace

void ImagePreloader::step(double seconds) {
    if (seconds <= 0 || !may_decode(may_start_, *queue_)) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (decode_next(*queue_, files_arriving_) &&
           static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < seconds) {
    }
}

void ImagePreloader::decode_first() {
    if (first_.empty() || !may_decode(may_start_, *queue_)) return;
    queue_->first_only(std::exchange(first_, {}));
    while (decode_next(*queue_, files_arriving_)) {
    }
    queue_->all_now();
}

}  // namespace platform
