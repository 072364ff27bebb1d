// Draws the director's draw list with SDL2's renderer: the one drawing code of both the window
// and the headless offscreen surface. Sprites and labels go through SDL_RenderCopyExF (the
// affine is decomposed into scale, rotation and translation; skew, which only a rotated child
// of a non-uniformly scaled parent has, is dropped); the radial indicator alone is drawn as
// textured triangles. Everything is clipped to the design rectangle; the bars stay black but
// where a drawn image has a backdrop (backdrop.h), which covers them.
// Only what can be seen is drawn: items wholly outside the design rectangle or wholly under an
// opaque image drawn later are skipped, and opaque images are copied without blending (the
// same pixels either way).
#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "platform/sdl/drawing/backdrop.h"
#include "platform/sdl/drawing/cached_bottom.h"
#include "platform/sdl/drawing/frame_plan.h"
#include "platform/sdl/drawing/occlusion.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/drawing/whole_pixels.h"
#include "platform/sdl/input/view_mapping.h"

namespace platform {

// Where SDL_RenderCopyExF puts a w x h texture so that it lands where the affine says.
struct CopyPlacement {
    float x = 0, y = 0, w = 0, h = 0;  // destination rectangle in pixels, before rotation
    double angle = 0;                  // degrees, clockwise on the screen, about its centre
    bool flip_vertical = false;
    bool empty = true;  // zero scale: nothing to draw
};

// content_to_pixel: content space (origin bottom left, y up) -> drawable pixels (y down).
CopyPlacement place_copy(const engine::Affine& content_to_pixel, engine::Size content);
// The same copy on whole pixels (whole_pixels.h), as every renderer is handed it.
CopyPlacement on_whole_pixels(CopyPlacement p);

class DrawListRenderer {
  public:
    // The backdrops drawn over the bars (none: the bars stay black).
    void set_backdrops(Backdrops backdrops) { backdrops_ = std::move(backdrops); }
    // Clears the drawable to black, then draws the items inside the mapping's viewport:
    // `plan_frame`, then `issue_frame`.
    void draw(SDL_Renderer* renderer, TextureCache& textures, const ViewMapping& mapping,
              const std::vector<engine::DrawItem>& items);
    // Works out the calls that draw the items (what reaches the screen, after culling)
    // without drawing anything.
    void plan_frame(TextureCache& textures, const ViewMapping& mapping,
                    const std::vector<engine::DrawItem>& items);
    // Makes the planned calls: clears the drawable to black and draws the plan; the calls
    // that stayed as they were, apart from those that changed, come from the cached bottom
    // when that is on.
    void issue_frame(SDL_Renderer* renderer);
    // The cached bottom (cached_bottom.h), on unless turned off.
    void set_cache_bottom(bool on);
    const CachedBottom& cached_bottom() const { return bottom_; }
    // Items the last plan skipped as unseen.
    int skipped() const { return skipped_; }
    // The last plan: its calls, in order, with their vertices and indices (for a plain SDL2
    // program to make the same calls).
    const FramePlan& plan() const { return plan_; }
    const std::vector<DrawCall>& calls() const { return plan_.calls; }
    const std::vector<SDL_Vertex>& vertices() const { return plan_.vertices; }
    const std::vector<int>& indices() const { return plan_.indices; }

  private:
    struct Prepared {
        CopyPlacement copy;  // images and text, on whole pixels
        float text_pixels_per_unit = 0;
        ImageTexture image;  // images and radial images
        PixelBox box;        // the pixels it may touch
        bool drawn = false;
    };
    void prepare(TextureCache& textures, const engine::Affine& to_pixel,
                 const std::vector<engine::DrawItem>& items);
    void cull(const PixelBox& clip);
    void plan(TextureCache& textures, const engine::Affine& to_pixel,
              const std::vector<engine::DrawItem>& items, const SDL_Rect& clip,
              const std::vector<SDL_Rect>& bars);
    void issue(SDL_Renderer* renderer, const std::vector<std::size_t>& which) const;

    Backdrops backdrops_;
    std::vector<Prepared> prepared_;
    Occlusion occlusion_;
    int skipped_ = 0;
    FramePlan plan_;
    CachedBottom bottom_;
    std::vector<std::size_t> rest_;  // the calls drawn after the cached bottom
    bool cache_bottom_ = true;
};

}  // namespace platform
