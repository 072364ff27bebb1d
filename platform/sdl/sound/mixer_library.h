// SDL2_mixer's calls, reached through one table that is filled when the sound device first
// opens. On the desktop the library is loaded only then, a step after the first frame, not
// with the program: it brings a dozen libraries of its own (its decoders and synthesiser) that
// would otherwise be mapped and linked before anything shows. A page links it in.
#pragma once

#include <SDL_mixer.h>

namespace platform {

struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_MasterVolume) MasterVolume;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_SetPanning) SetPanning;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
};

// The table, made on the first call and kept for the run (the library is never unloaded);
// null, with SDL's error saying why, when the library or one of its calls cannot be had.
const MixerLibrary* mixer_library();

}  // namespace platform
