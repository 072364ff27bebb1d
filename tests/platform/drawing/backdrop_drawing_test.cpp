// Backdrops over the bars: where the drawable's shape leaves bars, an image with a backdrop
// covers them with the right part of it, the picture inside unchanged; with no bars nothing is
// drawn or even loaded; of a stack of such images only the top one's shows; and a backdrop
// that cannot be loaded leaves the bars black.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/drawing/backdrop.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "tests/platform/fixture_assets.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF,
                        kGrey = 0x808080, kYellow = 0xFFFF00, kBlack = 0x000000;

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(Bars, AreWhatTheViewportLeavesWithItsEdgePixel) {
    struct Case {
        const char* shape;
        platform::PixelRect viewport;
        int w, h;
        std::vector<SDL_Rect> bars;
    };
    const Case cases[] = {
        {"the design's shape", {0, 0, 768, 1024}, 768, 1024, {}},
        {"wide", {384, 0, 768, 1024}, 1536, 1024, {{0, 0, 385, 1024}, {1151, 0, 385, 1024}}},
        {"tall", {0, 512, 768, 1024}, 768, 2048, {{0, 0, 768, 513}, {0, 1535, 768, 513}}},
        {"odd", {275, 0, 292, 390}, 844, 390, {{0, 0, 276, 390}, {566, 0, 278, 390}}},
        {"nothing to show", {0, 0, 0, 0}, 100, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::vector<SDL_Rect> bars = platform::bars_around(c.viewport, c.w, c.h);
        ASSERT_EQ(bars.size(), c.bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_TRUE(same(bars[i], c.bars[i])) << i;
    }
}

class BackdropDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = platform_test::make_temp_folder("backdrop");
        platform_test::write_png(folder_ + "/screen.png", 768, 1024,
                                 [](int, int) { return kGrey; });
        platform_test::write_png(folder_ + "/under.png", 768, 1024, [](int, int) { return kBlue; });
        // Quadrants as seen: top left red, top right green, bottom left blue, bottom right white.
        platform_test::write_png(folder_ + "/screen_backdrop.png", 64, 64, [](int x, int y) {
            return y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite);
        });
        platform_test::write_png(folder_ + "/under_backdrop.png", 8, 8,
                                 [](int, int) { return kYellow; });
        // Twice the design each way, centred on it.
        const engine::Rect area{-384, -512, 1536, 2048};
        drawer_.set_backdrops(platform::Backdrops({
            {"screen.png", {"screen_backdrop.png", area}},
            {"under.png", {"under_backdrop.png", area}},
            {"lost.png", {"not_there.png", area}},
        }));
    }
    void TearDown() override {
        textures_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    // Full-screen images, in drawing order, drawn into a w x h surface showing the design.
    void draw(int w, int h, std::vector<std::string> images) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        textures_ = std::make_unique<platform::TextureCache>(renderer_, folder_, nullptr);
        names_ = std::move(images);
        std::vector<engine::DrawItem> items;
        for (const std::string& name : names_) {
            engine::DrawItem item;
            item.name = &name;
            item.size = {768, 1024};
            items.push_back(item);
        }
        const engine::Size size{float(w), float(h)};
        mapping_ = platform::ViewMapping(size, size, {768, 1024});
        drawer_.draw(renderer_, *textures_, mapping_, items);
        SDL_RenderFlush(renderer_);
    }
    std::uint32_t pixel(int x, int y) const {
        auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }
    // The calls clipped to a bar rather than to the design rectangle.
    int bar_calls() const {
        const platform::PixelRect vp = mapping_.viewport();
        const SDL_Rect design{vp.x, vp.y, vp.w, vp.h};
        int n = 0;
        for (const platform::DrawCall& c : drawer_.calls()) n += same(c.clip, design) ? 0 : 1;
        return n;
    }

    std::string folder_;
    std::vector<std::string> names_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::TextureCache> textures_;
    platform::DrawListRenderer drawer_;
    platform::ViewMapping mapping_;
};

TEST_F(BackdropDrawing, AWideDrawableShowsTheBackdropsSidesAndThePictureUnchanged) {
    draw(1536, 1024, {"screen.png"});  // bars 384 wide either side
    EXPECT_EQ(pixel(100, 200), kRed);
    EXPECT_EQ(pixel(100, 900), kBlue);
    EXPECT_EQ(pixel(1435, 200), kGreen);
    EXPECT_EQ(pixel(1435, 900), kWhite);
    EXPECT_EQ(pixel(383, 200), kRed);    // the bar's last pixel
    EXPECT_EQ(pixel(384, 200), kGrey);   // the picture's first
    EXPECT_EQ(pixel(1151, 200), kGrey);  // and last
    EXPECT_EQ(pixel(1152, 200), kGreen);
    ASSERT_EQ(drawer_.calls().size(), 3u);
    EXPECT_EQ(bar_calls(), 2);
    // The backdrop comes in the picture's place in the order: before it.
    EXPECT_EQ(drawer_.calls().back().texture, textures_->image("screen.png").texture);
}

