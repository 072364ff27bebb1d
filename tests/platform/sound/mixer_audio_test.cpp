// Audio through SDL2_mixer on SDL's dummy audio device: the music volume maps 0..1 onto the
// mixer's range, mute and the background pause and resume the music, effects play on a
// channel with their gain, a file that cannot be decoded is named once, and the device opens
// only when asked and unmuted, with the music and its state asked for before.
#include "platform/sdl/sound/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/platform/fixture_assets.h"

namespace {

class MixerAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = platform_test::make_temp_folder("audio");
        platform_test::write_wav(folder_ + "/music.wav", 2.0);
        platform_test::write_wav(folder_ + "/pop.wav", 0.5);
        platform_test::write_file(folder_ + "/bad.mp3", "ID3 but nothing more");
    }
    std::string folder_;
};

TEST_F(MixerAudioTest, MusicVolumeMuteAndBackgroundPause) {
    platform::MixerAudio audio(folder_);
    audio.open_if_wanted();
    ASSERT_TRUE(audio.available());
    audio.set_music_volume(0.2f);
    audio.play_music("music.wav", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 26);  // 0.2 of 128
    audio.set_muted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio.set_music_volume(1.5f);  // clamped, and still muted
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio.set_muted(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    audio.pause();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio.resume();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(MixerAudioTest, EffectsPlayWithTheirGainAndBadFilesAreNamedOnce) {
    platform::MixerAudio audio(folder_);
    audio.open_if_wanted();
    ASSERT_TRUE(audio.available());
    audio.play_effect("pop.wav", false, 1.0f, 0.0f, 0.5f);
    audio.play_effect("pop.wav", false, 1.0f, -1.0f, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 2);
    int volumes = 0;
    for (int c = 0; c < 16; ++c)
        if (Mix_Playing(c)) volumes += Mix_Volume(c, -1);
    EXPECT_EQ(volumes, 64 + 128);

    testing::internal::CaptureStderr();
    audio.play_effect("bad.mp3", false, 1, 0, 1);
    audio.play_effect("bad.mp3", false, 1, 0, 1);
    audio.play_music("missing.mp3", true);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("\"bad.mp3\""), err.rfind("\"bad.mp3\"")) << err;
    EXPECT_NE(err.find("\"bad.mp3\""), std::string::npos) << err;
    EXPECT_NE(err.find("\"missing.mp3\""), std::string::npos) << err;
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    // Music whose file arrives later (a page's later package) starts then.
    testing::internal::CaptureStderr();
    audio.play_music("late.wav", true);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    std::filesystem::copy_file(folder_ + "/music.wav", folder_ + "/late.wav");
    audio.files_arrived();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(MixerAudioTest, TheDeviceOpensWhenAskedAndUnmutedWithWhatTheGameAskedBefore) {
    platform::MixerAudio audio(folder_);
    audio.set_music_volume(0.2f);
    audio.play_music("music.wav", true);
    audio.play_effect("pop.wav", false, 1, 0, 1);  // before the device: not heard, no error
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device opened before it was asked for";

    audio.set_muted(true);
    audio.pause();  // the game went to the background meanwhile
    audio.open_if_wanted();
    EXPECT_FALSE(audio.available()) << "opened while muted";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    audio.set_muted(false);
    audio.open_if_wanted();
    ASSERT_TRUE(audio.available());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1) << "the background pause was lost";
    EXPECT_EQ(Mix_VolumeMusic(-1), 26);
    audio.resume();
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

}  // namespace
