// A copy's scale mode set on the window's renderer (OpenGL) leaves the copies queued before it
// their own textures. SDL applies a texture's scale mode at once, binding the texture outside
// its queue of draws, so a copy already queued whose texture the renderer thinks still bound
// would be drawn with the other one: in the game, the frame a revealed card starts to grow
// over a still table showed the card over the whole window (the cached bottom's copy drawn
// with the card's texture).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/text/ttf_text.h"
#include "tests/platform/fixture_assets.h"
#include "tests/platform/window_needs.h"

namespace {

constexpr int kW = 64, kH = 48;  // the window; the design shown 1:1
constexpr std::uint32_t kTable = 0x208040, kButton = 0x2040C0, kCard = 0xE02020;

engine::DrawItem item(const std::string& name, float w, float h, float x, float y) {
    engine::DrawItem i;
    i.name = &name;
    i.size = {w, h};
    i.transform = {1, 0, 0, 1, x, y};
    return i;
}

TEST(ScaleModes, ACopyAppearingOverTheCachedBottomLeavesItsTexture) {
    PARLOUR_NEEDS(std::getenv("DISPLAY"), "no X display (DISPLAY unset)");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("scale modes", 0, 0, kW, kH, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    PARLOUR_NEEDS(gpu, "no accelerated renderer: " << SDL_GetError());
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(gpu, &dw, &dh);
    ASSERT_EQ(dw, kW);
    ASSERT_EQ(dh, kH);

    const std::string folder = platform_test::make_temp_folder("scale_modes");
    const std::string table = "table.png", button = "button.png", card = "card.png";
    for (const auto& [name, w, h, colour] :
         {std::tuple{table, kW, kH, kTable}, {button, 10, 6, kButton}, {card, 8, 8, kCard}})
        ASSERT_TRUE(platform_test::write_png(folder + "/" + name, w, h,
                                             [c = colour](int, int) { return c; }));
    platform::TtfText text;
    platform::TextureCache textures(gpu, folder, &text);
    const engine::Size size{float(kW), float(kH)};
    const platform::ViewMapping mapping(size, size, size);
    platform::DrawListRenderer drawer;

    // The table and a button still long enough for the cached bottom to hold them, then the
    // card shows: twice as large as its pixels (linear) and then exactly them (nearest).
    std::vector<engine::DrawItem> still = {item(table, kW, kH, 0, 0), item(button, 10, 6, 4, 4)};
    for (int frame = 0; frame < 20; ++frame) {
        drawer.draw(gpu, textures, mapping, still);
        SDL_RenderPresent(gpu);
    }
    ASSERT_GT(drawer.cached_bottom().copies(), 0u) << "the cached bottom never served";
    for (float scale : {2.0f, 1.0f}) {
        SCOPED_TRACE(scale);
        std::vector<engine::DrawItem> shown = still;
        shown.push_back(item(card, 8, 8, 40, 30));
        shown.back().transform = {scale, 0, 0, scale, 40, 30};
        drawer.draw(gpu, textures, mapping, shown);
        std::vector<std::uint32_t> px(kW * kH);
        ASSERT_EQ(SDL_RenderReadPixels(gpu, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4),
                  0);
        SDL_RenderPresent(gpu);
        auto at = [&](int x, int y_up) { return px[(kH - 1 - y_up) * kW + x] & 0xFFFFFF; };
        EXPECT_EQ(at(2, 40), kTable) << std::hex << at(2, 40);
        EXPECT_EQ(at(8, 6), kButton) << std::hex << at(8, 6);
        EXPECT_EQ(at(42, 32), kCard) << std::hex << at(42, 32);
        // Still a while again, so the next card is the first copy after the cached one.
        for (int frame = 0; frame < 3; ++frame) {
            drawer.draw(gpu, textures, mapping, still);
            SDL_RenderPresent(gpu);
        }
    }
    SDL_DestroyRenderer(gpu);
    SDL_DestroyWindow(window);
}

}  // namespace
