// Paints a playing-card face: corner indices, pips for the number cards and a drawn
// double-ended court figure for jacks, queens and kings.
#include "tools/asset_gen/cards/card_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/asset_gen/drawing/paint.h"

namespace parlour::art {

namespace {

using namespace palette;

Rgb suit_colour(Suit s) {
    return is_red(s) ? kCardRed : kCardBlack;
}

const char* rank_text(int rank) {
    static constexpr const char* kText[] = {"",  "A", "2", "3",  "4", "5", "6",
                                            "7", "8", "9", "10", "J", "Q", "K"};
    return kText[std::clamp(rank, 0, 13)];
}

// Suit outlines in a unit box centred on the origin, point or stem downwards.
void suit_path(cairo_t* cr, Suit suit) {
    cairo_new_sub_path(cr);
    switch (suit) {
        case Suit::Hearts:
            cairo_move_to(cr, 0, 0.46);
            cairo_curve_to(cr, -0.12, 0.30, -0.5, 0.12, -0.5, -0.16);
            cairo_curve_to(cr, -0.5, -0.42, -0.18, -0.52, 0, -0.26);
            cairo_curve_to(cr, 0.18, -0.52, 0.5, -0.42, 0.5, -0.16);
            cairo_curve_to(cr, 0.5, 0.12, 0.12, 0.30, 0, 0.46);
            break;
        case Suit::Diamonds:
            cairo_move_to(cr, 0, -0.5);
            cairo_curve_to(cr, 0.12, -0.30, 0.26, -0.14, 0.40, 0);
            cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.30, 0, 0.5);
            cairo_curve_to(cr, -0.12, 0.30, -0.26, 0.14, -0.40, 0);
            cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.30, 0, -0.5);
            break;
        case Suit::Spades:
            cairo_move_to(cr, 0, -0.5);
            cairo_curve_to(cr, -0.10, -0.34, -0.5, -0.14, -0.5, 0.10);
            cairo_curve_to(cr, -0.5, 0.34, -0.20, 0.40, -0.05, 0.22);
            cairo_curve_to(cr, -0.07, 0.36, -0.14, 0.45, -0.22, 0.5);
            cairo_line_to(cr, 0.22, 0.5);
            cairo_curve_to(cr, 0.14, 0.45, 0.07, 0.36, 0.05, 0.22);
            cairo_curve_to(cr, 0.20, 0.40, 0.5, 0.34, 0.5, 0.10);
            cairo_curve_to(cr, 0.5, -0.14, 0.10, -0.34, 0, -0.5);
            break;
        case Suit::Clubs:
            cairo_arc(cr, 0, -0.25, 0.23, 0, 2 * std::numbers::pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, -0.26, 0.08, 0.23, 0, 2 * std::numbers::pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.26, 0.08, 0.23, 0, 2 * std::numbers::pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -0.08, 0.0);
            cairo_line_to(cr, 0.08, 0.0);
            cairo_curve_to(cr, 0.08, 0.25, 0.14, 0.42, 0.22, 0.5);
            cairo_line_to(cr, -0.22, 0.5);
            cairo_curve_to(cr, -0.14, 0.42, -0.08, 0.25, -0.08, 0.0);
            break;
    }
    cairo_close_path(cr);
}

void pip(cairo_t* cr, Suit suit, double cx, double cy, double size, bool flipped) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (flipped) cairo_rotate(cr, std::numbers::pi);
    cairo_scale(cr, size, size);
    suit_path(cr, suit);
    set_rgb(cr, suit_colour(suit));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Rank over suit in the top-left corner; the painter calls it again turned half a turn.
void corner_index(cairo_t* cr, int w, int h, const CardFace& card) {
    const double cx = w * 0.125;
    // As large as reads on a phone at the least: the index is how a player knows a card.
    TextStyle style{Face::Sans, true, false, 0};
    const double rank_size = std::max(w * 0.215, size_for_caps(cr, style, kReadableCaps));
    style.size = rank_size;
    const char* text = rank_text(card.rank);
    const double max_w = w * 0.2;
    const double tw = text_width(cr, text, style);
    cairo_save(cr);
    const double squeeze = tw > max_w ? max_w / tw : 1.0;
    const double top = h * 0.035 + w * 0.02;
    cairo_translate(cr, cx, top + rank_size * 0.36);
    cairo_scale(cr, squeeze, 1.0);
    draw_text(cr, text, style, 0, 0, is_red(card.suit) ? Fill::Red : Fill::Ink, 0);
    cairo_restore(cr);
    pip(cr, card.suit, cx, top + rank_size * 0.86 + w * 0.075, w * 0.135, false);
}

