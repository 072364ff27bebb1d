// Planning, comparing, drawing, presenting and taking screenshots of frames.
#include "platform/sdl/host/frame_presenter.h"

#include <SDL_render.h>

#include "platform/sdl/drawing/focus_ring.h"
#include "platform/sdl/drawing/screenshot.h"
#include "platform/sdl/drawing/texture_cache.h"

namespace platform {

namespace {
// Two absent rings are the same; one absent and one present differ, so a ring that appears or goes
// counts as a change.
bool same_ring(const std::optional<engine::Rect>& a, const std::optional<engine::Rect>& b) {
    if (!a || !b) return !a == !b;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}
}  // namespace

FramePresenter::FramePresenter(engine::Director& director, SDL_Renderer* renderer,
                               TextureCache& textures, std::function<ViewMapping()> mapping)
    : director_(director), renderer_(renderer), textures_(textures), mapping_(std::move(mapping)) {}

// Refills the draw list, plans it at the current mapping and compares plan and ring with those
// kept by the last draw(). Before the first draw it reports a difference.
bool FramePresenter::plan() {
    items_.clear();
    director_.collect_draw_list(items_);
    const ViewMapping mapping = mapping_();
    // The art of the density the picture is shown at, whatever the window has become.
    textures_.follow_scale(mapping.scale());
    drawer_.plan_frame(textures_, mapping, items_);
    ring_ = ring_of_ ? ring_of_() : std::nullopt;
    prepared_ = true;
    return !has_drawn_ || !same_picture(drawer_.plan(), drawn_) || !same_ring(ring_, ring_drawn_);
}

bool FramePresenter::due(bool stepped) {
    if (!stepped && !redraw_) return false;
    // plan() stands first so that it runs even when a redraw was asked for: a resize changes the
    // mapping without game_moved(), and draw() would otherwise reuse the old plan.
    return plan() || redraw_;
}

void FramePresenter::draw() {
    if (!prepared_) plan();
    drawer_.issue_frame(renderer_);
    if (ring_) draw_focus_ring(renderer_, mapping_(), *ring_);
    ++draws_;
    // Plan and ring are kept together as what the next plan() compares against.
    drawn_ = drawer_.plan();
    ring_drawn_ = ring_;
    has_drawn_ = true;
}

void FramePresenter::present() {
    draw();
    SDL_RenderPresent(renderer_);
    // Cleared only here: a screenshot also draws, but leaves a pending redraw waiting.
    redraw_ = false;
}

std::string FramePresenter::screenshot(const std::string& file) {
    // This marks the picture as drawn though it is never presented, which resetting has_drawn_
    // below undoes.
    draw();
    ViewMapping m = mapping_();
    PixelRect area = m.viewport();
    engine::Size size = m.design();
    if (whole_screenshots_) {
        area = {0, 0, m.drawable_width(), m.drawable_height()};
        size = {static_cast<float>(area.w), static_cast<float>(area.h)};
    }
    std::string error;
    int folder = outputs_->folder_of(file, error);
    // With a negative folder nothing is saved, and the message from folder_of is returned.
    if (folder >= 0) error = save_screenshot(renderer_, area, size, folder, file);
    has_drawn_ = false;  // the window draws its next frame again, whatever it shows
    return error;
}

}  // namespace platform
