// Pixel boxes and the covered test.
#include "platform/sdl/drawing/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

namespace {

constexpr int kMargin = 2;
// Past this a float no longer fits an int; such boxes are clamped (they touch everything).
constexpr float kFar = 1e9f;

int clamp_floor(float v) {
    return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar)));
}
int clamp_ceil(float v) {
    return static_cast<int>(std::ceil(std::clamp(v, -kFar, kFar)));
}
int truncated(float v) {
    return static_cast<int>(std::clamp(v, -kFar, kFar));
}

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

}  // namespace

PixelBox may_touch(float min_x, float min_y, float max_x, float max_y) {
    if (!(min_x <= max_x) || !(min_y <= max_y)) return {};  // NaN or inverted: nothing drawn
    return {clamp_floor(min_x) - kMargin, clamp_floor(min_y) - kMargin, clamp_ceil(max_x) + kMargin,
            clamp_ceil(max_y) + kMargin};
}

PixelBox turned_box(float x, float y, float w, float h, double degrees) {
    double rad = degrees * std::numbers::pi / 180.0;
    float c = static_cast<float>(std::fabs(std::cos(rad)));
    float s = static_cast<float>(std::fabs(std::sin(rad)));
    float hw = (w * c + h * s) / 2, hh = (w * s + h * c) / 2;
    float cx = x + w / 2, cy = y + h / 2;
    return may_touch(cx - hw, cy - hh, cx + hw, cy + hh);
}

PixelBox surely_covered(float x, float y, float w, float h) {
    if (!(w > 0) || !(h > 0)) return {};
    // Software: the rectangle (int)x, (int)y, (int)w, (int)h.
    PixelBox software{truncated(x), truncated(y), truncated(x) + truncated(w),
                      truncated(y) + truncated(h)};
    // GPU: pixel i is filled when its centre i + 0.5 lies in [x, x + w); a small allowance
    // for the rasteriser's snapping of vertices to sub-pixel steps.
    constexpr float kSnap = 1.0f / 64;
    PixelBox gpu{clamp_ceil(x - 0.5f + kSnap), clamp_ceil(y - 0.5f + kSnap),
                 clamp_ceil(x + w - 0.5f - kSnap), clamp_ceil(y + h - 0.5f - kSnap)};
    return intersect(software, gpu);
}

void Occlusion::reset(const PixelBox& clip) {
    clip_ = clip;
    covers_.clear();
}

bool Occlusion::hidden(const PixelBox& touch) const {
    PixelBox seen = intersect(touch, clip_);
    if (seen.empty()) return true;
    return std::any_of(covers_.begin(), covers_.end(),
                       [&](const PixelBox& c) { return c.contains(seen); });
}

void Occlusion::add_cover(const PixelBox& covered) {
    PixelBox c = intersect(covered, clip_);
    if (c.empty()) return;
    // A cover inside one already there hides nothing more.
    for (const PixelBox& other : covers_)
        if (other.contains(c)) return;
    covers_.push_back(c);
}

}  // namespace platform
