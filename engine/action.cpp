// Action and IntervalAction: binding to the target and the elapsed-time bookkeeping shared by
// every timed action.
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/interval_action.h"

namespace engine {

// start() binds the node and zeroes the clock, then each step() turns elapsed time into progress
// for the subclass's update().
void Action::start(Node* target) {
    target_ = target;
}

double IntervalAction::remaining() const {
    return done_ ? 0 : std::max(0.0, static_cast<double>(duration_) - elapsed_);
}

IntervalAction::IntervalAction(float duration)
    : duration_(std::isfinite(duration) && duration > 0 ? duration : 0) {}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

float IntervalAction::step(float dt) {
    // Also catches NaN.
    if (!(dt >= 0)) dt = 0;
    if (done_) return dt;
    elapsed_ += static_cast<double>(dt);
    double d = static_cast<double>(duration_);
    // The epsilon absorbs rounding just short of the end; zero durations finish here, before the
    // division.
    if (d <= 0 || elapsed_ + kActionEpsilon >= d) {
        done_ = true;
        update(1);
        // Duration 0.5, elapsed 0.4, dt 0.2: returns 0.1 for the next step.
        return static_cast<float>(std::max(0.0, elapsed_ - d));
    }
    update(static_cast<float>(elapsed_ / d));
    return 0;
}

// Overshoots: t = 0.5 gives about 1.09.
float ease_back_out_curve(float t) {
    constexpr float s = 1.70158f;
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

}  // namespace engine
