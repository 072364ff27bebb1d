// Screenshots: the design rectangle of what a renderer has drawn, at the design size, written
// as an opaque PNG with SDL_image. Window and headless runs share it, so their pictures of
// the same moment can be compared.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "platform/sdl/view_mapping.h"

struct SDL_Renderer;

namespace platform {

// Reads the viewport's pixels (scaled to `design` when the window shows it at another size)
// and writes them to `path`. Returns an error message, empty on success.
std::string save_screenshot(SDL_Renderer* renderer, const PixelRect& viewport, engine::Size design,
                            const std::string& path);

}  // namespace platform