void card_blank(cairo_t* cr, int w, int h) {
    const double r = w * 0.075;
    rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 1.0, 0.98);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.94, 0.90);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgb(cr, 0.35, 0.33, 0.38);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void number_pips(cairo_t* cr, int w, int h, const CardFace& card) {
    const double l = w * 0.33, m = w * 0.5, r = w * 0.67;
    const double top = h * 0.2, bot = h * 0.8;
    auto row = [&](double f) { return top + (bot - top) * f; };
    const double s = std::min(w * 0.2, h * 0.13);
    struct P {
        double x, y;
    };
    P pts[10];
    int n = 0;
    auto add = [&](double x, double y) { pts[n++] = P{x, y}; };
    switch (card.rank) {
        case 2:
            add(m, row(0));
            add(m, row(1));
            break;
        case 3:
            add(m, row(0));
            add(m, row(0.5));
            add(m, row(1));
            break;
        case 4:
            add(l, row(0));
            add(r, row(0));
            add(l, row(1));
            add(r, row(1));
            break;
        case 5:
            add(l, row(0));
            add(r, row(0));
            add(m, row(0.5));
            add(l, row(1));
            add(r, row(1));
            break;
        case 6:
        case 7:
        case 8:
            for (double f : {0.0, 0.5, 1.0}) {
                add(l, row(f));
                add(r, row(f));
            }
            if (card.rank >= 7) add(m, row(0.25));
            if (card.rank == 8) add(m, row(0.75));
            break;
        case 9:
        case 10:
            for (double f : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) {
                add(l, row(f));
                add(r, row(f));
            }
            if (card.rank == 9) add(m, row(0.5));
            if (card.rank == 10) {
                add(m, row(1.0 / 6));
                add(m, row(5.0 / 6));
            }
            break;
        default:
            break;
    }
    for (int i = 0; i < n; ++i) pip(cr, card.suit, pts[i].x, pts[i].y, s, pts[i].y > h * 0.52);
}

void ace(cairo_t* cr, int w, int h, const CardFace& card) {
    const double cx = w / 2.0, cy = h / 2.0;
    const double s = std::min(w * 0.46, h * 0.34);
    if (card.suit == Suit::Spades) {
        // The ace of spades wears a gold ring.
        cairo_arc(cr, cx, cy, s * 0.78, 0, 2 * std::numbers::pi);
        set_rgb(cr, kGold, 0.9);
        cairo_set_line_width(cr, std::max(1.5, w * 0.02));
        cairo_stroke(cr);
    }
    pip(cr, card.suit, cx, cy, s, false);
}

