// A browser page always has its Web Audio to play on.
#include "platform/sdl/sound/audio_devices.h"

namespace platform {

bool any_audio_device() {
    return true;
}

}  // namespace platform
