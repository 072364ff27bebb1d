// The kinds of MP3 file players and taggers write, each passed by the check and played by the
// mixer with its length (SDL's dummy audio device), and the files named .mp3 that hold no MP3
// refused.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/files/file_checks.h"
#include "tests/platform/fixture_assets.h"

namespace {

using platform::as_bytes;
using platform::mp3_problem;

// A syncsafe size: four bytes of seven bits.
std::string syncsafe(std::size_t n) {
    std::string s(4, '\0');
    // Fills from the last byte back, so the highest seven bits come first: 200 becomes 0, 0, 1,
    // 72. Bits above the 28th are dropped.
    for (int i = 3; i >= 0; --i, n >>= 7)
        s[static_cast<std::size_t>(i)] = static_cast<char>(n & 0x7F);
    return s;
}
std::string le32(std::uint32_t v) {
    // Lowest byte first, as APE tags store numbers: 2000 (0x7D0) becomes D0 07 00 00.
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}

// An APEv2 tag with one item, its header and footer.
std::string ape_tag() {
    // Value length, item flags, key, a zero byte to end the key, then the value: 19 bytes. The
    // zero is added as a char because a string literal would stop at it.
    std::string item = le32(5) + le32(0) + "Title" + '\0' + "Water";
    auto part = [&](bool is_header) {
        // The top bit says the tag has a header; bit 29 marks this block as that header rather
        // than the footer.
        std::uint32_t flags = 0x80000000u | (is_header ? 0x20000000u : 0);
        // Each block is 32 bytes. The size field counts the item and the footer but not the
        // header: 19 + 32 = 51.
        return "APETAGEX" + le32(2000) + le32(static_cast<std::uint32_t>(item.size() + 32)) +
               le32(1) + le32(flags) + std::string(8, '\0');
    };
    return part(true) + item + part(false);
}
std::string id3v1() {
    // An ID3v1 tag has a fixed size of 128 bytes and is looked for at the very end of a file, so
    // callers must append it last.
    return "TAG" + std::string(125, ' ');
}
std::string lyrics3v2() {
    std::string fields = "LYRICSBEGIN" + std::string("IND00002") + "10" + "LYR00005" + "water";
    char size[8];
    // Six digits counting everything from LYRICSBEGIN up to the size itself, here "000034"; the
    // buffer has room for them and the ending zero.
    std::snprintf(size, sizeof size, "%06zu", fields.size());
    return fields + size + "LYRICS200";
}
// An ID3v2.4 tag with a footer, as some taggers append one after the audio.
std::string appended_id3v24() {
    // The frame's size, 6, is the encoding byte (3, UTF-8) plus the five letters.
    std::string frame = "TIT2" + syncsafe(6) + std::string(2, '\0') + '\x03' + "Water";
    // The explicit length keeps the zero revision byte. The last byte, 0x10, announces the footer.
    std::string flags = std::string("\x04\x00\x10", 3);
    // The footer repeats the header under "3DI"; the size in both counts the frame alone, 16
    // bytes.
    return "ID3" + flags + syncsafe(frame.size()) + frame + "3DI" + flags + syncsafe(frame.size());
}
// Silent MPEG-1 layer III frames of a bitrate of their own (free format): 44.1 kHz, `length`
// bytes each.
std::string free_format(int frames, std::size_t length) {
    std::string f(length, '\0');
    f[0] = '\xFF';
    f[1] = '\xFB';
    // Bitrate index 0 means free format, so the header does not give the frame's length: a reader
    // learns it from the distance to the next header.
    f[2] = '\x00';
    std::string out;
    for (int i = 0; i < frames; ++i) out += f;
    return out;
}

class Mp3Kinds : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before SDL_Init, which picks the audio driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        folder_ = platform_test::make_temp_folder("mp3_kinds");
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
    std::string folder_;
};

TEST_F(Mp3Kinds, TheKindsPlayersWriteArePassedAndPlayed) {
    // 40 frames of 1152 samples at 44.1 kHz: 1.04 s.
    const std::string audio = platform_test::silent_mp3(40);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case kCases[] = {
        {"an APEv2 tag at its end", audio + ape_tag()},
        {"an APEv2 tag before an ID3v1 tag", audio + ape_tag() + id3v1()},
        {"Lyrics3v2 and ID3v1", audio + lyrics3v2() + id3v1()},
        {"an ID3v2.4 tag appended with its footer", audio + appended_id3v24()},
        {"a free-format bitrate", free_format(40, 500)},
        {"a last frame cut short", audio.substr(0, audio.size() - 150)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mp3_problem(as_bytes(c.bytes)), "");
        std::string path = folder_ + "/music.mp3";
        platform_test::write_file(path, c.bytes);
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
        // A length the mixer cannot tell comes back as -1 and fails the lower bound. A frame lasts
        // 26 ms, so one lost at the end stays within the limits.
        double seconds = Mix_MusicDuration(music);
        EXPECT_GT(seconds, 0.9) << "the mixer's length of it";
        EXPECT_LT(seconds, 1.1) << "the mixer's length of it";
        EXPECT_EQ(Mix_PlayMusic(music, 0), 0) << Mix_GetError();
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        Mix_HaltMusic();
        // Freed before the next case overwrites the same path.
        Mix_FreeMusic(music);
    }
}

TEST_F(Mp3Kinds, FilesNamedMp3ThatHoldNoMp3AreRefused) {
    std::string noise;
    // A fixed start value gives the same bytes on every run; the top byte is taken because the low
    // bits of such a generator repeat quickly.
    for (std::uint32_t x = 99; noise.size() < 5000; x = x * 1103515245u + 12345u)
        noise += static_cast<char>(x >> 24);
    platform_test::write_wav(folder_ + "/tone.wav", 0.2);
    std::string bad_ape = platform_test::silent_mp3(3) + ape_tag();
    // The size field lies 12 bytes into the 32-byte footer, hence 20 from the end.
    bad_ape.replace(bad_ape.size() - 20, 4, le32(100000));  // the footer's size: past the file
    const std::string ogg = std::string("OggS\0\x02", 6) + std::string(22, '\0') + "\x01\x1e" +
                            "\x01vorbis" + std::string(23, '\0');
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    const Case kCases[] = {
        {"random bytes", noise, "not an MP3 file (no MPEG audio frame at its start)"},
        {"a WAV file", platform_test::read_file(folder_ + "/tone.wav"),
         "a WAV file, not an MP3 file"},
        {"an Ogg file", ogg, "an Ogg file, not an MP3 file"},
        {"an empty file", "", "an empty file"},
        {"an ID3 tag alone", "ID3\x04" + std::string(3, '\0') + syncsafe(0).substr(1),
         "no MPEG audio frames"},
        {"a damaged APE tag", bad_ape, "a damaged APE tag at its end (its size is wrong)"},
        {"a free-format frame alone", free_format(1, 500),
         "a free-format frame 1 that no second frame of its stream follows"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The whole message is compared, so rewording one in the check means changing it here too.
        EXPECT_EQ(mp3_problem(as_bytes(c.bytes)), c.says);
    }
}

}  // namespace
