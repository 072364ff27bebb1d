// Reading and checking the file, decoding with SDL2_image, and the opacity scan.
#include "platform/sdl/images/decoded_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "platform/sdl/files/file_checks.h"

namespace platform {

void SurfaceFree::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

namespace {

bool alpha_all_full(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (f->BytesPerPixel != 4) return false;
    bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
    bool opaque = true;
    for (int y = 0; opaque && y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
    }
    if (locked) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

bool is_opaque(SDL_Surface* s) {
    if (!s) return false;
    Uint32 key = 0;
    if (SDL_GetColorKey(s, &key) == 0) return false;  // a transparent colour
    if (s->format->palette) {
        for (int i = 0; i < s->format->palette->ncolors; ++i)
            if (s->format->palette->colors[i].a != 255) return false;
        return true;
    }
    if (s->format->Amask == 0) return true;  // no alpha at all
    return alpha_all_full(s);
}

DecodedImage decode_image(const std::string& path) {
    DecodedImage d;
    // Read whole and checked first (see file_checks.h): a damaged PNG or one past the size
    // ceiling is refused before any decoding, whatever the folder held when the game started.
    std::string bytes;
    d.error = read_whole_file(path, bytes);
    if (d.error.empty()) d.error = png_problem(as_bytes(bytes));
    if (!d.error.empty()) return d;
    // Decoded from the bytes checked, not from the file again.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    d.surface.reset(rw ? IMG_LoadPNG_RW(rw) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!d.surface) {
        d.error = IMG_GetError();
        return d;
    }
    d.opaque = is_opaque(d.surface.get());
    return d;
}

}  // namespace platform
