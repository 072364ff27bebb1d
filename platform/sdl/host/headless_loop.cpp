// The headless frame loop.
#include "platform/sdl/host/headless_loop.h"

#include "platform/sdl/drawing/ahead_of_need.h"
#include "platform/sdl/host/closed_output.h"
#include "platform/sdl/host/performance.h"

namespace platform {

// Alternates due commands with fixed steps; checking for the end after both means that a quit or
// finished script takes no further step.
void HeadlessLoop::run() {
    Performance& p = performance_;
    while (!output_closed()) {
        p.run_due_commands();
        if (p.ended() || p.script_finished()) return;
        p.step();
        if (p.ended()) return;
        ahead_.step(p.step_seconds());
    }
}

}  // namespace platform
