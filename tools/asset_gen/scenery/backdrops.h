// The painters of the backdrops: each background continued past its picture's edges to the
// window's.
#pragma once

#include "tools/asset_gen/drawing/painter.h"

namespace parlour::art {

// The loading, main, selection and tricks' screens' backdrops.
PaintImage paint_loading_backdrop, paint_stage_backdrop, paint_selection_backdrop,
    paint_table_backdrop;

}  // namespace parlour::art
