// The pieces of scenery the backgrounds are painted from, shared with the backdrops that
// continue them past the picture's edges. Coordinates are the background's pixels (y down,
// 768 x 1024); a piece that fills "everything" paints the whole clip, so on a larger canvas
// it runs on past the picture seamlessly.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace parlour::art {

// The night sky's radial gradient round (cx, cy), reaching 0.85 h; it fills everything.
void night_gradient(cairo_t* cr, int w, int h, double cx, double cy);
// `count` scattered stars and sparkles in the rectangle 0..w x 0..h.
void stars(cairo_t* cr, int w, int h, std::uint32_t seed, int count);
// Darkens towards the picture's corners, and everything beyond them; fills everything.
void vignette(cairo_t* cr, int w, int h, double strength);
// The selection screen's wallpaper over the rectangle x0..x1 x y0..y1.
void damask(cairo_t* cr, double x0, double y0, double x1, double y1, std::uint32_t seed);
// The main screen's tied-back curtain at one side of a picture w wide, in `folds` folds.
inline constexpr int kCurtainFolds = 3;
void curtain(cairo_t* cr, int w, bool left, int folds);
// The main screen's valance: swags first..last of a picture w wide (it has kValanceSwags;
// others continue the row either side) and the gold rail along their top.
inline constexpr int kValanceSwags = 5;
void valance(cairo_t* cr, int w, double depth, int first_swag, int last_swag);
// The tricks' dark wood, shaded from the top of a picture h high to its bottom; fills
// everything.
void table_wood(cairo_t* cr, int h);

}  // namespace parlour::art
