// The desktop's look for sound cards (ALSA's list of cards) and sound servers (their sockets).
#include "platform/sdl/sound/audio_devices.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// ALSA's cards, from the kernel's list; a system without ALSA (another kernel) may have other
// sound, so only Linux's own words "no soundcards" or a missing list on Linux count as none.
bool any_sound_card() {
    std::ifstream cards("/proc/asound/cards");
    if (!cards) return !exists("/proc/self");  // no /proc/asound on Linux: no ALSA cards
    std::stringstream text;
    text << cards.rdbuf();
    return text.str().find("no soundcards") == std::string::npos;
}

bool any_sound_server() {
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::string dir = runtime;
    return exists(dir + "/pulse/native") || exists(dir + "/pipewire-0");
}

}  // namespace

bool any_audio_device() {
    if (const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER); chosen && *chosen) return true;
    if (any_sound_card()) return true;
    if (!any_sound_server()) return false;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    return true;
}

}  // namespace platform
