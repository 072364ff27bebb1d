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

// Where the picture and its backdrop meet, in backdrop pixels: the picture's top left corner,
// and pixels a unit.
struct Envelope {
    double per_unit = parlour::kBackdropPixelsWide / double(parlour::kBackdropWidth);
    double ox = -parlour::kBackdropLeft * per_unit;
    double oy = (parlour::kBackdropBottom + parlour::kBackdropHeight - 1024) * per_unit;
    // The backdrop's pixel at picture point (x, y) (units, y down from the picture's top).
    int bx(double x) const { return int(std::lround(ox + x * per_unit)); }
    int by(double y) const { return int(std::lround(oy + y * per_unit)); }
};

std::array<double, 3> mean(const Picture& p, int x0, int y0, int x1, int y1) {
    std::array<double, 3> sum{};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) sum[c] += p.at(x, y)[c];
    for (double& v : sum) v /= double(x1 - x0) * (y1 - y0);
    return sum;
}

// The largest difference of one channel's means.
double apart(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    double d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::fabs(a[c] - b[c]));
    return d;
}

// How much darker b is than a, in levels of its brightest channel's mean.
double darker(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return *std::max_element(a.begin(), a.end()) - *std::max_element(b.begin(), b.end());
}

// The night sky of the loading and selection screens runs on from the picture's edge as light
// as the edge itself for a good way out (a band 40 to 80 units beyond, stretch by stretch of
// the edge), so the picture does not read as a card laid on a darker sky.
TEST(ArtFaults, TheNightSkyBeyondThePictureIsAsLightAsItsEdge) {
    const Envelope e;
    for (std::string_view background : {"loading_screen_bg.png", "LS_BG.png"}) {
        SCOPED_TRACE(background);
        const parlour::BackdropEntry* b = parlour::find_backdrop(background);
        ASSERT_NE(b, nullptr);
        const Picture inner(background), outer(b->file);
        ASSERT_TRUE(inner.ok() && outer.ok());
        for (int side = 0; side < 4; ++side) {
            std::vector<double> steps;
            const int along = side < 2 ? 1024 : 768;
            for (int at = 64; at + 64 <= along - 64; at += 64) {
                std::array<double, 3> in, out;
                if (side == 0) {
                    in = mean(inner, 0, at, 2, at + 64);
                    out = mean(outer, e.bx(-80), e.by(at), e.bx(-40), e.by(at + 64));
                } else if (side == 1) {
                    in = mean(inner, 766, at, 768, at + 64);
                    out = mean(outer, e.bx(808), e.by(at), e.bx(848), e.by(at + 64));
                } else if (side == 2) {
                    in = mean(inner, at, 0, at + 64, 2);
                    out = mean(outer, e.bx(at), e.by(-80), e.bx(at + 64), e.by(-40));
                } else {
                    in = mean(inner, at, 1022, at + 64, 1024);
                    out = mean(outer, e.bx(at), e.by(1064), e.bx(at + 64), e.by(1104));
                }
                steps.push_back(darker(in, out));
            }
            std::sort(steps.begin(), steps.end());
            EXPECT_LE(steps[steps.size() / 2], 5) << "side " << side;
            EXPECT_LE(steps.back(), 10) << "side " << side;
        }
    }
}

// The main screen's tied-back curtains end at the picture's edges in a dark fold; beyond it
// the backdrop's outer drapes must carry on the same folds, not start folds of another width
// with a hard edge. Mirrored about the seam, the curtain's outer 6 units and the drape's first
// 6 units beyond hold the same shading, stretch by stretch down the curtain (from below the
// valance to the hem, the tie-back's rows left out).
TEST(ArtFaults, TheOuterDrapesCarryOnTheCurtainsFolds) {
    const Envelope e;
    const parlour::BackdropEntry* b = parlour::find_backdrop("MS_BG.png");
    ASSERT_NE(b, nullptr);
    const Picture inner("MS_BG.png"), outer(b->file);
    ASSERT_TRUE(inner.ok() && outer.ok());
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        std::vector<double> steps;
        for (int at = 120; at + 24 <= 830; at += 24) {
            if (at + 24 > 440 && at < 480) continue;  // the tie-back
            const std::array<double, 3> in =
                left ? mean(inner, 0, at, 6, at + 24) : mean(inner, 762, at, 768, at + 24);
            const std::array<double, 3> out =
                left ? mean(outer, e.bx(-6), e.by(at), e.bx(0), e.by(at + 24))
                     : mean(outer, e.bx(768), e.by(at), e.bx(774), e.by(at + 24));
            steps.push_back(std::fabs(darker(in, out)));
        }
        std::sort(steps.begin(), steps.end());
        EXPECT_LE(steps[steps.size() / 2], 8);
        EXPECT_LE(steps[steps.size() * 9 / 10], 16);
    }
}

