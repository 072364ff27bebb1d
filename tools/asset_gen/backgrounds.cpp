// The four full-screen backgrounds: the starry loading night, the main stage with its
// curtains, the chooser's damask wall and the green baize table of the tricks.
#include <cmath>

#include "tools/asset_gen/paint.h"
#include "tools/asset_gen/painters.h"

namespace parlour::art {

namespace {

using namespace palette;

// Paints four full-screen pictures with cairo as stacks of layers, where a later layer covers or
// tints what is already there. The paint functions at the end choose the layers and their order;
// the helpers before them draw one kind of layer each. They share one cairo context, so a source
// or line width set in one step stays in force until it is replaced or a saved state is restored.
// Random scatter is started from constant seeds written at the calls. Many positions follow w and
// h, but insets, curtain widths and ornaments are fixed sizes.
void night_gradient(cairo_t* cr, int w, int h, double cx, double cy) {
    // The radius follows the height alone: about 870 for a height of 1024. Cairo pads gradients by
    // default, so anything farther out keeps the last stop's colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, h * 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0, kViolet.r * 0.8, kViolet.g * 0.8, kViolet.b * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0.45, kPlum.r, kPlum.g, kPlum.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kNight.r * 0.6, kNight.g * 0.6, kNight.b * 0.6);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // This drops the function's own reference; the context holds another while the pattern is its
    // source. Without it each call would leak a pattern.
    cairo_pattern_destroy(p);
}

void stars(cairo_t* cr, int w, int h, std::uint32_t seed, int count) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        // A star takes five draws whichever way it is then painted, so adding or reordering a draw
        // moves all the stars after it. Multiplying two draws favours small sizes, which keeps the
        // large sparkles the rarer kind.
        const double x = s.next() * w, y = s.next() * h, size = 1.5 + s.next() * s.next() * 9;
        const double alpha = 0.25 + s.next() * 0.6;
        if (size > 5)
            sparkle(cr, x, y, size, kGoldLight, alpha);
        else {
            cairo_arc(cr, x, y, size * 0.35, 0, 2 * M_PI);
            set_rgb(cr, kCream, alpha * 0.8);
            cairo_fill(cr);
        }
    }
}

// A gold double rule around the whole picture with corner ornaments.
void gold_frame(cairo_t* cr, int w, int h, double inset) {
    cairo_save(cr);
    gold_source(cr, 0, h);
    cairo_set_line_width(cr, 6);
    cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
    cairo_stroke(cr);
    set_rgb(cr, kGold, 0.7);
    cairo_set_line_width(cr, 1.5);
    // The thin rule sits 10 inside the thick one on all four sides, hence 20 off both width and
    // height.
    cairo_rectangle(cr, inset + 10, inset + 10, w - 2 * inset - 20, h - 2 * inset - 20);
    cairo_stroke(cr);
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy) {
            const double x = cx ? w - inset : inset, y = cy ? h - inset : inset;
            // The discs are centred on the thick rule's corners and drawn after it, so they hide
            // its joints. With an inset of 14 the radius of 16 runs 2 past the picture's edge and
            // is cut off there.
            cairo_arc(cr, x, y, 16, 0, 2 * M_PI);
            gold_source(cr, y - 16, y + 16);
            cairo_fill(cr);
            star_path(cr, x, y, 11, 4.5);
            set_rgb(cr, kPlum);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void vignette(cairo_t* cr, int w, int h, double strength) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.35, w / 2.0, h / 2.0, h * 0.78);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    // This paints everything within the clip, not just w by h, so a larger canvas is darkened
    // beyond the picture too.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A heavy stage curtain hanging from the top between x0 and x1, gathered towards `tie`.
void curtain(cairo_t* cr, double x0, double x1, double bottom, int folds) {
    cairo_save(cr);
    const double fw = (x1 - x0) / folds;
    for (int i = 0; i < folds; ++i) {
        const double a = x0 + i * fw;
        cairo_pattern_t* p = cairo_pattern_create_linear(a, 0, a + fw, 0);
        // Both sides of a fold are dark and its middle light, so neighbouring strips meet in the
        // same shade and read as one cloth.
        cairo_pattern_add_color_stop_rgb(p, 0, 0.25, 0.02, 0.10);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.62, 0.08, 0.20);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.25, 0.02, 0.10);
        cairo_set_source(cr, p);
        cairo_move_to(cr, a, 0);
        cairo_line_to(cr, a + fw, 0);
        cairo_line_to(cr, a + fw, bottom);
        // The hem runs back from right to left to close the strip. Its control points are 14 below
        // the bottom, but the curve itself dips three quarters of that, 10.5.
        cairo_curve_to(cr, a + fw * 0.7, bottom + 14, a + fw * 0.3, bottom + 14, a, bottom);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

