// Drawing only what can be seen: on SDL's software renderer, an image wholly under an opaque
// image drawn later, or wholly outside the design rectangle, is skipped and an opaque image
// is copied unblended, and the picture is the same, pixel for pixel, as plain SDL2 drawing
// every item blended. Covers at fractional places and sizes, at two target sizes; an image
// that pokes out, or a cover with a single see-through pixel, is still drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/drawing/occlusion.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "tests/platform/fixture_assets.h"

namespace {

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    bool same_pixels(const Target& o) const {
        for (int y = 0; y < surface->h; ++y)
            if (std::memcmp(static_cast<const char*>(surface->pixels) + y * surface->pitch,
                            static_cast<const char*>(o.surface->pixels) + y * o.surface->pitch,
                            surface->w * 4) != 0)
                return false;
        return true;
    }
};

// An image item of content size `size` placed with its bottom left corner at `at`, scaled.
engine::DrawItem image(const std::string& name, engine::Size size, engine::Vec2 at, float sx = 1,
                       float sy = 1) {
    engine::DrawItem item;
    item.name = &name;
    item.size = size;
    item.transform = engine::Affine{sx, 0, 0, sy, at.x, at.y};
    return item;
}

// Plain SDL2: every item copied blended and smoothed to where the affine puts it.
void draw_plainly(const Target& t, const std::string& folder, const platform::ViewMapping& m,
                  const std::vector<engine::DrawItem>& items) {
    SDL_SetRenderDrawColor(t.renderer, 0, 0, 0, 255);
    SDL_RenderClear(t.renderer);
    platform::PixelRect vp = m.viewport();
    SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetClipRect(t.renderer, &clip);
    for (const engine::DrawItem& item : items) {
        SDL_Texture* tex = IMG_LoadTexture(t.renderer, (folder + "/" + *item.name).c_str());
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        platform::CopyPlacement p =
            platform::place_copy(m.design_to_pixel() * item.transform, item.size);
        SDL_FRect dst{p.x, p.y, p.w, p.h};
        SDL_RenderCopyExF(t.renderer, tex, nullptr, &dst, p.angle, nullptr, SDL_FLIP_NONE);
        SDL_RenderFlush(t.renderer);
        SDL_DestroyTexture(tex);
    }
    SDL_RenderSetClipRect(t.renderer, nullptr);
}

class UnseenDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = platform_test::make_temp_folder("unseen");
        platform_test::write_png(folder_ + "/under.png", 64, 48,
                                 [](int x, int y) { return (x + y) % 2 ? 0xFF0000u : 0xFFFF00u; });
        platform_test::write_png(folder_ + "/cover.png", 90, 70,
                                 [](int x, int y) { return 0x004000u + ((x * 3) << 8) + y; });
        platform_test::write_png_rgba(folder_ + "/holed.png", 90, 70, [](int x, int y) {
            return x == 45 && y == 35 ? 0x80FFFFFFu : 0xFF2060A0u;
        });
        platform_test::write_png(folder_ + "/screen.png", 768, 1024,
                                 [](int x, int y) { return (x / 7 + y / 5) % 2 ? 0x303030u : 0; });
    }

    // Draws the items both ways into a w x h target showing 768 x 1024 with show-all; the
    // number of items the platform skipped.
    int draw_both_ways(int w, int h, const std::vector<engine::DrawItem>& items) {
        engine::Size size{float(w), float(h)};
        platform::ViewMapping mapping(size, size, {768, 1024});
        Target ours(w, h), plain(w, h);
        platform::TextureCache textures(ours.renderer, folder_, nullptr);
        platform::DrawListRenderer drawer;
        drawer.draw(ours.renderer, textures, mapping, items);
        SDL_RenderFlush(ours.renderer);
        draw_plainly(plain, folder_, mapping, items);
        EXPECT_TRUE(ours.same_pixels(plain)) << "the picture changed";
        return drawer.skipped();
    }

    std::string folder_;
    const std::string under_ = "under.png", cover_ = "cover.png", holed_ = "holed.png",
                      screen_ = "screen.png";
};

