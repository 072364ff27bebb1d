// The program's icon: the ace of spades fanned over a card back on a midnight tile. Below
// 48 pixels the corner index and the back's pattern are left out, so the shapes stay crisp.
// The maskable icon is the same fan, smaller, on the midnight ground from edge to edge.
#include "tools/asset_gen/cards/icon.h"

#include <cmath>

#include "tools/asset_gen/cards/card_painter.h"
#include "tools/asset_gen/drawing/paint.h"

namespace parlour::art {

namespace {

using namespace palette;

constexpr int kSizes[] = {16, 32, 48, 64, 128, 192, 256, 512};

// The midnight glow that fills the current path.
void midnight(cairo_t* cr, double s) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(s * 0.4, s * 0.35, s * 0.05, s / 2, s / 2, s * 0.72);
    cairo_pattern_add_color_stop_rgb(p, 0, kViolet.r, kViolet.g, kViolet.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kNight.r, kNight.g, kNight.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void tile(cairo_t* cr, double s) {
    const double inset = std::max(0.5, s * 0.03), r = s * 0.22;
    rounded_rect(cr, inset, inset, s - 2 * inset, s - 2 * inset, r);
    midnight(cr, s);
    gold_source(cr, 0, s);
    cairo_set_line_width(cr, std::max(1.0, s * 0.035));
    cairo_stroke(cr);
}

// The outline of a w x h card centred at the origin.
void card_shape(cairo_t* cr, double w, double h) {
    rounded_rect(cr, -w / 2, -h / 2, w, h, w * 0.12);
}

void card_back(cairo_t* cr, double s, double w, double h, bool detailed) {
    card_shape(cr, w, h);
    set_rgb(cr, kCream);
    cairo_fill(cr);
    const double m = std::max(1.0, w * 0.08);
    rounded_rect(cr, -w / 2 + m, -h / 2 + m, w - 2 * m, h - 2 * m, w * 0.08);
    set_rgb(cr, kCrimson);
    cairo_fill(cr);
    if (detailed) {
        star_path(cr, 0, 0, w * 0.22, w * 0.09);
        gold_source(cr, -w * 0.22, w * 0.22);
        cairo_fill(cr);
    }
    card_shape(cr, w, h);
    set_rgb(cr, kInk, 0.5);
    cairo_set_line_width(cr, std::max(0.6, s * 0.008));
    cairo_stroke(cr);
}

void card_front(cairo_t* cr, double s, double w, double h, bool detailed) {
    card_shape(cr, w, h);
    set_rgb(cr, kCream);
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk, 0.5);
    cairo_set_line_width(cr, std::max(0.6, s * 0.008));
    cairo_stroke(cr);
    paint_suit(cr, Suit::Spades, 0, h * 0.04, h * (detailed ? 0.42 : 0.5));
    if (detailed) {
        TextStyle style{Face::Serif, true, false, h * 0.2};
        draw_text(cr, "A", style, -w * 0.3, -h * 0.34, Fill::Ink);
    }
}

// The two cards and the sparkle over a tile of s x s.
void fan(cairo_t* cr, double s, bool detailed) {
    const double w = s * 0.42, h = s * 0.58;
    cairo_save(cr);
    cairo_translate(cr, s * 0.40, s * 0.52);
    cairo_rotate(cr, -0.26);
    card_back(cr, s, w, h, detailed);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, s * 0.58, s * 0.50);
    cairo_rotate(cr, 0.16);
    card_front(cr, s, w, h, detailed);
    cairo_restore(cr);
    if (detailed) sparkle(cr, s * 0.22, s * 0.2, s * 0.09, kGoldLight, 1.0);
}

bool write_png(const std::string& path, int size, void (*paint)(cairo_t*, int),
               std::string* error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    paint(cr, size);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        *error = path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

// How much smaller the maskable icon's fan is than the tile's: the fan's farthest point (the
// sparkle's tip) reaches half the width from the middle, and must stay inside the safe circle
// with a margin.
constexpr double kMaskableFanScale = 0.72;

}  // namespace

std::span<const int> icon_sizes() {
    return kSizes;
}

std::string icon_file_name(int size) {
    return "icon-" + std::to_string(size) + ".png";
}

void paint_icon(cairo_t* cr, int size) {
    const double s = size;
    cairo_save(cr);
    tile(cr, s);
    fan(cr, s, size >= 48);
    cairo_restore(cr);
}

std::string maskable_icon_file_name() {
    return "icon-maskable-" + std::to_string(kMaskableIconSize) + ".png";
}

void paint_maskable_ground(cairo_t* cr, int size) {
    const double s = size;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, s, s);
    midnight(cr, s);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void paint_maskable_icon(cairo_t* cr, int size) {
    const double s = size;
    paint_maskable_ground(cr, size);
    cairo_save(cr);
    cairo_translate(cr, s / 2, s / 2);
    cairo_scale(cr, kMaskableFanScale, kMaskableFanScale);
    cairo_translate(cr, -s / 2, -s / 2);
    fan(cr, s, true);
    cairo_restore(cr);
}

bool write_icons(const std::string& dir, std::string* error) {
    for (int size : kSizes)
        if (!write_png(dir + "/" + icon_file_name(size), size, paint_icon, error)) return false;
    return write_png(dir + "/" + maskable_icon_file_name(), kMaskableIconSize, paint_maskable_icon,
                     error);
}

}  // namespace parlour::art
