// The window-to-design transform: window sizes, pixel densities and the show-all bars.
#include "platform/sdl/input/view_mapping.h"

#include <gtest/gtest.h>

namespace {

using engine::Size;
using engine::Vec2;
using platform::PixelRect;
using platform::ViewMapping;

struct Case {
    const char* what;
    Size window;    // points
    Size drawable;  // pixels
    // In pixels of the drawable, from its top left corner; the bars are what it leaves uncovered.
    PixelRect viewport;
    // Pixels, not points, per design unit: a 2x display showing the design in 384 x 512 points has
    // scale 1.
    float scale;
    Vec2 window_point;
    Vec2 design_point;
};

constexpr Size kDesign{768, 1024};

// The smaller of the two ratios sets the scale and the rest is split into bars. For 1200 x 512
// that is min(1200 / 768, 512 / 1024) = 0.5, a picture 384 wide and bars of (1200 - 384) / 2 =
// 408. Points in a bar are not clamped to the design.
const Case kCases[] = {
    {"design size, 1:1: top left corner",
     {768, 1024},
     {768, 1024},
     {0, 0, 768, 1024},
     1,
     {0, 0},
     {0, 1024}},
    {"design size, 1:1: bottom right",
     {768, 1024},
     {768, 1024},
     {0, 0, 768, 1024},
     1,
     {768, 1024},
     {768, 0}},
    {"half size", {384, 512}, {384, 512}, {0, 0, 384, 512}, 0.5f, {192, 256}, {384, 512}},
    {"wide window: bars left and right",
     {1200, 512},
     {1200, 512},
     {408, 0, 384, 512},
     0.5f,
     {408, 512},
     {0, 0}},
    {"wide window: a point in the left bar maps left of the design",
     {1200, 512},
     {1200, 512},
     {408, 0, 384, 512},
     0.5f,
     {208, 256},
     {-400, 512}},
    {"tall window: bars above and below",
     {384, 1000},
     {384, 1000},
     {0, 244, 384, 512},
     0.5f,
     {0, 244},
     {0, 1024}},
    {"tall window: a point in the bottom bar maps below y = 0",
     {384, 1000},
     {384, 1000},
     {0, 244, 384, 512},
     0.5f,
     {100, 856},
     {200, -200}},
    {"high DPI 2x: points are half the pixels",
     {384, 512},
     {768, 1024},
     {0, 0, 768, 1024},
     1,
     {192, 128},
     {384, 768}},
    {"high DPI 2x with bars",
     {600, 512},
     {1200, 1024},
     {216, 0, 768, 1024},
     1,
     {108, 0},
     {0, 1024}},
    {"fractional density 1.5x, drawable rounded up",
     {512, 683},
     {768, 1025},
     {0, 0, 768, 1024},
     1,
     {100, 200},
     {150, 723.85f}},
};

TEST(ViewMapping, MapsWindowPointsToDesignUnitsWithShowAllBars) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ViewMapping m(c.window, c.drawable, kDesign);
        EXPECT_EQ(m.viewport(), c.viewport);
        EXPECT_FLOAT_EQ(m.scale(), c.scale);
        Vec2 p = m.window_to_design(c.window_point);
        // The tolerance covers rounding: in the 1.5x case y is 1024 - 200 * 1025 / 683, about
        // 723.854, and the table holds 723.85.
        EXPECT_NEAR(p.x, c.design_point.x, 0.01f);
        EXPECT_NEAR(p.y, c.design_point.y, 0.01f);
    }
}

// Drawing and touching use the same mapping: a design point drawn at a pixel is touched there.
TEST(ViewMapping, DesignToPixelIsTheInverseOfTheTouchMapping) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ViewMapping m(c.window, c.drawable, kDesign);
        for (Vec2 d : {Vec2{0, 0}, Vec2{768, 1024}, Vec2{100, 900}}) {
            Vec2 px = m.design_to_pixel().apply(d);
            // The drawing transform gives pixels but touches arrive in points, so the density is
            // divided out first. In the 2x case with bars, (100, 900) is drawn at pixel (316,
            // 124), which is point (158, 62).
            Vec2 points{px.x * c.window.width / c.drawable.width,
                        px.y * c.window.height / c.drawable.height};
            Vec2 back = m.window_to_design(points);
            EXPECT_NEAR(back.x, d.x, 0.01f);
            EXPECT_NEAR(back.y, d.y, 0.01f);
        }
    }
}

// Only the viewport is checked, as pixels per point would be 0 / 0 here and no point has a place
// in the design.
TEST(ViewMapping, AnEmptyWindowHasNoViewport) {
    ViewMapping m({0, 0}, {0, 0}, kDesign);
    EXPECT_EQ(m.viewport(), (PixelRect{0, 0, 0, 0}));
}

}  // namespace
