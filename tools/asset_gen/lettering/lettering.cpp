// Titles, buttons, number badges, text panels and every line of instruction the game shows,
// each image lettered with its words from the game's words table (app/image_words.h).
#include "tools/asset_gen/lettering/lettering.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/asset_manifest.h"
#include "app/image_words.h"
#include "tools/asset_gen/cards/card_painter.h"
#include "tools/asset_gen/drawing/paint.h"
#include "tools/asset_gen/drawing/words.h"

namespace parlour::art {

namespace {

using namespace palette;

// A line of lettering that the game shows on a text panel: where the screen puts the text
// image and where it puts the panel (centres, design units, y up). The two centres differ by a
// few units, so the lettering is drawn round the panel's centre, not the image's.
struct PanelSeat {
    std::string_view text;
    std::string_view panel;
    double text_x, text_y;
    double panel_x, panel_y;
};

constexpr PanelSeat kPanelSeats[] = {
    // Trick 1's three texts on its panel.
    {"text_panel_text1.png", "taxt-panel.png", 379.007782, 170.560837, 387.993011, 168.564102},
    {"text_panel_text2.png", "taxt-panel.png", 379.007782, 170.560837, 387.993011, 168.564102},
    {"text_panel_text3.png", "taxt-panel.png", 380.006134, 168.564102, 387.993011, 168.564102},
    // Trick 3's four prompts on its panel; the think prompt stands ten units lower.
    {"Think-of-any-card-.png", "taxt_panel.png", 200.3013, 96.682175, 206.291473, 108.662483},
    {"Press-Number-which---your-card-in-rowpng.png", "taxt_panel.png", 200.3013, 106.665771,
     206.291473, 108.662483},
    {"Press-Number-which---your-card-in-column-.png", "taxt_panel.png", 200.3013, 106.665771,
     206.291473, 108.662483},
    {"Press-Show-.png", "taxt_panel.png", 200.3013, 106.665771, 206.291473, 108.662483},
};

// The clear room kept between a panel's edge and its lettering: the gold rules lie within
// the outer 10 units and the rounded corners take more at the sides.
constexpr double kPanelMarginX = 28;
constexpr double kPanelMarginY = 15;

// Where each panel's plaque lies in its image: trick 3's leaves its image's top 4 units clear,
// so the column numbers above it have air, and draws its inner rule 6 units in (not 8), so its
// three-line prompts have air inside it too.
struct PanelBody {
    std::string_view panel;
    double top;         // the clear rows above the plaque
    double inner_rule;  // from the plaque's edge
};
constexpr PanelBody kPanelBodies[] = {
    {"taxt-panel.png", 0, 8},
    {"taxt_panel.png", 4, 6},
};
PanelBody panel_body(std::string_view panel) {
    for (const PanelBody& b : kPanelBodies)
        if (b.panel == panel) return b;
    return {panel, 0, 8};
}

// The digit at the end of a numbered name such as "Choose_number_02.png".
int trailing_number(std::string_view name) {
    const size_t dot = name.rfind('.');
    size_t i = dot;
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    int n = 0;
    for (size_t k = i; k < dot; ++k) n = n * 10 + (name[k] - '0');
    return n;
}

void flourish(cairo_t* cr, double cx, double cy, double half, bool left) {
    const double d = left ? -1 : 1;
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + d * half * 0.3, cy - 10, cx + d * half * 0.6, cy + 10, cx + d * half,
                   cy);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx + d * half, cy, 3.5, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

// Bold serif lettering at the wanted size, or smaller to fit the room; a long line that would
// have to shrink much is set in the condensed face instead.
TextStyle fit_lettering(cairo_t* cr, std::string_view text, double wanted, double room) {
    TextStyle style{Face::Serif, true, false, wanted};
    style.size = fit_size(cr, text, style, room);
    if (style.size < wanted * 0.8)
        style = {Face::SerifCondensed, true, false,
                 fit_size(cr, text, TextStyle{Face::SerifCondensed, true, false, wanted}, room)};
    return style;
}

int line_count(std::string_view text) {
    return 1 + int(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

void paint_title(cairo_t* cr, int w, int h, std::string_view name) {
    const ImageWords& t = words_of(name);
    const bool has_small = !t.small.empty();
    TextStyle big{Face::Serif, true, true, h * (has_small ? 0.56 : 0.52)};
    big.size = fit_size(cr, t.text, big, w * 0.86);
    const double big_y = has_small ? h * 0.40 : h * 0.5;
    if (!has_small) {
        // A ribbon banner behind the words.
        rounded_rect(cr, w * 0.02, h * 0.14, w * 0.96, h * 0.72, h * 0.2);
        vertical_source(cr, h * 0.14, h * 0.86, kCrimson, Rgb{0.30, 0.02, 0.10});
        cairo_fill_preserve(cr);
        gold_source(cr, 0, h);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        big.size = fit_size(cr, t.text, big, w * 0.84);
    }
    draw_text(cr, t.text, big, w / 2.0, big_y, Fill::Gold, std::max(2.0, big.size * 0.05));
    if (has_small) {
        // The small line reads on a phone; its flourishes stand beside it where there is room.
        TextStyle small{Face::Sans, true, false, 0};
        small.size = std::max(h * 0.13, size_for_caps(cr, small, kReadableCaps));
        if (fit_size(cr, t.small, small, w * 0.8) < small.size) small.face = Face::SerifCondensed;
        small.size = std::max(h * 0.13, size_for_caps(cr, small, kReadableCaps));
        small.size = fit_size(cr, t.small, small, w * 0.9);
        const double sy = h * 0.82;
        draw_text(cr, t.small, small, w / 2.0, sy, Fill::Cream, 2.0);
        const double half = text_width(cr, t.small, small) / 2;
        const double reach = std::min(w * 0.12, w / 2.0 - half - 14);
        gold_source(cr, sy - 10, sy + 10);
        if (reach > 12) {
            flourish(cr, w / 2.0 - half - 10, sy, reach, true);
            flourish(cr, w / 2.0 + half + 10, sy, reach, false);
        }
        sparkle(cr, w * 0.08, h * 0.2, h * 0.09, kGoldLight, 1.0);
        sparkle(cr, w * 0.92, h * 0.28, h * 0.07, kGoldLight, 1.0);
    }
}

void paint_button(cairo_t* cr, int w, int h, std::string_view name) {
    const ImageWords& t = words_of(name);
    Rgb base = kCrimson;
    if (name == "menu_button.png" || name == "HOME_button.png") base = kPlum;
    if (name == "magic_03_shuffle_button.png") base = kRoyal;
    if (name == "Continue_button.png" || name == "magic_03_show_button.png") base = kFelt;
    button_body(cr, 0, 0, w, h, base);
    const double cy = (h - 5) / 2.0;
    enum class Icon { None, House, Lines, Triangle };
    Icon icon = name == "HOME_button.png"   ? Icon::House
                : name == "menu_button.png" ? Icon::Lines
                : t.text == "Play"          ? Icon::Triangle
                                            : Icon::None;
    // The right edge of the icon at the left, with a gap after it.
    auto icon_edge = [&](Icon i) {
        switch (i) {
            case Icon::House:
                return h * 0.48 + h * 0.28 + h * 0.12;
            case Icon::Lines:
                return h * 0.45 + h * 0.17 + h * 0.12;
            case Icon::Triangle:
                return w * 0.2 + h * 0.2 + h * 0.1;
            case Icon::None:
                break;
        }
        return 0.0;
    };
    // The lettering stands between the icon and the body's right edge (inside the gold rim,
    // see button_body) with air on both sides. It must read on a phone at the size the button
    // is shown (trick 2's reveal shows Play again at 0.8): condensed if it must, and without
    // its icon if even that is too small.
    const double shown = name == "Play_again_button.png" ? 0.8 : 1.0;
    const double body_right = w - 3 - std::max(3.0, h * 0.07);
    const double pad = h * 0.2;
    double left = 0, right = body_right - pad;
    TextStyle style;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt == 2) icon = Icon::None;
        // Last, less air at the sides.
        left = std::max(icon_edge(icon), attempt == 3 ? pad / 2 : pad);
        right = body_right - (attempt == 3 ? pad / 2 : pad);
        style = {attempt == 0 ? Face::Serif : Face::SerifCondensed, true, false, h * 0.42};
        style.size = fit_size(cr, t.text, style, right - left);
        if (style.size >= size_for_caps(cr, style, kReadableCaps / shown)) break;
    }
    if (icon == Icon::House) {
        const double s = h * 0.28, x = h * 0.48;
        cairo_move_to(cr, x - s, cy);
        cairo_line_to(cr, x, cy - s);
        cairo_line_to(cr, x + s, cy);
        cairo_close_path(cr);
        cairo_rectangle(cr, x - s * 0.7, cy, s * 1.4, s * 0.8);
        gold_source(cr, cy - s, cy + s);
        cairo_fill(cr);
        cairo_rectangle(cr, x - s * 0.2, cy + s * 0.3, s * 0.4, s * 0.5);
        set_rgb(cr, kPlum);
        cairo_fill(cr);
    } else if (icon == Icon::Lines) {
        const double x = h * 0.45;
        for (int i = -1; i <= 1; ++i) {
            rounded_rect(cr, x - h * 0.17, cy + i * h * 0.15 - 2.5, h * 0.34, 5, 2.5);
        }
        gold_source(cr, cy - h * 0.2, cy + h * 0.2);
        cairo_fill(cr);
    } else if (icon == Icon::Triangle) {
        const double s = h * 0.2, x = w * 0.2;
        cairo_move_to(cr, x - s * 0.7, cy - s);
        cairo_line_to(cr, x + s, cy);
        cairo_line_to(cr, x - s * 0.7, cy + s);
        cairo_close_path(cr);
        gold_source(cr, cy - s, cy + s);
        cairo_fill(cr);
    }
    draw_text(cr, t.text, style, (left + right) / 2, cy, Fill::Gold, std::max(1.5, h * 0.025));
}

void paint_more_badge(cairo_t* cr, int w, int h, std::string_view name) {
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 4;
    cairo_arc(cr, cx + 2, cy + 3, r, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    // Scalloped gold rim.
    cairo_new_path(cr);
    for (int i = 0; i <= 48; ++i) {
        const double a = i * 2 * std::numbers::pi / 48;
        const double rr = r * ((i % 2) ? 0.94 : 1.0);
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    gold_source(cr, cy - r, cy + r);
    cairo_fill(cr);
    const double disc = r * 0.86;
    cairo_arc(cr, cx, cy, disc, 0, 2 * std::numbers::pi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 2, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, kViolet.r * 1.4, kViolet.g * 1.4, kViolet.b * 1.4);
    cairo_pattern_add_color_stop_rgb(p, 1, kNight.r, kNight.g, kNight.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // One word, large enough to read on a phone ("games" would not fit beside it at that
    // size): the badge's stars say the rest.
    TextStyle big{Face::SerifCondensed, true, false, 0};
    big.size = std::max(size_for_caps(cr, big, kReadableCaps), r * 0.52);
    // Its ink, outline and shadow stay inside the disc's inner rim, a unit and a half clear of
    // it: at that height the word is squeezed sideways to the width the disc leaves.
    constexpr double outline = 1.5, clear = 1.5;
    const auto& word = words_of(name).text;
    const double shadow = std::max(1.0, big.size * 0.06);
    const InkReach reach = ink_reach(cr, word, big);
    const double half_h = std::max(reach.above, reach.below + shadow) + outline;
    const double room = disc - clear;
    const double half_w = std::sqrt(room * room - half_h * half_h) - outline - shadow * 0.6;
    const double squeeze = std::min(1.0, half_w / ink_half_width(cr, word, big));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, squeeze, 1.0);
    draw_text(cr, word, big, 0, 0, Fill::Gold, outline);
    cairo_restore(cr);
    for (int side : {-1, 1})
        sparkle(cr, cx + side * r * 0.34, cy + r * 0.5, r * 0.13, kGoldLight, 1.0);
    sparkle(cr, cx, cy - r * 0.52, r * 0.13, kGoldLight, 1.0);
}

void paint_trick_button(cairo_t* cr, int w, int h, std::string_view name) {
    const ImageWords& t = words_of(name);
    const int which = trailing_number(name);
    button_body(cr, 0, 0, w, h, which == 2 ? kCrimson : (which == 3 ? kRoyal : kPlum));
    // Three small cards fanned at the left as the trick's emblem.
    const double ex = h * 0.62, ey = (h - 5) / 2.0;
    const CardFace fan[3][3] = {
        {{"", 9, Suit::Clubs}, {"", 1, Suit::Hearts}, {"", 5, Suit::Spades}},
        {{"", 11, Suit::Clubs}, {"", 13, Suit::Spades}, {"", 12, Suit::Hearts}},
        {{"", 4, Suit::Diamonds}, {"", 7, Suit::Clubs}, {"", 10, Suit::Hearts}},
    };
    const int row = std::clamp(which, 1, 3) - 1;
    const double cw = h * 0.36, ch = h * 0.52;
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, ex + (i - 1) * cw * 0.45, ey + 4);
        cairo_rotate(cr, (i - 1) * 0.3);
        cairo_translate(cr, -cw / 2, -ch / 2);
        paint_card(cr, int(cw), int(ch), fan[row][i]);
        cairo_restore(cr);
    }
    // The words stand right of the fan, clear of the rim on the right.
    // The trick's name alone, as large as reads on a phone and fits (a line under it would
    // have to be too small to read).
    const double text_left = h * 1.1, text_w = w - text_left - h * 0.3;
    const double tx = text_left + text_w / 2;
    TextStyle big = fit_lettering(cr, t.text, h * 0.26, text_w);
    big.size = std::max(big.size, size_for_caps(cr, big, kReadableCaps));
    draw_text(cr, t.text, big, tx, ey, Fill::Gold, 1.8, 1.1);
}

void paint_number(cairo_t* cr, int w, int h, std::string_view name) {
    const std::string_view text = words_of(name).text;
    const std::string_view digit = text.substr(text.rfind(' ') + 1);
    if (name.starts_with("Choose_number")) {
        // Trick 1's row buttons: "ROW" beside a big digit on a button.
        button_body(cr, 0, 0, w, h, kPlum);
        const double cy = (h - 5) / 2.0;
        TextStyle small{Face::SerifCondensed, true, false, 0};
        small.size = size_for_caps(cr, small, kReadableCaps);
        draw_text(cr, text.substr(0, text.rfind(' ')), small, w * 0.34, cy, Fill::Cream, 1.0);
        TextStyle big{Face::Serif, true, false, h * 0.62};
        draw_text(cr, digit, big, w * 0.78, cy, Fill::Gold, 2.0);
        return;
    }
    // Trick 3's row and column numbers: a gold medallion with a big digit.
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
    cairo_arc(cr, cx + 1, cy + 2, r, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    gold_source(cr, cy - r, cy + r);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * std::numbers::pi);
    vertical_source(cr, cy - r, cy + r, kViolet, kNight);
    cairo_fill(cr);
    TextStyle big{Face::Serif, true, false, 0};
    big.size = std::max(r * 1.25, size_for_caps(cr, big, kReadableCaps));
    draw_text(cr, digit, big, cx, cy, Fill::Gold, 1.2);
}

void paint_text_panel(cairo_t* cr, int w, int h, std::string_view name) {
    const PanelBody body = panel_body(name);
    const double top = body.top, tall = h - top;
    plaque(cr, 0, top, w, tall, std::min(22.0, tall * 0.3), 0.88, body.inner_rule);
    // Small stars on the top and bottom rules, clear of the lettering.
    for (double y : {top + 5.0, h - 5.0})
        for (double x : {w * 0.3, w * 0.5, w * 0.7}) {
            star_path(cr, x, y, 5, 2);
            gold_source(cr, y - 5, y + 5);
            cairo_fill(cr);
        }
}

void paint_panel_text(cairo_t* cr, int w, int h, std::string_view name) {
    const ImageWords& t = words_of(name);
    const PanelSeat* seat = nullptr;
    for (const PanelSeat& s : kPanelSeats)
        if (s.text == name) seat = &s;
    const AssetEntry* panel = seat ? find_asset(seat->panel) : nullptr;
    // The panel's centre in this image (y down), and the room round it that lies inside both
    // the panel, less its margins, and this image.
    double cx = w / 2.0, cy = h / 2.0, half_w = w / 2.0, half_h = h / 2.0;
    if (panel) {
        // The middle of the panel's plaque, which may leave its image's top rows clear.
        const double top = panel_body(seat->panel).top;
        cx += seat->panel_x - seat->text_x;
        cy -= seat->panel_y - top / 2 - seat->text_y;
        half_w = std::min({panel->width / 2.0 - kPanelMarginX, cx, w - cx});
        half_h = std::min({(panel->height - top) / 2.0 - kPanelMarginY, cy, h - cy});
    }
    // As large as fits the room's width and, with its outline, its height, with the ink
    // (not the capitals) in the room's middle. It must read on a phone: in the serif face if
    // that fits, else in the condensed one, with the lines drawn closer if they must.
    const double wanted = h * 0.5;
    TextStyle style;
    double line_gap = 1.18, shift = 0;
    for (const Face face : {Face::Serif, Face::SerifCondensed}) {
        for (line_gap = 1.18; line_gap > 0.91; line_gap -= 0.02) {
            style = {face, true, false, wanted};
            const InkReach ink = ink_reach(cr, t.text, style, line_gap);
            const double reach = (ink.above + ink.below) / 2 + wanted * 0.05;
            style.size = wanted * std::min(1.0, half_h / reach);
            style.size = fit_size(cr, t.text, style, 2 * half_w);
            shift = (ink.below - ink.above) / 2 * style.size / wanted;
            if (style.size >= size_for_caps(cr, style, kReadableCaps)) break;
        }
        if (style.size >= size_for_caps(cr, style, kReadableCaps)) break;
    }
    draw_text(cr, t.text, style, cx, cy - shift, Fill::Cream, std::max(1.2, style.size * 0.05),
              line_gap);
}

void paint_caption(cairo_t* cr, int w, int h, std::string_view name) {
    const ImageWords& t = words_of(name);
    // Trick 2's lines stand on the baize without a panel, so they bring a soft ribbon.
    rounded_rect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    cairo_set_source_rgba(cr, kNight.r, kNight.g, kNight.b, 0.72);
    cairo_fill_preserve(cr);
    set_rgb(cr, kGold, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double wanted = std::max(h * (line_count(t.text) == 1 ? 0.5 : 0.36),
                                   size_for_caps(cr, TextStyle{}, kReadableCaps));
    // Fitted between the rounded ends, but never smaller than reads on a phone: the longest
    // line then reaches a little into the ends' room.
    TextStyle style = fit_lettering(cr, t.text, wanted, w - h * 1.1);
    style.size = std::max(style.size, size_for_caps(cr, style, kReadableCaps));
    const Fill fill = name == "Your-card-is-gone.png" ? Fill::Gold : Fill::Cream;
    draw_text(cr, t.text, style, w / 2.0, h / 2.0, fill, std::max(1.2, style.size * 0.05));
}

void paint_message_plaque(cairo_t* cr, int w, int h, std::string_view name) {
    const ImageWords& t = words_of(name);
    plaque(cr, 0, 0, w, h, 30, 0.92);
    // An eye over the words: the mind reader watches.
    const double ex = w / 2.0, ey = h * 0.2;
    cairo_move_to(cr, ex - 46, ey);
    cairo_curve_to(cr, ex - 20, ey - 26, ex + 20, ey - 26, ex + 46, ey);
    cairo_curve_to(cr, ex + 20, ey + 26, ex - 20, ey + 26, ex - 46, ey);
    cairo_close_path(cr);
    set_rgb(cr, kCream);
    cairo_fill_preserve(cr);
    gold_source(cr, ey - 20, ey + 20);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, ex, ey, 13, 0, 2 * std::numbers::pi);
    set_rgb(cr, kViolet);
    cairo_fill(cr);
    cairo_arc(cr, ex, ey, 6, 0, 2 * std::numbers::pi);
    set_rgb(cr, kInk);
    cairo_fill(cr);
    sparkle(cr, ex - 70, ey - 4, 9, kGoldLight, 1.0);
    sparkle(cr, ex + 70, ey - 4, 9, kGoldLight, 1.0);
    TextStyle style{Face::Serif, true, false, h * 0.14};
    style.size = fit_size(cr, t.text, style, w * 0.84);
    draw_text(cr, t.text, style, w / 2.0, h * 0.62, Fill::Gold, 2.0, 1.35);
}

}  // namespace parlour::art