// Under the picture's edges each backdrop holds the picture's own scene (a screen whose edge
// falls inside a pixel shows the backdrop's column there): the backdrop's pixels covering the
// picture's outer 2 units against the picture's mean over the same units, stretch by stretch
// of every edge.
TEST(ArtFaults, EachBackdropHoldsThePicturesEdgeUnderIt) {
    const Envelope e;
    for (const parlour::BackdropEntry& b : parlour::backdrops()) {
        SCOPED_TRACE(b.file);
        const Picture inner(b.background), outer(b.file);
        ASSERT_TRUE(inner.ok() && outer.ok());
        for (int side = 0; side < 4; ++side) {
            std::vector<double> steps;
            const int along = side < 2 ? 1024 : 768;
            for (int at = 0; at + 32 <= along; at += 32) {
                std::array<double, 3> in, out;
                if (side == 0) {
                    in = mean(inner, 0, at, 2, at + 32);
                    out = mean(outer, e.bx(0), e.by(at), e.bx(2), e.by(at + 32));
                } else if (side == 1) {
                    in = mean(inner, 766, at, 768, at + 32);
                    out = mean(outer, e.bx(766), e.by(at), e.bx(768), e.by(at + 32));
                } else if (side == 2) {
                    in = mean(inner, at, 0, at + 32, 2);
                    out = mean(outer, e.bx(at), e.by(0), e.bx(at + 32), e.by(2));
                } else {
                    in = mean(inner, at, 1022, at + 32, 1024);
                    out = mean(outer, e.bx(at), e.by(1022), e.bx(at + 32), e.by(1024));
                }
                steps.push_back(apart(in, out));
            }
            std::sort(steps.begin(), steps.end());
            EXPECT_LE(steps[steps.size() / 2], 6) << "edge " << side;
            EXPECT_LE(steps[steps.size() * 9 / 10], 18) << "edge " << side;
        }
    }
}

// Below the stage's footlights (60 units under the picture) an upright phone shows the front of
// the stage for a fifth of its height: lit panelling, not near-black. Its mean, across the
// picture's width from the lip down to the backdrop's bottom, and its darkest row.
TEST(ArtFaults, TheStageFrontBelowTheFootlightsIsLit) {
    const Envelope e;
    const parlour::BackdropEntry* b = parlour::find_backdrop("MS_BG.png");
    ASSERT_NE(b, nullptr);
    const Picture p(b->file);
    ASSERT_TRUE(p.ok());
    const int top = e.by(1024 + 70), bottom = p.h;
    const std::array<double, 3> all = mean(p, e.bx(0), top, e.bx(768), bottom);
    EXPECT_GE(*std::max_element(all.begin(), all.end()), 60);
    double darkest = 255;
    for (int y = top; y < bottom; ++y) {
        const std::array<double, 3> row = mean(p, e.bx(0), y, e.bx(768), y + 1);
        darkest = std::min(darkest, *std::max_element(row.begin(), row.end()));
    }
    EXPECT_GE(darkest, 40);
}

// The box of an image's pixels at least `min_alpha` opaque, in design units (y up) with the
// image centred at (x, y): left, bottom, right, top.
std::array<double, 4> drawn_box(const Picture& p, double x, double y, int min_alpha) {
    int x0 = p.w, x1 = -1, y0 = p.h, y1 = -1;
    for (int py = 0; py < p.h; ++py)
        for (int px = 0; px < p.w; ++px)
            if (p.at(px, py)[3] >= min_alpha) {
                x0 = std::min(x0, px), x1 = std::max(x1, px);
                y0 = std::min(y0, py), y1 = std::max(y1, py);
            }
    return {x - p.w / 2.0 + x0, y + p.h / 2.0 - (y1 + 1), x - p.w / 2.0 + x1 + 1,
            y + p.h / 2.0 - y0};
}