// One half of a court figure, standing upright in the box (x, y, w, hh); the painter
// clips to the half and draws the other half turned round.
void court_half(cairo_t* cr, double x, double y, double w, double hh, const CardFace& card) {
    const bool red = is_red(card.suit);
    const Rgb robe = red ? kCrimson : kRoyal;
    const Rgb second = red ? kRoyal : kCardBlack;
    const Rgb skin{1.0, 0.86, 0.70};
    const Rgb hair = card.rank == 12 ? Rgb{0.93, 0.72, 0.25} : Rgb{0.40, 0.24, 0.10};
    const double cx = x + w / 2;
    const double lw = std::max(0.8, w * 0.012);
    cairo_set_line_width(cr, lw);

    // Shoulders and robe down to the middle line.
    const double shoulder_y = y + hh * 0.64;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 1, y + hh + 1);
    cairo_line_to(cr, x + w * 0.02, shoulder_y + hh * 0.12);
    cairo_curve_to(cr, x + w * 0.1, shoulder_y, cx - w * 0.2, shoulder_y - hh * 0.03, cx,
                   shoulder_y - hh * 0.03);
    cairo_curve_to(cr, cx + w * 0.2, shoulder_y - hh * 0.03, x + w * 0.9, shoulder_y, x + w * 0.98,
                   shoulder_y + hh * 0.12);
    cairo_line_to(cr, x + w + 1, y + hh + 1);
    cairo_close_path(cr);
    set_rgb(cr, robe);
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);
    // A panel of the second colour with gold edges down the front.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.16, shoulder_y);
    cairo_line_to(cr, cx + w * 0.16, shoulder_y);
    cairo_line_to(cr, cx + w * 0.1, y + hh + 1);
    cairo_line_to(cr, cx - w * 0.1, y + hh + 1);
    cairo_close_path(cr);
    set_rgb(cr, second);
    cairo_fill_preserve(cr);
    set_rgb(cr, kGold);
    cairo_set_line_width(cr, lw * 2.2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, lw);
    // Zig-zag trim across the chest.
    cairo_new_path(cr);
    const double zy = shoulder_y + hh * 0.2;
    for (int i = 0; i <= 10; ++i) {
        const double zx = x + w * 0.04 + (w * 0.92) * i / 10.0;
        cairo_line_to(cr, zx, zy + ((i % 2) ? hh * 0.05 : 0));
    }
    set_rgb(cr, kGoldLight);
    cairo_set_line_width(cr, lw * 1.8);
    cairo_stroke(cr);
    cairo_set_line_width(cr, lw);

    // A pleated white collar at the neck.
    cairo_new_path(cr);
    for (int i = 0; i <= 12; ++i) {
        const double a = std::numbers::pi * i / 12;
        const double r = (i % 2) ? w * 0.2 : w * 0.24;
        cairo_line_to(cr, cx - std::cos(a) * r, shoulder_y - hh * 0.02 + std::sin(a) * r * 0.35);
    }
    cairo_close_path(cr);
    set_rgb(cr, card.rank == 13 ? kGold : kCream);
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);

    // Hair behind the head.
    const double head_y = y + hh * 0.44, rx = w * 0.17, ry = hh * 0.175;
    if (card.rank == 12) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx * 1.15, head_y - ry * 0.6);
        cairo_curve_to(cr, cx - rx * 1.9, head_y + ry, cx - rx * 2.0, shoulder_y, cx - rx * 1.6,
                       shoulder_y + hh * 0.1);
        cairo_line_to(cr, cx + rx * 1.6, shoulder_y + hh * 0.1);
        cairo_curve_to(cr, cx + rx * 2.0, shoulder_y, cx + rx * 1.9, head_y + ry, cx + rx * 1.15,
                       head_y - ry * 0.6);
        cairo_close_path(cr);
        set_rgb(cr, hair);
        cairo_fill_preserve(cr);
        set_rgb(cr, kInk);
        cairo_stroke(cr);
    }
    // Neck and head.
    cairo_rectangle(cr, cx - rx * 0.45, head_y + ry * 0.6, rx * 0.9, shoulder_y - head_y);
    set_rgb(cr, skin);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, head_y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    set_rgb(cr, skin);
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);
    // Eyes, nose, mouth.
    set_rgb(cr, kInk);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * rx * 0.38, head_y - ry * 0.1, std::max(0.8, rx * 0.13), 0,
                  2 * std::numbers::pi);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx, head_y - ry * 0.05);
    cairo_line_to(cr, cx - rx * 0.1, head_y + ry * 0.3);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - rx * 0.25, head_y + ry * 0.55);
    cairo_curve_to(cr, cx - rx * 0.1, head_y + ry * 0.65, cx + rx * 0.1, head_y + ry * 0.65,
                   cx + rx * 0.25, head_y + ry * 0.55);
    set_rgb(cr, red ? kCardRed : Rgb{0.6, 0.15, 0.2});
    cairo_stroke(cr);

    // The king's beard, the jack's curls.
    if (card.rank == 13) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx * 0.95, head_y + ry * 0.1);
        cairo_curve_to(cr, cx - rx * 0.9, head_y + ry * 1.5, cx - rx * 0.3, head_y + ry * 1.9, cx,
                       head_y + ry * 2.0);
        cairo_curve_to(cr, cx + rx * 0.3, head_y + ry * 1.9, cx + rx * 0.9, head_y + ry * 1.5,
                       cx + rx * 0.95, head_y + ry * 0.1);
        cairo_curve_to(cr, cx + rx * 0.6, head_y + ry * 0.8, cx - rx * 0.6, head_y + ry * 0.8,
                       cx - rx * 0.95, head_y + ry * 0.1);
        cairo_close_path(cr);
        set_rgb(cr, Rgb{0.55, 0.32, 0.12});
        cairo_fill_preserve(cr);
        set_rgb(cr, kInk);
        cairo_stroke(cr);
    } else if (card.rank == 11) {
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                cairo_arc(cr, cx + side * rx * 1.0, head_y - ry * 0.2 + i * ry * 0.45, rx * 0.28, 0,
                          2 * std::numbers::pi);
                set_rgb(cr, hair);
                cairo_fill(cr);
            }
        }
    }

    // Headwear.
    const double brow = head_y - ry * 0.75;
    cairo_new_path(cr);
    if (card.rank == 13) {
        // Crown with three points and jewels.
        cairo_move_to(cr, cx - rx * 1.05, brow);
        cairo_line_to(cr, cx - rx * 1.2, brow - ry * 1.3);
        cairo_line_to(cr, cx - rx * 0.55, brow - ry * 0.7);
        cairo_line_to(cr, cx, brow - ry * 1.5);
        cairo_line_to(cr, cx + rx * 0.55, brow - ry * 0.7);
        cairo_line_to(cr, cx + rx * 1.2, brow - ry * 1.3);
        cairo_line_to(cr, cx + rx * 1.05, brow);
        cairo_close_path(cr);
        gold_source(cr, brow - ry * 1.5, brow);
        cairo_fill_preserve(cr);
        set_rgb(cr, kInk);
        cairo_stroke(cr);
        for (double f : {-1.2, 0.0, 1.2}) {
            cairo_arc(cr, cx + f * rx, brow - ry * (f == 0 ? 1.5 : 1.3), rx * 0.16, 0,
                      2 * std::numbers::pi);
            set_rgb(cr, red ? kRoyal : kCardRed);
            cairo_fill(cr);
        }
    } else if (card.rank == 12) {
        // Rounded crown with arches and a jewel.
        cairo_move_to(cr, cx - rx * 0.95, brow);
        cairo_curve_to(cr, cx - rx * 1.1, brow - ry * 0.9, cx - rx * 0.4, brow - ry * 1.2, cx,
                       brow - ry * 1.0);
        cairo_curve_to(cr, cx + rx * 0.4, brow - ry * 1.2, cx + rx * 1.1, brow - ry * 0.9,
                       cx + rx * 0.95, brow);
        cairo_close_path(cr);
        gold_source(cr, brow - ry * 1.2, brow);
        cairo_fill_preserve(cr);
        set_rgb(cr, kInk);
        cairo_stroke(cr);
        cairo_arc(cr, cx, brow - ry * 0.5, rx * 0.22, 0, 2 * std::numbers::pi);
        set_rgb(cr, red ? kRoyal : kCardRed);
        cairo_fill(cr);
        cairo_arc(cr, cx, brow - ry * 1.15, rx * 0.16, 0, 2 * std::numbers::pi);
        set_rgb(cr, kGoldLight);
        cairo_fill(cr);
    } else {
        // The jack's cap with a feather.
        cairo_move_to(cr, cx - rx * 1.15, brow + ry * 0.1);
        cairo_curve_to(cr, cx - rx * 1.2, brow - ry * 1.0, cx + rx * 1.2, brow - ry * 1.0,
                       cx + rx * 1.15, brow + ry * 0.1);
        cairo_close_path(cr);
        set_rgb(cr, second);
        cairo_fill_preserve(cr);
        set_rgb(cr, kInk);
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - rx * 1.15, brow - ry * 0.05, rx * 2.3, ry * 0.22);
        set_rgb(cr, kGold);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + rx * 0.6, brow - ry * 0.5);
        cairo_curve_to(cr, cx + rx * 1.6, brow - ry * 1.6, cx + rx * 2.3, brow - ry * 1.2,
                       cx + rx * 2.6, brow - ry * 1.9);
        cairo_curve_to(cr, cx + rx * 2.2, brow - ry * 0.6, cx + rx * 1.5, brow - ry * 0.6,
                       cx + rx * 0.6, brow - ry * 0.5);
        set_rgb(cr, red ? kCardRed : Rgb{0.85, 0.80, 0.70});
        cairo_fill_preserve(cr);
        set_rgb(cr, kInk);
        cairo_stroke(cr);
    }

    // What each holds: the king a sword, the queen a flower, the jack a staff.
    if (card.rank == 13) {
        const double sx = x + w * 0.86;
        cairo_rectangle(cr, sx - w * 0.018, y + hh * 0.12, w * 0.036, shoulder_y - y);
        set_rgb(cr, Rgb{0.82, 0.84, 0.88});
        cairo_fill_preserve(cr);
        set_rgb(cr, kInk);
        cairo_stroke(cr);
        cairo_rectangle(cr, sx - w * 0.08, shoulder_y + hh * 0.02, w * 0.16, hh * 0.05);
        gold_source(cr, shoulder_y, shoulder_y + hh * 0.07);
        cairo_fill(cr);
    } else if (card.rank == 12) {
        const double fx = x + w * 0.2, fy = shoulder_y + hh * 0.06;
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + w * 0.06, y + hh);
        set_rgb(cr, Rgb{0.1, 0.45, 0.15});
        cairo_set_line_width(cr, lw * 2);
        cairo_stroke(cr);
        cairo_set_line_width(cr, lw);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * std::numbers::pi / 5;
            cairo_arc(cr, fx + std::cos(a) * w * 0.05, fy + std::sin(a) * w * 0.05, w * 0.045, 0,
                      2 * std::numbers::pi);
            set_rgb(cr, red ? Rgb{0.95, 0.45, 0.55} : Rgb{0.95, 0.92, 0.80});
            cairo_fill(cr);
        }
        cairo_arc(cr, fx, fy, w * 0.035, 0, 2 * std::numbers::pi);
        set_rgb(cr, kGold);
        cairo_fill(cr);
    } else {
        const double sx = x + w * 0.13;
        cairo_move_to(cr, sx, y + hh * 0.1);
        cairo_line_to(cr, sx, y + hh);
        set_rgb(cr, Rgb{0.45, 0.28, 0.1});
        cairo_set_line_width(cr, lw * 2.5);
        cairo_stroke(cr);
        cairo_set_line_width(cr, lw);
        cairo_move_to(cr, sx, y + hh * 0.04);
        cairo_line_to(cr, sx + w * 0.06, y + hh * 0.16);
        cairo_line_to(cr, sx - w * 0.06, y + hh * 0.16);
        cairo_close_path(cr);
        set_rgb(cr, Rgb{0.82, 0.84, 0.88});
        cairo_fill_preserve(cr);
        set_rgb(cr, kInk);
        cairo_stroke(cr);
    }
}

