// A texture made band by band holds what SDL_CreateTextureFromSurface makes of the same
// surface: the same format and, drawn, the same pixels; a picture of several bands (and an
// odd width) and one SDL takes as it is.
#include "platform/sdl/drawing/surface_texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Stretches the texture over the whole target and returns a copy of the pixels, so a later call
// can reuse the target. `target` must be the surface `r` draws into.
std::vector<std::uint32_t> drawn(SDL_Renderer* r, SDL_Surface* target, SDL_Texture* t) {
    // Without blending the texture's alpha is written to the target too, so a difference in alpha
    // alone still shows.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 9, 9, 9, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    // SDL may queue draws; presenting runs them before the surface's memory is read.
    SDL_RenderPresent(r);
    std::vector<std::uint32_t> px(std::size_t(target->w) * target->h);
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x)
            px[std::size_t(y) * target->w + x] = static_cast<const std::uint32_t*>(
                target->pixels)[std::size_t(y) * target->pitch / 4 + x];
    return px;
}

TEST(SurfaceTexture, MadeBandByBandAsSdlMakesIt) {
    // At 37 pixels an RGB24 row is 111 bytes, which SDL pads to a pitch of 112, so rows are not
    // contiguous.
    constexpr int kW = 37, kH = 150;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    for (Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_RGBA32}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        auto* bytes = static_cast<std::uint8_t*>(s->pixels);
        // Values wrap at 256: y = 3, i = 3 gives 21 + 39 + 200 = 260, stored as 4. Rows differ by
        // 7 per step and repeat only after 256, so a misplaced band shows.
        for (int y = 0; y < kH; ++y)
            for (int i = 0; i < kW * s->format->BytesPerPixel; ++i)
                bytes[y * s->pitch + i] = std::uint8_t(y * 7 + i * 13 + (i % 4 == 3 ? 200 : 0));
        SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer, s);
        SDL_Texture* ours = platform::texture_from_surface(renderer, s);
        ASSERT_NE(sdl, nullptr);
        ASSERT_NE(ours, nullptr) << SDL_GetError();
        Uint32 a = 0, b = 0;
        SDL_QueryTexture(sdl, &a, nullptr, nullptr, nullptr);
        SDL_QueryTexture(ours, &b, nullptr, nullptr, nullptr);
        // The std::string makes this compare text, not pointers.
        EXPECT_EQ(SDL_GetPixelFormatName(a), std::string(SDL_GetPixelFormatName(b)));
        EXPECT_EQ(drawn(renderer, target, sdl), drawn(renderer, target, ours));
        SDL_DestroyTexture(sdl);
        SDL_DestroyTexture(ours);
        SDL_FreeSurface(s);
    }
    // The renderer goes before the surface it draws into.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
