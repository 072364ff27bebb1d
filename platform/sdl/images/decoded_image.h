// One image file decoded into pixels, ready to become a texture: what the texture cache makes
// its textures from, on the game thread or ahead of need on another. Decoding touches no
// renderer, so it may run on any thread.
#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace platform {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct DecodedImage {
    SurfacePtr surface;  // null when the file could not be decoded
    std::string error;   // why, when it could not
    // Every pixel fully opaque (no alpha below 255): drawing it unblended gives the same pixels.
    bool opaque = false;
    // Nothing at the path yet (a page's files still on their way): worth trying again later.
    bool missing = false;
    std::string file;  // the file it was read from
};

// Reads the file whole and decodes it as the start-up check reads it (png_decode.h): an RGB or
// RGBA surface, or, for a damaged PNG or one past the size ceiling, `error` set.
DecodedImage decode_image(const std::string& path);

// True when no pixel of the surface lets anything below show through.
bool is_opaque(SDL_Surface* surface);

}  // namespace platform
