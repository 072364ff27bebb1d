// The plain SDL2 anchor programs, one program with three uses, in a 768 x 1024 window (or one
// of the size given) with the game's renderer flags (accelerated with vsync, else software):
//   bench_anchor first-image IMAGE          opens, shows the image once and ends (cold start)
//   bench_anchor still IMAGE SECONDS [WxH]  shows the image, then waits for events
//   bench_anchor full-redraw IMAGE SECONDS  copies the image to the whole window every 1/60 s
// Timed as whole processes beside the game, by any timer of processes (/usr/bin/time -v).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "anchor_loops.h"

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "first-image") != 0 && argc < 4)) {
        std::fprintf(stderr, "usage: %s first-image|still|full-redraw IMAGE [SECONDS [WxH]]\n",
                     argv[0]);
        return 2;
    }
    const char* use = argv[1];
    int width = 768, height = 1024;
    if (argc > 4 && std::sscanf(argv[4], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "%s: the size is WxH, not %s\n", argv[0], argv[4]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, 0);
    SDL_Renderer* r =
        w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
          : nullptr;
    if (w && !r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* t = r ? IMG_LoadTexture(r, argv[2]) : nullptr;
    if (!t) {
        std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
        return 1;
    }
    double seconds = argc > 3 ? std::atof(argv[3]) : 0;
    if (std::strcmp(use, "full-redraw") == 0) {
        bench::full_redraw(r, t, static_cast<int>(seconds * 60));
    } else if (std::strcmp(use, "still") == 0) {
        bench::still(r, t, seconds);
    } else {
        SDL_RenderClear(r);
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderPresent(r);
    }
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
