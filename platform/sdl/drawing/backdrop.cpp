// Backdrops over the bars round the design rectangle.
#include "platform/sdl/drawing/backdrop.h"

#include <algorithm>

#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/drawing/whole_pixels.h"

namespace platform {

std::vector<SDL_Rect> bars_around(const PixelRect& vp, int w, int h) {
    std::vector<SDL_Rect> bars;
    if (vp.w <= 0 || vp.h <= 0) return bars;
    const int right = vp.x + vp.w, bottom = vp.y + vp.h;
    // Each bar takes in the viewport's outermost pixels too: the picture, drawn after its
    // backdrop, covers them, but may leave part of one uncovered where its edge falls inside a
    // pixel (SDL's software renderer leaves it black), and there the backdrop shows instead.
    if (vp.x > 0) bars.push_back({0, 0, vp.x + 1, h});
    if (right < w) bars.push_back({right - 1, 0, w - right + 1, h});
    // Above and below, between the side bars (if any).
    const int left = std::max(0, vp.x), across = std::min(w, right) - left;
    if (vp.y > 0 && across > 0) bars.push_back({left, 0, across, vp.y + 1});
    if (bottom < h && across > 0) bars.push_back({left, bottom - 1, across, h - bottom + 1});
    return bars;
}

const Backdrop* Backdrops::of(const engine::DrawItem& item) const {
    if (item.kind != engine::DrawItem::Kind::Image || !item.name) return nullptr;
    return of_image(*item.name);
}

const Backdrop* Backdrops::of_image(const std::string& image) const {
    auto it = by_image_.find(image);
    return it == by_image_.end() ? nullptr : &it->second;
}

std::size_t Backdrops::first_shown(const std::vector<engine::DrawItem>& items,
                                   TextureCache& textures) const {
    std::size_t first = items.size();
    for (std::size_t i = items.size(); i-- > 0;) {
        const Backdrop* b = of(items[i]);
        if (!b) continue;
        first = i;
        if (textures.image(b->file).opaque) break;
    }
    return first;
}

std::vector<BarCopy> Backdrops::copies(const engine::DrawItem& item, TextureCache& textures,
                                       const engine::Affine& to_pixel,
                                       const std::vector<SDL_Rect>& bars) const {
    std::vector<BarCopy> out;
    const Backdrop* b = bars.empty() ? nullptr : of(item);
    if (!b) return out;
    const ImageTexture image = textures.image(b->file);
    if (!image.texture) return out;
    const engine::Vec2 top_left = to_pixel.apply({b->area.min_x(), b->area.max_y()});
    const engine::Vec2 bottom_right = to_pixel.apply({b->area.max_x(), b->area.min_y()});
    const SDL_FRect dst = on_whole_pixels(SDL_FRect{
        top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y});
    for (const SDL_Rect& bar : bars) out.push_back({image.texture, image.opaque, dst, bar});
    return out;
}

}  // namespace platform
