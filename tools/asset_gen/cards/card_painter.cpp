// Paints a playing-card face: corner indices, pips for the number cards and a drawn
// double-ended court figure for jacks, queens and kings.
#include "tools/asset_gen/cards/card_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/asset_gen/cards/court_figure.h"
#include "tools/asset_gen/drawing/paint.h"

namespace parlour::art {

namespace {

using namespace palette;

// Builds a card from the stock upwards: paint_card lays down the blank with its rim, picks one of
// three centre painters by rank, then draws the corner index twice, the second time under a half
// turn. The suit symbols all go through pip, which places and scales the unit outline from
// suit_path. Court cards get their figure from paint_court_half, which draws inside a clip set up
// here. Nearly all measures are fractions of w and h, so one layout serves any card size. Nothing
// is kept between calls except what sits on the cairo context, so each helper restores its
// transform.
Rgb suit_colour(Suit s) {
    return is_red(s) ? kCardRed : kCardBlack;
}

const char* rank_text(int rank) {
    // Slot 0 is a filler, so that a rank indexes the table directly with the ace as 1 and the king
    // as 13.
    static constexpr const char* kText[] = {"",  "A", "2", "3",  "4", "5", "6",
                                            "7", "8", "9", "10", "J", "Q", "K"};
    // The clamp keeps the index inside the 14 entries: a rank of 14 would read as "K".
    return kText[std::clamp(rank, 0, 13)];
}

// Suit outlines in a unit box centred on the origin, point or stem downwards.
void suit_path(cairo_t* cr, Suit suit) {
    // Drops the current point, because an arc (the clubs' first step) would otherwise draw a line
    // to its start from wherever the path last stood.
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
            // Three overlapping lobes, each its own sub-path, then the stem. All four run the same
            // way round, so cairo's default winding rule fills the overlaps; a stem drawn the
            // other way would cut holes where it crosses the lobes. The lobes reach 0.26 + 0.23 =
            // 0.49 sideways and -0.48 upwards, just inside the unit box.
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

// Draws one suit symbol with its unit box scaled to size and centred on (cx, cy). The path on cr
// must be empty on entry, since the fill would paint leftovers in the suit's colour too; the
// callers here fill, stroke or clip theirs first.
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
    // The larger of 21.5 % of the width and the size whose capitals reach kReadableCaps, so on
    // narrow cards the second one decides. size_for_caps measures at a size of its own, so the 0
    // in style plays no part.
    const double rank_size = std::max(w * 0.215, size_for_caps(cr, style, kReadableCaps));
    style.size = rank_size;
    const char* text = rank_text(card.rank);
    const double max_w = w * 0.2;
    const double tw = text_width(cr, text, style);
    cairo_save(cr);
    // Only a rank wider than a fifth of the card is narrowed, which suits the two characters of
    // "10". A text 25 wide with 20 allowed gets 0.8, applied to x alone so its height stays equal
    // to the other ranks.
    const double squeeze = tw > max_w ? max_w / tw : 1.0;
    const double top = h * 0.035 + w * 0.02;
    // The origin moves to the text's centre, so the squeeze works about its middle. draw_text
    // takes capitals as 0.72 of the size, so going down 0.36 puts their tops at `top`.
    cairo_translate(cr, cx, top + rank_size * 0.36);
    cairo_scale(cr, squeeze, 1.0);
    draw_text(cr, text, style, 0, 0, is_red(card.suit) ? Fill::Red : Fill::Ink, 0);
    cairo_restore(cr);
    // On a 200 x 280 card with rank_size 43, top is 13.8 and the rank ends near 44.8; the suit is
    // centred at 65.8 and 27 high, so it starts near 52.3 and leaves a small gap.
    pip(cr, card.suit, cx, top + rank_size * 0.86 + w * 0.075, w * 0.135, false);
}

// The grey rim's width about its path half a unit in from the card's edge. At 1x it is 1.2 units,
// so the face begins a tenth of a pixel inside the rim's last pixel; a denser copy puts the face's
// edge on a whole pixel of its own instead (as type is hinted), the nearest to the same place, so
// the card's edge stays as crisp as the screen showing it.
double rim_width(cairo_t* cr) {
    constexpr double kRim = 1.2;
    double density = 1, zero = 0;
    // Only the x part of the result is read, so cr must not be turned here; paint_card calls
    // card_blank before its half turn.
    cairo_user_to_device_distance(cr, &density, &zero);
    if (density <= 1) return kRim;
    // At density 2 the edge at 1.1 units is 2.2 pixels, which rounds to 2, so the edge moves to
    // 1.0 and the rim becomes 1.0 wide. At 1.5 it is 1.65 pixels, rounded to 2, giving an edge at
    // 1.33 and a rim of 1.67.
    const double face_edge = std::round((0.5 + kRim / 2) * density) / density;
    return 2 * (face_edge - 0.5);
}

void card_blank(cairo_t* cr, int w, int h) {
    const double r = w * 0.075;
    rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 1.0, 0.98);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.94, 0.90);
    cairo_set_source(cr, p);
    // Keeps the path, because the rim is stroked along the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgb(cr, 0.35, 0.33, 0.38);
    cairo_set_line_width(cr, rim_width(cr));
    cairo_stroke(cr);
}

