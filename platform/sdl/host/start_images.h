// Which images a host decodes ahead from its start: the first screen's before anything else
// (while the window opens), then every other the game may draw.
#pragma once

#include <string>
#include <vector>

#include "platform/sdl/host/game_host.h"

namespace platform {

// The first screen's images, with the backdrops the asset folder has of them when the picture
// is to have bars round the design (without bars a backdrop is never drawn).
std::vector<std::string> first_of_all(const HostConfig& config, bool bars);
// Every image to decode ahead: the first screen's (as above), then the game's, then the
// backdrops that are there.
std::vector<std::string> ahead_of_need(const HostConfig& config, bool bars);

}  // namespace platform
