// The pieces of scenery the backgrounds and their backdrops are painted from.
#include "tools/asset_gen/scenery/scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/asset_gen/drawing/paint.h"
#include "tools/asset_gen/scenery/frames.h"

namespace parlour::art {

using namespace palette;

// Paints single pieces of scenery onto the caller's cairo context; the order of the calls decides
// what covers what. The sky, the vignette and the wood flood the current clip, while the others
// draw shapes at computed places. The curtain takes its outline, row by row, from curtain_width,
// and the stars and the damask draw their variation from a Scatter seeded by the caller. Some
// pieces leave their source colour set on the context, so a caller must set its own before
// drawing. Patterns are destroyed where they are made, once cairo_set_source has taken its own
// reference.
void night_gradient(cairo_t* cr, int, int h, double cx, double cy) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, h * 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0, kViolet.r * 0.8, kViolet.g * 0.8, kViolet.b * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0.45, kPlum.r, kPlum.g, kPlum.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kNight.r * 0.6, kNight.g * 0.6, kNight.b * 0.6);
    cairo_set_source(cr, p);
    // A cairo gradient carries its last colour on beyond the outer circle, so the paint leaves no
    // gap on a canvas larger than the picture.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void stars(cairo_t* cr, int w, int h, std::uint32_t seed, int count) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        // The declarators run left to right, so a star uses up its draws in a fixed order: x, y,
        // two for the size, then one for alpha. An extra draw would move every later star.
        // Multiplying two draws favours small sizes: 0.5 and 0.5 give 3.75, a dot, while 0.8 and
        // 0.8 give 7.26, a sparkle.
        const double x = s.next() * w, y = s.next() * h, size = 1.5 + s.next() * s.next() * 9;
        const double alpha = 0.25 + s.next() * 0.6;
        if (size > 5)
            sparkle(cr, x, y, size, kGoldLight, alpha);
        else {
            cairo_arc(cr, x, y, size * 0.35, 0, 2 * std::numbers::pi);
            set_rgb(cr, kCream, alpha * 0.8);
            cairo_fill(cr);
        }
    }
}

