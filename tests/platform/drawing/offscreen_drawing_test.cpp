// The shared drawing code on SDL's software renderer: sprites land with their full transform
// (orientation, rotation, anchor), the radial indicator fills only its swept part, labels
// draw text, nothing reaches the show-all bars, and a broken image draws nothing and is
// reported once.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/radial_progress.h"
#include "engine/sprite.h"
#include "engine/testing/recording_services.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/text/ttf_text.h"
#include "tests/platform/fixture_assets.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF,
                        kGrey = 0x808080, kBlack = 0x000000;

class OffscreenDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = platform_test::make_temp_folder("draw");
        // 100 x 100, quadrants as seen on screen: top left red, top right green, bottom left
        // blue, bottom right white.
        platform_test::write_png(folder_ + "/quad.png", 100, 100, [](int x, int y) {
            return y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kWhite);
        });
        platform_test::write_png(folder_ + "/grey.png", 768, 1024, [](int, int) { return kGrey; });
        platform_test::write_png(folder_ + "/wide.png", 200, 40, [](int, int) { return kWhite; });
        platform_test::write_file(folder_ + "/broken.png",
                                  std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10"
                                              "garbage",
                                              31));
        images_ = std::make_unique<platform::FileImageSizes>(folder_);
        rec_.images.fallback.reset();
        engine::Services s = rec_.services();
        s.images = images_.get();
        s.text = &text_;
        director_ = std::make_unique<engine::Director>(s);
    }

    // Draws the running scene into a w x h surface that shows the design with show-all.
    void draw(int w, int h) {
        if (!surface_) {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
            textures_ = std::make_unique<platform::TextureCache>(renderer_, folder_, &text_);
        }
        std::vector<engine::DrawItem> items;
        director_->collect_draw_list(items);
        engine::Size size{float(w), float(h)};
        mapping_ = platform::ViewMapping(size, size, {768, 1024});
        drawer_.draw(renderer_, *textures_, mapping_, items);
        SDL_RenderFlush(renderer_);  // the software renderer batches until read or flushed
    }
    // The colour at a design point (0xRRGGBB).
    std::uint32_t at(float x, float y) const {
        engine::Vec2 p = mapping_.design_to_pixel().apply({x, y});
        return pixel(int(p.x), int(p.y));
    }
    std::uint32_t pixel(int x, int y) const {
        auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }
    engine::Layer* scene_with_layer() {
        auto scene = engine::Scene::create();
        auto layer = std::make_unique<engine::Layer>();
        layer->init();
        engine::Layer* l = scene->add(std::move(layer));
        director_->run_with_scene(std::move(scene));
        return l;
    }
    engine::Sprite* sprite(engine::Layer* l, const char* name, engine::Vec2 pos) {
        engine::Sprite* s = l->add(engine::Sprite::create(name, images_.get()));
        s->set_position(pos);
        return s;
    }

    void TearDown() override {
        textures_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    std::string folder_;
    engine::testing::RecordingServices rec_;
    std::unique_ptr<platform::FileImageSizes> images_;
    platform::TtfText text_;
    std::unique_ptr<engine::Director> director_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::TextureCache> textures_;
    platform::DrawListRenderer drawer_;
    platform::ViewMapping mapping_;
};

TEST_F(OffscreenDrawing, SpritesKeepTheirOrientationRotationAndAnchor) {
    engine::Layer* l = scene_with_layer();
    sprite(l, "grey.png", {384, 512});
    sprite(l, "quad.png", {200, 800});                    // upright
    sprite(l, "quad.png", {500, 800})->set_rotation(90);  // a quarter turn clockwise
    engine::Sprite* anchored = sprite(l, "quad.png", {100, 300});
    anchored->set_anchor_point({0, 0});                  // bottom left at (100, 300)
    anchored->set_scale_x(2);                            // 200 wide, 100 high
    sprite(l, "quad.png", {384, 200})->set_scale_y(-1);  // flipped upside down
    draw(768, 1024);

    // Upright: up is up.
    EXPECT_EQ(at(175, 825), kRed);
    EXPECT_EQ(at(225, 825), kGreen);
    EXPECT_EQ(at(175, 775), kBlue);
    EXPECT_EQ(at(225, 775), kWhite);
    // Clockwise quarter turn: the top left quadrant goes to the top right.
    EXPECT_EQ(at(525, 825), kRed);
    EXPECT_EQ(at(525, 775), kGreen);
    EXPECT_EQ(at(475, 825), kBlue);
    EXPECT_EQ(at(475, 775), kWhite);
    // Anchor and x scale: covers x 100..300, y 300..400.
    EXPECT_EQ(at(150, 375), kRed);
    EXPECT_EQ(at(250, 325), kWhite);
    EXPECT_EQ(at(95, 350), kGrey);
    EXPECT_EQ(at(305, 350), kGrey);
    // Flipped: the bottom row is on top.
    EXPECT_EQ(at(359, 225), kBlue);
    EXPECT_EQ(at(409, 175), kGreen);
}

