// Every word the art draws can be read on a small phone: on a 360-pixel-wide screen a design
// unit is 360 / 768 CSS pixels, so a line whose capitals stand 10 CSS pixels tall needs
// 768 / 36 = 21.3 design units at the size the screen shows it.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/asset_manifest.h"
#include "tools/asset_gen/drawing/paint.h"
#include "tools/asset_gen/generate.h"

namespace {

constexpr double kSmallestCaps = 768.0 / 36.0;

// Images the screens show at another scale than 1, at the smallest they rest at.
double shown_scale(std::string_view image) {
    return image == "Play_again_button.png" ? 0.8 : 1.0;
}

// Where a line may stand smaller, and how small at the least (units at the shown size).
struct Allowance {
    std::string_view image;  // a name, or a prefix ending in '*'
    double at_least;
    bool ranks_only;  // only lines of one or two characters: the ranks of small cards
};
// clang-format off
constexpr Allowance kAllowances[] = {
    // Pictures that need no reading: the fans of tiny cards on the trick buttons and in the
    // magician's hand.
    {"Magic_0*", 7.5, true},
    {"MS_chracter.png", 5.5, true},
};
// clang-format on

double smallest_allowed(std::string_view image, std::string_view line) {
    for (const Allowance& a : kAllowances) {
        const bool prefix = a.image.ends_with('*');
        const std::string_view stem = prefix ? a.image.substr(0, a.image.size() - 1) : a.image;
        if (prefix ? !image.starts_with(stem) : image != stem) continue;
        if (a.ranks_only && line.size() > 2) continue;
        return a.at_least;
    }
    return kSmallestCaps;
}

TEST(ReadableWords, EveryLineOfEveryImageStandsTallEnough) {
    int lettered = 0;
    for (const parlour::AssetEntry& e : parlour::art::generated_files()) {
        if (e.kind != parlour::AssetKind::Image) continue;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
        cairo_t* cr = cairo_create(s);
        std::vector<parlour::art::DrawnLine> lines;
        parlour::art::record_lettering(cr, &lines);
        ASSERT_TRUE(parlour::art::paint_image(cr, e)) << e.name;
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        lettered += lines.empty() ? 0 : 1;
        for (const parlour::art::DrawnLine& line : lines) {
            const double caps = line.cap_height * shown_scale(e.name);
            EXPECT_GE(caps, smallest_allowed(e.name, line.text))
                << e.name << ": \"" << line.text << "\" has capitals " << caps << " units tall";
        }
    }
    EXPECT_GT(lettered, 30) << "the lettering is no longer recorded";
    // Hand back cairo's and fontconfig's font caches, as the generator does at its exit.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace
