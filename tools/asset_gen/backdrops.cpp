// The backdrops: each background's scene continued past the picture's edges to the window's,
// for any shape from a tall phone to a wide desktop window. Each is painted with the same
// scenery as its background, in the background's own coordinates (768 x 1024, y down) on a
// canvas that spans the whole envelope round it; the middle, which the picture always
// covers, is left flat, so it costs the file almost nothing.
#include <cmath>

#include "app/asset_manifest.h"
#include "tools/asset_gen/frames.h"
#include "tools/asset_gen/paint.h"
#include "tools/asset_gen/painters.h"
#include "tools/asset_gen/scenery.h"

namespace parlour::art {

namespace {

using namespace palette;

constexpr double kW = 768, kH = 1024;
// The envelope in the background's coordinates (y down from the picture's top).
constexpr double kX0 = kBackdropLeft, kX1 = kBackdropLeft + kBackdropWidth;
constexpr double kY0 = kH - (kBackdropBottom + kBackdropHeight), kY1 = kH - kBackdropBottom;

// From the backdrop's pixels to the background's coordinates.
void enter_envelope(cairo_t* cr, int w, int h) {
    cairo_scale(cr, w / double(kBackdropWidth), h / double(kBackdropHeight));
    cairo_translate(cr, -kX0, -kY0);
}

// Stars over the whole envelope at the background's density.
void envelope_stars(cairo_t* cr, std::uint32_t seed, int picture_count) {
    const double share = (kX1 - kX0) * (kY1 - kY0) / (kW * kH);
    cairo_save(cr);
    cairo_translate(cr, kX0, kY0);
    stars(cr, int(kX1 - kX0), int(kY1 - kY0), seed, int(picture_count * share));
    cairo_restore(cr);
}

// The far sky settles at a deep purple no darker than the picture's own darkest edge, so it
// stays a night sky, not a black bar, however far the window reaches (and, flat, costs little).
void night_floor(cairo_t* cr, Rgb deepest) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN);
    set_rgb(cr, deepest);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The middle that the picture always covers: one flat colour, kept a few units inside the
// picture's edges so that the scaled-up backdrop's pixels along the edges are all scenery.
void flat_middle(cairo_t* cr, Rgb colour) {
    constexpr double inset = 8;
    cairo_rectangle(cr, inset, inset, kW - 2 * inset, kH - 2 * inset);
    set_rgb(cr, colour);
    cairo_fill(cr);
}

// Pleated fabric between x0 and x1 (rows y0..y1): folds `fold` wide, dark at x = edge.
void pleats(cairo_t* cr, double x0, double y0, double x1, double y1, double edge, double fold) {
    const Rgb dark{0.25, 0.02, 0.10}, light{0.62, 0.08, 0.20};
    cairo_pattern_t* p = cairo_pattern_create_linear(edge, 0, edge + fold, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(p, 1, light.r, light.g, light.b);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REFLECT);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The tie-back rope running on from the curtain's edge to a gold boss on the outer drape.
void rope_boss(cairo_t* cr, bool left) {
    const double tie = 460, boss = left ? -30 : kW + 30, edge = left ? 0 : kW;
    cairo_rectangle(cr, std::min(edge, boss), tie - 7, std::fabs(boss - edge), 14);
    gold_source(cr, tie - 7, tie + 7);
    cairo_fill(cr);
    cairo_arc(cr, boss, tie, 13, 0, 2 * M_PI);
    gold_source(cr, tie - 13, tie + 13);
    cairo_fill(cr);
    star_path(cr, boss, tie, 8, 3.3);
    set_rgb(cr, kGoldDark);
    cairo_fill(cr);
}

// The front of the stage below the floor: a gold lip with footlights, dark panelling under it.
void stage_front(cairo_t* cr) {
    const double lip = kH + 60;
    cairo_rectangle(cr, kX0, lip, kX1 - kX0, kY1 - lip);
    vertical_source(cr, lip, kY1, Rgb{0.16, 0.05, 0.06}, Rgb{0.07, 0.02, 0.06});
    cairo_fill(cr);
    for (double x = kX0 + 24; x < kX1; x += 96) {
        rounded_rect(cr, x, lip + 30, 72, 150, 6);
        set_rgb(cr, Rgb{0, 0, 0}, 0.22);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, kX0, lip - 5, kX1 - kX0, 10);
    gold_source(cr, lip - 5, lip + 5);
    cairo_fill(cr);
    // Footlights along the lip, each throwing a warm glow back onto the boards.
    for (double x = kX0 + 24; x < kX1; x += 64) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, lip - 6, 2, x, lip - 6, 30);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.55, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.55, 0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, x, lip - 6, 30, M_PI, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_arc(cr, x, lip - 4, 7, M_PI, 2 * M_PI);
        set_rgb(cr, kGoldLight);
        cairo_fill(cr);
    }
}

