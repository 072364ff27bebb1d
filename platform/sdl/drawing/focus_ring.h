// The keyboard focus ring, drawn over a frame round the focused target's box: a white band
// along the box's edge and a black band round it, each kFocusBandUnits design units wide (at
// least a pixel). Every colour stands at least 4.5 : 1 against white or against black, so
// the ring shows on any button and any background; it stays inside the design rectangle, whole.
#pragma once

#include "engine/geometry.h"
#include "platform/sdl/input/view_mapping.h"

struct SDL_Renderer;

namespace platform {

inline constexpr float kFocusBandUnits = 3;

// The ring's two bands as rectangles in drawable pixels (light first): the box's edge on the
// pixel grid (taken in from the design rectangle's edges by the two bands' width, so that all
// four sides show), each band a whole number of pixels wide.
struct FocusRingBands {
    PixelRect light_outer;  // the light band fills light_outer less the box
    PixelRect dark_outer;   // the dark band fills dark_outer less light_outer
    PixelRect box;
    int band = 1;
};
FocusRingBands focus_ring_bands(const ViewMapping& mapping, const engine::Rect& box);

void draw_focus_ring(SDL_Renderer* renderer, const ViewMapping& mapping, const engine::Rect& box);

}  // namespace platform
