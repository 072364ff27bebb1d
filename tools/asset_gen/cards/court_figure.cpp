// The figure on a court card: one half of a king, queen or jack, drawn part by part round
// the places its half of the frame gives them.
#include "tools/asset_gen/cards/court_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/asset_gen/drawing/paint.h"

namespace parlour::art {

namespace {

using namespace palette;

// One half of a court figure in the box (x, y, w, hh): its colours and the lines its parts
// are drawn round (the shoulders, the head's centre and radii, the brow).
struct CourtHalf {
    // Works out every anchor once, so the parts agree on where head and shoulders are. For a box
    // with y = 0 and hh = 100 the shoulders lie at 64, the head's centre at 44 with a vertical
    // radius of 17.5, the chin at 61.5 and the brow at about 30.9. Changing one fraction moves all
    // the parts built on it.
    CourtHalf(cairo_t* cr, double x, double y, double w, double hh, const CardFace& card)
        : cr(cr),
          card(card),
          x(x),
          y(y),
          w(w),
          hh(hh),
          red(is_red(card.suit)),
          robe(red ? kCrimson : kRoyal),
          second(red ? kRoyal : kCardBlack),
          skin{1.0, 0.86, 0.70},
          hair(card.rank == 12 ? Rgb{0.93, 0.72, 0.25} : Rgb{0.40, 0.24, 0.10}),
          cx(x + w / 2),
          lw(std::max(0.8, w * 0.012)),
          shoulder_y(y + hh * 0.64),
          head_y(y + hh * 0.44),
          rx(w * 0.17),
          ry(hh * 0.175),
          brow(head_y - ry * 0.75) {}

    // The parts only read the fields and draw on cr. Each expects the line width to be lw and
    // leaves it so, whatever it sets in between; a new part must do the same, or the outlines
    // after it change thickness.
    void gown() const;
    void collar() const;
    void queens_hair() const;
    void head() const;
    void kings_beard() const;
    void jacks_curls() const;
    void kings_crown() const;
    void queens_crown() const;
    void jacks_cap() const;
    void kings_sword() const;
    void queens_flower() const;
    void jacks_staff() const;

    cairo_t* cr;
    // Held by reference, so the card must outlive this object; paint_court_half keeps it as a
    // local for a single call.
    const CardFace& card;
    double x, y, w, hh;
    // Chooses the suit-dependent colours: robe and panel, jewels, lips, feather and petals.
    bool red;
    Rgb robe, second, skin, hair;
    // lw never drops below 0.8, so the ink lines survive on small cards: a box 51 wide would give
    // 0.61 and gets 0.8, one 100 wide gets 1.2.
    double cx, lw;
    // Members are initialised in the order they are declared, and brow is computed from head_y and
    // ry, so it has to stay after them; robe and second depend on red in the same way.
    double shoulder_y, head_y, rx, ry, brow;
};

// Shoulders and robe down to the middle line, a panel down the front and trim across the chest.
void CourtHalf::gown() const {
    cairo_new_path(cr);
    // The corners lie one unit outside the box, so the outline's bottom edge falls beyond the
    // caller's clip and no ink line shows along the middle. At w = 100 the line reaches only 0.6
    // to either side of its path.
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
    // Back to the common width after the gold edge, since the collar and the later parts stroke
    // without setting their own.
    cairo_set_line_width(cr, lw);
    // Zig-zag trim across the chest.
    cairo_new_path(cr);
    const double zy = shoulder_y + hh * 0.2;
    // Eleven points make ten strokes from 0.04w to 0.96w. Odd points sit 0.05hh lower, so the trim
    // starts and ends high. On the empty path the first line_to acts as a move_to.
    for (int i = 0; i <= 10; ++i) {
        const double zx = x + w * 0.04 + (w * 0.92) * i / 10.0;
        cairo_line_to(cr, zx, zy + ((i % 2) ? hh * 0.05 : 0));
    }
    set_rgb(cr, kGoldLight);
    cairo_set_line_width(cr, lw * 1.8);
    cairo_stroke(cr);
    cairo_set_line_width(cr, lw);
}

// A pleated white collar at the neck (gold for the king).
void CourtHalf::collar() const {
    cairo_new_path(cr);
    // Thirteen points from left to right along a half circle, alternating between radius 0.24w and
    // 0.2w for the pleats. The sine is flattened to 0.35, so the collar hangs no deeper than
    // 0.084w at i = 6; closing the path draws its straight upper edge.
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
}

// The queen's long hair behind the head.
void CourtHalf::queens_hair() const {
    // Has to be painted before head(), which covers the middle of this shape and leaves the locks
    // on both sides. They end 0.1hh below the shoulder line, over the robe.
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

// Neck and head with the face.
void CourtHalf::head() const {
    // Neck and head.
    cairo_rectangle(cr, cx - rx * 0.45, head_y + ry * 0.6, rx * 0.9, shoulder_y - head_y);
    set_rgb(cr, skin);
    // Filled without an outline, so that no ink line crosses the throat where the neck runs under
    // the head.
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, head_y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The scale applies only while the circle is laid down. The path survives the restore, but the
    // pen follows the transform in force at the stroke, so stroking while scaled would make the
    // outline many times too thick and uneven.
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
        // Filling each eye at once empties the path; otherwise the second arc would be joined to
        // the first by a line.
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
}

// The king's beard.
void CourtHalf::kings_beard() const {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 0.95, head_y + ry * 0.1);
    cairo_curve_to(cr, cx - rx * 0.9, head_y + ry * 1.5, cx - rx * 0.3, head_y + ry * 1.9, cx,
                   head_y + ry * 2.0);
    cairo_curve_to(cr, cx + rx * 0.3, head_y + ry * 1.9, cx + rx * 0.9, head_y + ry * 1.5,
                   cx + rx * 0.95, head_y + ry * 0.1);
    // The upper edge returns below the mouth: halfway along, this curve is 0.625 ry under the
    // head's centre, which is also the lowest point of the mouth's curve. Raising it would cover
    // the lips, because the beard is painted over the face.
    cairo_curve_to(cr, cx + rx * 0.6, head_y + ry * 0.8, cx - rx * 0.6, head_y + ry * 0.8,
                   cx - rx * 0.95, head_y + ry * 0.1);
    cairo_close_path(cr);
    set_rgb(cr, Rgb{0.55, 0.32, 0.12});
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);
}

// The jack's curls either side of the face.
void CourtHalf::jacks_curls() const {
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            // The centres lie on the sides of the head at -0.2, 0.25 and 0.7 ry from its middle,
            // so half of each curl overlaps the face; this relies on head() having been drawn
            // already.
            cairo_arc(cr, cx + side * rx * 1.0, head_y - ry * 0.2 + i * ry * 0.45, rx * 0.28, 0,
                      2 * std::numbers::pi);
            set_rgb(cr, hair);
            cairo_fill(cr);
        }
    }
}

