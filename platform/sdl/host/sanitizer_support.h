// For sanitizer builds: the leak checker reports at exit, by which time SDL has unloaded the
// GL driver and its helpers, and a leak inside an unloaded library has no name a suppression
// could match. Pinning every library loaded so far keeps them to the end, named; the X and
// GL libraries' own leaks are then suppressed (leak_suppressions.cpp). Elsewhere it does
// nothing.
#pragma once

namespace platform {

// Call before SDL_Quit.
void pin_loaded_libraries();

}  // namespace platform
