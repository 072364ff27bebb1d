// Screenshots: the design rectangle of what a renderer has drawn, at the design size, written
// as an opaque PNG with SDL_image. Window and headless runs share it, so their pictures of
// the same moment can be compared. A screenshot replaces only a missing file or a PNG, and
// reaches its file whole or not at all (see replaced_file.h).
#pragma once

#include <string>

#include "engine/geometry.h"
#include "platform/sdl/input/view_mapping.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// The viewport's pixels, scaled to `design` when the window shows it at another size, as an
// opaque RGB surface the caller frees; null with `error` set when they cannot be had.
SDL_Surface* capture_frame(SDL_Renderer* renderer, const PixelRect& viewport, engine::Size design,
                           std::string& error);

// A surface as PNG file bytes; empty with `error` set on failure.
std::string encode_png(SDL_Surface* surface, std::string& error);

// Captures the frame and writes it to `path`, in the open folder `folder` (see
// output_folders.h). Returns an error message, empty on success.
std::string save_screenshot(SDL_Renderer* renderer, const PixelRect& viewport, engine::Size design,
                            int folder, const std::string& path);

}  // namespace platform
