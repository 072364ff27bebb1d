// Rectangles on whole pixels.
#include "platform/sdl/drawing/whole_pixels.h"

#include <cmath>

namespace platform {

SDL_FRect on_whole_pixels(const SDL_FRect& r) {
    return {std::floor(r.x), std::floor(r.y), std::floor(r.w), std::floor(r.h)};
}

}  // namespace platform
