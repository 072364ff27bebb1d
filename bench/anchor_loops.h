// The plain SDL2 programs the game's figures are set against, as loops a program runs in its
// own window: the floor of a full redraw (one opaque full-screen copy a frame at 60 frames a
// second) and the floor of a still screen (one picture shown, then waiting for events). Both
// pace themselves as the game's window does: blocking on the event queue until the next
// 1/60 s is due. Used by the anchor programs (bench/anchor_*.cpp) and by the window benchmark,
// which runs them in the same window between its own measurements.
#pragma once

#include <SDL.h>

namespace bench {

inline double seconds_now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

inline void drain_events() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

// Waits until `at` (seconds_now's clock), waking for events as the game's window does.
inline void wait_until(double at) {
    for (double left = at - seconds_now(); left > 0; left = at - seconds_now()) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000.0 + 0.999));
        drain_events();
    }
}

// `frames` frames of one opaque full-screen copy, unblended and unfiltered, presented at 60
// frames a second.
inline void full_redraw(SDL_Renderer* r, SDL_Texture* picture, int frames) {
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
    double next = seconds_now();
    for (int i = 0; i < frames; ++i) {
        drain_events();
        SDL_RenderCopy(r, picture, nullptr, nullptr);
        SDL_RenderPresent(r);
        next += 1.0 / 60.0;
        wait_until(next);
    }
}

// One picture shown, then only waiting for events for `seconds`.
inline void still(SDL_Renderer* r, SDL_Texture* picture, double seconds) {
    SDL_RenderCopy(r, picture, nullptr, nullptr);
    SDL_RenderPresent(r);
    double end = seconds_now() + seconds;
    while (seconds_now() < end) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>((end - seconds_now()) * 1000.0 + 0.999));
        drain_events();
    }
}

}  // namespace bench