TEST_F(BackdropDrawing, ATallDrawableShowsItsTopAndBottom) {
    draw(768, 2048, {"screen.png"});  // bars 512 high above and below
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(pixel(700, 100), kGreen);
    EXPECT_EQ(pixel(100, 2000), kBlue);
    EXPECT_EQ(pixel(700, 2000), kWhite);
    EXPECT_EQ(pixel(384, 1024), kGrey);
}

TEST_F(BackdropDrawing, TheDesignsShapeHasNoBarsSoNoBackdropIsDrawnOrLoaded) {
    draw(768, 1024, {"screen.png"});
    EXPECT_EQ(bar_calls(), 0);
    EXPECT_EQ(textures_->image_count(), 1u);
    EXPECT_EQ(pixel(0, 0), kGrey);
}

TEST_F(BackdropDrawing, OfAStackOnlyTheTopBackdropIsDrawn) {
    draw(1536, 1024, {"under.png", "screen.png"});
    EXPECT_EQ(pixel(100, 200), kRed);
    EXPECT_EQ(bar_calls(), 2);
    for (const platform::DrawCall& c : drawer_.calls())
        EXPECT_NE(c.texture, textures_->image("under_backdrop.png").texture);
}

TEST_F(BackdropDrawing, ABackdropThatCannotBeLoadedLeavesTheBarsBlack) {
    platform_test::write_png(folder_ + "/lost.png", 768, 1024, [](int, int) { return kGrey; });
    draw(1536, 1024, {"lost.png"});
    EXPECT_EQ(pixel(100, 200), kBlack);
    EXPECT_EQ(pixel(700, 500), kGrey);
    EXPECT_EQ(bar_calls(), 0);
}

// A phone turned on its side (844 x 390) shows the picture 292.5 pixels wide: the column its
// right edge half covers, and every other pixel, shows the picture or the backdrop's scenery,
// never the backdrop's middle (which only the picture should cover). The backdrop is the
// game's envelope at half a pixel a unit, its middle blue from 8 units inside the picture.
TEST(BackdropOnATurnedPhone, NoColumnShowsTheBackdropsMiddle) {
    const std::string folder = platform_test::make_temp_folder("turned");
    platform_test::write_png(folder + "/picture.png", 768, 1024, [](int, int) { return kGrey; });
    // Backdrop pixel (x, y) covers units x0 + 2x .. x0 + 2x + 2 (and down from the top).
    platform_test::write_png(folder + "/picture_backdrop.png", 1200, 896, [](int x, int y) {
        const int ux = -816 + 2 * x, uy = 1408 - 2 * y;  // the pixel's left and top edges
        const bool middle = ux >= 8 && ux + 2 <= 760 && uy <= 1016 && uy - 2 >= 8;
        return middle ? kBlue : kRed;
    });
    platform::DrawListRenderer drawer;
    drawer.set_backdrops(
        platform::Backdrops({{"picture.png", {"picture_backdrop.png", {-816, -384, 2400, 1792}}}}));
    for (const engine::Size size : {engine::Size{844, 390}, engine::Size{390, 844},
                                    engine::Size{360, 640}, engine::Size{1280, 720}}) {
        SCOPED_TRACE(std::to_string(int(size.width)) + " x " + std::to_string(int(size.height)));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(size.width), int(size.height),
                                                              32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            platform::TextureCache textures(renderer, folder, nullptr);
            const std::string name = "picture.png";
            engine::DrawItem item;
            item.name = &name;
            item.size = {768, 1024};
            drawer.draw(renderer, textures, platform::ViewMapping(size, size, {768, 1024}), {item});
            SDL_RenderFlush(renderer);
        }
        int blue = 0;
        for (int y = 0; y < surface->h; ++y) {
            auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
                blue += (p & 0xFF) > 0x80 && (p & 0xFF) > ((p >> 16) & 0xFF) ? 1 : 0;
            }
        }
        EXPECT_EQ(blue, 0) << "pixels of the backdrop's middle";
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

}  // namespace
