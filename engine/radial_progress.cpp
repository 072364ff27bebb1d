// RadialProgress: the part of an image swept clockwise from 12 o'clock around a midpoint, as a
// triangle fan the platform fills with the image.
#include "engine/radial_progress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/draw_list.h"

namespace engine {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// Angle of p seen from m, clockwise from straight up, in [0, 2 pi).
double clockwise_angle(Vec2 m, Vec2 p) {
    double a = std::atan2(static_cast<double>(p.x - m.x), static_cast<double>(p.y - m.y));
    return a < 0 ? a + kTwoPi : a;
}

// Where the ray from m at clockwise angle a (from up) leaves the rectangle 0..w x 0..h.
Vec2 edge_point(Vec2 m, double a, float w, float h) {
    double dx = std::sin(a), dy = std::cos(a);
    constexpr double inf = std::numeric_limits<double>::infinity();
    double tx = dx > 1e-12 ? (w - m.x) / dx : dx < -1e-12 ? -m.x / dx : inf;
    double ty = dy > 1e-12 ? (h - m.y) / dy : dy < -1e-12 ? -m.y / dy : inf;
    double t = std::max(0.0, std::min(tx, ty));
    if (!std::isfinite(t)) t = 0;
    float x = static_cast<float>(m.x + t * dx);
    float y = static_cast<float>(m.y + t * dy);
    return {std::clamp(x, 0.0f, w), std::clamp(y, 0.0f, h)};
}
}  // namespace

std::unique_ptr<RadialProgress> RadialProgress::create(std::unique_ptr<Sprite> sprite) {
    if (!sprite) return nullptr;
    auto p = std::make_unique<RadialProgress>();
    p->image_ = sprite->image_name();
    p->set_content_size(sprite->content_size());
    return p;
}

void RadialProgress::set_percentage(float percent) {
    if (!std::isfinite(percent)) return;
    percentage_ = std::clamp(percent, 0.0f, 100.0f);
}

std::vector<Vec2> RadialProgress::swept_fan() const {
    std::vector<Vec2> fan;
    Size s = content_size();
    if (percentage_ <= 0 || s.width <= 0 || s.height <= 0) return fan;
    float w = s.width, h = s.height;
    Vec2 m{std::clamp(midpoint_.x, 0.0f, 1.0f) * w, std::clamp(midpoint_.y, 0.0f, 1.0f) * h};
    double sweep = static_cast<double>(percentage_) / 100.0 * kTwoPi;

    fan.push_back(m);
    fan.push_back(edge_point(m, 0, w, h));
    struct Corner {
        double angle;
        Vec2 p;
    };
    Corner corners[4] = {{0, {w, h}}, {0, {w, 0}}, {0, {0, 0}}, {0, {0, h}}};
    for (Corner& c : corners) c.angle = clockwise_angle(m, c.p);
    std::sort(std::begin(corners), std::end(corners),
              [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
    for (const Corner& c : corners)
        if (c.angle > 0 && c.angle < sweep) fan.push_back(c.p);
    fan.push_back(edge_point(m, sweep, w, h));
    return fan;
}

void RadialProgress::emit_draw(std::vector<DrawItem>& out, const Affine& world) const {
    Size s = content_size();
    if (s.width <= 0 || s.height <= 0) return;
    DrawItem item;
    item.name = &image_;
    item.transform = world;
    item.size = s;
    if (type_ == Type::Bar) {
        // Bars are not used by the game; they show the whole image.
        item.kind = DrawItem::Kind::Image;
    } else {
        item.fan = swept_fan();
        if (item.fan.empty()) return;
        item.kind = DrawItem::Kind::RadialImage;
    }
    out.push_back(std::move(item));
}

}  // namespace engine
