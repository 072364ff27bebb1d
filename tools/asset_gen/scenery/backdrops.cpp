// The backdrops: each background's scene continued past the picture's edges to the window's,
// for any shape from a tall phone to a wide desktop window. Each is painted with the same
// scenery as its background, in the background's own coordinates (768 x 1024, y down) on a
// canvas that spans the whole envelope round it; the middle, which the picture always
// covers, is left flat, so it costs the file almost nothing.
#include "tools/asset_gen/scenery/backdrops.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "app/asset_manifest.h"
#include "tools/asset_gen/drawing/paint.h"
#include "tools/asset_gen/scenery/frames.h"
#include "tools/asset_gen/scenery/scenery.h"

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

// The picture's sky carried on past its edges: every point beyond takes the colour of the
// nearest point of the picture's edge (the sky painted on a picture-sized canvas, its edge
// pixels padded outwards), darkening only slowly with its distance from the picture, a fifth
// at 800 units, so the sky round the picture is as light as its edge and the picture does not
// read as a card laid on a darker sky.
template <class Sky>
void sky_beyond(cairo_t* cr, Sky paint_sky) {
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kW), int(kH));
    cairo_t* c = cairo_create(canvas);
    paint_sky(c);
    cairo_destroy(c);
    cairo_pattern_t* padded = cairo_pattern_create_for_surface(canvas);
    cairo_pattern_set_extend(padded, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, padded);
    cairo_paint(cr);
    cairo_pattern_destroy(padded);
    cairo_surface_destroy(canvas);
    // The darkening, by the distance from the nearest edge: each side's quarter of the envelope,
    // bounded by the mitres from the picture's corners, gets its own ramp, and the ramps agree
    // on the mitres.
    constexpr double reach = 800, deepest = 0.2;
    for (int side = 0; side < 4; ++side) {
        cairo_save(cr);
        const double far = 4000;
        if (side == 0) {  // left
            cairo_move_to(cr, 0, 0), cairo_line_to(cr, -far, -far),
                cairo_line_to(cr, -far, kH + far), cairo_line_to(cr, 0, kH);
        } else if (side == 1) {  // right
            cairo_move_to(cr, kW, 0), cairo_line_to(cr, kW + far, -far),
                cairo_line_to(cr, kW + far, kH + far), cairo_line_to(cr, kW, kH);
        } else if (side == 2) {  // top
            cairo_move_to(cr, 0, 0), cairo_line_to(cr, -far, -far),
                cairo_line_to(cr, kW + far, -far), cairo_line_to(cr, kW, 0);
        } else {  // bottom
            cairo_move_to(cr, 0, kH), cairo_line_to(cr, -far, kH + far),
                cairo_line_to(cr, kW + far, kH + far), cairo_line_to(cr, kW, kH);
        }
        cairo_close_path(cr);
        const double x0 = side == 0   ? 0
                          : side == 1 ? kW
                                      : 0,
                     y0 = side == 2   ? 0
                          : side == 3 ? kH
                                      : 0;
        const double dx = side == 0   ? -reach
                          : side == 1 ? reach
                                      : 0,
                     dy = side == 2   ? -reach
                          : side == 3 ? reach
                                      : 0;
        cairo_pattern_t* ramp = side < 2 ? cairo_pattern_create_linear(x0, 0, x0 + dx, 0)
                                         : cairo_pattern_create_linear(0, y0, 0, y0 + dy);
        cairo_pattern_add_color_stop_rgba(ramp, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(ramp, 1, 0, 0, 0, deepest);
        cairo_pattern_set_extend(ramp, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, ramp);
        cairo_fill(cr);
        cairo_pattern_destroy(ramp);
        cairo_restore(cr);
    }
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

// The outer drape beyond one tied-back curtain: the same fabric running on past the picture's
// edge. Its first folds are the curtain's own, as narrow as the curtain's at its edge (dark
// there, as the curtain is) and following its sway round the tie-back; within a few folds they
// widen and straighten into broad ones that hang plumb. So the fabric has no edge at the seam.
void outer_drape(cairo_t* cr, bool left, int folds) {
    const Rgb dark{0.25, 0.02, 0.10}, light{0.62, 0.08, 0.20};
    constexpr double broad = 34, widening = 160, far = kW - kX0 + broad;
    constexpr int plumb_from = 8;  // folds out, where they hang straight
    // The fold lines beyond the edge when the first fold is `narrow` wide.
    auto fold_lines = [&](double narrow, std::size_t count) {
        std::vector<double> at{0};
        while (at.size() < count) {
            const double t = std::min(1.0, at.back() / widening), ease = t * t * (3 - 2 * t);
            at.push_back(at.back() + narrow + (broad - narrow) * ease);
        }
        return at;
    };
    const double middling = curtain_width(0) / (2 * folds) / 2;
    std::size_t count = 2;
    while (fold_lines(middling, count).back() < far) ++count;
    const std::vector<double> plumb = fold_lines(middling, count);
    // Where the fold lines lie at picture row y: the curtain's near the edge, plumb further out.
    auto lines_at = [&](double y) {
        std::vector<double> at = fold_lines(curtain_width(y) / (2 * folds), count);
        for (std::size_t k = 0; k < count; ++k) {
            const double t = std::min(1.0, double(k) / plumb_from), ease = t * t * (3 - 2 * t);
            at[k] += (plumb[k] - at[k]) * ease;
        }
        return at;
    };
    auto x_of = [&](double beyond) { return left ? -beyond : kW + beyond; };
    constexpr int rows = 84;
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    for (int r = 0; r < rows; ++r) {
        const double y0 = kCurtainBottom * r / rows, y1 = kCurtainBottom * (r + 1) / rows;
        const std::vector<double> a = lines_at(y0), b = lines_at(y1);
        for (std::size_t k = 0; k + 1 < count; ++k) {
            const Rgb in = k % 2 ? light : dark, out = k % 2 ? dark : light;
            cairo_mesh_pattern_begin_patch(mesh);
            cairo_mesh_pattern_move_to(mesh, x_of(a[k]), y0);
            cairo_mesh_pattern_line_to(mesh, x_of(a[k + 1]), y0);
            cairo_mesh_pattern_line_to(mesh, x_of(b[k + 1]), y1);
            cairo_mesh_pattern_line_to(mesh, x_of(b[k]), y1);
            cairo_mesh_pattern_set_corner_color_rgb(mesh, 0, in.r, in.g, in.b);
            cairo_mesh_pattern_set_corner_color_rgb(mesh, 1, out.r, out.g, out.b);
            cairo_mesh_pattern_set_corner_color_rgb(mesh, 2, out.r, out.g, out.b);
            cairo_mesh_pattern_set_corner_color_rgb(mesh, 3, in.r, in.g, in.b);
            cairo_mesh_pattern_end_patch(mesh);
        }
    }
    cairo_rectangle(cr, left ? kX0 : kW, 0, left ? -kX0 : kX1 - kW, kCurtainBottom);
    cairo_set_source(cr, mesh);
    cairo_fill(cr);
    cairo_pattern_destroy(mesh);
}

// The front of the stage below the floor: a gold lip with footlights, and under it warm wooden
// panelling that the footlights' spill and the house lights keep well above black.
void stage_front(cairo_t* cr) {
    const double lip = kH + 60;
    cairo_rectangle(cr, kX0, lip, kX1 - kX0, kY1 - lip);
    vertical_source(cr, lip, kY1, Rgb{0.36, 0.16, 0.10}, Rgb{0.20, 0.08, 0.07});
    cairo_fill(cr);
    // Raised panels: a lit upper edge and a shaded lower one on each.
    for (double x = kX0 + 24; x < kX1; x += 96) {
        rounded_rect(cr, x, lip + 30, 72, 150, 6);
        set_rgb(cr, Rgb{0, 0, 0}, 0.25);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 6, lip + 33);
        cairo_line_to(cr, x + 66, lip + 33);
        set_rgb(cr, Rgb{1, 0.85, 0.6}, 0.18);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The footlights' warm spill down the front.
    cairo_rectangle(cr, kX0, lip, kX1 - kX0, 140);
    cairo_pattern_t* spill = cairo_pattern_create_linear(0, lip, 0, lip + 140);
    cairo_pattern_add_color_stop_rgba(spill, 0, 1, 0.8, 0.5, 0.16);
    cairo_pattern_add_color_stop_rgba(spill, 1, 1, 0.8, 0.5, 0);
    cairo_set_source(cr, spill);
    cairo_fill(cr);
    cairo_pattern_destroy(spill);
    cairo_rectangle(cr, kX0, lip - 5, kX1 - kX0, 10);
    gold_source(cr, lip - 5, lip + 5);
    cairo_fill(cr);
    // Footlights along the lip, each throwing a warm glow back onto the boards.
    for (double x = kX0 + 24; x < kX1; x += 64) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, lip - 6, 2, x, lip - 6, 30);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.55, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.55, 0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, x, lip - 6, 30, std::numbers::pi, 2 * std::numbers::pi);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_arc(cr, x, lip - 4, 7, std::numbers::pi, 2 * std::numbers::pi);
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
        const double t = d / width, lift = std::sin(std::numbers::pi * t) * (1 - 0.4 * t);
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

// One side's board of the wood beyond the table's rail: "across" runs from the picture's edge
// (near) outwards (to far), "along" the length of the board (from..to).
struct Board {
    bool upright;  // the left and right boards
    double near, far, from, to;
    // The point `across` out and `along` the board, in the background's coordinates.
    void point(double across, double along, double* x, double* y) const {
        *x = upright ? across : along;
        *y = upright ? along : across;
    }
};

// A knot out in the board: across and along it, and its radius.
struct Knot {
    double across, along, r;
};

// The board of a side (0 left, 1 right, 2 top, 3 bottom), clipped to: its quarter of the
// envelope, bounded by the mitres from the picture's corners as a frame's boards meet, and only
// beyond the picture's edge, since under it the backdrop holds the picture's own wood.
Board enter_board(cairo_t* cr, int side) {
    const double cx = kW / 2, cy = kH / 2;
    const double far_x = side == 0 ? kX0 : kX1, far_y = side == 2 ? kY0 : kY1;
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
    if (side < 2)
        cairo_rectangle(cr, side == 0 ? kX0 : kW, kY0, side == 0 ? -kX0 : kX1 - kW, kY1 - kY0);
    else
        cairo_rectangle(cr, kX0, side == 2 ? kY0 : kH, kX1 - kX0, side == 2 ? -kY0 : kY1 - kH);
    cairo_clip(cr);
    const bool upright = side < 2;
    const double near = side == 0 ? 0 : side == 1 ? kW : side == 2 ? 0 : kH;
    const double far = upright ? far_x : far_y;
    const double from = upright ? kY0 : kX0, to = upright ? kY1 : kX1;
    return {upright, near, far, from, to};
}

