// Copies land on the same whole pixels on every renderer: an image whose left edge lies left of
// the drawable, right of it, or on a fractional place, and an image scaled to a half-pixel
// width, drawn by the draw-list renderer on SDL's software renderer and on the window's own
// renderer (OpenGL where there is one) give the same pixels; on the software renderer the
// copies sit where their edges fall (the pixel at or below), not truncated towards zero.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/text/ttf_text.h"
#include "tests/platform/fixture_assets.h"
#include "tests/platform/window_needs.h"

namespace {

constexpr int kW = 64, kH = 48;  // the drawable; the design shown 1:1 in its bottom left
// A stripe image whose column i has red 10 * i + 5 (and full green, so no column is black).
constexpr int kStripes = 20;
std::uint32_t stripe_colour(int column) {
    return std::uint32_t(10 * column + 5) << 16 | 0xFF00;
}

// The copies: each row of the drawable holds one, left edge at `left` pixels, `wide` wide.
struct Copy {
    float left, top, wide;
};
constexpr Copy kCopies[] = {
    {-8.6f, 2, kStripes},   // partly left of the drawable: truncation would put it at -8
    {-0.4f, 10, kStripes},  // just left of it
    {10.6f, 18, kStripes},  // on a fractional place inside
    {3, 26, 2 * kStripes},  // twice as wide: linear filtering of whole columns
};

std::vector<engine::DrawItem> items(const std::string& name) {
    std::vector<engine::DrawItem> list;
    for (const Copy& c : kCopies) {
        engine::DrawItem item;
        item.name = &name;
        item.size = {kStripes, 4};
        // Content (origin bottom left, y up) -> design (y up, the drawable's height of it).
        const float sx = c.wide / kStripes;
        item.transform = {sx, 0, 0, 1, c.left, float(kH) - c.top - 4};
        list.push_back(item);
    }
    return list;
}

struct Fixture {
    std::string folder = platform_test::make_temp_folder("whole_pixels");
    std::string name = "stripes.png";
    platform::TtfText text;
    Fixture() {
        platform_test::write_png(folder + "/" + name, kStripes, 4,
                                 [](int x, int) { return stripe_colour(x); });
    }
    // Draws the copies with `renderer` into its current target and reads the pixels back.
    std::vector<std::uint32_t> draw(SDL_Renderer* renderer) {
        platform::TextureCache textures(renderer, folder, &text);
        const engine::Size size{float(kW), float(kH)};
        // A design exactly the drawable's size: no bars, one pixel a unit.
        const platform::ViewMapping mapping(size, size, size);
        platform::DrawListRenderer drawer;
        drawer.set_cache_bottom(false);
        const std::vector<engine::DrawItem> list = items(name);
        drawer.draw(renderer, textures, mapping, list);
        std::vector<std::uint32_t> pixels(kW * kH);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4);
        for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
        return pixels;
    }
};

TEST(WholePixels, TheSoftwareRendererPutsEachCopyWhereItsEdgeFalls) {
    Fixture f;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const std::vector<std::uint32_t> px = f.draw(renderer);
    for (int k = 0; k < 3; ++k) {
        const Copy& c = kCopies[k];
        SCOPED_TRACE(c.left);
        const int row = int(c.top) + 1, first = int(std::floor(c.left));
        for (int x = 0; x < kW; ++x) {
            const int column = x - first;
            const std::uint32_t want =
                column >= 0 && column < kStripes ? stripe_colour(column) : 0x000000;
            EXPECT_EQ(px[row * kW + x], want) << "pixel " << x;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(WholePixels, TheWindowsRendererDrawsTheSamePixelsAsTheSoftwareOne) {
    PARLOUR_NEEDS(std::getenv("DISPLAY"), "no X display (DISPLAY unset)");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("whole pixels", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    PARLOUR_NEEDS(gpu, "no accelerated renderer: " << SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(gpu, &info);
    // Drawn into a texture of the drawable's size, so the window's own size does not matter.
    SDL_Texture* target =
        SDL_CreateTexture(gpu, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_SetRenderTarget(gpu, target), 0) << SDL_GetError();
    Fixture f;
    const std::vector<std::uint32_t> on_gpu = f.draw(gpu);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    const std::vector<std::uint32_t> on_software = f.draw(software);
    // The unscaled copies exactly; the scaled one's filtering may differ by a level or two,
    // never by a column.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t a = on_gpu[y * kW + x], b = on_software[y * kW + x];
            const int red_a = int(a >> 16), red_b = int(b >> 16);
            const bool scaled_row = y >= int(kCopies[3].top) && y < int(kCopies[3].top) + 4;
            if (scaled_row)
                EXPECT_LE(std::abs(red_a - red_b), 6) << info.name << " pixel " << x << "," << y
                                                      << ": " << std::hex << a << " vs " << b;
            else
                EXPECT_EQ(a, b) << info.name << " pixel " << x << "," << y;
        }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    SDL_DestroyTexture(target);
    SDL_DestroyRenderer(gpu);
    SDL_DestroyWindow(window);
}

}  // namespace