// The rounded profile of the table's wide rail round the baize, and the inlay at its edge.
void rail_profile(cairo_t* cr) {
    constexpr double width = 72;
    cairo_save(cr);
    cairo_set_line_width(cr, 2.2);
    for (double d = 1; d < width; d += 2) {
        // Light on the rounded top a third of the way out, shade at both feet.
        const double t = d / width, lift = std::sin(M_PI * t) * (1 - 0.4 * t);
        rounded_rect(cr, -d, -d, kW + 2 * d, kH + 2 * d, 6 + d);
        if (t < 0.06)
            set_rgb(cr, Rgb{0, 0, 0}, 0.25 * (1 - t / 0.06));
        else
            set_rgb(cr, Rgb{1, 0.85, 0.65}, 0.10 * lift);
        cairo_stroke(cr);
    }
    rounded_rect(cr, -width - 4, -width - 4, kW + 2 * width + 8, kH + 2 * width + 8, width + 10);
    gold_source(cr, -width, kH + width);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Wood grain beyond the rail, running round the table: straight streaks parallel to the
// nearest edge, meeting in mitres at the corners (straight, so the file stays small).
void outer_grain(cairo_t* cr, std::uint32_t seed) {
    Scatter s(seed);
    cairo_save(cr);
    const double cx = kW / 2, cy = kH / 2;
    for (int side = 0; side < 4; ++side) {
        // The quarter of the envelope nearest this edge, bounded by the mitres.
        const double far_x = side == 0 ? kX0 : kX1, far_y = side == 2 ? kY0 : kY1;
        cairo_save(cr);
        cairo_move_to(cr, cx, cy);
        if (side < 2) {
            const double ex = side == 0 ? 0 : kW, d = std::fabs(far_x - ex);
            cairo_line_to(cr, ex, 0);
            cairo_line_to(cr, far_x, -d);
            cairo_line_to(cr, far_x, kH + d);
            cairo_line_to(cr, ex, kH);
        } else {
            const double ey = side == 2 ? 0 : kH, d = std::fabs(far_y - ey);
            cairo_line_to(cr, 0, ey);
            cairo_line_to(cr, -d, far_y);
            cairo_line_to(cr, kW + d, far_y);
            cairo_line_to(cr, kW, ey);
        }
        cairo_close_path(cr);
        cairo_clip(cr);
        const bool upright = side < 2;
        const double near = side == 0 ? 0 : side == 1 ? kW : side == 2 ? 0 : kH;
        const double far = upright ? far_x : far_y;
        const int streaks = int(std::fabs(far - near) / 9);
        for (int i = 0; i < streaks; ++i) {
            const double at = near + (far - near) * s.next();
            if (upright)
                cairo_rectangle(cr, at, kY0, 0.8 + 2.5 * s.next(), kY1 - kY0);
            else
                cairo_rectangle(cr, kX0, at, kX1 - kX0, 0.8 + 2.5 * s.next());
            set_rgb(cr, s.next() < 0.6 ? Rgb{0, 0, 0} : Rgb{1, 0.8, 0.6}, 0.04 + 0.08 * s.next());
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void paint_loading_backdrop(cairo_t* cr, int w, int h, std::string_view) {
    enter_envelope(cr, w, h);
    night_gradient(cr, int(kW), int(kH), kW / 2.0, kH * 0.45);
    vignette(cr, int(kW), int(kH), 0.5);
    night_floor(cr, Rgb{24 / 255.0, 9 / 255.0, 38 / 255.0});
    envelope_stars(cr, 111, 140);
    flat_middle(cr, kPlum);
}

void paint_selection_backdrop(cairo_t* cr, int w, int h, std::string_view) {
    enter_envelope(cr, w, h);
    night_gradient(cr, int(kW), int(kH), kW / 2.0, kH * 0.4);
    damask(cr, kX0, kY0, kX1, kY1, 137);
    vignette(cr, int(kW), int(kH), 0.55);
    night_floor(cr, Rgb{20 / 255.0, 8 / 255.0, 32 / 255.0});
    envelope_stars(cr, 141, 40);
    flat_middle(cr, kPlum);
}

void paint_stage_backdrop(cairo_t* cr, int w, int h, std::string_view) {
    enter_envelope(cr, w, h);
    night_gradient(cr, int(kW), int(kH), kW / 2.0, kH * 0.35);
    // The stage floor runs on to both sides, with its boards and its gold edge.
    const double floor_y = kH * 0.72;
    cairo_rectangle(cr, kX0, floor_y, kX1 - kX0, kY1 - floor_y);
    vertical_source(cr, floor_y, kH, Rgb{0.20, 0.09, 0.06}, Rgb{0.08, 0.03, 0.03});
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double y = floor_y + (kH - floor_y) * (i / 12.0) * (i / 12.0);
        cairo_move_to(cr, kX0, y);
        cairo_line_to(cr, kX1, y);
    }
    set_rgb(cr, Rgb{0, 0, 0}, 0.18);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, kX0, floor_y - 4, kX1 - kX0, 8);
    gold_source(cr, floor_y - 4, floor_y + 4);
    cairo_fill(cr);
    stage_front(cr);
    // Beyond the tied-back curtains hang the outer drapes, down to the same hem.
    pleats(cr, kX0, kY0, 0, kCurtainBottom, 0, -34);
    pleats(cr, kW, kY0, kX1, kCurtainBottom, kW, 34);
    rope_boss(cr, true);
    rope_boss(cr, false);
    // Above the valance, the pelmet's gathered fabric, darker towards the flies.
    pleats(cr, kX0, kY0, kX1, 0, 0, 22);
    cairo_rectangle(cr, kX0, kY0, kX1 - kX0, 0 - kY0);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, kY0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.1);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    const double sw = kW / kValanceSwags;
    valance(cr, int(kW), 90, int(std::floor(kX0 / sw)), int(std::ceil(kX1 / sw)));
    // The valance's gold rail is deeper than the picture shows: its top lies above it.
    cairo_rectangle(cr, kX0, -12, kX1 - kX0, 14);
    gold_source(cr, 0, 14);
    cairo_fill(cr);
    vignette(cr, int(kW), int(kH), 0.45);
    flat_middle(cr, kPlum);
}

void paint_table_backdrop(cairo_t* cr, int w, int h, std::string_view) {
    enter_envelope(cr, w, h);
    table_wood(cr, int(kH));
    outer_grain(cr, 59);
    rail_profile(cr);
    // The table's picture has no vignette, so the room darkens only beyond its corners.
    cairo_pattern_t* p = cairo_pattern_create_radial(kW / 2, kH / 2, 640, kW / 2, kH / 2, 1250);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    flat_middle(cr, kFelt);
}

}  // namespace parlour::art
