// Window and renderer creation, mapping and fullscreen.
#include "platform/sdl/host/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Opens an SDL window with a renderer and works out how the fixed design space maps onto it.
// open() hands over an object that owns both until its destructor, and mapping() reads the sizes
// afresh, so a resize needs no bookkeeping. Without a requested size, the design is shrunk to fit
// 90% of the usable display and never enlarged: 768x1024 on a usable 1280x1024 gives s = min(1,
// 1.5, 0.9) = 0.9, so 691x922.
WindowSize default_size(engine::Size design) {
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    double s = std::min({1.0, 0.9 * usable.w / design.width, 0.9 * usable.h / design.height});
    return {std::max(1, static_cast<int>(std::lround(design.width * s))),
            std::max(1, static_cast<int>(std::lround(design.height * s)))};
}
}  // namespace

ViewMapping GameWindow::expected_mapping(const Options& o) {
    WindowSize size = o.size.value_or(default_size(o.design));
    SDL_DisplayMode desktop{};
    // If the desktop mode cannot be read, the windowed size stands.
    if (o.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) size = {desktop.w, desktop.h};
    engine::Size points{static_cast<float>(size.width), static_cast<float>(size.height)};
    // With no drawable to measure yet, the size in points also serves as the size in pixels.
    return ViewMapping(points, points, o.design);
}

std::unique_ptr<GameWindow> GameWindow::open(const Options& o, std::string& error) {
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->design_ = o.design;
    WindowSize size = o.size.value_or(default_size(o.design));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.width, size.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->renderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        // Returning null destroys w, whose destructor closes the window already made.
        return nullptr;
    }
    SDL_RendererInfo info{};
    // Read back from the renderer obtained, as the software fallback is not asked for vsync; a
    // failed query leaves it false.
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return w;
}

GameWindow::~GameWindow() {
    // The renderer goes before the window it draws into; the null checks cover an open() that
    // stopped halfway.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::uint32_t GameWindow::id() const {
    return SDL_GetWindowID(window_);
}

engine::Size GameWindow::window_points() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

ViewMapping GameWindow::mapping() const {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return ViewMapping(window_points(), {static_cast<float>(pw), static_cast<float>(ph)}, design_);
}

bool GameWindow::fullscreen() const {
    // This mask includes the SDL_WINDOW_FULLSCREEN bit, so either kind of fullscreen counts.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::toggle_fullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform
