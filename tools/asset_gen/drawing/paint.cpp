// Small drawing helpers shared by every painter.
#include "tools/asset_gen/drawing/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace parlour::art {

// Drawing helpers over a cairo context, in a few kinds that leave different things behind. The
// outline builders append to the current path and let the caller fill or stroke it; the source
// setters replace the paint; the larger pieces such as text, plaques and buttons restore the
// context's settings when done. The text functions share one font set-up and one line splitter,
// and the block measurements repeat the baseline rule of draw_text, so a change there must be made
// in both. The grain and the scattered numbers are computed from seeds or state, so the same input
// gives the same picture.
void set_rgb(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The corners may not take more than half of either side: a 10 x 4 box asked for radius 5 gets
    // 2 and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // The arcs go clockwise from the top right, and cairo joins each to the next with a straight
    // line; those lines are the sides.
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

// Builds the path in scaled space but restores before returning, so a later stroke has an even
// width all round. Both radii must be nonzero, since a zero scale puts the cairo context into an
// error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

// Uses up the current path and leaves the ink colour and the new line width set on cr.
void fill_stroke(cairo_t* cr, Rgb fill, double line) {
    set_rgb(cr, fill);
    cairo_fill_preserve(cr);
    set_rgb(cr, palette::kInk);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Beyond y0 and y1 cairo carries on the end colours, so a shape reaching outside the range is
// still painted.
void vertical_source(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The context took its own reference in cairo_set_source, so this releases only the local one.
    cairo_pattern_destroy(p);
}

void gold_source(cairo_t* cr, double y0, double y1) {
    using namespace palette;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0.0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, kGold.r, kGold.g, kGold.b);
    // The quick change between 0.45 and 0.55 gives the metallic band. With y0 = 0 and y1 = 100 the
    // gold is lightest at 0, plain at 45, dark at 55 and plain again at 100.
    cairo_pattern_add_color_stop_rgb(p, 0.55, kGoldDark.r + 0.15, kGoldDark.g + 0.12,
                                     kGoldDark.b + 0.05);
    cairo_pattern_add_color_stop_rgb(p, 1.0, kGold.r, kGold.g, kGold.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up because y grows downwards; even ones
        // lie on the outer radius, odd ones on the inner.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, Rgb colour, double alpha) {
    cairo_save(cr);
    // The path is not part of what cairo_save keeps, so a pending one is dropped here instead of
    // being filled along with the star.
    cairo_new_path(cr);
    const double t = size * 0.18;
    cairo_move_to(cr, cx, cy - size);
    // Both control points coincide near the centre, which pulls each side inwards. For size 10, t
    // is 1.8 and the middle of this side passes 2.6 right of and 2.6 above the centre, leaving
    // thin points.
    cairo_curve_to(cr, cx + t, cy - t, cx + t, cy - t, cx + size, cy);
    cairo_curve_to(cr, cx + t, cy + t, cx + t, cy + t, cx, cy + size);
    cairo_curve_to(cr, cx - t, cy + t, cx - t, cy + t, cx - size, cy);
    cairo_curve_to(cr, cx - t, cy - t, cx - t, cy - t, cx, cy - size);
    cairo_close_path(cr);
    set_rgb(cr, colour, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {

// Changes the font state of cr, so callers save and restore around it.
void select_font(cairo_t* cr, const TextStyle& style) {
    const char* family = style.face == Face::Serif            ? "DejaVu Serif"
                         : style.face == Face::SerifCondensed ? "DejaVu Serif Condensed"
                                                              : "DejaVu Sans";
    cairo_select_font_face(cr, family,
                           style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    // With hinting off for shapes and metrics, widths grow in proportion to the size.
    // size_for_caps and fit_size depend on this, as they measure at one size and scale the result.
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
}

// Returns at least one line, even for an empty text, so callers can compute lines.size() - 1
// without wrapping below zero. A trailing newline yields a last, empty line.
std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        lines.emplace_back(text.substr(start, nl == std::string_view::npos ? nl : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

// Gives the pen's advance rather than the width of the ink, and treats the text as a single line;
// callers with several lines split them first.
double text_width(cairo_t* cr, std::string_view text, const TextStyle& style) {
    cairo_save(cr);
    select_font(cr, style);
    cairo_text_extents_t ext;
    // Cairo needs a terminated string, which a string_view does not promise.
    const std::string s(text);
    cairo_text_extents(cr, s.c_str(), &ext);
    cairo_restore(cr);
    return ext.x_advance;
}

InkReach ink_reach(cairo_t* cr, std::string_view text, const TextStyle& style, double line_gap) {
    cairo_save(cr);
    select_font(cr, style);
    const std::vector<std::string> lines = split_lines(text);
    const double pitch = style.size * line_gap;
    const double block = pitch * (lines.size() - 1);
    InkReach reach;
    for (size_t i = 0; i < lines.size(); ++i) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, lines[i].c_str(), &ext);
        // The baseline as draw_text sets it, relative to the block's centre.
        const double baseline = -block / 2 + i * pitch + style.size * 0.72 / 2;
        // y_bearing is negative for ink above the baseline. One line of size 100 has its baseline
        // at 36, so a letter with y_bearing -73 and height 73 reaches 37 above the centre and 36
        // below.
        reach.above = std::max(reach.above, -(baseline + ext.y_bearing));
        reach.below = std::max(reach.below, baseline + ext.y_bearing + ext.height);
    }
    cairo_restore(cr);
    return reach;
}

double ink_half_width(cairo_t* cr, std::string_view text, const TextStyle& style) {
    cairo_save(cr);
    select_font(cr, style);
    double half = 0;
    for (const std::string& line : split_lines(text)) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, line.c_str(), &ext);
        // draw_text centres each line's advance.
        const double left = ext.x_bearing - ext.x_advance / 2;
        // Takes the farther of the two sides. With an advance of 20, a bearing of -1 and ink 23
        // wide, the ink runs from -11 to 12 and the half width is 12.
        half = std::max({half, -left, left + ext.width});
    }
    cairo_restore(cr);
    return half;
}

double size_for_caps(cairo_t* cr, TextStyle style, double caps) {
    cairo_save(cr);
    style.size = 100;
    select_font(cr, style);
    cairo_text_extents_t h;
    cairo_text_extents(cr, "H", &h);
    cairo_restore(cr);
    // Scales from the trial size: if H is 73 high at 100, caps of 11 need a size of about 15.1.
    // When H has no ink the trial size of 100 comes back; style is a copy, so the caller's own
    // size is neither used nor changed.
    return h.y_bearing < 0 ? 100 * caps / -h.y_bearing : style.size;
}

double fit_size(cairo_t* cr, std::string_view text, TextStyle style, double max_width) {
    double widest = 0;
    for (const std::string& line : split_lines(text))
        widest = std::max(widest, text_width(cr, line, style));
    // Text is only ever shrunk, never enlarged. At size 40, a widest line of 250 with 200 allowed
    // gives 32.
    if (widest <= max_width || widest <= 0) return style.size;
    return style.size * max_width / widest;
}

namespace {
// Cairo identifies user data by the key's address, so record_lettering and draw_text have to use
// this one object.
const cairo_user_data_key_t kLetteringKey{};
}  // namespace

void record_lettering(cairo_t* cr, std::vector<DrawnLine>* lines) {
    // Only the pointer is stored and no destructor is given, so the vector stays the caller's and
    // must outlive the drawing done with cr. A null pointer ends the recording.
    cairo_set_user_data(cr, &kLetteringKey, lines, nullptr);
}

// Centres the block on (cx, cy), each line by its advance, and paints in three layers: shadow,
// optional outline, then the fill.
void draw_text(cairo_t* cr, std::string_view text, const TextStyle& style, double cx, double cy,
               Fill fill, double outline, double line_gap) {
    cairo_save(cr);
    select_font(cr, style);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const std::vector<std::string> lines = split_lines(text);
    if (auto* record =
            static_cast<std::vector<DrawnLine>*>(cairo_get_user_data(cr, &kLetteringKey))) {
        // The capital H's ink, from the baseline up, as it lands on the image.
        cairo_text_extents_t h;
        cairo_text_extents(cr, "H", &h);
        double dx = 0, dy = -h.y_bearing;
        cairo_user_to_device_distance(cr, &dx, &dy);
        // The length of the transformed vector is independent of rotation, and a squeeze along x
        // alone leaves it unchanged for upright text. Every line of the block is recorded with the
        // same height.
        for (const std::string& line : lines) record->push_back({line, std::hypot(dx, dy)});
    }
    const double pitch = style.size * line_gap;
    const double block = pitch * (lines.size() - 1);
    // Centre each line's cap height on its row.
    const double cap = style.size * 0.72;
    std::vector<double> xs, ys;
    for (size_t i = 0; i < lines.size(); ++i) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, lines[i].c_str(), &ext);
        xs.push_back(cx - ext.x_advance / 2);
        // Two lines of size 20 with a gap of 1.2 have a pitch and block of 24; with cy = 0 the
        // baselines fall at -4.8 and 19.2.
        ys.push_back(cy - block / 2 + i * pitch + cap / 2);
    }
    // Rebuilds the glyph outlines at an offset. Each layer calls it afresh, because the fill or
    // stroke before it used the path up.
    auto path_all = [&](double dx, double dy) {
        cairo_new_path(cr);
        for (size_t i = 0; i < lines.size(); ++i) {
            cairo_move_to(cr, xs[i] + dx, ys[i] + dy);
            cairo_text_path(cr, lines[i].c_str());
        }
    };
    // Shadow.
    const double sh = std::max(1.0, style.size * 0.06);
    path_all(sh * 0.6, sh);
    cairo_set_source_rgba(cr, 0, 0, 0, fill == Fill::Ink ? 0.15 : 0.45);
    // The shadow is widened by the outline too, so that it matches the silhouette of the outlined
    // letters.
    if (outline > 0) {
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    if (outline > 0) {
        path_all(0, 0);
        set_rgb(cr, fill == Fill::Ink ? palette::kCream : palette::kInk);
        // A stroke lies half on either side of the glyph's edge, and the fill painted afterwards
        // hides the inner half; doubling the width leaves `outline` visible outside.
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    path_all(0, 0);
    switch (fill) {
        case Fill::Gold:
            // One gradient spans the block from the first line's cap tops to the last baseline,
            // instead of starting again on each line.
            gold_source(cr, cy - block / 2 - cap / 2, cy + block / 2 + cap / 2);
            break;
        case Fill::Cream:
            set_rgb(cr, palette::kCream);
            break;
        case Fill::Ink:
            set_rgb(cr, palette::kInk);
            break;
        case Fill::Red:
            set_rgb(cr, palette::kCardRed);
            break;
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void plaque(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha,
            double inner_rule) {
    using namespace palette;
    cairo_save(cr);
    // The path is 2 units in and the rim 3 wide, so the gold covers 0.5 to 3.5 units from the edge
    // and stays within the box.
    rounded_rect(cr, x + 2, y + 2, w - 4, h - 4, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, kPlum.r, kPlum.g, kPlum.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, kNight.r, kNight.g, kNight.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    gold_source(cr, y, y + h);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The corner radius shrinks by the distance between the two outlines, which keeps the corners
    // concentric: radius 18 with inner_rule 8 gives 12. It does not go below 2.
    rounded_rect(cr, x + inner_rule, y + inner_rule, w - 2 * inner_rule, h - 2 * inner_rule,
                 std::max(2.0, radius - (inner_rule - 2)));
    set_rgb(cr, kGold, 0.75);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void button_body(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    using namespace palette;
    cairo_save(cr);
    // Corners follow the height up to a limit: a height of 50 gives 21, while 80 would give 33.6
    // and gets 26.
    const double r = std::min(h * 0.42, 26.0);
    // Drop shadow.
    rounded_rect(cr, x + 3, y + 5, w - 6, h - 6, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    // Gold rim.
    rounded_rect(cr, x + 1, y + 1, w - 4, h - 6, r);
    gold_source(cr, y, y + h - 5);
    cairo_fill(cr);
    // Body.
    const double inset = std::max(3.0, h * 0.07);
    // The gold rim stays visible as a border of width inset around the body. At height 50 that is
    // 3.5, and the corner radius falls from 21 to 17.5 to run parallel to the rim.
    rounded_rect(cr, x + 1 + inset, y + 1 + inset, w - 4 - 2 * inset, h - 6 - 2 * inset, r - inset);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, base.r * 1.5 + 0.08),
                                     std::min(1.0, base.g * 1.5 + 0.05),
                                     std::min(1.0, base.b * 1.5 + 0.08));
    cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, base.r * 0.55, base.g * 0.55, base.b * 0.55);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Gloss on the upper half.
    rounded_rect(cr, x + 1 + inset * 2, y + 1 + inset * 1.5, w - 4 - 4 * inset, (h - 6) * 0.38,
                 r - inset * 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Mixes position and seed into a value from 0 up to but not including 1. The unsigned products are
// meant to wrap, and the same three inputs give the same result, so neighbouring pixels need no
// shared state.
double hash_noise(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

void add_grain(cairo_surface_t* surface, double strength, std::uint32_t seed) {
    // Cairo may hold pending drawing; it must reach the pixels before they are changed directly.
    // The matching mark_dirty at the end tells cairo that its surface was altered.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        // Reads each pixel as one 32-bit word with alpha on top, so the surface must have that
        // format. The stride counts bytes, hence the step on the byte pointer before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t px = row[x];
            const int a = px >> 24;
            if (a == 0) continue;
            // One offset from -strength to +strength serves all three channels, shifting
            // brightness rather than hue. With strength 4, a noise of 0.9 gives 3.2 and so 3.
            const int d = int(std::lround((hash_noise(x, y, seed) - 0.5) * 2 * strength));
            auto ch = [&](int shift) {
                // Colours are stored multiplied by alpha, so none may exceed it: with alpha 128, a
                // channel of 127 raised by 3 stops at 128.
                return std::clamp(int((px >> shift) & 0xFF) + d, 0, a) << shift;
            };
            row[x] = (std::uint32_t(a) << 24) | ch(16) | ch(8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(surface);
}

double Scatter::next() {
    // Each call advances the state by one wrapping step, so the sequence depends entirely on the
    // starting state and the number of calls.
    state_ = state_ * 1664525u + 1013904223u;
    // Uses the upper 24 bits, as the lowest bits of such a generator repeat after short periods.
    // The result is at least 0 and always below 1.
    return (state_ >> 8) / double(1u << 24);
}

}  // namespace parlour::art
