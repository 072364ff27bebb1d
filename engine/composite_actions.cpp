// Actions made of actions: sequence, repeat forever and ease back-out.
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/interval_action.h"

namespace engine {

namespace {

// One step after another; a finished step hands its left-over time to the next one in the
// same frame, and each step takes its start values when it begins.
class Sequence : public Action {
  public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        if (!steps_.empty()) steps_[0]->start(target);
    }
    float step(float dt) override {
        float rem = dt >= 0 ? dt : 0;
        while (index_ < steps_.size()) {
            Action& cur = *steps_[index_];
            float left = cur.step(rem);
            if (cancelled_) return 0;
            if (!cur.done()) return 0;
            rem = left;
            if (++index_ < steps_.size()) steps_[index_]->start(target_);
        }
        return rem;
    }
    bool done() const override { return index_ >= steps_.size(); }
    float duration() const override {
        float d = 0;
        for (const auto& s : steps_) d += s->duration();
        return d;
    }
    double remaining() const override {
        double d = 0;
        for (std::size_t i = index_; i < steps_.size(); ++i)
            d += i == index_ ? steps_[i]->remaining() : steps_[i]->duration();
        return d;
    }
    Aim aim() const override { return Aim::running(Aim::Kind::Steps, steps_, index_); }
    void cancel() override {
        Action::cancel();
        for (auto& s : steps_) s->cancel();
    }

  private:
    std::vector<ActionPtr> steps_;
    std::size_t index_ = 0;
};

// Restarts its inner action each time it finishes, carrying the left-over time into the next
// loop. An inner action of no duration runs once a frame.
class RepeatForever : public Action {
  public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
    }
    float step(float dt) override {
        float rem = dt >= 0 ? dt : 0;
        for (int loops = 0;; ++loops) {
            float left = inner_->step(rem);
            if (cancelled_ || !inner_->done()) return 0;
            inner_->start(target_);
            if (inner_->duration() <= kActionEpsilon || loops >= kMaxLoopsPerStep) return 0;
            rem = left;
        }
    }
    bool done() const override { return false; }
    float duration() const override { return inner_->duration(); }
    double remaining() const override { return std::numeric_limits<double>::infinity(); }
    Aim aim() const override { return Aim::running(Aim::Kind::Loop, {&inner_, 1}); }
    void cancel() override {
        Action::cancel();
        inner_->cancel();
    }

  private:
    static constexpr int kMaxLoopsPerStep = 10000;
    ActionPtr inner_;
};

// Reshapes the inner action's progress with the back-out curve (overshoots, then settles).
class EaseBackOut : public IntervalAction {
  public:
    EaseBackOut(ActionPtr inner, IntervalAction* timed)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), timed_(timed) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        inner_->start(target);
    }
    void update(float t) override { timed_->update(t >= 1 ? 1 : ease_back_out_curve(t)); }
    Aim aim() const override { return Aim::running(Aim::Kind::Eased, {&inner_, 1}); }
    void cancel() override {
        Action::cancel();
        inner_->cancel();
    }

  private:
    ActionPtr inner_;
    IntervalAction* timed_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    std::vector<ActionPtr> kept;
    for (auto& s : steps)
        if (s) kept.push_back(std::move(s));
    return std::make_unique<Sequence>(std::move(kept));
}

ActionPtr repeat_forever(ActionPtr inner) {
    if (!inner) return nullptr;
    return std::make_unique<RepeatForever>(std::move(inner));
}

// Easing reshapes progress, which only timed actions have; anything else runs unchanged.
ActionPtr ease_back_out(ActionPtr inner) {
    if (!inner) return nullptr;
    auto* timed = dynamic_cast<IntervalAction*>(inner.get());
    if (!timed) return inner;
    return std::make_unique<EaseBackOut>(std::move(inner), timed);
}

}  // namespace engine