// The king's crown with three points and jewels.
void CourtHalf::kings_crown() const {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 1.05, brow);
    cairo_line_to(cr, cx - rx * 1.2, brow - ry * 1.3);
    cairo_line_to(cr, cx - rx * 0.55, brow - ry * 0.7);
    cairo_line_to(cr, cx, brow - ry * 1.5);
    cairo_line_to(cr, cx + rx * 0.55, brow - ry * 0.7);
    cairo_line_to(cr, cx + rx * 1.2, brow - ry * 1.3);
    cairo_line_to(cr, cx + rx * 1.05, brow);
    cairo_close_path(cr);
    // The gradient is tied to absolute heights, here from the middle point's tip to the brow, so
    // each gold part sets its own.
    gold_source(cr, brow - ry * 1.5, brow);
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);
    // f is both the jewel's sideways offset in rx and the choice of its height. The values repeat
    // the three tips of the outline above, and must change along with them.
    for (double f : {-1.2, 0.0, 1.2}) {
        cairo_arc(cr, cx + f * rx, brow - ry * (f == 0 ? 1.5 : 1.3), rx * 0.16, 0,
                  2 * std::numbers::pi);
        // The jewels take the colour opposed to the robe: kRoyal on the crimson one, kCardRed on
        // the royal one.
        set_rgb(cr, red ? kRoyal : kCardRed);
        cairo_fill(cr);
    }
}

// The queen's rounded crown with arches and a jewel.
void CourtHalf::queens_crown() const {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 0.95, brow);
    cairo_curve_to(cr, cx - rx * 1.1, brow - ry * 0.9, cx - rx * 0.4, brow - ry * 1.2, cx,
                   brow - ry * 1.0);
    cairo_curve_to(cr, cx + rx * 0.4, brow - ry * 1.2, cx + rx * 1.1, brow - ry * 0.9,
                   cx + rx * 0.95, brow);
    cairo_close_path(cr);
    // Starts at the highest control point, 1.2 ry above the brow. The curve stays below its
    // control points, so the whole crown lies within the gradient.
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
}

