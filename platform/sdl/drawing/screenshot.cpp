// Read-back, PNG encoding in memory and the checked write of the design rectangle.
#include "platform/sdl/drawing/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/sdl/files/replaced_file.h"

namespace platform {

// Reads the viewport into a 32-bit surface, stretches that only when its size differs from the
// rounded design size, then converts the result to RGB24. Each step frees the surface it replaces,
// so the caller owns just the one returned.
SDL_Surface* capture_frame(SDL_Renderer* renderer, const PixelRect& vp, engine::Size design,
                           std::string& error) {
    if (vp.w <= 0 || vp.h <= 0) {
        error = "nothing to capture";
        return nullptr;
    }
    int dw = static_cast<int>(std::lround(design.width));
    int dh = static_cast<int>(std::lround(design.height));
    SDL_Surface* grab = SDL_CreateRGBSurfaceWithFormat(0, vp.w, vp.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!grab) {
        error = std::string("cannot capture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Rect rect{vp.x, vp.y, vp.w, vp.h};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, grab->pixels,
                             grab->pitch) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        SDL_FreeSurface(grab);
        return nullptr;
    }
    SDL_Surface* sized = grab;
    // A 1440x960 viewport with a 720x480 design is halved here; equal sizes skip the copy and
    // `sized` stays `grab`. The stretch needs both surfaces in the same 32-bit format, so it comes
    // before the RGB24 conversion.
    if (vp.w != dw || vp.h != dh) {
        sized = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!sized || SDL_SoftStretchLinear(grab, nullptr, sized, nullptr) != 0) {
            error = std::string("cannot scale the frame: ") + SDL_GetError();
            if (sized) SDL_FreeSurface(sized);
            SDL_FreeSurface(grab);
            return nullptr;
        }
        SDL_FreeSurface(grab);
    }
    // RGB24 has no alpha channel, so whatever alpha the renderer left behind cannot reach the PNG.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(sized);
    if (!opaque) error = std::string("cannot convert the frame: ") + SDL_GetError();
    return opaque;
}

namespace {
// An SDL stream that appends whatever is written to a string.
size_t append_to_string(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    // `encode_png` puts the address of its string here. Returning the full `count` tells the
    // writer that nothing was cut short.
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}
Sint64 no_size(SDL_RWops*) {
    return -1;
}
Sint64 no_seek(SDL_RWops*, Sint64, int) {
    return -1;
}
size_t no_read(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int no_close(SDL_RWops*) {
    return 0;
}
}  // namespace

std::string encode_png(SDL_Surface* surface, std::string& error) {
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = std::string("cannot encode the frame: ") + SDL_GetError();
        return {};
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = no_size;
    rw->seek = no_seek;
    rw->read = no_read;
    rw->write = append_to_string;
    rw->close = no_close;
    // The stream only borrows `bytes`, which therefore has to outlive it.
    rw->hidden.unknown.data1 = &bytes;
    // The 0 leaves the stream open, so the SDL_FreeRW below releases it on success and failure
    // alike.
    if (IMG_SavePNG_RW(surface, rw, 0) != 0) {
        error = std::string("cannot encode the frame: ") + IMG_GetError();
        // Some bytes may have been appended before the failure; clearing them keeps an empty
        // result as the sign of an error.
        bytes.clear();
    }
    SDL_FreeRW(rw);
    return bytes;
}

// Chains capture, encoding and the file write, stopping at the first failure. The frame is freed
// before its PNG is checked, so no path leaks it.
std::string save_screenshot(SDL_Renderer* renderer, const PixelRect& vp, engine::Size design,
                            int folder, const std::string& path) {
    std::string error;
    SDL_Surface* frame = capture_frame(renderer, vp, design, error);
    if (!frame) return error + " for " + path;
    std::string png = encode_png(frame, error);
    SDL_FreeSurface(frame);
    if (png.empty()) return error + " for " + path;
    return replace_file(folder, path, png, Replaces::Png);
}

}  // namespace platform
