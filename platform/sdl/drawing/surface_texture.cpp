// Making a texture band by band.
#include "platform/sdl/drawing/surface_texture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Rows converted at a time: a band of a 2x background is a few hundred kilobytes.
constexpr int kBandRows = 64;

// The format SDL_CreateTextureFromSurface takes for an opaque surface of a format the renderer
// has no textures of: the renderer's first without alpha. Zero when the surface is not such.
Uint32 opaque_texture_format(SDL_Renderer* renderer, SDL_Surface* s) {
    Uint32 key = 0;
    if (s->format->Amask || s->format->palette || SDL_GetColorKey(s, &key) == 0) return 0;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return 0;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == s->format->format) return 0;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 f = info.texture_formats[i];
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && !SDL_ISPIXELFORMAT_ALPHA(f) &&
            SDL_BYTESPERPIXEL(f) == 4)
            return f;
    }
    return 0;
}
}  // namespace

SDL_Texture* texture_from_surface(SDL_Renderer* renderer, SDL_Surface* s) {
    const Uint32 format = opaque_texture_format(renderer, s);
    if (!format || SDL_MUSTLOCK(s)) return SDL_CreateTextureFromSurface(renderer, s);
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (!t) return nullptr;
    const int pitch = s->w * 4;
    std::vector<unsigned char> band(static_cast<std::size_t>(pitch) * kBandRows);
    for (int y = 0; y < s->h; y += kBandRows) {
        const int rows = std::min(kBandRows, s->h - y);
        const SDL_Rect area{0, y, s->w, rows};
        const auto* from = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
        if (SDL_ConvertPixels(s->w, rows, s->format->format, from, s->pitch, format, band.data(),
                              pitch) != 0 ||
            SDL_UpdateTexture(t, &area, band.data(), pitch) != 0) {
            SDL_DestroyTexture(t);
            return nullptr;
        }
    }
    return t;
}

}  // namespace platform
