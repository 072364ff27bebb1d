// The figure on a court card (jack, queen or king).
#pragma once

#include <cairo.h>

#include "app/card_faces.h"

namespace parlour::art {

// One half of a court figure, standing upright in the box (x, y, w, hh); the card's painter
// clips to the half and draws the other half turned round.
void paint_court_half(cairo_t* cr, double x, double y, double w, double hh, const CardFace& card);

}  // namespace parlour::art
