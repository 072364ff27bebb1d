// The signals a terminal or the system sends the desktop game, met as a player would want:
// - a write past the file-size limit (`ulimit -f`) fails as on a full disk, with one message
//   and exit code 1, where SIGXFSZ would end the game without a word;
// - a write into a pipe nobody reads any more (`parlour 2>&1 | head -1`) fails too, where SIGPIPE
//   would end the game and lose its recording: the run then ends as on a hang-up, with exit
//   code 1 (platform/sdl/host/closed_output.h);
// - a hang-up (the terminal closed) or SIGQUIT ends the game as SIGTERM does: a window run
//   ends at its next frame and keeps its recording; a run without a window ends at once, as
//   the signal itself would end it. A signal the game was started with ignored (nohup) stays
//   ignored.
#pragma once

namespace desktop {

// Called first thing in main.
void take_signals();

}  // namespace desktop
