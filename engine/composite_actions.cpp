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
    void reach(Reach& r, double after, bool started) const override {
        double t = after;
        for (std::size_t i = started ? index_ : 0; i < steps_.size(); ++i) {
            bool running = started && i == index_;
            steps_[i]->reach(r, t, running);
            t += running ? steps_[i]->remaining() : steps_[i]->duration();
        }
    }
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
    // The loop now, then loops from wherever it leaves the node, until the ranges stop
    // growing (targets given as values: at once; eased ones: nearly); still growing after a
    // few loops (a jump by, again and again), it has no bound.
    void reach(Reach& r, double after, bool started) const override {
        inner_->reach(r, after, started);
        double t = after + (started ? inner_->remaining() : inner_->duration());
        for (int loop = 0; loop < kReachLoops; ++loop) {
            Reach before = r;
            inner_->reach(r, t, false);
            t += std::max(static_cast<double>(inner_->duration()), kActionEpsilon);
            if (r.same_ranges(before)) return;
            if (nearly_same(r.x, before.x) && nearly_same(r.y, before.y) &&
                nearly_same(r.sx, before.sx) && nearly_same(r.sy, before.sy) &&
                r.turns == before.turns && r.bounded == before.bounded) {
                for (Span* s : {&r.x, &r.y, &r.sx, &r.sy}) widen(*s);
                return;
            }
        }
        r.bounded = false;
    }
    void cancel() override {
        Action::cancel();
        inner_->cancel();
    }

  private:
    static constexpr int kMaxLoopsPerStep = 10000;
    static constexpr int kReachLoops = 8;
    // Growth a hundredth of what the eased loop before it added, or less, is taken as the end
    // (an eased overshoot shrinks tenfold a loop) and covered by widening the ranges by 1 %.
    static bool nearly_same(const Span& a, const Span& b) {
        float size = std::max(1.0f, b.hi - b.lo);
        return (b.lo - a.lo) <= 1e-3f * size && (a.hi - b.hi) <= 1e-3f * size;
    }
    static void widen(Span& s) {
        float m = 0.01f * std::max(1.0f, s.hi - s.lo);
        s.lo -= m;
        s.hi += m;
    }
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
    void extend(Reach& r, float peak, bool started) const override {
        timed_->extend(r, peak * kBackOutPeak, started);
    }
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
