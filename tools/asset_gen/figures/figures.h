// The painters of the loading screen's decoration (the balloons, the loading panel and its gauge)
// and of the trailer badge.
#pragma once

#include "tools/asset_gen/drawing/painter.h"

namespace parlour::art {

// The loading screen's balloons.
PaintImage paint_balloon_cluster, paint_more_balloons;
// The loading panel and the gauge that fills on it.
PaintImage paint_progress_ring, paint_loading_panel;
// The trailer badge.
PaintImage paint_trailer;

}  // namespace parlour::art
