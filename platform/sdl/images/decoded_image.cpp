// Reading the file, decoding it into a surface with the reading that checks it, and the opacity
// scan.
#include "platform/sdl/images/decoded_image.h"

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/files/png_decode.h"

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
    d.file = path;
    // Read whole and decoded from the bytes read, by the reading the start-up check makes: a
    // damaged PNG or one past the size ceiling is refused with the check's own words, whatever
    // the folder held when the game started.
    std::string bytes;
    d.error = read_whole_file(path, bytes);
    if (!d.error.empty()) d.missing = !file_present(path);
    if (!d.error.empty()) return d;
    d.error = decode_png(as_bytes(bytes), kMaxImageSide, [&](const PngLayout& layout) {
        Uint32 format = layout.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
        d.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(layout.width),
                                                       static_cast<int>(layout.height),
                                                       layout.channels * 8, format));
        if (!d.surface) return PngTarget{};
        return PngTarget{static_cast<unsigned char*>(d.surface->pixels),
                         static_cast<std::size_t>(d.surface->pitch)};
    });
    if (!d.error.empty()) {
        d.surface.reset();
        return d;
    }
    d.opaque = is_opaque(d.surface.get());
    return d;
}

}  // namespace platform
