// Show-all mapping between window points, drawable pixels and design units.
#include "platform/sdl/input/view_mapping.h"

#include <algorithm>
#include <cmath>

namespace platform {

ViewMapping::ViewMapping(engine::Size window, engine::Size drawable, engine::Size design)
    : design_(design) {
    if (window.width > 0 && window.height > 0) {
        pixels_per_point_x_ = drawable.width / window.width;
        pixels_per_point_y_ = drawable.height / window.height;
    }
    if (design.width <= 0 || design.height <= 0 || drawable.width <= 0 || drawable.height <= 0) {
        scale_ = 1;
        viewport_ = {0, 0, 0, 0};
        return;
    }
    scale_ = std::min(drawable.width / design.width, drawable.height / design.height);
    // Whole pixels for the viewport, so the clip rectangle and the bars are crisp; the side
    // that fills keeps its full length.
    int w = static_cast<int>(std::lround(design.width * scale_));
    int h = static_cast<int>(std::lround(design.height * scale_));
    int dw = static_cast<int>(std::lround(drawable.width));
    int dh = static_cast<int>(std::lround(drawable.height));
    w = std::min(w, dw);
    h = std::min(h, dh);
    viewport_ = {(dw - w) / 2, (dh - h) / 2, w, h};
    drawable_w_ = dw;
    drawable_h_ = dh;
}

engine::Vec2 ViewMapping::window_to_design(engine::Vec2 p) const {
    float px = p.x * pixels_per_point_x_;
    float py = p.y * pixels_per_point_y_;
    float x = (px - static_cast<float>(viewport_.x)) / scale_;
    float y_down = (py - static_cast<float>(viewport_.y)) / scale_;
    return {x, design_.height - y_down};
}

engine::Affine ViewMapping::design_to_pixel() const {
    // x_px = vx + s * x ; y_px = vy + s * (H - y)
    return {scale_,
            0,
            0,
            -scale_,
            static_cast<float>(viewport_.x),
            static_cast<float>(viewport_.y) + scale_ * design_.height};
}

}  // namespace platform
