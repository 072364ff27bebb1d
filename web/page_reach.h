// The game's side of the page's reach layer (parlour-reach.js): after each frame the page is
// told, as one JSON text, what changed of the running screen's live targets (box in design
// units, words, answer number, in reading order) and of what it tells a player who cannot see
// it (the instruction showing, the cards it is about); the page's buttons press a target and
// show the game's focus ring on it through `parlour_reach_press` and `parlour_reach_focus`.
#pragma once

namespace platform {
class WindowLoop;
}

namespace web {

// From now on the page's buttons press and focus through `loop`.
void connect_page_reach(platform::WindowLoop& loop);
// After a frame: tells the page what changed, if anything did.
void tell_page_reach();

}  // namespace web
