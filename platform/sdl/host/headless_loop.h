// The headless frame loop, beside the window's (window_loop.h): no window, no audio and no
// clock. Each pass takes the script's commands due at the frame, one fixed step of 1/60 s, and
// a step's time of work ahead of need, as fast as the machine allows, until the script has
// run out, the game ends or the output has no reader left. Only a screenshot draws.
#pragma once

namespace platform {

class AheadOfNeed;
class Performance;

class HeadlessLoop {
  public:
    HeadlessLoop(Performance& performance, AheadOfNeed& ahead)
        : performance_(performance), ahead_(ahead) {}
    void run();

  private:
    Performance& performance_;
    AheadOfNeed& ahead_;
};

}  // namespace platform
