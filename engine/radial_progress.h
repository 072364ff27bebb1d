// Radial progress indicator over an image: shows the part of the image swept clockwise from
// 12 o'clock around the midpoint, percentage 0 to 100.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

class RadialProgress : public Node {
public:
    enum class Type { Radial, Bar };
    // Takes over the sprite's image; content size is the sprite's. Null sprite -> null.
    static std::unique_ptr<RadialProgress> create(std::unique_ptr<Sprite> sprite);
    void set_type(Type type) { type_ = type; }
    Type type() const { return type_; }
    void set_midpoint(Vec2 midpoint) { midpoint_ = midpoint; }  // in 0..1 of the content
    Vec2 midpoint() const { return midpoint_; }
    void set_bar_change_rate(Vec2 rate) { bar_change_rate_ = rate; }
    Vec2 bar_change_rate() const { return bar_change_rate_; }
    void set_percentage(float percent);  // clamped to 0..100
    float percentage() const { return percentage_; }
    const std::string& image_name() const { return image_; }
    // The swept part as a triangle fan in content coordinates: the midpoint first, then the
    // points along the content rectangle's edge from 12 o'clock clockwise. Empty at 0 %.
    std::vector<Vec2> swept_fan() const;

protected:
    void emit_draw(std::vector<DrawItem>& out, const Affine& world) const override;

private:
    std::string image_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 bar_change_rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace engine
