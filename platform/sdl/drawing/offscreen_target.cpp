// Offscreen surface with a software renderer.
#include "platform/sdl/drawing/offscreen_target.h"

#include <SDL.h>

#include <cmath>

namespace platform {

// Fills a half-built object step by step, so an early return lets the destructor free whatever was
// already made. The surface takes whole pixels (a width of 719.5 gives 720), while the mapping
// keeps the unrounded picture size.
std::unique_ptr<OffscreenTarget> OffscreenTarget::open(engine::Size design, engine::Size picture,
                                                       std::string& error) {
    std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
    int w = static_cast<int>(std::lround(picture.width));
    int h = static_cast<int>(std::lround(picture.height));
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!t->surface_) {
        error = std::string("cannot make the offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
        return nullptr;
    }
    t->mapping_ = ViewMapping(picture, picture, design);
    return t;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first; either is null when `open` failed
    // before making it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace platform
