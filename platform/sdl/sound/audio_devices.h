// Whether the machine has anything to play sound on, asked before SDL's audio is started: on
// a machine with no sound card SDL's ALSA driver fails to open a device and then holds up its
// shut-down for a tenth of a second (its hot-plug thread's sleep), so the game does not start
// it there at all.
#pragma once

namespace platform {

// False when there surely is no sound card and no sound server; true otherwise, and always
// when the player chose SDL's audio driver (SDL_AUDIODRIVER). With a sound server but no card,
// SDL is told to try the servers only.
bool any_audio_device();

}  // namespace platform
