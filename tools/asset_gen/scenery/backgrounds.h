// The painters of the four full-screen backgrounds (each a 768 x 1024 picture).
#pragma once

#include "tools/asset_gen/drawing/painter.h"

namespace parlour::art {

// Each a 768 x 1024 picture.
PaintImage paint_loading_background, paint_main_background, paint_selection_background,
    paint_table_background;

}  // namespace parlour::art
