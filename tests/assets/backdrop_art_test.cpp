// The backdrops as generated: one for each background the table names, opaque, at its size;
// the scene runs on from the picture's edges without a step (the colour just outside each
// stretch of edge matches the picture's just inside), and nowhere beyond the picture is black.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
    bool ok() const { return w > 0; }
    std::uint32_t at(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    // The mean colour of a block, channel by channel (0..255).
    std::array<double, 3> mean(int x0, int y0, int x1, int y1) const {
        std::array<double, 3> sum{};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c) sum[c] += (at(x, y) >> (16 - 8 * c)) & 0xFF;
        const double n = double(x1 - x0) * (y1 - y0);
        for (double& v : sum) v /= n;
        return sum;
    }
};

double apart(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    double d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::fabs(a[c] - b[c]));
    return d;
}

TEST(BackdropArt, EachBackgroundsBackdropIsThereOpaqueAtItsSize) {
    for (const parlour::BackdropEntry& b : parlour::backdrops()) {
        SCOPED_TRACE(b.file);
        const parlour::AssetEntry* background = parlour::find_asset(b.background);
        ASSERT_NE(background, nullptr) << b.background << " is no image of the game";
        EXPECT_EQ(background->width, 768);
        EXPECT_EQ(background->height, 1024);
        const Picture p(b.file);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(p.w, parlour::kBackdropPixelsWide);
        EXPECT_EQ(p.h, parlour::kBackdropPixelsHigh);
        EXPECT_EQ(cairo_image_surface_get_format(p.s), CAIRO_FORMAT_RGB24);
    }
}

// Stretches of 32 units along each edge: the picture's outer 2 units against the backdrop's
// 2 to 6 units beyond. A star on the very edge may make one stretch differ, so the test is
// that the typical stretch matches closely and nine in ten well. Where the scene has an edge
// of its own at the picture's, the table says so: the stage's tied-back curtains meet the
// outer drapes in a fold.
TEST(BackdropArt, TheSceneRunsOnFromThePicturesEdges) {
    struct Edges {
        std::string_view background;
        double sides, top_bottom;  // the largest typical step allowed, of 255
    };
    constexpr Edges kEdges[] = {
        {"loading_screen_bg.png", 6, 6},
        {"LS_BG.png", 6, 6},
        {"MS_BG.png", 40, 10},
        {"play_screen_BG.png", 6, 6},
    };
    const double per_unit = parlour::kBackdropPixelsWide / double(parlour::kBackdropWidth);
    // The picture's top left corner in the backdrop's pixels.
    const double ox = -parlour::kBackdropLeft * per_unit;
    const double oy = (parlour::kBackdropBottom + parlour::kBackdropHeight - 1024) * per_unit;
    for (const Edges& e : kEdges) {
        SCOPED_TRACE(e.background);
        const parlour::BackdropEntry* b = parlour::find_backdrop(e.background);
        ASSERT_NE(b, nullptr);
        const Picture inner(e.background), outer(b->file);
        ASSERT_TRUE(inner.ok() && outer.ok());
        auto bx = [&](double units) { return int(std::lround(ox + units * per_unit)); };
        auto by = [&](double units) { return int(std::lround(oy + units * per_unit)); };
        for (int side = 0; side < 4; ++side) {
            const bool upright = side < 2;  // left, right; then top, bottom
            std::vector<double> steps;
            for (int at = 0; at < (upright ? 1024 : 768); at += 32) {
                std::array<double, 3> in, out;
                if (side == 0) {
                    in = inner.mean(0, at, 2, at + 32);
                    out = outer.mean(bx(-6), by(at), bx(-2), by(at + 32));
                } else if (side == 1) {
                    in = inner.mean(766, at, 768, at + 32);
                    out = outer.mean(bx(770), by(at), bx(774), by(at + 32));
                } else if (side == 2) {
                    in = inner.mean(at, 0, at + 32, 2);
                    out = outer.mean(bx(at), by(-6), bx(at + 32), by(-2));
                } else {
                    in = inner.mean(at, 1022, at + 32, 1024);
                    out = outer.mean(bx(at), by(1026), bx(at + 32), by(1030));
                }
                steps.push_back(apart(in, out));
            }
            std::sort(steps.begin(), steps.end());
            const double allowed = upright ? e.sides : e.top_bottom;
            EXPECT_LE(steps[steps.size() / 2], allowed) << "edge " << side;
            EXPECT_LE(steps[steps.size() * 9 / 10], allowed * 3) << "edge " << side;
        }
    }
}

TEST(BackdropArt, NothingBeyondThePictureIsBlack) {
    const double per_unit = parlour::kBackdropPixelsWide / double(parlour::kBackdropWidth);
    const int x0 = int(-parlour::kBackdropLeft * per_unit), x1 = x0 + int(768 * per_unit);
    const int y0 = int((parlour::kBackdropBottom + parlour::kBackdropHeight - 1024) * per_unit),
              y1 = y0 + int(1024 * per_unit);
    for (const parlour::BackdropEntry& b : parlour::backdrops()) {
        SCOPED_TRACE(b.file);
        const Picture p(b.file);
        ASSERT_TRUE(p.ok());
        int black = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                if (x >= x0 && x < x1 && y >= y0 && y < y1) continue;
                const std::uint32_t px = p.at(x, y);
                const int brightest = std::max({(px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF});
                black += brightest < 8 ? 1 : 0;
            }
        EXPECT_EQ(black, 0);
    }
}

}  // namespace
