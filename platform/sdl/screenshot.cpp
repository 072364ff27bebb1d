// Read-back and PNG writing of the design rectangle.
#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace platform {

// Copies the viewport's pixels out of the renderer, stretches them to the design size when the two
// differ, and saves them as a PNG. One surface passes to the next through these steps, and each is
// freed once its successor is made or a step fails. SDL reads back the current render target, so
// call this after drawing and before presenting.
std::string save_screenshot(SDL_Renderer* renderer, const PixelRect& vp, engine::Size design,
                            const std::string& path) {
    if (vp.w <= 0 || vp.h <= 0) return "nothing to capture for " + path;
    int dw = static_cast<int>(std::lround(design.width));
    int dh = static_cast<int>(std::lround(design.height));
    SDL_Surface* grab = SDL_CreateRGBSurfaceWithFormat(0, vp.w, vp.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!grab) return std::string("cannot capture: ") + SDL_GetError();
    SDL_Rect rect{vp.x, vp.y, vp.w, vp.h};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, grab->pixels,
                             grab->pitch) != 0) {
        std::string e = std::string("cannot read the frame: ") + SDL_GetError();
        SDL_FreeSurface(grab);
        return e;
    }
    // sized either aliases grab or replaces it, so one surface is live after this block and the
    // single free below covers both cases.
    SDL_Surface* sized = grab;
    if (vp.w != dw || vp.h != dh) {
        sized = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!sized || SDL_SoftStretchLinear(grab, nullptr, sized, nullptr) != 0) {
            // The text is copied before the frees, as a later SDL call may change what
            // SDL_GetError returns.
            std::string e = std::string("cannot scale the frame: ") + SDL_GetError();
            if (sized) SDL_FreeSurface(sized);
            SDL_FreeSurface(grab);
            return e;
        }
        SDL_FreeSurface(grab);
    }
    // RGB24 has no alpha channel, so whatever alpha the renderer left does not reach the picture.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(sized);
    if (!opaque) return std::string("cannot convert the frame: ") + SDL_GetError();
    std::string error;
    if (IMG_SavePNG(opaque, path.c_str()) != 0)
        error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(opaque);
    return error;
}

}  // namespace platform
