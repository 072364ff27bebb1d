// The whole-file checks: MPEG frame lengths across versions and layers (a wrong length shows
// as a damaged stream), ID3 tags at both ends, and the PNG chunk walk's CRC.
#include "platform/sdl/files/file_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::as_bytes;
using platform::mp3_problem;

// `count` frames whose header is h0 h1 h2 0, each `length` bytes long.
std::string frames(unsigned char h1, unsigned char h2, std::size_t length, int count) {
    std::string f(length, '\0');
    f[0] = '\xFF';
    f[1] = static_cast<char>(h1);
    f[2] = static_cast<char>(h2);
    std::string out;
    for (int i = 0; i < count; ++i) out += f;
    return out;
}

TEST(FileChecks, MpegFramesOfEveryVersionAndLayerWalkToTheEnd) {
    struct Case {
        const char* name;
        unsigned char h1, h2;
        std::size_t length;
    };
    const Case kCases[] = {
        {"MPEG-1 layer III 128k 44.1k", 0xFB, 0x90, 417},
        {"MPEG-1 layer III 128k 44.1k padded", 0xFB, 0x92, 418},
        {"MPEG-1 layer II 192k 48k", 0xFD, 0xA4, 576},
        {"MPEG-1 layer I 32k 32k", 0xFF, 0x18, 48},
        {"MPEG-2 layer III 64k 22.05k", 0xF3, 0x80, 208},
        {"MPEG-2.5 layer III 8k 8k", 0xE3, 0x18, 72},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string good = frames(c.h1, c.h2, c.length, 3);
        EXPECT_EQ(mp3_problem(as_bytes(good)), "");
        EXPECT_NE(mp3_problem(as_bytes(good.substr(0, good.size() - 1))), "");
        EXPECT_NE(mp3_problem(as_bytes(good + "x")), "");
    }
}

TEST(FileChecks, Id3TagsAtEitherEndAreNotAudio) {
    std::string audio = frames(0xFB, 0x90, 417, 2);
    std::string v2 = std::string("ID3\x04\0\0\0\0\0\x05", 10) + "TIT2x";
    std::string v1 = "TAG" + std::string(125, ' ');
    EXPECT_EQ(mp3_problem(as_bytes(v2 + audio + v1)), "");
    EXPECT_EQ(mp3_problem(as_bytes(v2)), "no MPEG audio frames");
    EXPECT_EQ(mp3_problem(as_bytes(v2.substr(0, 12))), "cut short in its ID3 tag");
}

TEST(FileChecks, TheCrcIsPngs) {
    // The CRC of an IEND chunk's type, as every PNG ends.
    EXPECT_EQ(platform::crc32(as_bytes(std::string("IEND"))), 0xAE426082u);
}

}  // namespace