TEST_F(UnseenDrawing, WhatLiesUnderAnOpaqueImageIsSkippedAndThePictureStaysTheSame) {
    struct Case {
        const char* what;
        engine::Vec2 under_at;
        engine::Vec2 cover_at;
        float cover_scale;
        int skipped;
    };
    const Case kCases[] = {
        {"well inside", {120, 620}, {100.0f, 600.0f}, 1.0f, 1},
        {"inside, the cover at fractions", {110.6f, 611.3f}, {99.37f, 599.71f}, 1.13f, 1},
        {"inside, a fractional shrunk cover", {155.2f, 633.9f}, {150.5f, 629.5f}, 0.9f, 1},
        {"poking out by a pixel on the right", {126.5f, 610}, {100.0f, 600.0f}, 1.0f, 0},
        {"poking out at the top", {110, 622.5f}, {100.0f, 600.0f}, 1.0f, 0},
        {"beside it", {300, 300}, {100.0f, 600.0f}, 1.0f, 0},
    };
    for (const Case& c : kCases) {
        for (auto [w, h] : {std::pair{768, 1024}, std::pair{601, 713}}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            std::vector<engine::DrawItem> items = {
                image(under_, {64, 48}, c.under_at),
                image(cover_, {90, 70}, c.cover_at, c.cover_scale, c.cover_scale)};
            // At the smaller size, the margins of the renderers' rounding stay the same in
            // pixels while the places shrink: a case right at the edge may be drawn there.
            int skipped = draw_both_ways(w, h, items);
            if (w == 768 || c.skipped == 0) {
                EXPECT_EQ(skipped, c.skipped);
            }
        }
    }
}

TEST_F(UnseenDrawing, ACoverWithOneSeeThroughPixelHidesNothing) {
    std::vector<engine::DrawItem> items = {image(under_, {64, 48}, {120, 620}),
                                           image(holed_, {90, 70}, {100, 600})};
    EXPECT_EQ(draw_both_ways(768, 1024, items), 0);
}

TEST_F(UnseenDrawing, StackedFullScreenLayersDrawOnlyTheTopOneAndWhatIsAboveIt) {
    // Four full-screen backgrounds, each with an image on it, like layers stacked one over
    // the other; the top layer's image and one image parked far outside.
    std::vector<engine::DrawItem> items;
    for (int layer = 0; layer < 4; ++layer) {
        items.push_back(image(screen_, {768, 1024}, {0, 0}));
        items.push_back(image(under_, {64, 48}, {float(100 + 60 * layer), 500}));
    }
    items.push_back(image(cover_, {90, 70}, {20000, 2000}));
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1000, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        EXPECT_EQ(draw_both_ways(w, h, items), 7);
    }
}

TEST(Occlusion, CoversAreWhatBothRenderersSurelyFill) {
    struct Case {
        float x, y, w, h;
        platform::PixelBox covered;
    };
    const Case kCases[] = {
        {0, 0, 768, 1024, {0, 0, 768, 1024}},
        {10.5f, 20.25f, 30.5f, 40.75f, {11, 20, 40, 60}},
        {-3.7f, 5.9f, 10.2f, 0.4f, {-3, 6, 6, 5}},  // thinner than a pixel: nothing
    };
    for (const Case& c : kCases) {
        platform::PixelBox got = platform::surely_covered(c.x, c.y, c.w, c.h);
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        if (c.covered.empty()) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        EXPECT_EQ(got.left, c.covered.left);
        EXPECT_EQ(got.top, c.covered.top);
        EXPECT_EQ(got.right, c.covered.right);
        EXPECT_EQ(got.bottom, c.covered.bottom);
    }
    platform::Occlusion o;
    o.reset({0, 0, 768, 1024});
    EXPECT_TRUE(o.hidden(platform::may_touch(20000, 2000, 20100, 2100))) << "far outside";
    EXPECT_FALSE(o.hidden(platform::may_touch(-50, -50, 1, 1))) << "a corner inside";
    EXPECT_TRUE(o.hidden(platform::may_touch(NAN, 0, 5, 5))) << "no number: nothing drawn";
}

}  // namespace
