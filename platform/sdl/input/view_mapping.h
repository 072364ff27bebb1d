// The one place that maps between the window and the design space. The show-all policy: the
// whole design rectangle scaled uniformly to fit the drawable, centred, black bars on the two
// sides that do not fill. Window points (what mouse events report) are converted to drawable
// pixels first, so high-DPI windows map correctly.
#pragma once

#include "engine/geometry.h"

namespace platform {

// A rectangle in drawable pixels, origin top left, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class ViewMapping {
  public:
    ViewMapping() = default;
    // window: the window size in points; drawable: its size in pixels; design: design units.
    ViewMapping(engine::Size window, engine::Size drawable, engine::Size design);

    // A point in window points (origin top left, y down) -> scene coordinates (design units,
    // origin bottom left, y up). Points in the bars map outside 0..width / 0..height.
    engine::Vec2 window_to_design(engine::Vec2 window_point) const;
    // Scene coordinates -> drawable pixels (y down): what the renderer draws with.
    engine::Affine design_to_pixel() const;
    // The design rectangle in drawable pixels (the clip rectangle; outside it are the bars).
    PixelRect viewport() const { return viewport_; }
    float scale() const { return scale_; }  // drawable pixels per design unit
    // The drawable's size in pixels, bars and all.
    int drawable_width() const { return drawable_w_; }
    int drawable_height() const { return drawable_h_; }
    engine::Size design() const { return design_; }

  private:
    engine::Size design_{768, 1024};
    float pixels_per_point_x_ = 1;
    float pixels_per_point_y_ = 1;
    float scale_ = 1;
    PixelRect viewport_{0, 0, 768, 1024};
    int drawable_w_ = 768, drawable_h_ = 1024;
};

}  // namespace platform