void valance(cairo_t* cr, int w, double depth) {
    cairo_save(cr);
    const int swags = 5;
    const double sw = double(w) / swags;
    for (int i = 0; i < swags; ++i) {
        const double a = i * sw;
        cairo_move_to(cr, a, 0);
        cairo_line_to(cr, a + sw, 0);
        cairo_line_to(cr, a + sw, depth * 0.45);
        // The curve hangs to about 0.94 of the depth at mid-swag: for a depth of 90, the ends are
        // at 40.5 and the lowest point near 84.
        cairo_curve_to(cr, a + sw * 0.75, depth * 1.1, a + sw * 0.25, depth * 1.1, a, depth * 0.45);
        cairo_close_path(cr);
        vertical_source(cr, 0, depth, Rgb{0.62, 0.08, 0.22}, Rgb{0.32, 0.02, 0.10});
        // The path has to survive the fill, because the gold stroke below outlines the same shape.
        cairo_fill_preserve(cr);
        gold_source(cr, 0, depth);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Tassel.
        cairo_arc(cr, a + sw, depth * 0.5, 7, 0, 2 * M_PI);
        gold_source(cr, depth * 0.5 - 7, depth * 0.5 + 7);
        cairo_fill(cr);
    }
    // Drawn after the swags so that it covers the gold outline along their top edges.
    cairo_rectangle(cr, 0, 0, w, 14);
    gold_source(cr, 0, 14);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void paint_loading_background(cairo_t* cr, int w, int h, std::string_view) {
    night_gradient(cr, w, h, w / 2.0, h * 0.45);
    stars(cr, w, h, 11, 140);
    // A faint ring of suits behind the panel.
    for (int i = 0; i < 24; ++i) {
        // Steps of 15 degrees put the 24 stars on a circle of radius 300, just inside the thin
        // ring of 330 that shares its centre.
        const double a = i * 2 * M_PI / 24;
        const double x = w / 2.0 + std::cos(a) * 300, y = h * 0.48 + std::sin(a) * 300;
        star_path(cr, x, y, 6, 2.5);
        set_rgb(cr, kGold, 0.35);
        cairo_fill(cr);
    }
    cairo_arc(cr, w / 2.0, h * 0.48, 330, 0, 2 * M_PI);
    set_rgb(cr, kGold, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The frame comes after the vignette, so its gold is not darkened towards the corners.
    vignette(cr, w, h, 0.5);
    gold_frame(cr, w, h, 14);
}

void paint_main_background(cairo_t* cr, int w, int h, std::string_view) {
    night_gradient(cr, w, h, w / 2.0, h * 0.35);
    // Stars are scattered over the full height; the opaque floor painted next hides those that
    // fall below its edge.
    stars(cr, w, h, 23, 70);
    // The stage floor with a spotlight pool.
    const double floor_y = h * 0.72;
    cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
    vertical_source(cr, floor_y, h, Rgb{0.20, 0.09, 0.06}, Rgb{0.08, 0.03, 0.03});
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        // Squaring the fraction widens the gaps towards the viewer. For a height of 1024 the line
        // for i = 1 lies about 2 below the floor's edge and the one for i = 11 about 241 below.
        const double y = floor_y + (h - floor_y) * (i / 12.0) * (i / 12.0);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    set_rgb(cr, Rgb{0, 0, 0}, 0.18);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, floor_y - 4, w, 8);
    gold_source(cr, floor_y - 4, floor_y + 4);
    cairo_fill(cr);
    cairo_save(cr);
    // Moving the origin before scaling leaves the centre 90 below the floor's edge while the
    // circle flattens to 300 by 75. Its top is then 15 below the edge, so the light stays on the
    // boards.
    cairo_translate(cr, w * 0.42, floor_y + 90);
    cairo_scale(cr, 1.0, 0.25);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 300);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.75, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.75, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 300, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // Light beams from above.
    for (double bx : {0.25, 0.75}) {
        cairo_move_to(cr, w * bx - 30, 0);
        cairo_line_to(cr, w * bx + 30, 0);
        // The beams cross: the left lamp aims right of centre and the right one left. At a width
        // of 768 the left beam widens from 162..222 at the top to about 262..582 at the floor.
        cairo_line_to(cr, w * (bx < 0.5 ? 0.55 : 0.45) + 160, floor_y + 90);
        cairo_line_to(cr, w * (bx < 0.5 ? 0.55 : 0.45) - 160, floor_y + 90);
        cairo_close_path(cr);
        set_rgb(cr, kCream, 0.05);
        cairo_fill(cr);
    }
    // The curtains go over the beams and floor, and the valance then covers their tops. The
    // vignette comes last, so it shades them all.
    curtain(cr, 0, 80, h * 0.82, 3);
    curtain(cr, w - 80, w, h * 0.82, 3);
    valance(cr, w, 90);
    vignette(cr, w, h, 0.45);
}