// A knot's dark heart and the rings round it, stretched along the board.
void knot_rings(cairo_t* cr, const Board& board, const Knot& k) {
    for (int ring = 0; ring < 4; ++ring) {
        double x = 0, y = 0;
        board.point(k.across, k.along, &x, &y);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        const double rr = k.r * (0.25 + 0.22 * ring);
        if (board.upright)
            cairo_scale(cr, 1.0, 2.2);
        else
            cairo_scale(cr, 2.2, 1.0);
        cairo_arc(cr, 0, 0, rr, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
        set_rgb(cr, Rgb{0, 0, 0}, ring == 0 ? 0.28 : 0.12);
        cairo_set_line_width(cr, ring == 0 ? 3 : 1.4);
        if (ring == 0)
            cairo_fill(cr);
        else
            cairo_stroke(cr);
    }
}

// The board's grain: fine lines along it, darker and lighter, swaying in long slow waves shared
// by neighbouring lines, and parting round the knots.
void grain_lines(cairo_t* cr, const Board& board, std::span<const Knot> knots, Scatter& s) {
    const double near = board.near, far = board.far, from = board.from, to = board.to;
    const double wave1 = 520 + 200 * s.next(), wave2 = 170 + 60 * s.next();
    const double phase = s.next() * 2 * std::numbers::pi;
    const int lines = int(std::fabs(far - near) / 11);
    for (int i = 0; i < lines; ++i) {
        const double at = near + (far - near) * s.next();
        const double sway1 = 5 + 4 * s.next(), sway2 = 1.5 * s.next();
        const double drift = at / 260;  // neighbours wave nearly alike
        for (double t = from; t <= to + 16; t += 16) {
            double across = at +
                            sway1 * std::sin(2 * std::numbers::pi * t / wave1 + phase + drift) +
                            sway2 * std::sin(2 * std::numbers::pi * t / wave2 + 3 * drift);
            for (const Knot& k : knots) {
                const double d = at - k.across, a = (t - k.along) / (2.6 * k.r);
                across += (d < 0 ? -1 : 1) * k.r * 1.1 * std::exp(-d * d / (2 * k.r * k.r)) *
                          std::exp(-a * a);
            }
            double x = 0, y = 0;
            board.point(across, t, &x, &y);
            if (t == from)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        const bool dark = s.next() < 0.6;
        // Fainter right by the picture, whose own edge is plain wood.
        const double by_edge = std::min(1.0, std::fabs(at - near) / 24);
        set_rgb(cr, dark ? Rgb{0, 0, 0} : Rgb{1, 0.8, 0.6}, (0.04 + 0.08 * s.next()) * by_edge);
        cairo_set_line_width(cr, 0.8 + 2.5 * s.next());
        cairo_stroke(cr);
    }
}

// Wood grain beyond the rail, running round the table: a board a side, each with a few knots
// and its grain.
void outer_grain(cairo_t* cr, std::uint32_t seed) {
    Scatter s(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int side = 0; side < 4; ++side) {
        cairo_save(cr);
        const Board board = enter_board(cr, side);
        Knot knots[3];
        for (Knot& k : knots)
            k = {board.near + (board.far - board.near) * (0.35 + 0.55 * s.next()),
                 board.from + (board.to - board.from) * s.next(), 14 + 12 * s.next()};
        for (const Knot& k : knots) knot_rings(cr, board, k);
        grain_lines(cr, board, knots, s);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void paint_loading_backdrop(cairo_t* cr, int w, int h, std::string_view) {
    enter_envelope(cr, w, h);
    sky_beyond(cr, [](cairo_t* c) {
        night_gradient(c, int(kW), int(kH), kW / 2.0, kH * 0.45);
        vignette(c, int(kW), int(kH), 0.5);
    });
    night_floor(cr, Rgb{24 / 255.0, 9 / 255.0, 38 / 255.0});
    envelope_stars(cr, 111, 140);
    flat_middle(cr, kPlum);
}

void paint_selection_backdrop(cairo_t* cr, int w, int h, std::string_view) {
    enter_envelope(cr, w, h);
    sky_beyond(cr, [](cairo_t* c) {
        night_gradient(c, int(kW), int(kH), kW / 2.0, kH * 0.4);
        vignette(c, int(kW), int(kH), 0.55);
    });
    damask(cr, kX0, kY0, kX1, kY1, 137);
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
    // Beyond the tied-back curtains their fabric runs on as the outer drapes, down to the same
    // hem.
    outer_drape(cr, true, kCurtainFolds);
    outer_drape(cr, false, kCurtainFolds);
    // And the tied-back curtains themselves under the picture's edges, where a screen whose
    // edge falls inside a pixel shows the backdrop's edge column instead of the picture's.
    curtain(cr, int(kW), true, kCurtainFolds);
    curtain(cr, int(kW), false, kCurtainFolds);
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
    // The stage's front stands out of the vignette's dark: the footlights light it.
    stage_front(cr);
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