void vignette(cairo_t* cr, int w, int h, double strength) {
    // At 768 x 1024 the darkening starts 358 pixels from the centre and is complete at 799. A
    // corner is 640 away, so it gets about 64% of the strength: 0.5 gives an alpha near 0.32
    // there.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.35, w / 2.0, h / 2.0, h * 0.78);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A heavy stage curtain hanging from the top at one side of the picture, tied back at the
// height of the Play button and flaring out again to the floor; its folds are shaded across.
void curtain(cairo_t* cr, int w, bool left, int folds) {
    const Rgb dark{0.25, 0.02, 0.10}, light{0.62, 0.08, 0.20};
    auto x_at = [&](double f, double y) {
        // f is the share of the curtain's width, 0 at the picture's side and 1 at the free edge;
        // the right curtain is the same shape mirrored.
        const double x = f * curtain_width(y);
        return left ? x : w - x;
    };
    // 840 / 84 makes each row 10 pixels high, short enough for straight sides to follow the curved
    // edge.
    constexpr int rows = 84;
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    for (int r = 0; r < rows; ++r) {
        const double y0 = kCurtainBottom * r / rows, y1 = kCurtainBottom * (r + 1) / rows;
        for (int k = 0; k < 2 * folds; ++k) {
            const double f0 = double(k) / (2 * folds), f1 = double(k + 1) / (2 * folds);
            // A fold is two strips, dark to light and back. Neighbouring strips share the colour
            // at their joint, so the shading is continuous: 3 folds give 6 strips, with both outer
            // edges dark.
            const Rgb a = k % 2 ? light : dark, b = k % 2 ? dark : light;
            cairo_mesh_pattern_begin_patch(mesh);
            cairo_mesh_pattern_move_to(mesh, x_at(f0, y0), y0);
            cairo_mesh_pattern_line_to(mesh, x_at(f1, y0), y0);
            cairo_mesh_pattern_line_to(mesh, x_at(f1, y1), y1);
            cairo_mesh_pattern_line_to(mesh, x_at(f0, y1), y1);
            // Corners are numbered in the order the points were given, so 0 and 3 are the f0 side
            // and 1 and 2 the f1 side. This keeps the colour constant down a strip.
            cairo_mesh_pattern_set_corner_color_rgb(mesh, 0, a.r, a.g, a.b);
            cairo_mesh_pattern_set_corner_color_rgb(mesh, 1, b.r, b.g, b.b);
            cairo_mesh_pattern_set_corner_color_rgb(mesh, 2, b.r, b.g, b.b);
            cairo_mesh_pattern_set_corner_color_rgb(mesh, 3, a.r, a.g, a.b);
            cairo_mesh_pattern_end_patch(mesh);
        }
    }
    cairo_set_source(cr, mesh);
    // A mesh is transparent outside its patches, so painting the whole clip touches just the
    // curtain.
    cairo_paint(cr);
    cairo_pattern_destroy(mesh);
    // The tie-back: a gold rope round the narrowest place, fastened to a gold boss on the
    // curtain itself, so it ends whole inside the picture however narrow the screen.
    const double tie = 460, half = curtain_width(tie) + 3;
    constexpr double boss_r = 7;
    // The boss centre is 9 pixels in, so the boss spans 2 to 16, just within the curtain's
    // narrowest width of 16.
    const double boss = left ? boss_r + 2 : w - boss_r - 2;
    cairo_save(cr);
    // half is 16 + 3 = 19, so the rope runs from x = 9 to 19 on the left and from w - 19 to w - 9
    // on the right. The boss, drawn later, covers its fastened end.
    cairo_rectangle(cr, left ? boss : w - half, tie - 7, half - (boss_r + 2), 14);
    gold_source(cr, tie - 7, tie + 7);
    cairo_fill(cr);
    for (double d : {-3.5, 3.5}) {
        cairo_move_to(cr, left ? boss : w - half, tie + d);
        cairo_line_to(cr, left ? half : boss, tie + d);
    }
    set_rgb(cr, kGoldDark, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, boss + 0.8, tie + 1.2, boss_r, 0, 2 * std::numbers::pi);
    set_rgb(cr, Rgb{0, 0, 0}, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, boss, tie, boss_r, 0, 2 * std::numbers::pi);
    gold_source(cr, tie - boss_r, tie + boss_r);
    cairo_fill(cr);
    star_path(cr, boss, tie, boss_r * 0.62, boss_r * 0.26);
    set_rgb(cr, kGoldDark);
    cairo_fill(cr);
    cairo_restore(cr);
}

void valance(cairo_t* cr, int w, double depth, int first_swag, int last_swag) {
    cairo_save(cr);
    const double sw = double(w) / kValanceSwags;
    // Both ends are inclusive and an index may lie outside the picture: with w = 768 a swag is
    // 153.6 wide, and number -1 starts at -153.6. A swag adds the tassel at its right end alone,
    // so a joint gets one and the row's left end none.
    for (int i = first_swag; i <= last_swag; ++i) {
        const double a = i * sw;
        cairo_move_to(cr, a, 0);
        cairo_line_to(cr, a + sw, 0);
        cairo_line_to(cr, a + sw, depth * 0.45);
        // The control points sit at 1.1 of the depth, but the curve itself sinks to 0.9375 of it,
        // about 84 pixels for a depth of 90.
        cairo_curve_to(cr, a + sw * 0.75, depth * 1.1, a + sw * 0.25, depth * 1.1, a, depth * 0.45);
        cairo_close_path(cr);
        vertical_source(cr, 0, depth, Rgb{0.62, 0.08, 0.22}, Rgb{0.32, 0.02, 0.10});
        cairo_fill_preserve(cr);
        gold_source(cr, 0, depth);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Tassel.
        cairo_arc(cr, a + sw, depth * 0.5, 7, 0, 2 * std::numbers::pi);
        gold_source(cr, depth * 0.5 - 7, depth * 0.5 + 7);
        cairo_fill(cr);
    }
    // The rail follows the swags so that it covers the gold outline along their tops.
    cairo_rectangle(cr, first_swag * sw, 0, (last_swag + 1 - first_swag) * sw, 14);
    gold_source(cr, 0, 14);
    cairo_fill(cr);
    cairo_restore(cr);
}

double curtain_width(double y) {
    // Wide at the rail, narrowest round the tie-back (y 392 to 528, where Play rocks), wider
    // again down to the floor.
    constexpr double top = 84, tied = 16, floor = 52, tie_top = 392, tie_bottom = 528;
    // The power above 1 flattens the curve as it nears the tie, so it meets the straight stretch
    // without a kink. Width is 84 at y = 0, about 38 at y = 196 and 16 at y = 392.
    if (y <= tie_top) return tied + (top - tied) * std::pow(1 - y / tie_top, 1.6);
    if (y <= tie_bottom) return tied;
    // Halfway down, at y = 684, the width is about 30. The cap holds it at 52 for any y below the
    // curtain's end.
    const double t = std::min(1.0, (y - tie_bottom) / (kCurtainBottom - tie_bottom));
    return tied + (floor - tied) * std::pow(t, 1.4);
}

void damask(cairo_t* cr, double x0, double y0, double x1, double y1, std::uint32_t seed) {
    // A lattice of faint diamonds with suit pips at the crossings, on a fixed grid so that
    // any part of it joins any other; every other row is offset by half a step.
    const double step = 64;
    cairo_save(cr);
    // floor, unlike a plain cast, rounds negative coordinates down: x0 = -10 gives -1, not 0. The
    // extra - 1 starts the lattice a cell early, so diamonds cut by the border are drawn too.
    // Nothing is clipped here, so lines may run past the rectangle.
    const int row0 = int(std::floor(y0 / step)) - 1, col0 = int(std::floor(x0 / step)) - 1;
    for (int i = row0; i * step < y1 + step; ++i)
        for (int j = col0; j * step < x1 + step; ++j) {
            // i & 1 is 1 for row -1 as well, so the half-step offset carries on above and left of
            // the picture.
            const double y = i * step, x = j * step + ((i & 1) ? step / 2 : 0);
            cairo_move_to(cr, x, y - step / 2);
            cairo_line_to(cr, x + step / 2, y);
            cairo_line_to(cr, x, y + step / 2);
            cairo_line_to(cr, x - step / 2, y);
            cairo_close_path(cr);
        }
    set_rgb(cr, kGold, 0.10);
    cairo_set_line_width(cr, 1.5);
    // The whole lattice is stroked as one path, so its translucent lines do not darken where
    // diamonds meet.
    cairo_stroke(cr);
    Scatter s(seed);
    for (int i = row0 + 1; i * step < y1 + step; ++i)
        for (int j = col0 + 1; j * step < x1 + step; ++j) {
            const double y = i * step, x = j * step + ((i & 1) ? step / 2 : 0);
            // A pip's place comes from the grid alone; the seed affects just its outer radius.
            star_path(cr, x, y, 4 + s.next() * 2, 1.8);
            set_rgb(cr, kGold, 0.16);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void table_wood(cairo_t* cr, int h) {
    vertical_source(cr, 0, h, Rgb{0.22, 0.10, 0.06}, Rgb{0.12, 0.05, 0.03});
    cairo_paint(cr);
}

}  // namespace parlour::art