TEST_F(OffscreenDrawing, NothingIsDrawnInTheBarsOfAWideTarget) {
    engine::Layer* l = scene_with_layer();
    sprite(l, "grey.png", {384, 512});
    sprite(l, "wide.png", {0, 512});    // half of it left of the design rectangle
    sprite(l, "wide.png", {768, 100});  // half of it right of it
    draw(1000, 1024);                   // bars of 116 pixels on each side
    EXPECT_EQ(pixel(116 + 50, 512), kWhite);
    EXPECT_EQ(pixel(115, 512), kBlack);
    EXPECT_EQ(pixel(20, 512), kBlack);
    EXPECT_EQ(pixel(116 + 767, 1024 - 100), kWhite);
    EXPECT_EQ(pixel(116 + 768, 1024 - 100), kBlack);
    EXPECT_EQ(pixel(116 + 300, 20), kGrey);
}

TEST_F(OffscreenDrawing, TheRadialIndicatorFillsOnlyItsSweptPart) {
    engine::Layer* l = scene_with_layer();
    sprite(l, "grey.png", {384, 512});
    auto bar = engine::RadialProgress::create(engine::Sprite::create("quad.png", images_.get()));
    bar->set_position({384, 512});
    bar->set_percentage(25);  // 12 to 3 o'clock: the top right quarter
    engine::RadialProgress* p = l->add(std::move(bar));
    draw(768, 1024);
    EXPECT_EQ(at(400, 540), kGreen);
    EXPECT_EQ(at(370, 540), kGrey);
    EXPECT_EQ(at(400, 480), kGrey);
    p->set_percentage(75);
    draw(768, 1024);
    EXPECT_EQ(at(400, 480), kWhite);
    EXPECT_EQ(at(370, 480), kBlue);
    EXPECT_EQ(at(370, 540), kGrey);
}

TEST_F(OffscreenDrawing, LabelsDrawTheirTextInTheirColour) {
    engine::Layer* l = scene_with_layer();
    sprite(l, "grey.png", {384, 512});
    auto label = engine::Label::create("88", "Verdana", 60, &text_);
    ASSERT_GT(label->content_size().width, 20);  // measured by SDL_ttf
    label->set_position({384, 512});
    label->set_color({255, 0, 0});
    engine::Label* placed = l->add(std::move(label));
    draw(768, 1024);
    engine::Rect box = placed->bounding_box();
    int red = 0;
    for (int y = int(box.min_y()); y < int(box.max_y()); ++y)
        for (int x = int(box.min_x()); x < int(box.max_x()); ++x)
            if (at(float(x), float(y)) == kRed) ++red;
    EXPECT_GT(red, 50);
    EXPECT_EQ(at(box.min_x() - 5, 512), kGrey);
}

// A missing one is tried again (a page's later files arrive while it runs): it draws once it is
// there.
TEST_F(OffscreenDrawing, ABrokenMissingOrOversizedImageDrawsNothingAndIsReportedOnce) {
    engine::Layer* l = scene_with_layer();
    sprite(l, "grey.png", {384, 512});
    sprite(l, "broken.png", {100, 100})->set_scale(4);  // sized 16 x 16 by its header
    std::string missing_name = "gone.png";
    platform_test::write_png(folder_ + "/" + missing_name, 10, 10, [](int, int) { return kRed; });
    sprite(l, "gone.png", {600, 600})->set_scale(4);
    std::remove((folder_ + "/" + missing_name).c_str());  // disappears while the game runs
    platform_test::write_png(folder_ + "/huge.png", 10, 10, [](int, int) { return kRed; });
    sprite(l, "huge.png", {300, 300})->set_scale(4);
    // Replaced while the game runs by one that would decode past 2 GiB.
    platform_test::write_file(folder_ + "/huge.png", platform_test::png_of_size(30000, 30000));
    testing::internal::CaptureStderr();
    draw(768, 1024);
    draw(768, 1024);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(at(100, 100), kGrey);
    EXPECT_EQ(at(600, 600), kGrey);
    EXPECT_EQ(at(300, 300), kGrey);
    auto count = [&](const std::string& needle) {
        int n = 0;
        for (std::size_t p = err.find(needle); p != std::string::npos; p = err.find(needle, p + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\"broken.png\""), 1) << err;
    EXPECT_EQ(count("\"gone.png\""), 1) << err;
    EXPECT_EQ(count("\"huge.png\""), 1) << err;
    EXPECT_NE(err.find("30000 x 30000 pixels, more than 8192 a side"), std::string::npos) << err;

    platform_test::write_png(folder_ + "/" + missing_name, 10, 10, [](int, int) { return kRed; });
    draw(768, 1024);
    EXPECT_EQ(at(600, 600), kRed) << "the image that arrived late";
    EXPECT_EQ(at(100, 100), kGrey) << "a broken image stays undrawn";
}

}  // namespace
