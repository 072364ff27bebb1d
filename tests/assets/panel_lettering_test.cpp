// The lines of instruction that stand on a text panel keep clear of the panel's edges and sit
// in its middle, at the places the screens put the panel and the text images; the panels,
// grown to hold lettering a phone can read, keep clear of the buttons, cards and number discs
// around them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/asset_manifest.h"

namespace {

struct OnPanel {
    std::string_view text;
    double text_x, text_y;  // centre on the screen, design units, y up
    std::string_view panel;
    double panel_x, panel_y;
};

constexpr OnPanel kOnPanel[] = {
    {"text_panel_text1.png", 379.007782, 170.560837, "taxt-panel.png", 387.993011, 168.564102},
    {"text_panel_text2.png", 379.007782, 170.560837, "taxt-panel.png", 387.993011, 168.564102},
    {"text_panel_text3.png", 380.006134, 168.564102, "taxt-panel.png", 387.993011, 168.564102},
    {"Think-of-any-card-.png", 200.3013, 96.682175, "taxt_panel.png", 206.291473, 108.662483},
    {"Press-Number-which---your-card-in-rowpng.png", 200.3013, 106.665771, "taxt_panel.png",
     206.291473, 108.662483},
    {"Press-Number-which---your-card-in-column-.png", 200.3013, 106.665771, "taxt_panel.png",
     206.291473, 108.662483},
    {"Press-Show-.png", 200.3013, 106.665771, "taxt_panel.png", 206.291473, 108.662483},
};

struct Box {
    double left, bottom, right, top;
};

// The box of an image's pixels at least `min_alpha` opaque, in design units with the image
// centred at (x, y).
bool ink_box(std::string_view image, double x, double y, unsigned min_alpha, Box* box) {
    const std::string path = (std::filesystem::path(PARLOUR_ASSET_DIR) / image).string();
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int py = 0; py < h; ++py) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + py * stride);
        for (int px = 0; px < w; ++px)
            if ((row[px] >> 24) >= min_alpha) {
                x0 = std::min(x0, px);
                x1 = std::max(x1, px);
                y0 = std::min(y0, py);
                y1 = std::max(y1, py);
            }
    }
    cairo_surface_destroy(s);
    if (x1 < 0) return false;
    *box = {x - w / 2.0 + x0, y + h / 2.0 - (y1 + 1), x - w / 2.0 + x1 + 1, y + h / 2.0 - y0};
    return true;
}

// The lettering's solid pixels: outline and fill (the soft shadow is fainter).
bool lettering_box(std::string_view image, double x, double y, Box* box) {
    return ink_box(image, x, y, 160, box);
}

TEST(PanelLettering, EveryLineKeepsClearOfItsPanelsEdgesAndSitsInItsMiddle) {
    // Clear room between the panel's edge and the letters: past the gold rules and the
    // rounded corners.
    constexpr double kMarginX = 20, kMarginY = 14;
    for (const OnPanel& p : kOnPanel) {
        const parlour::AssetEntry* panel = parlour::find_asset(p.panel);
        ASSERT_NE(panel, nullptr) << p.panel;
        Box text{};
        ASSERT_TRUE(lettering_box(p.text, p.text_x, p.text_y, &text)) << p.text << " is empty";
        const Box room{
            p.panel_x - panel->width / 2.0 + kMarginX, p.panel_y - panel->height / 2.0 + kMarginY,
            p.panel_x + panel->width / 2.0 - kMarginX, p.panel_y + panel->height / 2.0 - kMarginY};
        EXPECT_TRUE(text.left >= room.left && text.right <= room.right &&
                    text.bottom >= room.bottom && text.top <= room.top)
            << p.text << " spans x " << text.left << ".." << text.right << ", y " << text.bottom
            << ".." << text.top << "; the room on " << p.panel << " is x " << room.left << ".."
            << room.right << ", y " << room.bottom << ".." << room.top;
        EXPECT_NEAR((text.left + text.right) / 2, p.panel_x, 4.0) << p.text << " is off centre";
        // Large enough to read at a glance on a phone.
        EXPECT_GE(text.top - text.bottom, 20.0) << p.text;
    }
}

// What stands round each panel at rest at some stage of its trick (the row buttons at their
// play place, the column numbers while they are asked for, the card nearest the panel in
// the lowest row), at the screens' places.
struct Neighbour {
    std::string_view panel;
    double panel_x, panel_y;
    std::string_view image;
    double x, y;
};

constexpr Neighbour kNeighbours[] = {
    {"taxt-panel.png", 387.993011, 168.564102, "menu_button.png", 86.488235, 152.590332},
    {"taxt-panel.png", 387.993011, 168.564102, "magic_03_shuffle_button.png", 685.504395,
     156.583771},
    {"taxt-panel.png", 387.993011, 168.564102, "Choose_number_01.png", 225.260315, 45.765823},
    {"taxt-panel.png", 387.993011, 168.564102, "Choose_number_02.png", 386.99469, 45.765823},
    {"taxt-panel.png", 387.993011, 168.564102, "Choose_number_03.png", 549.727417, 45.765823},
    {"taxt-panel.png", 387.993011, 168.564102, "01.png", 399, 350},
    {"taxt_panel.png", 206.291473, 108.662483, "magic_03_number_01.png", 134.409561, 196.518173},
    {"taxt_panel.png", 206.291473, 108.662483, "magic_03_number_02.png", 307.125854, 195.519821},
    {"taxt_panel.png", 206.291473, 108.662483, "magic_03_show_button.png", 457.878265, 64.734634},
    {"taxt_panel.png", 206.291473, 108.662483, "magic_03_shuffle_button.png", 455.8815, 65.733009},
    {"taxt_panel.png", 206.291473, 108.662483, "magic_03_card_01.png", 133.411179, 323.309937},
};

TEST(PanelLettering, EveryPanelKeepsClearOfWhatStandsRoundIt) {
    // Air between the drawn pixels (shadows too), as between the art and the tables' frame.
    constexpr double kAir = 4;
    constexpr unsigned kDrawn = 48;
    for (const Neighbour& n : kNeighbours) {
        Box panel{}, other{};
        ASSERT_TRUE(ink_box(n.panel, n.panel_x, n.panel_y, kDrawn, &panel)) << n.panel;
        ASSERT_TRUE(ink_box(n.image, n.x, n.y, kDrawn, &other)) << n.image;
        const double gap = std::max({other.left - panel.right, panel.left - other.right,
                                     other.bottom - panel.top, panel.bottom - other.top});
        EXPECT_GE(gap, kAir) << n.panel << " (x " << panel.left << ".." << panel.right << ", y "
                             << panel.bottom << ".." << panel.top << ") comes within " << gap
                             << " of " << n.image << " (x " << other.left << ".." << other.right
                             << ", y " << other.bottom << ".." << other.top << ")";
    }
}

}  // namespace