// Trick 3's panel (340 x 122 at (206.3, 108.7)) under the column numbers, with its prompts on
// it: the numbers' discs (and their shadows) keep 8 units above the panel, and every prompt's
// letters, shadows too, keep 6 units inside the panel's inner gold rule, found in the panel's
// pixels (the second gold line down, and up, its middle column).
TEST(ArtFaults, TrickThreesPanelLeavesAirRoundItsPromptsAndUnderItsDiscs) {
    constexpr double kPanelX = 206.291473, kPanelY = 108.662483;
    const Picture panel("taxt_panel.png");
    ASSERT_TRUE(panel.ok());
    const auto box = drawn_box(panel, kPanelX, kPanelY, 48);
    struct Disc {
        std::string_view image;
        double x, y;
    };
    const Disc kDiscs[] = {
        {"magic_03_number_01.png", 134.409561, 196.518173},
        {"magic_03_number_02.png", 307.125854, 195.519821},
        {"magic_03_number_03.png", 474.850372, 195.519821},
    };
    for (const Disc& d : kDiscs) {
        const Picture disc(d.image);
        ASSERT_TRUE(disc.ok());
        const auto b = drawn_box(disc, d.x, d.y, 48);
        if (b[0] > box[2] || b[2] < box[0]) continue;  // not over the panel
        EXPECT_GE(b[1] - box[3], 8) << d.image;
    }
    // The inner rule's rows: the second run of gold pixels from the top and from the bottom.
    const int column = int(panel.w * 0.4);
    auto gold = [&](int y) {
        const auto c = panel.at(column, y);
        return c[3] > 128 && c[0] > c[2] + 40;
    };
    auto second_run = [&](int from, int step) {
        int runs = 0;
        for (int y = from; y >= 0 && y < panel.h; y += step) {
            const bool here = gold(y), before = y != from && gold(y - step);
            if (here && !before) ++runs;
            if (runs == 2 && !gold(y + step)) return y;  // the rule's innermost row
        }
        return -1;
    };
    const int top_row = second_run(0, 1), bottom_row = second_run(panel.h - 1, -1);
    ASSERT_GT(top_row, 0);
    ASSERT_GT(bottom_row, top_row);
    const double rule_top = kPanelY + panel.h / 2.0 - (top_row + 1);
    const double rule_bottom = kPanelY + panel.h / 2.0 - bottom_row;
    struct Prompt {
        std::string_view image;
        double x, y;
    };
    const Prompt kPrompts[] = {
        {"Think-of-any-card-.png", 200.3013, 96.682175},
        {"Press-Number-which---your-card-in-rowpng.png", 200.3013, 106.665771},
        {"Press-Number-which---your-card-in-column-.png", 200.3013, 106.665771},
        {"Press-Show-.png", 200.3013, 106.665771},
    };
    for (const Prompt& p : kPrompts) {
        const Picture prompt(p.image);
        ASSERT_TRUE(prompt.ok());
        const auto b = drawn_box(prompt, p.x, p.y, 20);
        EXPECT_GE(rule_top - b[3], 6)
            << p.image << ": the letters reach " << b[3] << ", the rule starts at " << rule_top;
        EXPECT_GE(b[1] - rule_bottom, 6)
            << p.image << ": the letters reach " << b[1] << ", the rule ends at " << rule_bottom;
    }
}

// The wood round the tricks' table is grain, not pinstripes: across the board beside the
// table (x -560..-120, clear of the rail), the pattern of light and dark lines at one height
// is not the same pattern 200 units further down, as straight stripes would make it.
TEST(ArtFaults, TheTablesWoodIsGrainNotPinstripes) {
    const Envelope e;
    const parlour::BackdropEntry* b = parlour::find_backdrop("play_screen_BG.png");
    ASSERT_NE(b, nullptr);
    const Picture p(b->file);
    ASSERT_TRUE(p.ok());
    const int x0 = e.bx(-560), x1 = e.bx(-120);
    // One row's brightness across the board, less its mean.
    auto profile = [&](int y) {
        std::vector<double> v;
        double sum = 0;
        for (int x = x0; x < x1; ++x) {
            v.push_back(p.at(x, y)[0]);
            sum += v.back();
        }
        for (double& d : v) d -= sum / v.size();
        return v;
    };
    std::vector<double> alike;
    for (int at = 100; at + 200 <= 900; at += 50) {
        const std::vector<double> a = profile(e.by(at)), c = profile(e.by(at + 200));
        double ab = 0, aa = 0, cc = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            ab += a[i] * c[i], aa += a[i] * a[i], cc += c[i] * c[i];
        alike.push_back(aa > 0 && cc > 0 ? ab / std::sqrt(aa * cc) : 1.0);
    }
    std::sort(alike.begin(), alike.end());
    EXPECT_LT(alike[alike.size() / 2], 0.8) << "the rows' patterns correlate like straight stripes";
}

}  // namespace
