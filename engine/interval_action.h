// IntervalAction: the base of actions that run for a duration and map elapsed time to a
// progress t in 0..1 (update(t)). Easing wrappers drive update() with a reshaped t, which may
// leave 0..1 on the way (ease back-out overshoots).
#pragma once

#include "engine/action.h"

namespace engine {

class IntervalAction : public Action {
  public:
    explicit IntervalAction(float duration);
    void start(Node* target) override;
    float step(float dt) override;
    bool done() const override { return done_; }
    float duration() const override { return duration_; }
    double remaining() const override;
    // Applies progress t (1 = the end value).
    virtual void update(float t) = 0;

  private:
    float duration_ = 0;
    double elapsed_ = 0;
    bool done_ = false;
};

// Finishing within this many seconds of the duration counts as finished (float frame steps
// never quite add up to a round duration).
inline constexpr double kActionEpsilon = 1e-5;

}  // namespace engine
