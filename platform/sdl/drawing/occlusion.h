// What the drawing of a frame can skip: an item whose pixels all lie outside the clip, or all
// under one opaque image drawn after it, would leave no trace in the picture. Boxes are whole
// pixels, right and bottom exclusive, in the drawable's coordinates (y down).
#pragma once

#include <vector>

namespace platform {

struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(const PixelBox& b) const {
        return b.left >= left && b.right <= right && b.top >= top && b.bottom <= bottom;
    }
};

// Every pixel an item whose drawing lies within these float bounds may touch, with a margin
// for the renderers' rounding (a rotated copy's rotated bounds in particular).
PixelBox may_touch(float min_x, float min_y, float max_x, float max_y);
// The same for the rectangle (x, y, w, h) turned by `degrees` about its centre.
PixelBox turned_box(float x, float y, float w, float h, double degrees);

// The pixels an unrotated copy to the rectangle (x, y, w, h) surely writes, under both of the
// renderers the game draws with: SDL's software renderer truncates the rectangle to whole
// pixels; a GPU renderer fills the pixels whose centres lie inside it.
PixelBox surely_covered(float x, float y, float w, float h);

// Items are offered from the top of the frame down: each is hidden when it lies wholly
// outside the clip or inside one of the covers offered before it.
class Occlusion {
  public:
    void reset(const PixelBox& clip);
    bool hidden(const PixelBox& touch) const;
    void add_cover(const PixelBox& covered);

  private:
    PixelBox clip_;
    std::vector<PixelBox> covers_;
};

}  // namespace platform
