// Decoration: the balloons, and the loading panel with its gauge, for the loading screen; the
// trailer badge.
#include "tools/asset_gen/figures/figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/asset_manifest.h"
#include "tools/asset_gen/drawing/paint.h"
#include "tools/asset_gen/drawing/words.h"

namespace parlour::art {

namespace {

using namespace palette;

void balloon(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour) {
    ellipse(cr, cx, cy, rx, ry);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, rx * 0.1, cx, cy, ry * 1.1);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, colour.r + 0.45),
                                     std::min(1.0, colour.g + 0.45),
                                     std::min(1.0, colour.b + 0.45));
    cairo_pattern_add_color_stop_rgb(p, 0.5, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(p, 1, colour.r * 0.5, colour.g * 0.5, colour.b * 0.5);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_rgb(cr, Rgb{0, 0, 0}, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Knot.
    cairo_move_to(cr, cx - 5, cy + ry + 6);
    cairo_line_to(cr, cx + 5, cy + ry + 6);
    cairo_line_to(cr, cx, cy + ry - 1);
    cairo_close_path(cr);
    set_rgb(cr, Rgb{colour.r * 0.7, colour.g * 0.7, colour.b * 0.7});
    cairo_fill(cr);
    // Shine.
    ellipse(cr, cx - rx * 0.4, cy - ry * 0.45, rx * 0.14, ry * 0.22);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
}

void string_line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + 8, (y0 * 2 + y1) / 3, x1 - 8, (y0 + y1 * 2) / 3, x1, y1);
    set_rgb(cr, kCream, 0.85);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// Outer and inner radius of the gauge ring for a gauge image of w x h.
void ring_radii(double w, double h, double* outer, double* inner) {
    *outer = std::min(w * 0.99, h / 2.0) - 1.5;
    *inner = *outer * 0.66;
}

}  // namespace

void paint_balloon_cluster(cairo_t* cr, int w, int h, std::string_view) {
    cairo_save(cr);
    cairo_scale(cr, w / 200.0, h / 200.0);
    // The strings meet well above the picture's bottom, clear of the frame below it.
    const double kx = 100, ky = 178;
    string_line(cr, 52, 96, kx, ky);
    string_line(cr, 148, 90, kx, ky);
    string_line(cr, 100, 72, kx, ky);
    balloon(cr, 52, 58, 38, 44, kViolet);
    balloon(cr, 148, 54, 38, 44, kGold);
    balloon(cr, 100, 36, 34, 40, kCrimson);
    cairo_restore(cr);
}

void paint_more_balloons(cairo_t* cr, int w, int h, std::string_view name) {
    const ImageWords& words = words_of(name);
    cairo_save(cr);
    cairo_scale(cr, w / 150.0, h / 150.0);
    string_line(cr, 75, 124, 72, 150);
    balloon(cr, 75, 62, 58, 60, kRoyal);
    ellipse(cr, 75, 64, 50, 52);
    set_rgb(cr, kGold, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    draw_text(cr, words.text, TextStyle{Face::Serif, true, false, 30}, 75, 50, Fill::Gold, 1.5);
    // As small as still reads on a phone, condensed to fit the balloon.
    TextStyle games{Face::SerifCondensed, true, false, 0};
    games.size = size_for_caps(cr, games, kReadableCaps * 150.0 / w);
    draw_text(cr, words.small, games, 75, 84, Fill::Cream, 1.0);
    cairo_restore(cr);
}

void paint_trailer(cairo_t* cr, int w, int h, std::string_view) {
    rounded_rect(cr, 2, 2, w - 4, h - 4, 10);
    set_rgb(cr, kCoat);
    cairo_fill_preserve(cr);
    gold_source(cr, 0, h);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
        const double x = 12 + i * (w - 24) / 8.0;
        cairo_rectangle(cr, x - 5, 8, 10, 8);
        cairo_rectangle(cr, x - 5, h - 16, 10, 8);
    }
    set_rgb(cr, kCream, 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, w / 2.0 - 16, h / 2.0 - 20);
    cairo_line_to(cr, w / 2.0 + 22, h / 2.0);
    cairo_line_to(cr, w / 2.0 - 16, h / 2.0 + 20);
    cairo_close_path(cr);
    gold_source(cr, h / 2.0 - 20, h / 2.0 + 20);
    cairo_fill(cr);
}

