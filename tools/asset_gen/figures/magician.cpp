// The magician and his hat for the main menu.
#include "tools/asset_gen/figures/magician.h"

#include <numbers>

#include "tools/asset_gen/cards/card_painter.h"
#include "tools/asset_gen/drawing/paint.h"

namespace parlour::art {

namespace {

using namespace palette;

constexpr Rgb kSkin{1.0, 0.85, 0.70};
// Besides the gloves, this near-white colours the shirt front, wand tip, eye whites and rabbit
// ears, so a change here shows in all of them.
constexpr Rgb kGlove{0.98, 0.98, 0.96};

// A small card for the magician's hand.
void tiny_card(cairo_t* cr, double cx, double cy, double angle, int rank, Suit suit) {
    cairo_save(cr);
    // cairo applies the latest transform first: the card's middle, (18, 26), moves to the origin,
    // the card turns, then lands on (cx, cy). The angle therefore never shifts its centre.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -18, -26);
    paint_card(cr, 36, 52, CardFace{"", rank, suit});
    cairo_restore(cr);
}

// Cape behind the figure.
void cape(cairo_t* cr) {
    cairo_move_to(cr, 100, 150);
    cairo_curve_to(cr, 60, 220, 30, 330, 28, 420);
    cairo_line_to(cr, 272, 420);
    cairo_curve_to(cr, 270, 330, 240, 220, 200, 150);
    cairo_close_path(cr);
    vertical_source(cr, 150, 420, kCrimson, Rgb{0.30, 0.02, 0.08});
    cairo_fill_preserve(cr);
    set_rgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Trousers and shoes.
void trousers_and_shoes(cairo_t* cr) {
    // The legs start at y 320, under the coat painted next, whose hem is at 345, so no gap shows
    // between them.
    cairo_rectangle(cr, 112, 320, 34, 96);
    cairo_rectangle(cr, 154, 320, 34, 96);
    fill_stroke(cr, kCoat);
    ellipse(cr, 124, 420, 26, 10);
    ellipse(cr, 178, 420, 26, 10);
    fill_stroke(cr, Rgb{0.02, 0.02, 0.03});
    ellipse(cr, 118, 416, 8, 3);
    ellipse(cr, 172, 416, 8, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
}

// Tailcoat.
void tailcoat(cairo_t* cr) {
    cairo_move_to(cr, 96, 160);
    // The outline mirrors about x 150: each left x and its right partner add up to 300, as 86 and
    // 214 do. Move both to keep it even.
    cairo_curve_to(cr, 86, 220, 88, 300, 96, 345);
    cairo_line_to(cr, 204, 345);
    cairo_curve_to(cr, 212, 300, 214, 220, 204, 160);
    cairo_curve_to(cr, 180, 146, 120, 146, 96, 160);
    cairo_close_path(cr);
    fill_stroke(cr, kCoat);
}

// Shirt front, waistcoat and buttons.
void shirt_front(cairo_t* cr) {
    cairo_move_to(cr, 128, 152);
    cairo_line_to(cr, 172, 152);
    cairo_line_to(cr, 150, 250);
    cairo_close_path(cr);
    fill_stroke(cr, kGlove, 1.5);
    // By y 200 the shirt's triangle has narrowed to about 139 to 161, inside the waistcoat's 134
    // to 166, so the waistcoat hides its lower tip.
    cairo_move_to(cr, 134, 200);
    cairo_line_to(cr, 166, 200);
    cairo_line_to(cr, 160, 300);
    cairo_line_to(cr, 140, 300);
    cairo_close_path(cr);
    fill_stroke(cr, kPlum, 1.5);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 150, 225 + i * 24, 4, 0, 2 * std::numbers::pi);
        gold_source(cr, 221 + i * 24, 229 + i * 24);
        cairo_fill(cr);
    }
}

// Bow tie.
void bow_tie(cairo_t* cr) {
    cairo_move_to(cr, 150, 158);
    cairo_line_to(cr, 128, 146);
    cairo_line_to(cr, 128, 172);
    cairo_close_path(cr);
    cairo_move_to(cr, 150, 158);
    cairo_line_to(cr, 172, 146);
    cairo_line_to(cr, 172, 172);
    cairo_close_path(cr);
    fill_stroke(cr, kCardRed, 1.5);
    cairo_arc(cr, 150, 158, 6, 0, 2 * std::numbers::pi);
    fill_stroke(cr, Rgb{0.6, 0.04, 0.08}, 1.5);
}

// Left arm bent, hand holding a fan of cards.
void arm_with_cards(cairo_t* cr) {
    cairo_move_to(cr, 100, 168);
    cairo_curve_to(cr, 70, 190, 56, 230, 66, 262);
    cairo_line_to(cr, 88, 256);
    cairo_curve_to(cr, 84, 230, 94, 205, 112, 190);
    cairo_close_path(cr);
    fill_stroke(cr, kCoat);
    // The cards overlap from left to right, their angles in radians. The glove comes last, over
    // their lower ends, so it seems to grip them.
    tiny_card(cr, 62, 236, -0.45, 1, Suit::Spades);
    tiny_card(cr, 72, 232, -0.1, 13, Suit::Hearts);
    tiny_card(cr, 82, 234, 0.28, 12, Suit::Diamonds);
    ellipse(cr, 76, 262, 14, 11);
    fill_stroke(cr, kGlove, 1.5);
}

// Right arm raised with the wand.
void arm_with_wand(cairo_t* cr) {
    cairo_move_to(cr, 200, 166);
    cairo_curve_to(cr, 228, 150, 244, 128, 250, 104);
    cairo_line_to(cr, 268, 112);
    cairo_curve_to(cr, 262, 142, 240, 172, 208, 192);
    cairo_close_path(cr);
    fill_stroke(cr, kCoat);
    cairo_move_to(cr, 258, 100);
    cairo_line_to(cr, 292, 22);
    set_rgb(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // The white tip follows the wand's own line (x is about 286.3 at y 35) and runs 2 units past
    // its end, so no ink shows beyond it.
    cairo_move_to(cr, 286.5, 35);
    cairo_line_to(cr, 293, 20);
    set_rgb(cr, kGlove);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    ellipse(cr, 259, 104, 13, 12);
    fill_stroke(cr, kGlove, 1.5);
    sparkle(cr, 292, 16, 12, kGoldLight, 1.0);
    sparkle(cr, 270, 40, 6, kGoldLight, 0.9);
    sparkle(cr, 280, 62, 4, kCream, 0.9);
}

// Neck and head: ears, eyes under arched brows, and the nose.
void head(cairo_t* cr) {
    cairo_rectangle(cr, 140, 128, 20, 22);
    set_rgb(cr, kSkin);
    cairo_fill(cr);
    ellipse(cr, 150, 104, 36, 40);
    fill_stroke(cr, kSkin);
    ellipse(cr, 113, 106, 6, 10);
    ellipse(cr, 187, 106, 6, 10);
    fill_stroke(cr, kSkin, 1.5);
    for (double x : {136.0, 164.0}) {
        ellipse(cr, x, 98, 5, 6);
        fill_stroke(cr, kGlove, 1.2);
        cairo_arc(cr, x + 1, 99, 2.6, 0, 2 * std::numbers::pi);
        set_rgb(cr, kInk);
        cairo_fill(cr);
        // Arched brows.
        cairo_move_to(cr, x - 8, 87);
        // The brows, and the nose after the loop, set no colour: they are stroked in the ink left
        // from the pupil.
        cairo_curve_to(cr, x - 4, 82, x + 4, 82, x + 8, 86);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 150, 100);
    cairo_curve_to(cr, 146, 110, 146, 114, 152, 115);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

// Curled moustache and smile.
void moustache_and_smile(cairo_t* cr) {
    cairo_move_to(cr, 150, 119);
    // Traced from the middle out to the left tip at (118, 120), back beneath to the middle, then
    // mirrored on the right about x 150.
    cairo_curve_to(cr, 140, 113, 128, 116, 126, 124);
    cairo_curve_to(cr, 122, 118, 120, 116, 118, 120);
    cairo_curve_to(cr, 124, 128, 140, 128, 150, 123);
    cairo_curve_to(cr, 160, 128, 176, 128, 182, 120);
    cairo_curve_to(cr, 180, 116, 178, 118, 174, 124);
    cairo_curve_to(cr, 172, 116, 160, 113, 150, 119);
    cairo_close_path(cr);
    set_rgb(cr, Rgb{0.15, 0.08, 0.04});
    cairo_fill(cr);
    cairo_move_to(cr, 140, 131);
    cairo_curve_to(cr, 146, 136, 154, 136, 160, 131);
    set_rgb(cr, Rgb{0.6, 0.2, 0.2});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// His top hat, with a crimson band and a shine.
void hat_on_his_head(cairo_t* cr) {
    // Must follow the head: the brim covers its top, at y 64, and ends at 81, just above the
    // brows.
    ellipse(cr, 150, 70, 58, 11);
    fill_stroke(cr, kCoat);
    cairo_move_to(cr, 114, 68);
    cairo_line_to(cr, 118, 8);
    cairo_curve_to(cr, 135, 2, 165, 2, 182, 8);
    cairo_line_to(cr, 186, 68);
    cairo_curve_to(cr, 165, 74, 135, 74, 114, 68);
    cairo_close_path(cr);
    fill_stroke(cr, kCoat);
    // The band's corners lie on the crown's slanting sides, where x is about 115 at y 54 and 114
    // at y 66. Reshaping the crown means recomputing them.
    cairo_move_to(cr, 115, 54);
    cairo_line_to(cr, 185, 54);
    cairo_line_to(cr, 186, 66);
    cairo_curve_to(cr, 165, 71, 135, 71, 114, 66);
    cairo_close_path(cr);
    set_rgb(cr, kCrimson);
    cairo_fill(cr);
    cairo_move_to(cr, 124, 14);
    cairo_line_to(cr, 121, 50);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

}  // namespace

// The magician in his own units (300 x 440, y down), part by part from the back.
void paint_magician(cairo_t* cr, int w, int h, std::string_view) {
    cairo_save(cr);
    // Each axis scales on its own, so an image not in the ratio 300 to 440 stretches the figure.
    // Line widths are in these units too and grow with the image.
    cairo_scale(cr, w / 300.0, h / 440.0);
    cape(cr);
    trousers_and_shoes(cr);
    tailcoat(cr);
    shirt_front(cr);
    bow_tie(cr);
    arm_with_cards(cr);
    arm_with_wand(cr);
    head(cr);
    moustache_and_smile(cr);
    hat_on_his_head(cr);
    cairo_restore(cr);
}

// Works in units of 220 x 160. The ears go down first so the crown and brim cover their lower
// parts; their bases are put back once the opening is dark.
void paint_top_hat(cairo_t* cr, int w, int h, std::string_view) {
    cairo_save(cr);
    cairo_scale(cr, w / 220.0, h / 160.0);
    // Rabbit ears peeking out of the upturned hat.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // The origin moves to the ear's base, at x 94 or 126, so the turn pivots there and `side`
        // makes the ears lean apart.
        cairo_translate(cr, 110 + side * 16, 58);
        cairo_rotate(cr, side * 0.22);
        ellipse(cr, 0, -26, 11, 30);
        fill_stroke(cr, kGlove, 1.8);
        ellipse(cr, 0, -24, 5, 21);
        set_rgb(cr, Rgb{0.98, 0.72, 0.78});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Crown of the hat, upside down.
    cairo_move_to(cr, 48, 62);
    cairo_line_to(cr, 58, 150);
    cairo_curve_to(cr, 90, 158, 130, 158, 162, 150);
    cairo_line_to(cr, 172, 62);
    cairo_close_path(cr);
    // Equal y values make the shading run only across the hat. Its lightest stop falls at 48 +
    // 0.35 * 124, about x 91, left of the middle.
    cairo_pattern_t* p = cairo_pattern_create_linear(48, 0, 172, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.04, 0.03, 0.06);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.22, 0.18, 0.28);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.03, 0.02, 0.05);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_rgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Band.
    cairo_move_to(cr, 50, 78);
    // The brim painted later reaches down to y 78 at x 50 and 170, and to 82 in the middle, so it
    // hides the band's straight top edge.
    cairo_line_to(cr, 170, 78);
    cairo_line_to(cr, 168, 96);
    cairo_line_to(cr, 52, 96);
    cairo_close_path(cr);
    set_rgb(cr, kCrimson);
    cairo_fill(cr);
    cairo_rectangle(cr, 52, 95, 116, 3);
    gold_source(cr, 95, 98);
    cairo_fill(cr);
    // Brim with its dark opening.
    ellipse(cr, 110, 62, 100, 20);
    fill_stroke(cr, Rgb{0.10, 0.08, 0.13});
    // Centred 2 units above the brim's centre, which leaves a front lip 11 deep (71 to 82) against
    // 7 at the back (42 to 49).
    ellipse(cr, 110, 60, 62, 11);
    set_rgb(cr, Rgb{0.01, 0.0, 0.02});
    cairo_fill(cr);
    // The ears' front is inside the opening: redraw their bases over the dark.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // The same shift and turn as in the first loop keep these patches on the ears; change both
        // loops together.
        cairo_translate(cr, 110 + side * 16, 58);
        cairo_rotate(cr, side * 0.22);
        cairo_rectangle(cr, -10, -12, 20, 12);
        set_rgb(cr, kGlove);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    sparkle(cr, 30, 30, 12, kGoldLight, 1.0);
    sparkle(cr, 190, 22, 9, kGoldLight, 0.95);
    sparkle(cr, 168, 8, 5, kCream, 0.9);
    sparkle(cr, 52, 8, 6, kCream, 0.9);
    cairo_restore(cr);
}

}  // namespace parlour::art
