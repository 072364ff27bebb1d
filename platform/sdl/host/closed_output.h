// Output nobody reads any more: the game's messages go to stderr (and --help to stdout), which
// may be a pipe into another program (`parlour 2>&1 | head -1`). SIGPIPE is ignored (see
// desktop/end_signals.h), so once that program has ended a write there fails as any failed write
// does, and the host ends the run as a hang-up would: a window run at its next frame, keeping
// its recording, a headless run at its next step; the exit code is then 1.
#pragma once

namespace platform {

// Whether a write to stdout or stderr has failed because the pipe or socket it goes to has no
// reader left. A closed descriptor (`2>&-`) or a full disk is not this: nothing was reading.
bool output_closed();

}  // namespace platform
