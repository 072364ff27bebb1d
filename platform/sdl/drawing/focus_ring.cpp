// The focus ring's bands on the pixel grid, and drawing them clipped to the design rectangle.
#include "platform/sdl/drawing/focus_ring.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
PixelRect grow(const PixelRect& r, int by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// The band between outer and inner (inner inside outer) as four rectangles.
void fill_band(SDL_Renderer* r, const PixelRect& outer, const PixelRect& inner) {
    const SDL_Rect parts[4] = {
        {outer.x, outer.y, outer.w, inner.y - outer.y},                                // top
        {outer.x, inner.y + inner.h, outer.w, outer.y + outer.h - inner.y - inner.h},  // bottom
        {outer.x, inner.y, inner.x - outer.x, inner.h},                                // left
        {inner.x + inner.w, inner.y, outer.x + outer.w - inner.x - inner.w, inner.h},  // right
    };
    SDL_RenderFillRects(r, parts, 4);
}
}  // namespace

FocusRingBands focus_ring_bands(const ViewMapping& mapping, const engine::Rect& box) {
    const engine::Affine to_pixel = mapping.design_to_pixel();
    const engine::Vec2 a = to_pixel.apply({box.x, box.y + box.height});  // top left
    const engine::Vec2 b = to_pixel.apply({box.x + box.width, box.y});   // bottom right
    FocusRingBands bands;
    const int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    const int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    bands.band = std::max(1, static_cast<int>(std::lround(kFocusBandUnits * mapping.scale())));
    // A box running past the picture's edge is taken in to leave room for both bands there:
    // the ring shows all four sides.
    const PixelRect vp = mapping.viewport();
    const int room = 2 * bands.band;
    const int left = std::max(x0, vp.x + room), top = std::max(y0, vp.y + room);
    const int right = std::min(x1, vp.x + vp.w - room), bottom = std::min(y1, vp.y + vp.h - room);
    bands.box = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    bands.light_outer = grow(bands.box, bands.band);
    bands.dark_outer = grow(bands.box, 2 * bands.band);
    return bands;
}

void draw_focus_ring(SDL_Renderer* r, const ViewMapping& mapping, const engine::Rect& box) {
    const FocusRingBands bands = focus_ring_bands(mapping, box);
    const PixelRect vp = mapping.viewport();
    const SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetClipRect(r, &clip);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    fill_band(r, bands.light_outer, bands.box);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    fill_band(r, bands.dark_outer, bands.light_outer);
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace platform
