// Textures made and images decoded within a time budget.
#include "platform/sdl/drawing/ahead_of_need.h"

#include <SDL_timer.h>

#include <algorithm>

#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/images/image_preloader.h"

namespace platform {

namespace {
double seconds_since(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

void AheadOfNeed::files_arrived() {
    images_.files_arriving(false);
}

void AheadOfNeed::denser_files_arrived() {
    images_.decode_again(textures_.outdated_images());
    finished_ = false;
}

void AheadOfNeed::step(double seconds) {
    if (finished_ || seconds <= 0) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    // A texture is made only when the time left holds the longest one made so far.
    while (seconds_since(start) + texture_seconds_ <= seconds) {
        const Uint64 before = SDL_GetPerformanceCounter();
        if (!textures_.make_next_ready()) break;
        texture_seconds_ = std::max(texture_seconds_, seconds_since(before));
    }
    images_.step(seconds - seconds_since(start));
    finished_ = images_.finished();
}

}  // namespace platform
