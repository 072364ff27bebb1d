// SDL2_mixer linked into the program (a page, built with the library inside it).
#include "platform/sdl/sound/mixer_library.h"

namespace platform {

const MixerLibrary* mixer_library() {
    static const MixerLibrary table{
        &Mix_Init,
        &Mix_Quit,
        &Mix_OpenAudio,
        &Mix_CloseAudio,
        &Mix_AllocateChannels,
        &Mix_MasterVolume,
        &Mix_VolumeMusic,
        &Mix_Volume,
        &Mix_LoadMUS,
        &Mix_FreeMusic,
        &Mix_PlayMusic,
        &Mix_HaltMusic,
        &Mix_PauseMusic,
        &Mix_ResumeMusic,
        &Mix_LoadWAV,
        &Mix_FreeChunk,
        &Mix_PlayChannel,
        &Mix_HaltChannel,
        &Mix_SetPanning,
        &Mix_Pause,
        &Mix_Resume,
    };
    return &table;
}

}  // namespace platform
