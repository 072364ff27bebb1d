// Runs the shared frame step in a browser page: the browser calls it at each animation frame
// (the page paces itself, there is no waiting of our own). The tab hidden is the game's
// background (the frame loop stops, the music pauses) and shown again its foreground; the
// browser's back, through the page's history, is the back key; when the game ends the loop
// stops and the page leaves.
//
// A still picture asks for no animation frames at all: when nothing due can change it for a
// while (WindowLoop::seconds_to_sleep), the loop pauses and a timer resumes it a frame before
// the step that may change it; any event SDL takes in (a touch, a key, the window's own)
// resumes it at once. Waking, the loop runs the steps slept through first.
#pragma once

namespace platform {
class WindowLoop;
}

namespace web {

// Hands `loop` to the browser's animation frames. Does not return: the page lives on in
// its event loop with the caller's stack kept as it is.
// `after_frame` runs after every frame the loop runs.
[[noreturn]] void run_in_browser(platform::WindowLoop& loop, void (*after_frame)());
// Resumes a loop asleep on a still picture at once (the page did something the game must see).
void wake_browser_loop();

}  // namespace web
