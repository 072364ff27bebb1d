// The browser's side of the frame loop.
#include "web/browser_loop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>

#include "platform/sdl/host/window_loop.h"
#include "web/page_bridge.h"

namespace web {

namespace {

platform::WindowLoop* running = nullptr;
void (*after_each_frame)() = nullptr;

// Of each animation frame (1/60 s), the part the frame and the work ahead of need may fill:
// the rest is the browser's own (compositing, input, the page's scripts).
constexpr double kFrameBudgetMs = 10.0;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kStillWorkMs = platform::kStillWorkSeconds * 1000.0;

// Asleep: the main loop paused, a timer set to resume it.
bool sleeping = false;
long wake_timer = 0;

void stop_sleeping() {
    if (!sleeping) return;
    sleeping = false;
    emscripten_clear_timeout(wake_timer);
}

void wake() {
    if (!sleeping || !running) return;
    stop_sleeping();
    if (!running->in_background()) emscripten_resume_main_loop();
}

void wake_on_timer(void*) {
    wake();
}

int SDLCALL wake_on_event(void*, SDL_Event*) {
    wake();
    return 1;
}

void animation_frame(void* arg) {
    auto* loop = static_cast<platform::WindowLoop*>(arg);
    double start = emscripten_get_now();
    // Covered before the loop started: it waits from its first frame on.
    if (loop->in_background()) {
        emscripten_pause_main_loop();
        return;
    }
    if (loop->frame()) {
        if (after_each_frame) after_each_frame();
        loop->work_ahead((kFrameBudgetMs - (emscripten_get_now() - start)) / 1000.0);
        // Woken a frame early, the browser's next animation frame comes before the step due.
        double sleep_ms = loop->seconds_to_sleep() * 1000.0 - kFrameMs;
        if (sleep_ms > kFrameMs) {
            // A still stretch gives work ahead of need more of its time (up to
            // kStillWorkSeconds), as the frames it skips would have.
            double before = emscripten_get_now();
            loop->work_ahead(std::min(sleep_ms, kStillWorkMs) / 1000.0, true);
            sleep_ms = std::max(0.0, sleep_ms - (emscripten_get_now() - before));
            sleeping = true;
            emscripten_pause_main_loop();
            wake_timer = emscripten_set_timeout(wake_on_timer, sleep_ms, nullptr);
        }
        return;
    }
    emscripten_cancel_main_loop();
    running = nullptr;
    tell_page_game_ended();
}

// The game is away (stepping and drawing nothing, its music paused, as in a phone app's
// background) while the tab is hidden or the page covers it (a sheet over the game, the hint
// to turn a phone upright); it goes on where it stopped once neither holds.
bool tab_hidden = false;
bool page_covered = false;

void follow_page() {
    if (!running) return;
    const bool away = tab_hidden || page_covered;
    if (away == running->in_background()) return;
    stop_sleeping();
    if (away) {
        running->set_background(true);
        emscripten_pause_main_loop();
    } else {
        emscripten_resume_main_loop();
        running->set_background(false);
    }
}

EM_BOOL visibility_changed(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    tab_hidden = e->hidden;
    follow_page();
    return EM_FALSE;
}

}  // namespace

void wake_browser_loop() {
    wake();
}

[[noreturn]] void run_in_browser(platform::WindowLoop& loop, void (*after_frame)()) {
    running = &loop;
    if (page_covered) loop.set_background(true);
    after_each_frame = after_frame;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibility_changed);
    SDL_AddEventWatch(wake_on_event, nullptr);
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

// The page covers the game (1) or shows it again (0).
EMSCRIPTEN_KEEPALIVE void parlour_set_covered(int covered) {
    web::page_covered = covered != 0;
    web::follow_page();
}

// Frames the game has run (none while the tab is hidden); for the page's tests and figures.
EMSCRIPTEN_KEEPALIVE double parlour_frames() {
    return web::running ? static_cast<double>(web::running->frames()) : -1.0;
}

// The page's later files are in the file system now: images and music that waited for them
// come at the next frame.
EMSCRIPTEN_KEEPALIVE void parlour_files_arrived() {
    if (!web::running) return;
    web::running->files_arrived();
    web::wake();
}

// The page's denser copies of the art are in the file system now (under /assets/2x): the
// pictures drawn from 1x files take them, decoded between the next frames.
EMSCRIPTEN_KEEPALIVE void parlour_denser_files_arrived() {
    if (!web::running) return;
    web::running->denser_files_arrived();
    web::wake();
}

// Seconds of game time run so far.
EMSCRIPTEN_KEEPALIVE double parlour_game_seconds() {
    return web::running ? web::running->game_seconds() : -1.0;
}
}
