// The four full-screen backgrounds: the starry loading night, the main stage with its
// curtains, the chooser's damask wall and the green baize table of the tricks.
#include "tools/asset_gen/scenery/backgrounds.h"

#include <cmath>
#include <numbers>

#include "tools/asset_gen/drawing/paint.h"
#include "tools/asset_gen/scenery/frames.h"
#include "tools/asset_gen/scenery/scenery.h"

namespace parlour::art {

using namespace palette;

namespace {

// A gold double rule close round the whole picture with a star at each corner.
void gold_frame(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    const double outer = kFrameInset, inner = kFrameInnerLine;
    gold_source(cr, 0, h);
    cairo_set_line_width(cr, kFrameRuleWidth);
    // Cairo centres a stroke on its path, so this rule inks the band 4 to 8 pixels from the edge,
    // and the inner line below it 13.25 to 14.75.
    cairo_rectangle(cr, outer, outer, w - 2 * outer, h - 2 * outer);
    cairo_stroke(cr);
    set_rgb(cr, kGold, 0.7);
    cairo_set_line_width(cr, kFrameInnerWidth);
    cairo_rectangle(cr, inner, inner, w - 2 * inner, h - 2 * inner);
    cairo_stroke(cr);
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy) {
            // The two loop counters pick the corner: cx = 1, cy = 0 is the top right, (754, 14) on
            // a picture 768 wide. The disc of radius 9 then covers the crossing of the inner lines
            // and spans 5 to 23 pixels from both edges.
            const double x = cx ? w - inner : inner, y = cy ? h - inner : inner;
            cairo_arc(cr, x, y, 9, 0, 2 * std::numbers::pi);
            gold_source(cr, y - 9, y + 9);
            cairo_fill(cr);
            star_path(cr, x, y, 6.5, 2.7);
            set_rgb(cr, kPlum);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

}  // namespace

// Painted back to front. The vignette darkens whatever is already there, so the gold frame comes
// after it and keeps its full brightness out to the corners.
void paint_loading_background(cairo_t* cr, int w, int h, std::string_view) {
    night_gradient(cr, w, h, w / 2.0, h * 0.45);
    stars(cr, w, h, 11, 140);
    // A faint ring of suits behind the panel.
    for (int i = 0; i < 24; ++i) {
        // Marks stand 15 degrees apart, starting at the right; as y runs down, i = 6 is the lowest
        // one, 300 pixels below the centre.
        const double a = i * 2 * std::numbers::pi / 24;
        const double x = w / 2.0 + std::cos(a) * 300, y = h * 0.48 + std::sin(a) * 300;
        star_path(cr, x, y, 6, 2.5);
        set_rgb(cr, kGold, 0.35);
        cairo_fill(cr);
    }
    cairo_arc(cr, w / 2.0, h * 0.48, 330, 0, 2 * std::numbers::pi);
    set_rgb(cr, kGold, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    vignette(cr, w, h, 0.5);
    gold_frame(cr, w, h);
}

// Sky, floor, light, curtains and valance go on from the farthest to the nearest, each hiding part
// of what lies behind it. The vignette comes last here, so it shades the drapery too.
void paint_main_background(cairo_t* cr, int w, int h, std::string_view) {
    night_gradient(cr, w, h, w / 2.0, h * 0.35);
    stars(cr, w, h, 23, 70);
    // The stage floor with a spotlight pool.
    const double floor_y = h * 0.72;
    // The stars were scattered over the full height; this fill covers those that fell below the
    // floor line.
    cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
    vertical_source(cr, floor_y, h, Rgb{0.20, 0.09, 0.06}, Rgb{0.08, 0.03, 0.03});
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double y = floor_y + (h - floor_y) * (i / 12.0) * (i / 12.0);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    set_rgb(cr, Rgb{0, 0, 0}, 0.18);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // This strip reaches 4 pixels below the floor line and so hides the first two of those lines.
    cairo_rectangle(cr, 0, floor_y - 4, w, 8);
    gold_source(cr, floor_y - 4, floor_y + 4);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.42, floor_y + 90);
    // Squashing y to a quarter turns the circle of radius 300 into a pool 600 wide and 150 high.
    // Cairo fixes a pattern to the transform in force when it becomes the source, so the scale
    // must come before cairo_set_source for the glow to flatten too.
    cairo_scale(cr, 1.0, 0.25);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 300);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.75, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.75, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 300, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // Light beams from above.
    for (double bx : {0.25, 0.75}) {
        cairo_move_to(cr, w * bx - 30, 0);
        cairo_line_to(cr, w * bx + 30, 0);
        // The beams cross: the left one lands round 0.55 w and the right one round 0.45 w. They
        // are filled separately, so where they overlap the light adds up.
        cairo_line_to(cr, w * (bx < 0.5 ? 0.55 : 0.45) + 160, floor_y + 90);
        cairo_line_to(cr, w * (bx < 0.5 ? 0.55 : 0.45) - 160, floor_y + 90);
        cairo_close_path(cr);
        set_rgb(cr, kCream, 0.05);
        cairo_fill(cr);
    }
    curtain(cr, w, true, kCurtainFolds);
    curtain(cr, w, false, kCurtainFolds);
    // The last swag is inclusive, hence the - 1. Coming after the curtains, the valance covers
    // their tops.
    valance(cr, w, 90, 0, kValanceSwags - 1);
    vignette(cr, w, h, 0.45);
}

void paint_selection_background(cairo_t* cr, int w, int h, std::string_view) {
    night_gradient(cr, w, h, w / 2.0, h * 0.4);
    damask(cr, 0, 0, w, h, 37);
    stars(cr, w, h, 41, 40);
    vignette(cr, w, h, 0.55);
    gold_frame(cr, w, h);
}

void paint_table_background(cairo_t* cr, int w, int h, std::string_view) {
    // The wood floods the whole clip; the baize then leaves it showing as the thin rail and
    // outside the rounded corners.
    table_wood(cr, h);
    // The baize, its edge a gold rule on the thin rail.
    const double rail = kTableRail;
    rounded_rect(cr, rail, rail, w - 2 * rail, h - 2 * rail, 28);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2.0, h * 0.45, 40, w / 2.0, h * 0.45, h * 0.75);
    cairo_pattern_add_color_stop_rgb(p, 0, kFelt.r * 1.25, kFelt.g * 1.25, kFelt.b * 1.25);
    // At 768 x 1024 the radii run from 40 to 768, which puts this stop about 477 pixels out. The
    // far corners are about 682 away, so they come close to the dark felt without quite reaching
    // it.
    cairo_pattern_add_color_stop_rgb(p, 0.6, kFelt.r, kFelt.g, kFelt.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kFeltDark.r, kFeltDark.g, kFeltDark.b);
    cairo_set_source(cr, p);
    // Keeping the path lets the gold rule be stroked along exactly the outline just filled.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    gold_source(cr, 0, h);
    cairo_set_line_width(cr, kTableRuleWidth);
    cairo_stroke(cr);
    // Faint suit watermark in the middle of the table.
    cairo_save(cr);
    cairo_arc(cr, w / 2.0, h / 2.0, 170, 0, 2 * std::numbers::pi);
    set_rgb(cr, kGold, 0.07);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        star_path(cr, w / 2.0 + std::cos(a) * 170, h / 2.0 + std::sin(a) * 170, 9, 3.5);
        set_rgb(cr, kGold, 0.12);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The grain is given the target surface rather than cr, so it comes after all the drawing it
    // is to lie on.
    add_grain(cairo_get_target(cr), 3.0, 5);
}

}  // namespace parlour::art
