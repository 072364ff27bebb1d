// One touch as the director hands it to listeners.
#pragma once

#include "engine/geometry.h"

namespace engine {

struct Touch {
    Vec2 view_location;    // view coordinates: design units, origin top left, y down
    Vec2 scene_location;   // scene coordinates: design units, origin bottom left, y up
    Vec2 location_in_view() const { return view_location; }
    Vec2 location() const { return scene_location; }
};

enum class KeyCode { Back, Other };

}  // namespace engine
