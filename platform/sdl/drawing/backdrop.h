// Backdrops: art that continues a full-screen image past the design rectangle to the
// drawable's edges. Where the window's shape leaves bars, the renderer covers them with the
// backdrop of each image that has one, in that image's place in the draw order: one copy of
// the backdrop's whole area a bar, clipped to the bar, so nothing inside the design rectangle
// changes. Only bars are drawn on, so the last opaque backdrop of a frame hides all before it.
#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "platform/sdl/input/view_mapping.h"

struct SDL_Texture;

namespace platform {

class TextureCache;

struct Backdrop {
    std::string file;   // the backdrop's image in the asset folder
    engine::Rect area;  // where it lies, design units (origin bottom left, y up)
};

// The parts of a drawable w x h pixels outside the viewport, with the viewport's pixel next to
// each: none when the viewport fills the drawable.
std::vector<SDL_Rect> bars_around(const PixelRect& viewport, int w, int h);

// One copy of a backdrop onto one bar.
struct BarCopy {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    SDL_FRect dst{};  // the backdrop's whole area, drawable pixels
    SDL_Rect clip{};  // the bar
};

class Backdrops {
  public:
    Backdrops() = default;
    // Keyed by the name of the image each continues.
    explicit Backdrops(std::map<std::string, Backdrop> by_image) : by_image_(std::move(by_image)) {}
    bool empty() const { return by_image_.empty(); }
    // The backdrop of an image, or null when it has none.
    const Backdrop* of_image(const std::string& image) const;

    // The index of the first item whose backdrop can show: the last with an opaque backdrop
    // (everything before lies under it), or 0; items.size() when none has a backdrop.
    std::size_t first_shown(const std::vector<engine::DrawItem>& items,
                            TextureCache& textures) const;
    // The copies that cover the bars with the backdrop of `item`: none when it is not an image
    // with a backdrop, when there are no bars, or when the backdrop cannot be loaded.
    std::vector<BarCopy> copies(const engine::DrawItem& item, TextureCache& textures,
                                const engine::Affine& design_to_pixel,
                                const std::vector<SDL_Rect>& bars) const;

  private:
    const Backdrop* of(const engine::DrawItem& item) const;
    std::map<std::string, Backdrop> by_image_;
};

}  // namespace platform
