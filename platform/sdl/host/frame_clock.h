// Fixed steps from real time: the window's frame loop runs the game in steps of the
// director's animation interval (1/60 s), as many as real time has made due. After a stall
// (a slow frame, a debugger, a return from the background) at most `max_catch_up` seconds are
// made up, so a resume never fast-forwards the animations; a sleep the loop chose itself (a
// still picture) is made up whole on waking.
#pragma once

namespace platform {

class FrameClock {
  public:
    explicit FrameClock(double step = 1.0 / 60.0, double max_catch_up = 0.1)
        : step_(step), max_catch_up_(max_catch_up) {}
    // Starts counting from `now` (seconds) with nothing due.
    void reset(double now);
    // Whole steps due at `now`; the remainder carries over to the next call.
    int steps_due(double now);
    // Seconds from `now` until the next step is due (0 when one is due already).
    double seconds_until_next(double now) const;
    // The whole steps `steps_due(now)` would give, without taking them.
    int steps_pending(double now) const;
    // The next `steps_due` may make up this many seconds more than a stall would.
    void allow_catch_up(double seconds) { allowance_ = seconds > 0 ? seconds : 0; }
    double step() const { return step_; }

  private:
    double step_;
    double max_catch_up_;
    double last_ = 0;
    double carry_ = 0;
    double allowance_ = 0;
};

}  // namespace platform
