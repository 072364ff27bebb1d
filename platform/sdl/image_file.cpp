// Bounded read, whole-file check, decoding from memory.
#include "platform/sdl/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/file_checks.h"

namespace platform {

SDL_Surface* load_image_file(const std::string& path, std::string& error) {
    std::string bytes;
    error = read_whole_file(path, bytes);
    if (error.empty()) error = png_problem(as_bytes(bytes));
    if (!error.empty()) return nullptr;
    // Decoded from the bytes checked, not from the file again.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) error = IMG_GetError();
    return s;
}

}  // namespace platform
