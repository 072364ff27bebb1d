// The browser's side of the frame loop.
#include "web/browser_loop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>

#include "platform/sdl/host/window_loop.h"
#include "web/page_bridge.h"

namespace web {

namespace {

platform::WindowLoop* running = nullptr;

// Of each animation frame (1/60 s), the part the frame and the work ahead of need may fill:
// the rest is the browser's own (compositing, input, the page's scripts).
constexpr double kFrameBudgetMs = 10.0;

void animation_frame(void* arg) {
    auto* loop = static_cast<platform::WindowLoop*>(arg);
    double start = emscripten_get_now();
    if (loop->frame()) {
        loop->work_ahead((kFrameBudgetMs - (emscripten_get_now() - start)) / 1000.0);
        return;
    }
    emscripten_cancel_main_loop();
    running = nullptr;
    tell_page_game_ended();
}

EM_BOOL visibility_changed(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (!running) return EM_FALSE;
    if (e->hidden) {
        running->set_background(true);
        emscripten_pause_main_loop();
    } else {
        emscripten_resume_main_loop();
        running->set_background(false);
    }
    return EM_FALSE;
}

}  // namespace

[[noreturn]] void run_in_browser(platform::WindowLoop& loop) {
    running = &loop;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibility_changed);
    // 0 frames a second: the browser's animation frames; true: the caller's stack stays.
    emscripten_set_main_loop_arg(animation_frame, &loop, 0, EM_TRUE);
    __builtin_unreachable();
}

}  // namespace web

// Called by the page's script.
extern "C" {

// The browser's back (the page's history went back one step): the game's back key.
EMSCRIPTEN_KEEPALIVE void parlour_back() {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    if (SDL_Window* w = SDL_GetKeyboardFocus()) e.key.windowID = SDL_GetWindowID(w);
    SDL_PushEvent(&e);
}

// Frames the game has run (none while the tab is hidden); for the page's tests and figures.
EMSCRIPTEN_KEEPALIVE double parlour_frames() {
    return web::running ? static_cast<double>(web::running->frames()) : -1.0;
}

// Seconds of game time run so far.
EMSCRIPTEN_KEEPALIVE double parlour_game_seconds() {
    return web::running ? web::running->game_seconds() : -1.0;
}
}