// The jack's cap with a feather.
void CourtHalf::jacks_cap() const {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 1.15, brow + ry * 0.1);
    cairo_curve_to(cr, cx - rx * 1.2, brow - ry * 1.0, cx + rx * 1.2, brow - ry * 1.0,
                   cx + rx * 1.15, brow + ry * 0.1);
    cairo_close_path(cr);
    set_rgb(cr, second);
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);
    // The gold band covers the cap's lower edge, running from 0.05 ry above the brow to 0.17 ry
    // below it.
    cairo_rectangle(cr, cx - rx * 1.15, brow - ry * 0.05, rx * 2.3, ry * 0.22);
    set_rgb(cr, kGold);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + rx * 0.6, brow - ry * 0.5);
    // The feather's tip is 2.6 rx, or 0.442w, from the centre, so sideways it still fits in the
    // half width of 0.5w.
    cairo_curve_to(cr, cx + rx * 1.6, brow - ry * 1.6, cx + rx * 2.3, brow - ry * 1.2,
                   cx + rx * 2.6, brow - ry * 1.9);
    cairo_curve_to(cr, cx + rx * 2.2, brow - ry * 0.6, cx + rx * 1.5, brow - ry * 0.6,
                   cx + rx * 0.6, brow - ry * 0.5);
    set_rgb(cr, red ? kCardRed : Rgb{0.85, 0.80, 0.70});
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);
}

// The sword the king holds.
void CourtHalf::kings_sword() const {
    const double sx = x + w * 0.86;
    // With y = 0 and hh = 100 the blade runs from 12 to 76. The guard painted over it covers 66 to
    // 71, and the last 5 below serve as the grip.
    cairo_rectangle(cr, sx - w * 0.018, y + hh * 0.12, w * 0.036, shoulder_y - y);
    set_rgb(cr, Rgb{0.82, 0.84, 0.88});
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);
    cairo_rectangle(cr, sx - w * 0.08, shoulder_y + hh * 0.02, w * 0.16, hh * 0.05);
    gold_source(cr, shoulder_y, shoulder_y + hh * 0.07);
    cairo_fill(cr);
}

// The flower the queen holds.
void CourtHalf::queens_flower() const {
    const double fx = x + w * 0.2, fy = shoulder_y + hh * 0.06;
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + w * 0.06, y + hh);
    set_rgb(cr, Rgb{0.1, 0.45, 0.15});
    cairo_set_line_width(cr, lw * 2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, lw);
    // Five petals 72 degrees apart. Neighbouring centres are about 0.059w from each other and each
    // radius is 0.045w, so the petals overlap into one flower; the gold disc comes last to cover
    // where they meet.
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
}

// The staff the jack holds.
void CourtHalf::jacks_staff() const {
    const double sx = x + w * 0.13;
    cairo_move_to(cr, sx, y + hh * 0.1);
    cairo_line_to(cr, sx, y + hh);
    set_rgb(cr, Rgb{0.45, 0.28, 0.1});
    cairo_set_line_width(cr, lw * 2.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, lw);
    // The head spans 0.04hh to 0.16hh and is painted after the pole, hiding the pole's upper end
    // at 0.1hh.
    cairo_move_to(cr, sx, y + hh * 0.04);
    cairo_line_to(cr, sx + w * 0.06, y + hh * 0.16);
    cairo_line_to(cr, sx - w * 0.06, y + hh * 0.16);
    cairo_close_path(cr);
    set_rgb(cr, Rgb{0.82, 0.84, 0.88});
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_stroke(cr);
}

}  // namespace

// Paints from back to front, each part covering the ones before it: robe, collar, hair, head, then
// beard or curls, headwear and the held object. The source colour and line width on cr are left
// changed, so the caller saves and restores around the call.
void paint_court_half(cairo_t* cr, double x, double y, double w, double hh, const CardFace& card) {
    const CourtHalf f(cr, x, y, w, hh, card);
    cairo_set_line_width(cr, f.lw);
    f.gown();
    f.collar();
    if (card.rank == 12) f.queens_hair();
    f.head();
    if (card.rank == 13)
        f.kings_beard();
    else if (card.rank == 11)
        f.jacks_curls();
    // Headwear, and what each holds: the king a sword, the queen a flower, the jack a staff.
    if (card.rank == 13) {
        f.kings_crown();
        f.kings_sword();
    } else if (card.rank == 12) {
        f.queens_crown();
        f.queens_flower();
    } else {
        // Any rank other than 12 and 13 ends up here, while the curls need exactly 11; court() is
        // called for ranks from 11 up.
        f.jacks_cap();
        f.jacks_staff();
    }
}

}  // namespace parlour::art
