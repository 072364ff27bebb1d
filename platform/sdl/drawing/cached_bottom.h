// The still bottom of a frame kept composed in a texture of its own. Most calls of an animated
// screen's frame are the same as the frame before (the opaque background, then curtains,
// titles, frames and panels that do not move); those that overlap none of the changing calls
// drawn before them may be drawn before those too (calls whose pixels are apart give the same
// picture in either order), so every such call, wherever it stands in the frame, is composed
// once into a texture the size of the drawable. Each frame draws the texture as one unblended
// copy at its exact pixel size, then the calls it does not hold, in their order. While each
// held call is still in the frame, with nothing it does not hold drawn before it and over it,
// the texture serves; otherwise (or when more calls stayed still) it is composed anew from
// the calls still since the frame before. Composing into the texture and copying it back give
// the same pixels as drawing the calls straight onto the screen (the bottom is black first and
// opaque throughout, so the texture's alpha stays whole and the copy is pixel for pixel).
#pragma once

#include <SDL_render.h>

#include <vector>

#include "platform/sdl/drawing/frame_plan.h"
#include "platform/sdl/drawing/occlusion.h"

namespace platform {

class CachedBottom {
  public:
    CachedBottom() = default;
    ~CachedBottom();
    CachedBottom(const CachedBottom&) = delete;
    CachedBottom& operator=(const CachedBottom&) = delete;

    // The plan's calls the texture holds for this frame, in order (composing it anew when it
    // cannot serve and at least two calls stayed still); none when nothing is cached. The copy
    // is drawn; the caller draws the other calls. `issue` draws the listed calls of the plan.
    template <class Issue>
    const std::vector<std::size_t>& draw_bottom(SDL_Renderer* renderer, const FramePlan& plan,
                                                const Issue& issue);
    // Forgets the texture (a renderer whose output changed, or a cache turned off).
    void reset();
    // Frames drawn with the texture, and times it was composed, so far.
    std::size_t copies() const { return copies_; }
    std::size_t compositions() const { return compositions_; }
    // The calls the last frame took from the texture (for tests and figures).
    const std::vector<std::size_t>& held() const { return held_; }

  private:
    // The pixels each of the plan's calls may touch, once a frame, for the two tests below.
    void measure(const FramePlan& plan);
    // The calls of the plan the texture holds as composed, or none when it cannot serve.
    bool serves(const FramePlan& plan, std::vector<std::size_t>& held) const;
    // The calls still since the frame before that may be drawn first, in order.
    void still_bottom(const FramePlan& plan, std::vector<std::size_t>& bottom) const;
    bool ready_for(SDL_Renderer* renderer, const FramePlan& plan);
    // Whether the calls still now have been the same for kSteadyFrames frames.
    bool count_steady(const FramePlan& plan);
    void copy(SDL_Renderer* renderer) const;
    void keep(const FramePlan& plan);

    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<DrawCall> composed_;  // the calls in the texture, in order
    PixelRect composed_viewport_;
    unsigned composed_textures_ = 0;
    FramePlan last_;  // the frame before
    std::vector<std::size_t> held_, candidate_;
    std::vector<DrawCall> last_candidate_;  // the calls still the frame before
    std::vector<PixelBox> boxes_;           // this frame's calls' pixels, by index
    int steady_frames_ = 0;
    std::size_t copies_ = 0, compositions_ = 0;
};

template <class Issue>
const std::vector<std::size_t>& CachedBottom::draw_bottom(SDL_Renderer* r, const FramePlan& plan,
                                                          const Issue& issue) {
    measure(plan);
    bool served = serves(plan, held_);
    still_bottom(plan, candidate_);
    // A texture that serves is composed again for more calls only once they have stayed still
    // a while (a slow movement holds still on some frames and moves on the next).
    const bool steady = count_steady(plan);
    if ((!served || (candidate_.size() > held_.size() && steady)) && candidate_.size() >= 2 &&
        ready_for(r, plan)) {
        // Composed as the screen is drawn: black, then the calls, each in its clip (the
        // design rectangle, or a bar for a backdrop).
        SDL_SetRenderTarget(r, texture_);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        issue(candidate_);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderTarget(r, nullptr);
        composed_.clear();
        for (std::size_t i : candidate_) composed_.push_back(plan.calls[i]);
        composed_viewport_ = plan.viewport;
        composed_textures_ = plan.textures;
        ++compositions_;
        held_ = candidate_;
        served = true;
    }
    if (!served) held_.clear();
    if (!held_.empty()) {
        copy(r);
        ++copies_;
    }
    keep(plan);
    return held_;
}

}  // namespace platform
