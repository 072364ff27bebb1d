// The denser copies of the art: every image at each denser density is exactly that many times
// its 1x size each way, and is the same drawing, so a box-filtered downscale of it comes back
// to the 1x image within a small tolerance.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/asset_manifest.h"
#include "tools/asset_gen/generate.h"

namespace {

namespace fs = std::filesystem;
using parlour::AssetEntry;
using parlour::AssetKind;

const std::string kAssetDir = PARLOUR_ASSET_DIR;

struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;  // premultiplied ARGB, as cairo keeps it
    std::uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

bool load(const std::string& path, Picture* p) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_surface_flush(s);
        p->w = cairo_image_surface_get_width(s);
        p->h = cairo_image_surface_get_height(s);
        const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        p->px.resize(size_t(p->w) * p->h);
        for (int y = 0; y < p->h; ++y)
            for (int x = 0; x < p->w; ++x) {
                std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
                p->px[size_t(y) * p->w + x] = opaque ? v | 0xFF000000u : v;
            }
    }
    cairo_surface_destroy(s);
    return ok;
}

// How far the denser copy, averaged over each block of density x density pixels, lies from
// the 1x image: the mean difference of a channel in levels, and the share of pixels off by
// more than a quarter of the range (a shape drawn somewhere else, not an edge sampled
// differently).
struct Likeness {
    double mean = 0;
    double far_share = 0;
};

Likeness compare(const Picture& one, const Picture& dense, int d) {
    double total = 0;
    long far = 0;
    for (int y = 0; y < one.h; ++y)
        for (int x = 0; x < one.w; ++x) {
            double worst = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                double sum = 0;
                for (int j = 0; j < d; ++j)
                    for (int i = 0; i < d; ++i)
                        sum += (dense.at(x * d + i, y * d + j) >> shift) & 0xFF;
                const double diff = std::fabs(sum / (d * d) - ((one.at(x, y) >> shift) & 0xFF));
                total += diff;
                worst = std::max(worst, diff);
            }
            if (worst > 64) ++far;
        }
    const double pixels = double(one.w) * one.h;
    return {total / (pixels * 4), far / pixels};
}

TEST(DenserArt, EveryImageAtEachDensityIsItsSizeTimesTheDensityAndTheSameDrawing) {
    int checked = 0;
    for (int d : parlour::kDenserDensities) {
        for (const AssetEntry& e : parlour::art::generated_files()) {
            if (e.kind != AssetKind::Image) continue;
            Picture one, dense;
            ASSERT_TRUE(load(parlour::art::density_path(kAssetDir, 1, e.name), &one)) << e.name;
            const std::string path = parlour::art::density_path(kAssetDir, d, e.name);
            ASSERT_TRUE(load(path, &dense)) << path;
            ASSERT_EQ(dense.w, e.width * d) << path;
            ASSERT_EQ(dense.h, e.height * d) << path;
            const Likeness l = compare(one, dense, d);
            EXPECT_LT(l.mean, 2.0)
                << path << " strays from its 1x image by " << l.mean << " levels on average";
            EXPECT_LT(l.far_share, 0.002)
                << path << ": " << l.far_share * 100 << "% of its pixels are far from 1x";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// A drawing that is not the 1x one is caught: a copy of the 1x image turned upside down.
TEST(DenserArt, ADifferentDrawingIsCaught) {
    Picture one, dense;
    const AssetEntry* e = parlour::find_asset("Magic_01.png");
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(load(parlour::art::density_path(kAssetDir, 1, e->name), &one));
    ASSERT_TRUE(load(parlour::art::density_path(kAssetDir, 2, e->name), &dense));
    std::reverse(dense.px.begin(), dense.px.end());
    const Likeness l = compare(one, dense, 2);
    EXPECT_TRUE(l.mean >= 2.0 || l.far_share >= 0.002) << l.mean << " " << l.far_share;
}

// Sounds have no denser copies; asking for one is refused and writes nothing.
TEST(DenserArt, ASoundHasNoDenserCopy) {
    const AssetEntry* e = parlour::find_asset("Button_Click.mp3");
    ASSERT_NE(e, nullptr);
    const std::string dir = (fs::temp_directory_path() / "parlour_denser_sound").string();
    fs::create_directories(dir + "/2x");
    std::string error;
    EXPECT_FALSE(parlour::art::generate_asset(*e, dir, &error, 2));
    EXPECT_NE(error.find("Button_Click.mp3"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir + "/2x/Button_Click.mp3"));
    fs::remove_all(dir);
}

}  // namespace
