// The table that finds the painter of every image the game names by its file name; each
// painter is declared beside its drawing, in its own folder.
#pragma once

#include <string_view>

#include "tools/asset_gen/drawing/painter.h"

namespace parlour::art {

using Painter = PaintImage*;

// The painter of a file name, or null when there is no drawing for it.
Painter find_painter(std::string_view name);

}  // namespace parlour::art
