// SDL2_mixer loaded by name when the sound device first opens (the desktop).
#include <SDL_loadso.h>

#include "platform/sdl/sound/mixer_library.h"

namespace platform {

namespace {

// Fills the table of SDL2_mixer calls by looking each one up by name in the shared library at run
// time. mixer_library runs load on its first call, and load opens the library and has find fill
// the table's fields. find deduces Call from the field it is given, so the cast yields that
// field's own type.
template <typename Call>
bool find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(SDL_LoadFunction(library, name));
    return call != nullptr;
}

bool load(MixerLibrary& m) {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!library) return false;
    // The chain stops at the first name not found, so SDL's error still describes that one when
    // the caller prints it.
    return find(library, "Mix_Init", m.Init) && find(library, "Mix_Quit", m.Quit) &&
           find(library, "Mix_OpenAudio", m.OpenAudio) &&
           find(library, "Mix_CloseAudio", m.CloseAudio) &&
           find(library, "Mix_AllocateChannels", m.AllocateChannels) &&
           find(library, "Mix_MasterVolume", m.MasterVolume) &&
           find(library, "Mix_VolumeMusic", m.VolumeMusic) &&
           find(library, "Mix_Volume", m.Volume) && find(library, "Mix_LoadMUS", m.LoadMUS) &&
           find(library, "Mix_FreeMusic", m.FreeMusic) &&
           find(library, "Mix_PlayMusic", m.PlayMusic) &&
           find(library, "Mix_HaltMusic", m.HaltMusic) &&
           find(library, "Mix_PauseMusic", m.PauseMusic) &&
           find(library, "Mix_ResumeMusic", m.ResumeMusic) &&
           find(library, "Mix_LoadWAV", m.LoadWAV) && find(library, "Mix_FreeChunk", m.FreeChunk) &&
           find(library, "Mix_PlayChannel", m.PlayChannel) &&
           find(library, "Mix_HaltChannel", m.HaltChannel) &&
           find(library, "Mix_SetPanning", m.SetPanning) && find(library, "Mix_Pause", m.Pause) &&
           find(library, "Mix_Resume", m.Resume);
}

}  // namespace

const MixerLibrary* mixer_library() {
    static MixerLibrary table{};
    // Initialised once, so a failed load is remembered and later calls return null without another
    // try.
    static const bool loaded = load(table);
    return loaded ? &table : nullptr;
}

}  // namespace platform
