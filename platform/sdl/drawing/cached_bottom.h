// The unchanged bottom of a frame kept composed in a texture of its own. Most frames of an
// animated screen begin with the same calls as the frame before (the opaque background, then
// curtains, frames and panels that do not move); that run is composed once into a texture the
// size of the drawable, and each frame draws it as one unblended copy at its exact pixel size,
// then the calls after it. When any call of the run changes, the texture is composed anew
// from the run the last two frames share. Composing into the texture and copying it back give
// the same pixels as drawing the calls straight onto the screen (the bottom is black first and
// opaque throughout, so the texture's alpha stays whole and the copy is pixel for pixel).
#pragma once

#include <SDL_render.h>

#include <vector>

#include "platform/sdl/drawing/frame_plan.h"

namespace platform {

class CachedBottom {
  public:
    CachedBottom() = default;
    ~CachedBottom();
    CachedBottom(const CachedBottom&) = delete;
    CachedBottom& operator=(const CachedBottom&) = delete;

    // How many of the plan's first calls the texture holds for this frame (composing it anew
    // when the run changed and a run of at least two calls stayed); 0 when nothing is cached.
    // `issue` draws calls [first, last) of the plan.
    template <class Issue>
    std::size_t draw_bottom(SDL_Renderer* renderer, const FramePlan& plan, const Issue& issue);
    // Forgets the texture (a renderer whose output changed, or a cache turned off).
    void reset();
    // Frames drawn with the texture, and times it was composed, so far.
    std::size_t copies() const { return copies_; }
    std::size_t compositions() const { return compositions_; }

  private:
    std::size_t stable_run(const FramePlan& plan) const;
    bool holds_start_of(const FramePlan& plan) const;
    bool ready_for(SDL_Renderer* renderer, const FramePlan& plan);
    void copy(SDL_Renderer* renderer) const;
    void keep(const FramePlan& plan);

    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<DrawCall> composed_;  // the calls in the texture, in order
    PixelRect composed_viewport_;
    unsigned composed_textures_ = 0;
    FramePlan last_;  // the frame before
    std::size_t copies_ = 0, compositions_ = 0;
};

template <class Issue>
std::size_t CachedBottom::draw_bottom(SDL_Renderer* r, const FramePlan& plan, const Issue& issue) {
    std::size_t held = 0;
    if (holds_start_of(plan)) {
        held = composed_.size();
    } else {
        std::size_t run = stable_run(plan);
        if (run >= 2 && ready_for(r, plan)) {
            // Composed as the screen is drawn: black, then the run, each call in its clip (the
            // design rectangle, or a bar for a backdrop).
            SDL_SetRenderTarget(r, texture_);
            SDL_RenderSetClipRect(r, nullptr);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            issue(0, run);
            SDL_RenderSetClipRect(r, nullptr);
            SDL_SetRenderTarget(r, nullptr);
            composed_.assign(plan.calls.begin(), plan.calls.begin() + static_cast<long>(run));
            composed_viewport_ = plan.viewport;
            composed_textures_ = plan.textures;
            ++compositions_;
            held = run;
        }
    }
    if (held > 0) {
        copy(r);
        ++copies_;
    }
    keep(plan);
    return held;
}

}  // namespace platform
