// Paints a playing-card face: corner indices, pips for the number cards and a drawn
// double-ended court figure for jacks, queens and kings.
#pragma once

#include <cairo.h>

#include "app/card_faces.h"
#include "tools/asset_gen/drawing/painter.h"

namespace parlour::art {

// Paints the card on the whole w x h surface behind cr.
void paint_card(cairo_t* cr, int w, int h, const CardFace& card);

// A suit symbol of the given height centred at (cx, cy), filled in its colour.
void paint_suit(cairo_t* cr, Suit suit, double cx, double cy, double height);

// The painter of a card face's image: the card its file name names (nothing for another name).
PaintImage paint_card_image;

}  // namespace parlour::art
