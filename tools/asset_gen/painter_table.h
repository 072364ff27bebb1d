// The table that finds the painter of every image the game names by its file name; each
// painter is declared beside its drawing, in its own folder.
#pragma once

#include <cairo.h>

#include <string_view>

namespace parlour::art {

// Paints one image on a w x h transparent surface.
using Painter = void (*)(cairo_t* cr, int w, int h, std::string_view name);

// The painter of a file name, or null when there is no drawing for it.
Painter find_painter(std::string_view name);

}  // namespace parlour::art