void paint_selection_background(cairo_t* cr, int w, int h, std::string_view) {
    night_gradient(cr, w, h, w / 2.0, h * 0.4);
    // Damask: a lattice of faint diamonds with suit pips at the crossings.
    const double step = 64;
    cairo_save(cr);
    for (double y = -step; y < h + step; y += step)
        for (double x = -step; x < w + step; x += step) {
            // Odd rows shift by half a step. The row at -64 gives a remainder of -1, which also
            // counts as odd, so the pattern holds above the top edge.
            const double ox = (int(y / step) % 2) ? step / 2 : 0;
            cairo_move_to(cr, x + ox, y - step / 2);
            cairo_line_to(cr, x + ox + step / 2, y);
            cairo_line_to(cr, x + ox, y + step / 2);
            cairo_line_to(cr, x + ox - step / 2, y);
            cairo_close_path(cr);
        }
    set_rgb(cr, kGold, 0.10);
    cairo_set_line_width(cr, 1.5);
    // One stroke for the whole lattice keeps the faint gold even; stroking diamonds singly would
    // build up the colour where they touch.
    cairo_stroke(cr);
    Scatter s(37);
    for (double y = 0; y < h + step; y += step)
        for (double x = 0; x < w + step; x += step) {
            // The same shift as the lattice, so the stars land on the diamonds' centres; change
            // both together.
            const double ox = (int(y / step) % 2) ? step / 2 : 0;
            star_path(cr, x + ox, y, 4 + s.next() * 2, 1.8);
            set_rgb(cr, kGold, 0.16);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    stars(cr, w, h, 41, 40);
    vignette(cr, w, h, 0.55);
    gold_frame(cr, w, h, 14);
}

void paint_table_background(cairo_t* cr, int w, int h, std::string_view) {
    // Dark wood rail.
    cairo_rectangle(cr, 0, 0, w, h);
    vertical_source(cr, 0, h, Rgb{0.22, 0.10, 0.06}, Rgb{0.12, 0.05, 0.03});
    cairo_fill(cr);
    // The baize.
    const double rail = 26;
    rounded_rect(cr, rail, rail, w - 2 * rail, h - 2 * rail, 40);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2.0, h * 0.45, 40, w / 2.0, h * 0.45, h * 0.75);
    cairo_pattern_add_color_stop_rgb(p, 0, kFelt.r * 1.25, kFelt.g * 1.25, kFelt.b * 1.25);
    cairo_pattern_add_color_stop_rgb(p, 0.6, kFelt.r, kFelt.g, kFelt.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kFeltDark.r, kFeltDark.g, kFeltDark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    gold_source(cr, 0, h);
    cairo_set_line_width(cr, 5);
    // The stroke is centred on the baize's outline, so half its width lies on the cloth and half
    // on the wood, hiding the seam.
    cairo_stroke(cr);
    rounded_rect(cr, rail + 12, rail + 12, w - 2 * rail - 24, h - 2 * rail - 24, 30);
    set_rgb(cr, kGold, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Faint suit watermark in the middle of the table.
    cairo_save(cr);
    cairo_arc(cr, w / 2.0, h / 2.0, 170, 0, 2 * M_PI);
    set_rgb(cr, kGold, 0.07);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // Eight stars, 45 degrees apart, sit on the ring's own radius of 170, so the two sizes
        // must change together.
        star_path(cr, w / 2.0 + std::cos(a) * 170, h / 2.0 + std::sin(a) * 170, 9, 3.5);
        set_rgb(cr, kGold, 0.12);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // This takes the surface itself, not the context, and comes last so that the finished picture
    // is what it receives.
    add_grain(cairo_get_target(cr), 3.0, 5);
}

}  // namespace parlour::art
