// Runs the shared frame step in a browser page: the browser calls it at each animation frame
// (the page paces itself, there is no waiting of our own). The tab hidden is the game's
// background (the frame loop stops, the music pauses) and shown again its foreground; the
// browser's back, through the page's history, is the back key; when the game ends the loop
// stops and the page leaves.
#pragma once

namespace platform {
class WindowLoop;
}

namespace web {

// Hands `loop` to the browser's animation frames. Does not return: the page lives on in
// its event loop with the caller's stack kept as it is.
[[noreturn]] void run_in_browser(platform::WindowLoop& loop);

}  // namespace web
