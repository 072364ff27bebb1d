// Every copy is handed to SDL on whole pixels: each edge and size on the whole pixel at or
// below it. SDL's software renderer would truncate a float rectangle towards zero, so a copy
// whose edge lies left of or above the drawable (a row number sliding in, a backdrop) moved a
// pixel right or down of where the same copy on the screen would be, and OpenGL draws it at
// sub-pixel places; on whole pixels a copy lands in the same place on every renderer, and
// where nothing is negative it is where the software renderer always put it.
#pragma once

#include <SDL_rect.h>

namespace platform {

SDL_FRect on_whole_pixels(const SDL_FRect& r);

}  // namespace platform
