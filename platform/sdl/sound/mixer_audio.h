// Audio with SDL2_mixer: the background music loop with its volume and one-shot effects with
// loop, pan and gain, each effect file decoded once. Without an audio device the game plays
// silently (said once on stderr). Music pauses while the game is in the background.
//
// The device is not opened when the audio is made: the game's wishes (the music, its volume,
// mute, the background pause) are held here, and `open_if_wanted` opens the device once the
// host has shown its first frame, so a start never waits for the sound card, and not at all
// while the game is muted (until it is unmuted). Effects asked for before then are not heard;
// the music starts as the device opens.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/services.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

struct MixerLibrary;

class MixerAudio : public engine::AudioService {
  public:
    explicit MixerAudio(std::string folder);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the device when sound is wanted and it has not been tried yet; the music asked
    // for so far starts. Cheap once tried, or while muted.
    void open_if_wanted();
    // Whether the device is open.
    bool available() const { return device_ == Device::Open; }

    void set_music_volume(float volume) override;  // 0..1
    void play_music(const std::string& file, bool loop) override;
    // pitch other than 1 is ignored: SDL_mixer has no resampling per channel, and the game
    // only ever plays its effects at pitch 1. pan -1 (left) .. 0 (centre) .. 1 (right).
    void play_effect(const std::string& file, bool loop, float pitch, float pan,
                     float gain) override;

    void pause();   // the game went to the background
    void resume();  // and came back
    void set_muted(bool muted);
    bool muted() const { return muted_; }
    // Files that were not there yet may be now (a page's later files arrived): music waiting
    // for its file starts, effects that could not be loaded are tried again.
    void files_arrived();

  private:
    enum class Device { NotTried, Open, Missing };
    void open_device();
    void start_music();
    Mix_Chunk* chunk(const std::string& file);
    void apply_music_volume();
    void report_once(const std::string& file, const char* what);

    std::string folder_;
    Device device_ = Device::NotTried;
    const MixerLibrary* mix_ = nullptr;  // SDL2_mixer's calls, once the device is tried
    bool muted_ = false;
    bool paused_ = false;
    float music_volume_ = 1;
    Mix_Music* music_ = nullptr;
    std::string music_file_;  // the music asked for, playing once the device is open
    bool music_loops_ = false;
    bool music_wanted_ = false;
    bool music_waiting_ = false;  // its file was not there yet
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> reported_;
};

// Headless runs: no audio device at all; every call does nothing.
class SilentAudio : public engine::AudioService {
  public:
    void set_music_volume(float) override {}
    void play_music(const std::string&, bool) override {}
    void play_effect(const std::string&, bool, float, float, float) override {}
};

}  // namespace platform
