// The timed actions on a node's transform: move, jump, scale, rotate, and delay.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/action.h"
#include "engine/interval_action.h"
#include "engine/node.h"

namespace engine {

namespace {

// Timed changes to a node's position, scale and rotation, plus a plain wait, built by the factory
// functions at the end. A moving action reads the node's current value in start(), so start() must
// come before update(); update(t) then writes a blend of start and end values. Progress t is not
// clamped here, so an overshooting ease carries the node past its end value for a while. At t == 1
// the end value is written directly, because the float blend could miss it by a rounding error.
class MoveTo : public IntervalAction {
  public:
    MoveTo(float d, Vec2 to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = target ? target->position() : Vec2{};
    }
    void update(float t) override {
        if (!target_) return;
        if (t == 1) {
            target_->set_position(to_);
            return;
        }
        target_->set_position(from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t);
    }
    Aim aim() const override { return Aim::toward(Aim::Kind::Place, to_, from_); }

  private:
    Vec2 to_;
    Vec2 from_;
};

// Straight path from the start by `delta`, plus height * 4f(1 - f) with f = frac(t * jumps).
class JumpBy : public IntervalAction {
  public:
    // A negative jump count becomes 0, which leaves a straight move without hops. For jump_to the
    // delta argument holds the destination: to_ keeps it, and each start() works out delta_ anew
    // from where the node then stands.
    JumpBy(float d, Vec2 delta, float height, int jumps, bool absolute)
        : IntervalAction(d),
          delta_(delta),
          height_(height),
          jumps_(std::max(0, jumps)),
          absolute_(absolute),
          to_(delta) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = target ? target->position() : Vec2{};
        if (absolute_) delta_ = {to_.x - from_.x, to_.y - from_.y};
    }
    void update(float t) override {
        if (!target_) return;
        if (t == 1) {
            target_->set_position(absolute_ ? to_ : Vec2{from_.x + delta_.x, from_.y + delta_.y});
            return;
        }
        // With 2 jumps and height 100, t = 0.125 gives f = 0.25 and a hop of 75, t = 0.25 gives
        // the peak of 100, and t = 0.5 wraps f to 0, back on the straight path.
        float f = t * static_cast<float>(jumps_);
        f -= std::floor(f);
        float hop = height_ * 4 * f * (1 - f);
        target_->set_position(from_.x + delta_.x * t, from_.y + delta_.y * t + hop);
    }
    // A jump to a place; a jump by ends wherever its start takes it.
    Aim aim() const override {
        if (!absolute_) return {};
        // The factor 4f(1 - f) peaks at 1, so the height's magnitude is the furthest a hop strays
        // from the straight path; a negative height dips below it.
        return Aim::toward(Aim::Kind::Place, to_, from_, std::fabs(height_));
    }

  private:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 0;
    bool absolute_ = false;
    Vec2 to_;  // jump_to: the target
    Vec2 from_;
};

class ScaleTo : public IntervalAction {
  public:
    // Without with_z the node's z scale is never written, and sz is ignored.
    ScaleTo(float d, float sx, float sy, float sz, bool with_z)
        : IntervalAction(d), to_x_(sx), to_y_(sy), to_z_(sz), with_z_(with_z) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (!target) return;
        from_x_ = target->scale_x();
        from_y_ = target->scale_y();
        from_z_ = target->scale_z();
    }
    void update(float t) override {
        if (!target_) return;
        if (t == 1) {
            target_->set_scale_x(to_x_);
            target_->set_scale_y(to_y_);
            if (with_z_) target_->set_scale_z(to_z_);
            return;
        }
        target_->set_scale_x(from_x_ + (to_x_ - from_x_) * t);
        target_->set_scale_y(from_y_ + (to_y_ - from_y_) * t);
        if (with_z_) target_->set_scale_z(from_z_ + (to_z_ - from_z_) * t);
    }
    Aim aim() const override {
        return Aim::toward(Aim::Kind::Scale, {to_x_, to_y_}, {from_x_, from_y_});
    }

  private:
    float to_x_, to_y_, to_z_;
    bool with_z_;
    float from_x_ = 1, from_y_ = 1, from_z_ = 1;
};

// Turns by the shorter way round; ends on exactly the angle asked for.
class RotateTo : public IntervalAction {
  public:
    RotateTo(float d, float degrees) : IntervalAction(d), to_(degrees) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = target ? target->rotation() : 0;
        // From 350 to 10 the difference is -340 and the remainder 20, so the node turns 20 degrees
        // clockwise. It passes through angles up to 370 before update(1) stores 10.
        turn_ = std::remainder(to_ - from_, 360.0f);  // in [-180, 180]
    }
    void update(float t) override {
        if (!target_) return;
        target_->set_rotation(t == 1 ? to_ : from_ + turn_ * t);
    }
    // The flag is also true when the angles differ by whole turns, as from 0 to 360.
    Aim aim() const override { return Aim::of(Aim::Kind::Turn, turn_ == 0); }

  private:
    float to_ = 0;
    float from_ = 0;
    float turn_ = 0;
};

class DelayTime : public IntervalAction {
  public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
    Aim aim() const override { return Aim::of(Aim::Kind::Wait); }
};

// Used on jump heights: an infinite one times a hop factor of 0 would be NaN and spoil the node's
// position.
float finite_or_zero(float v) {
    return std::isfinite(v) ? v : 0;
}

}  // namespace

ActionPtr move_to(float duration, Vec2 target) {
    return std::make_unique<MoveTo>(duration, target);
}
ActionPtr jump_to(float duration, Vec2 target, float height, int jumps) {
    return std::make_unique<JumpBy>(duration, target, finite_or_zero(height), jumps, true);
}
ActionPtr jump_by(float duration, Vec2 delta, float height, int jumps) {
    return std::make_unique<JumpBy>(duration, delta, finite_or_zero(height), jumps, false);
}
ActionPtr scale_to(float duration, float s) {
    return std::make_unique<ScaleTo>(duration, s, s, 1, false);
}
ActionPtr scale_to(float duration, float sx, float sy) {
    return std::make_unique<ScaleTo>(duration, sx, sy, 1, false);
}
ActionPtr scale_to(float duration, float sx, float sy, float sz) {
    return std::make_unique<ScaleTo>(duration, sx, sy, sz, true);
}
ActionPtr rotate_to(float duration, float degrees) {
    return std::make_unique<RotateTo>(duration, degrees);
}
ActionPtr delay_time(float duration) {
    return std::make_unique<DelayTime>(duration);
}

}  // namespace engine
