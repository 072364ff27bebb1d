// The painters of the main menu's magician and of his hat with a rabbit in it.
#pragma once

#include "tools/asset_gen/drawing/painter.h"

namespace parlour::art {

// The magician, and his hat with a rabbit in it.
PaintImage paint_magician, paint_top_hat;

}  // namespace parlour::art
