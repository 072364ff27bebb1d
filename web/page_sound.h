// The page's sound button and the game's mute: the page asks through `parlour_set_muted`, the
// M key goes the same way (the frame loop's `set_muted`), and every change is told to the page
// (`parlour.mutedChanged`), which shows it on its button and remembers it for the next visit.
#pragma once

namespace platform {
class WindowLoop;
}

namespace web {

// Whether the page remembers the sound as off (asked once, at start).
bool page_starts_muted();
// From now on the page's button and the M key mute through `loop`.
void connect_page_sound(platform::WindowLoop& loop);

}  // namespace web