void number_pips(cairo_t* cr, int w, int h, const CardFace& card) {
    const double l = w * 0.33, m = w * 0.5, r = w * 0.67;
    const double top = h * 0.2, bot = h * 0.8;
    auto row = [&](double f) { return top + (bot - top) * f; };
    // Rows in the fullest columns lie 0.6h / 3 = 0.2h apart, so a pip of at most 0.13h never
    // touches the next in its column.
    const double s = std::min(w * 0.2, h * 0.13);
    struct P {
        double x, y;
    };
    // Room for exactly the ten of rank 10 (four rows of two plus two). add does not check the
    // bound, so a layout with more pips needs a larger array.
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
            // Seven fills the gap between the upper two rows only; eight fills the lower gap as
            // well.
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
    // Pips below the middle stand on their heads. The limit is 0.52h rather than 0.5h so that a
    // centre pip at 0.5h stays upright whatever the rounding; the nearest row below it, at 0.6h,
    // is turned.
    for (int i = 0; i < n; ++i) pip(cr, card.suit, pts[i].x, pts[i].y, s, pts[i].y > h * 0.52);
}

void ace(cairo_t* cr, int w, int h, const CardFace& card) {
    const double cx = w / 2.0, cy = h / 2.0;
    const double s = std::min(w * 0.46, h * 0.34);
    if (card.suit == Suit::Spades) {
        // The ace of spades wears a gold ring.
        cairo_arc(cr, cx, cy, s * 0.78, 0, 2 * std::numbers::pi);
        set_rgb(cr, kGold, 0.9);
        // The ring's radius of 0.78s clears the spade, because no point of the unit box is more
        // than 0.71s from its centre.
        cairo_set_line_width(cr, std::max(1.5, w * 0.02));
        cairo_stroke(cr);
    }
    pip(cr, card.suit, cx, cy, s, false);
}

void court(cairo_t* cr, int w, int h, const CardFace& card) {
    // The frame is centred both ways (0.245 + 0.51 + 0.245 and 0.075 + 0.85 + 0.075 each make 1),
    // so the half turn about its middle maps it onto itself.
    const double fx = w * 0.245, fy = h * 0.075, fw = w * 0.51, fh = h * 0.85;
    const double mid = fy + fh / 2;
    // Frame background.
    cairo_rectangle(cr, fx, fy, fw, fh);
    set_rgb(cr, Rgb{0.99, 0.96, 0.86});
    cairo_fill(cr);
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half == 1) {
            // Read from the last call up: the middle goes to the origin, is turned, and goes back,
            // so (x, y) lands on (w - x, 2 * mid - y).
            cairo_translate(cr, w / 2.0, mid);
            cairo_rotate(cr, std::numbers::pi);
            cairo_translate(cr, -w / 2.0, -mid);
        }
        cairo_rectangle(cr, fx, fy, fw, fh / 2);
        // Clipping after the turn lets the same rectangle bound either half. It cuts off the robe,
        // which runs past the middle line, and the restore lifts it again.
        cairo_clip(cr);
        paint_court_half(cr, fx, fy, fw, fh / 2, card);
        // The suit beside the head.
        pip(cr, card.suit, fx + fw * 0.14, fy + fh * 0.07, fw * 0.17, false);
        cairo_restore(cr);
    }
    // The dividing line and frame.
    cairo_move_to(cr, fx, mid);
    // Drawn after both halves and outside their clip, so the line covers the seam where they meet.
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
    // Ranks below 1 also fall through to number_pips, which draws no pips for them, leaving a
    // blank with its indices.
    if (card.rank == 1)
        ace(cr, w, h, card);
    else if (card.rank >= 11)
        court(cr, w, h, card);
    else
        number_pips(cr, w, h, card);
    corner_index(cr, w, h, card);
    cairo_save(cr);
    // Maps (x, y) to (w - x, h - y), so the index from the top-left corner appears upside down in
    // the bottom-right one.
    cairo_translate(cr, w, h);
    cairo_rotate(cr, std::numbers::pi);
    corner_index(cr, w, h, card);
    cairo_restore(cr);
}

void paint_card_image(cairo_t* cr, int w, int h, std::string_view name) {
    const CardFace* face = find_card_face(name);
    // An unknown name leaves the surface untouched.
    if (face) paint_card(cr, w, h, *face);
}

}  // namespace parlour::art
