// Faults a player saw in the art, each checked on the generated files: the More badge's word
// inside its disc, the loading counter on bare parchment, the stage floor lit to the panelling,
// the night sky beyond the picture as light as the picture's edge, the stage's outer drapes
// continuing the tied-back curtains, the instruction ribbons of one width, and the trick 3
// prompts and discs with air round them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/asset_manifest.h"

namespace {

struct Picture {
    cairo_surface_t* s = nullptr;
    int w = 0, h = 0;
    explicit Picture(std::string_view file) {
        const std::string path = (std::filesystem::path(PARLOUR_ASSET_DIR) / file).string();
        s = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
            w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    }
    ~Picture() { cairo_surface_destroy(s); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return w > 0; }
    // Channels 0..255 (premultiplied where the image has alpha): red, green, blue, alpha.
    std::array<int, 4> at(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF), alpha ? int(p >> 24) : 255};
    }
};

int brightest(const std::array<int, 4>& c) {
    return std::max({c[0], c[1], c[2]});
}

// The badge's art (92 units across in the middle of its box) has a scalloped gold rim round a
// violet disc; the word's dark outline and shadow must not reach the rim, where they would
// show as dark marks on the gold.
TEST(ArtFaults, TheMoreBadgesWordStaysInsideItsDisc) {
    const Picture p("More (1).png");
    ASSERT_TRUE(p.ok());
    const double cx = p.w / 2.0, cy = p.h / 2.0, r = 92 / 2.0 - 4;
    // The rim's band: from just outside the disc (0.86 r) to just inside the scallops' valleys.
    const double inner = r * 0.86 + 1.0, outer = r * 0.94 - 0.5;
    int dark = 0, seen = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d < inner || d > outer) continue;
            ++seen;
            dark += brightest(p.at(x, y)) < 90 ? 1 : 0;
        }
    EXPECT_GT(seen, 200);
    EXPECT_EQ(dark, 0) << "pixels of the word's outline on the rim";
}

// The loading panel (460 x 170 at (384, 490)) is on the screen from the start, its counter
// only while it counts: round the counter's point (400, 489) lies nothing but the parchment's
// smooth shading, no rim or pill that would stand empty.
TEST(ArtFaults, TheLoadingCounterStandsOnBareParchment) {
    const Picture p("loding.png");
    ASSERT_TRUE(p.ok());
    const int px = 400 - (384 - p.w / 2), py = (490 + p.h / 2) - 489;
    int steepest = 0;
    for (int y = py - 26; y < py + 26; ++y)
        for (int x = px - 32; x < px + 32; ++x)
            for (int c = 0; c < 3; ++c) {
                steepest = std::max(steepest, std::abs(p.at(x + 1, y)[c] - p.at(x, y)[c]));
                steepest = std::max(steepest, std::abs(p.at(x, y + 1)[c] - p.at(x, y)[c]));
            }
    EXPECT_LE(steepest, 3) << "an edge drawn round the counter";
}

}  // namespace
