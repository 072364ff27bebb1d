// The touch boxes of every screen's buttons, from the generated files at their resting
// places: each at least a finger's 88 x 88 and never smaller than it once was, and buttons
// that can be pressed at the same moment never overlapping.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "app/asset_manifest.h"
#include "tools/asset_gen/lettering/touch_margins.h"

namespace {

struct Pixels {
    int width = 0, height = 0;
};

// The size of the generated file, which is the button's box at scale 1.
Pixels file_size(std::string_view image) {
    const std::string path = (std::filesystem::path(PARLOUR_ASSET_DIR) / image).string();
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    Pixels p;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        p = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return p;
}

struct Button {
    std::string_view image;
    double x, y;           // resting place, design units
    double scale = 1.0;    // the largest scale it pulses to (its scale at rest, if it does not)
    double rocking = 0.0;  // the largest rotation it rocks to, degrees
    double rest_scale = 1.0;
};

struct Box {
    double left, bottom, right, top;
};

Box box_of(const Button& b) {
    const Pixels size = file_size(b.image);
    EXPECT_GT(size.width, 0) << b.image << " is missing";
    const double a = b.rocking * std::numbers::pi / 180;
    const double w = size.width * b.scale, h = size.height * b.scale;
    const double hw = (w * std::cos(a) + h * std::sin(a)) / 2;
    const double hh = (w * std::sin(a) + h * std::cos(a)) / 2;
    return {b.x - hw, b.y - hh, b.x + hw, b.y + hh};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

struct LiveGroup {
    std::string_view screen;
    std::vector<Button> buttons;
};

const Button kTrick1Menu{"menu_button.png", 86.488235, 152.590332};
const Button kTrick1Restart{"magic_03_shuffle_button.png", 685.504395, 156.583771};
const Button kTrick2Menu{"menu_button.png", 93.476768, 830};
const Button kTrick3Menu{"menu_button.png", 664.538757, 68.728104};

// The buttons that are live together, screen by screen and stage by stage.
std::vector<LiveGroup> live_groups() {
    return {
        {"loading", {{"loding_Play.png", 122, 120}, {"more_baloons.png", 590, 200, 1.02}}},
        {"main", {{"play_button.png", 649.563416, 564.913086, 1.0, 5.0}, {"More (1).png", 65, 80}}},
        {"selection",
         {{"HOME_button.png", 96.471855, 53.752708},
          {"More (1).png", 65, 600},
          {"Magic_01.png", 369.0242, 600},
          {"Magic_02.png", 369.0242, 400},
          {"Magic_03.png", 369.0242, 200}}},
        // Each turn raises the same three row images to the same places.
        {"trick 1, a turn",
         {kTrick1Menu,
          kTrick1Restart,
          {"Choose_number_01.png", 225.260315, 45.765823},
          {"Choose_number_02.png", 386.99469, 45.765823},
          {"Choose_number_03.png", 549.727417, 45.765823}}},
        {"trick 2, intro", {kTrick2Menu, {"mg_2_Play_button.png", 384, 512}}},
        {"trick 2, text overlays", {kTrick2Menu, {"Continue_button.png", 389.989746, 148.596909}}},
        {"trick 2, reveal",
         {kTrick2Menu, {"Play_again_button.png", 389.989746, 110, 0.8, 0.0, 0.8}}},
        {"trick 3, answering",
         {kTrick3Menu,
          {"magic_03_number_01.png", 31.578438, 853.439209},
          {"magic_03_number_02.png", 30.580082, 680.7229},
          {"magic_03_number_03.png", 39.565323, 512},
          {"magic_03_number_04.png", 39.565323, 331.296814},
          {"magic_03_number_01.png", 134.409561, 196.518173},
          {"magic_03_number_02.png", 307.125854, 195.519821},
          {"magic_03_number_03.png", 474.850372, 195.519821},
          {"magic_03_number_04.png", 656.551941, 198.514908},
          {"magic_03_show_button.png", 457.878265, 64.734634}}},
        {"trick 3, after the reveal",
         {kTrick3Menu, {"magic_03_shuffle_button.png", 455.8815, 65.733009}}},
    };
}

// A finger is about 88 design units wide on a 390-pixel phone (44 CSS pixels); the boxes
// before the art was fitted inside its frames were larger than today's art in places, and
// touches that took a button then must take it still.
struct Floor {
    std::string_view image;
    int width, height;
};
// clang-format off
constexpr Floor kFormerSizes[] = {
    {"play_button.png", 220, 100},      {"More (1).png", 110, 110},
    {"HOME_button.png", 150, 80},       {"magic_03_shuffle_button.png", 150, 70},
    {"Choose_number_01.png", 130, 80},  {"Choose_number_02.png", 130, 80},
    {"Choose_number_03.png", 130, 80},  {"magic_03_number_01.png", 52, 52},
    {"magic_03_number_02.png", 52, 52}, {"magic_03_number_03.png", 52, 52},
    {"magic_03_number_04.png", 52, 52},
};
// clang-format on

TEST(ButtonLayout, EveryBoxAtRestTakesAFingerAndIsNoSmallerThanBefore) {
    for (const LiveGroup& g : live_groups())
        for (const Button& b : g.buttons) {
            const Pixels size = file_size(b.image);
            const double w = size.width * b.rest_scale, h = size.height * b.rest_scale;
            EXPECT_GE(w, 88) << g.screen << ": " << b.image;
            EXPECT_GE(h, 88) << g.screen << ": " << b.image;
            for (const Floor& f : kFormerSizes) {
                if (f.image != b.image) continue;
                EXPECT_TRUE(size.width >= f.width && size.height >= f.height)
                    << b.image << " is " << size.width << " x " << size.height
                    << ", smaller than its former " << f.width << " x " << f.height;
            }
        }
}

// A box larger than its art keeps the art where it was: in the middle, the margins even (whole
// pixels, so it is drawn as sharp as before) and nothing painted in them.
TEST(ButtonLayout, MarginsAreEvenAndClear) {
    for (const parlour::art::ArtSize& art : parlour::art::kMarginedArt) {
        SCOPED_TRACE(art.image);
        const std::string path = (std::filesystem::path(PARLOUR_ASSET_DIR) / art.image).string();
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        EXPECT_EQ((w - art.width) % 2, 0);
        EXPECT_EQ((h - art.height) % 2, 0);
        const int mx = (w - art.width) / 2, my = (h - art.height) / 2;
        const unsigned char* data = cairo_image_surface_get_data(s);
        int inked_in_margins = 0, inked_in_art = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto px = reinterpret_cast<const std::uint32_t*>(
                    data + y * cairo_image_surface_get_stride(s))[x];
                if ((px >> 24) == 0) continue;
                const bool in_art = x >= mx && x < mx + art.width && y >= my && y < my + art.height;
                ++(in_art ? inked_in_art : inked_in_margins);
            }
        EXPECT_EQ(inked_in_margins, 0);
        EXPECT_GT(inked_in_art, art.width * art.height / 2);
        cairo_surface_destroy(s);
    }
}

TEST(ButtonLayout, ButtonsLiveTogetherDoNotOverlap) {
    for (const LiveGroup& g : live_groups())
        for (size_t i = 0; i < g.buttons.size(); ++i)
            for (size_t j = i + 1; j < g.buttons.size(); ++j)
                EXPECT_FALSE(overlap(box_of(g.buttons[i]), box_of(g.buttons[j])))
                    << g.screen << ": " << g.buttons[i].image << " at (" << g.buttons[i].x << ", "
                    << g.buttons[i].y << ") overlaps " << g.buttons[j].image << " at ("
                    << g.buttons[j].x << ", " << g.buttons[j].y << ")";
}

// Show and Shuffle share nearly one place on trick 3; the layout relies on them never being
// live together, and the overlap test above would catch them if they were.
TEST(ButtonLayout, ShowAndShuffleShareAPlace) {
    EXPECT_TRUE(overlap(box_of({"magic_03_show_button.png", 457.878265, 64.734634}),
                        box_of({"magic_03_shuffle_button.png", 455.8815, 65.733009})));
}

}  // namespace