void court(cairo_t* cr, int w, int h, const CardFace& card) {
    const double fx = w * 0.245, fy = h * 0.075, fw = w * 0.51, fh = h * 0.85;
    const double mid = fy + fh / 2;
    // Frame background.
    cairo_rectangle(cr, fx, fy, fw, fh);
    set_rgb(cr, Rgb{0.99, 0.96, 0.86});
    cairo_fill(cr);
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half == 1) {
            cairo_translate(cr, w / 2.0, mid);
            cairo_rotate(cr, std::numbers::pi);
            cairo_translate(cr, -w / 2.0, -mid);
        }
        cairo_rectangle(cr, fx, fy, fw, fh / 2);
        cairo_clip(cr);
        court_half(cr, fx, fy, fw, fh / 2, card);
        // The suit beside the head.
        pip(cr, card.suit, fx + fw * 0.14, fy + fh * 0.07, fw * 0.17, false);
        cairo_restore(cr);
    }
    // The dividing line and frame.
    cairo_move_to(cr, fx, mid);
    cairo_line_to(cr, fx + fw, mid);
    set_rgb(cr, kGold);
    cairo_set_line_width(cr, std::max(1.0, w * 0.012));
    cairo_stroke(cr);
    cairo_rectangle(cr, fx, fy, fw, fh);
    set_rgb(cr, suit_colour(card.suit));
    cairo_set_line_width(cr, std::max(1.0, w * 0.012));
    cairo_stroke(cr);
}

}  // namespace

void paint_suit(cairo_t* cr, Suit suit, double cx, double cy, double height) {
    pip(cr, suit, cx, cy, height, false);
}

void paint_card(cairo_t* cr, int w, int h, const CardFace& card) {
    card_blank(cr, w, h);
    if (card.rank == 1)
        ace(cr, w, h, card);
    else if (card.rank >= 11)
        court(cr, w, h, card);
    else
        number_pips(cr, w, h, card);
    corner_index(cr, w, h, card);
    cairo_save(cr);
    cairo_translate(cr, w, h);
    cairo_rotate(cr, std::numbers::pi);
    corner_index(cr, w, h, card);
    cairo_restore(cr);
}

void paint_card_image(cairo_t* cr, int w, int h, std::string_view name) {
    const CardFace* face = find_card_face(name);
    if (face) paint_card(cr, w, h, *face);
}

}  // namespace parlour::art
