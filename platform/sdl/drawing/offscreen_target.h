// The headless drawing target: an offscreen SDL surface at the design size (or a size of its
// own, the design shown whole in it as in a window) with SDL's software renderer. The same
// drawing code as the window draws into it.
#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "platform/sdl/input/view_mapping.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class OffscreenTarget {
  public:
    static std::unique_ptr<OffscreenTarget> open(engine::Size design, std::string& error) {
        return open(design, design, error);
    }
    // A picture of its own size, the design rectangle shown whole in it with bars round it.
    static std::unique_ptr<OffscreenTarget> open(engine::Size design, engine::Size picture,
                                                 std::string& error);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    ViewMapping mapping() const { return mapping_; }

  private:
    OffscreenTarget() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    ViewMapping mapping_;
};

}  // namespace platform