// The gauge: the left half of a ring centred on the right edge. The loading screen sweeps it
// clockwise around that centre, so it fills from the bottom round to the top.
void paint_progress_ring(cairo_t* cr, int w, int h, std::string_view) {
    const double cx = w * 0.99, cy = h / 2.0;
    double outer = 0, inner = 0;
    ring_radii(w, h, &outer, &inner);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer, std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    cairo_arc_negative(cr, cx, cy, inner, 3 * std::numbers::pi / 2, std::numbers::pi / 2);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
    cairo_pattern_add_color_stop_rgb(p, 0, kViolet.r, kViolet.g, kViolet.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.70, 0.35, 0.90);
    cairo_pattern_add_color_stop_rgb(p, 1, kPlum.r, kPlum.g, kPlum.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    gold_source(cr, cy - outer, cy + outer);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Tick marks across the band.
    for (int i = 1; i < 12; ++i) {
        const double a = std::numbers::pi / 2 + i * std::numbers::pi / 12;
        cairo_move_to(cr, cx + std::cos(a) * (inner + 3), cy + std::sin(a) * (inner + 3));
        cairo_line_to(cr, cx + std::cos(a) * (outer - 3), cy + std::sin(a) * (outer - 3));
    }
    set_rgb(cr, kGoldLight, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The loading panel: a parchment plate in a gold frame. The gauge sits at its left (ring
// centre 2/3 of the way down the left third), the black step counter just right of the ring
// on the parchment, and the word "Loading" at the right.
void paint_loading_panel(cairo_t* cr, int w, int h, std::string_view name) {
    const ImageWords& words = words_of(name);
    // Geometry of the screen: the panel is centred on (384, 490); the gauge's left edge is
    // at x 261 and its ring centre at (261 + 0.99 * gauge width, 492); the counter at
    // (400, 489). Here in the panel's own pixels (y down).
    const AssetEntry* gauge = find_asset("process.png");
    const double gw = gauge ? gauge->width : 61, gh = gauge ? gauge->height : 122;
    double outer = 0, inner = 0;
    ring_radii(gw, gh, &outer, &inner);
    const double left = 384 - w / 2.0, top = 490 + h / 2.0;
    const double ring_x = 261 + 0.99 * gw - left, ring_y = top - 492;
    const double counter_x = 400 - left;
    rounded_rect(cr, 3, 3, w - 6, h - 6, 24);
    vertical_source(cr, 0, h, kGoldLight, kGoldDark);
    cairo_fill(cr);
    rounded_rect(cr, 11, 11, w - 22, h - 22, 18);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2.0, h / 2.0, 10, w / 2.0, h / 2.0, w / 2.0);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.90, 0.82, 0.64);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_rgb(cr, kPlum);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The empty track under the gauge.
    cairo_new_path(cr);
    cairo_arc(cr, ring_x, ring_y, outer + 1, std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    cairo_arc_negative(cr, ring_x, ring_y, inner - 1, 3 * std::numbers::pi / 2,
                       std::numbers::pi / 2);
    cairo_close_path(cr);
    set_rgb(cr, kPlum, 0.18);
    cairo_fill_preserve(cr);
    set_rgb(cr, kPlum, 0.4);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The counter's black digits stand on the bare parchment: the panel draws nothing round
    // them, so it shows nothing empty before the counting starts and after it has ended.
    // Decoration left of the gauge: a little wand with a spark.
    const double wx = ring_x - outer - 40;
    if (wx > 30) {
        cairo_move_to(cr, wx - 22, ring_y + 30);
        cairo_line_to(cr, wx + 14, ring_y - 18);
        set_rgb(cr, kInk);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        sparkle(cr, wx + 18, ring_y - 24, 14, kGold, 1.0);
    }
    // The word at the right.
    const double word_left = counter_x + 40, word_right = w - 24;
    TextStyle style{Face::Serif, true, true, 40};
    style.size = fit_size(cr, words.text, style, word_right - word_left);
    draw_text(cr, words.text, style, (word_left + word_right) / 2, h / 2.0 - 10, Fill::Ink, 0);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, (word_left + word_right) / 2 - 22 + i * 22, h / 2.0 + 26, 4, 0,
                  2 * std::numbers::pi);
        set_rgb(cr, kPlum);
        cairo_fill(cr);
    }
}

}  // namespace parlour::art
