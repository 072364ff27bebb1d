// One image file decoded into a surface, read whole and checked first (see file_checks.h): a
// damaged PNG or one beyond the size ceiling is refused before any decoding, whatever the
// folder held when the game started.
#pragma once

#include <string>

struct SDL_Surface;

namespace platform {

// The decoded image, which the caller frees; null with `error` set when it is refused or
// cannot be decoded.
SDL_Surface* load_image_file(const std::string& path, std::string& error);

}  // namespace platform
