// The texts the screens hand to the host through open-URL.
#pragma once

namespace parlour {

// Asks the host to show its page of other games (the "More" buttons).
inline constexpr const char* kMoreGamesMessage = "Chartboost_othergames";

}  // namespace parlour
