// What each screen may draw, from its first frame to its last, and the screens it leads to: a
// host keeps those images decoded while the screen runs, with those of the screens the player
// can reach from it next, and lets the rest go.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/route.h"

namespace parlour {

struct ScreenArt {
    std::string_view screen;                  // "loading", "main", "selection", "trick 1" ...
    std::span<const std::string_view> draws;  // every image the screen may draw
    std::span<const Route> leads_to;          // where its buttons and back key send the player
};

// The loading screen's row.
const ScreenArt& loading_art();
// The images the first screen (the loading screen) draws, all through its seconds.
std::vector<std::string> first_screen_images();
// The row of a route's screen (a trick's every scene shares its trick's row).
const ScreenArt& art_of(Route route);
// Every row: the loading screen's, then one a route in the order of Route.
std::span<const ScreenArt> every_screen_art();
// What a host keeps while the screen runs: its own images, then those of each screen it leads
// to, in that order, each name once.
std::vector<std::string> art_to_keep(const ScreenArt& screen);

}  // namespace parlour
