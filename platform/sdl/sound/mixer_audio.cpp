// SDL2_mixer music and effects.
#include "platform/sdl/sound/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/sound/audio_devices.h"
#include "platform/sdl/sound/mixer_library.h"
#include "platform/sdl/sound/quiet_alsa.h"

namespace platform {

namespace {
// Keeps the game's wishes for music, volume, mute and pause in fields whatever the device's state,
// and passes them to SDL2_mixer through mix_ once the device is open. open_if_wanted makes that
// change: open_device settles device_ as Open or Missing for good, then the held wishes are
// applied. Until then calls only record state or return. One music file is loaded at a time, while
// effects are cached by name in chunks_. Volumes of 0 to 1 become SDL's 0 to 128, so 0.5 is 64.
int mixer_volume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudio::MixerAudio(std::string folder) : folder_(std::move(folder)) {}

void MixerAudio::open_if_wanted() {
    if (device_ != Device::NotTried || muted_) return;
    open_device();
    if (device_ != Device::Open) return;
    mix_->MasterVolume(MIX_MAX_VOLUME);
    apply_music_volume();
    if (music_wanted_) start_music();
    // Comes after start_music, so music started while the game is in the background is held until
    // resume.
    if (paused_) {
        mix_->PauseMusic();
        mix_->Pause(-1);
    }
}

void MixerAudio::open_device() {
    // Set before any attempt, so each early return below leaves Missing and open_if_wanted does
    // not try again.
    device_ = Device::Missing;
    if (!any_audio_device()) {
        std::fprintf(stderr, "parlour: no audio device (no sound card); the game plays silently\n");
        return;
    }
    mix_ = mixer_library();
    if (!mix_) {
        std::fprintf(stderr,
                     "parlour: no sound (SDL2_mixer cannot be loaded: %s); the game plays "
                     "silently\n",
                     SDL_GetError());
        return;
    }
    // Lives to the end of the function, so it covers OpenAudio as well as SDL_InitSubSystem.
    QuietAlsa quiet;  // the failure is reported below, once
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "parlour: no audio device (%s); the game plays silently\n",
                     SDL_GetError());
        return;
    }
    mix_->Init(MIX_INIT_MP3);
    if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "parlour: no audio device (%s); the game plays silently\n",
                     Mix_GetError());
        // Undone here because the destructor returns early unless the device is Open.
        mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->AllocateChannels(16);
    device_ = Device::Open;
}

MixerAudio::~MixerAudio() {
    if (device_ != Device::Open) return;
    // Playback is stopped and the music and chunks are freed while the mixer is still open, so
    // CloseAudio has to come after them.
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    if (music_) mix_->FreeMusic(music_);
    for (auto& [name, c] : chunks_)
        if (c) mix_->FreeChunk(c);
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::report_once(const std::string& file, const char* what) {
    if (reported_.insert(file).second)
        std::fprintf(stderr, "parlour: cannot load %s \"%s\" from %s (%s); it stays silent\n", what,
                     file.c_str(), folder_.c_str(), Mix_GetError());
}

void MixerAudio::apply_music_volume() {
    if (available()) mix_->VolumeMusic(muted_ ? 0 : mixer_volume(music_volume_));
}

void MixerAudio::set_music_volume(float volume) {
    music_volume_ = std::clamp(volume, 0.0f, 1.0f);
    apply_music_volume();
}

void MixerAudio::play_music(const std::string& file, bool loop) {
    music_wanted_ = true;
    music_loops_ = loop;
    // The same file again keeps its loaded music_ and starts over; another file drops it, so
    // start_music loads the new one.
    if (file != music_file_ && music_) {
        if (available()) mix_->HaltMusic();
        mix_->FreeMusic(music_);
        music_ = nullptr;
    }
    music_file_ = file;
    if (available()) start_music();
}

void MixerAudio::start_music() {
    music_waiting_ = false;
    if (!music_ && !file_present(join_path(folder_, music_file_))) {
        music_waiting_ = true;  // starts when its file arrives (files_arrived)
        if (reported_.insert(music_file_).second)
            std::fprintf(stderr, "parlour: music \"%s\" is not in %s yet; it starts when it is\n",
                         music_file_.c_str(), folder_.c_str());
        return;
    }
    if (!music_) {
        music_ = mix_->LoadMUS(join_path(folder_, music_file_).c_str());
        if (!music_) {
            report_once(music_file_, "music");
            return;
        }
    }
    // PlayMusic counts plays, so 1 is once; PlayChannel in play_effect counts repeats, so there 0
    // is once. -1 loops in both.
    mix_->PlayMusic(music_, music_loops_ ? -1 : 1);
    apply_music_volume();
}

void MixerAudio::files_arrived() {
    for (auto it = chunks_.begin(); it != chunks_.end();)
        it = it->second ? std::next(it) : chunks_.erase(it);
    if (music_waiting_ && available()) start_music();
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = mix_->LoadWAV(join_path(folder_, file).c_str());
    if (!c) report_once(file, "sound");
    // A failed load is stored as null too, so later plays return without reading the disk until
    // files_arrived erases the entry.
    chunks_.emplace(file, c);
    return c;
}

void MixerAudio::play_effect(const std::string& file, bool loop, float /*pitch*/, float pan,
                             float gain) {
    if (!available()) return;
    Mix_Chunk* c = chunk(file);
    if (!c) return;
    int channel = mix_->PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: the effect is dropped
    mix_->Volume(channel, mixer_volume(gain));
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the pan is turned down: pan 0.5 gives left 128 (127.5 rounded up)
    // and right 255, pan 0 gives 255 on both.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    mix_->SetPanning(channel, left, right);
}

void MixerAudio::pause() {
    paused_ = true;
    if (!available()) return;
    mix_->PauseMusic();
    mix_->Pause(-1);
}

void MixerAudio::resume() {
    paused_ = false;
    if (!available()) return;
    mix_->ResumeMusic();
    mix_->Resume(-1);
}

void MixerAudio::set_muted(bool muted) {
    muted_ = muted;
    if (!available()) return;
    // MasterVolume scales effects only, so apply_music_volume silences the music separately.
    mix_->MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    apply_music_volume();
}

}  // namespace platform
