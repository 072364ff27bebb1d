// Fixed-step accumulator with a stall clamp.
#include "platform/sdl/host/frame_clock.h"

#include <algorithm>

namespace platform {

void FrameClock::reset(double now) {
    last_ = now;
    carry_ = 0;
}

int FrameClock::steps_due(double now) {
    double elapsed = std::clamp(now - last_, 0.0, max_catch_up_ + allowance_);
    allowance_ = 0;
    last_ = now;
    carry_ += elapsed;
    // A hair of tolerance, so 60 steps fit in 60 intervals of real time despite rounding.
    int steps = static_cast<int>((carry_ + 1e-9) / step_);
    carry_ = std::max(0.0, carry_ - steps * step_);
    return steps;
}

int FrameClock::steps_pending(double now) const {
    double elapsed = std::clamp(now - last_, 0.0, max_catch_up_ + allowance_);
    return static_cast<int>((carry_ + elapsed + 1e-9) / step_);
}

double FrameClock::seconds_until_next(double now) const {
    double pending = carry_ + std::max(0.0, now - last_);
    return std::max(0.0, step_ - pending);
}

}  // namespace platform
