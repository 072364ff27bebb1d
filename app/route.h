// Where a screen sends the player, by name: a screen asks for a route and this module makes
// the route's scene, so screens and tricks never include each other's headers.
#pragma once

#include <memory>

#include "engine/layer.h"

namespace parlour {

enum class Route {
    Main,       // the main screen (Play, More)
    Selection,  // the trick selection
    Trick1,     // the three-row trick, from its start
    Trick2,     // the stack trick, from its start
    Trick3,     // the grid trick, from its start
};

// The scene of `route`; null when its screen failed to set up (already logged there).
std::unique_ptr<engine::Scene> scene_of(Route route);

}  // namespace parlour
