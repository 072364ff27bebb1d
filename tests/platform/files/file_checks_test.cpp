// The whole-file checks: MPEG frame lengths across versions and layers (a wrong length shows
// as a damaged stream; the kinds of MP3 the mixer plays are in sound/mp3_kinds_test.cpp), ID3 tags
// at both ends, the PNG chunk walk's CRC, and the pixel data size of every kind of PNG (what the
// check passes, libpng decodes).
#include "platform/sdl/files/file_checks.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/fixture_assets.h"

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
        EXPECT_NE(mp3_problem(as_bytes(good + "x")), "");
        // A last frame cut short plays as far as it goes; a file cut in its only frame does not.
        EXPECT_EQ(mp3_problem(as_bytes(good.substr(0, good.size() - 1))), "");
        EXPECT_EQ(mp3_problem(as_bytes(good.substr(0, c.length - 1))), "cut short in frame 1");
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

// The bytes each kind of picture inflates to, worked out by hand (a filter byte before each
// row; an interlaced picture's rows pass by pass, its empty passes having none): exactly these
// pass and libpng decodes them, one byte fewer or more does not pass.
TEST(FileChecks, PixelDataOfEveryColourTypeDepthAndInterlacingIsExactlyItsSize) {
    struct Case {
        const char* name;
        std::uint32_t w, h;
        int depth, colour, interlace;
        std::size_t bytes;
    };
    const Case kCases[] = {
        {"1 x 1 grey, 1 bit", 1, 1, 1, 0, 0, 2},
        {"9 x 2 grey, 1 bit: a row of 2 bytes", 9, 2, 1, 0, 0, 2 * 3},
        {"5 x 3 palette, 4 bits", 5, 3, 4, 3, 0, 3 * (1 + 3)},
        {"2 x 2 RGBA, 16 bits", 2, 2, 16, 6, 0, 2 * (1 + 16)},
        {"3 x 2 grey and alpha, 8 bits", 3, 2, 8, 4, 0, 2 * (1 + 6)},
        {"1 x 1 RGB interlaced: pass 1 alone", 1, 1, 8, 2, 1, 4},
        // Passes 1, 3, 4, 5, 6, 7: 1x1, 1x1, 1x2, 2x1, 1x3, 3x2 pixels (pass 2 is empty).
        {"3 x 5 RGB interlaced", 3, 5, 8, 2, 1, 4 + 4 + 2 * 4 + 7 + 3 * 4 + 2 * 10},
        // Passes 1, 4, 5, 6, 7: 1x1, 1x1, 2x1, 2x2, 4x2 pixels (passes 2 and 3 are empty).
        {"4 x 4 grey and alpha interlaced", 4, 4, 8, 4, 1, 3 + 3 + 5 + 2 * 5 + 2 * 9},
    };
    IMG_Init(IMG_INIT_PNG);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform_test::PngParts parts;
        parts.width = c.w;
        parts.height = c.h;
        parts.bit_depth = c.depth;
        parts.colour_type = c.colour;
        parts.interlace = c.interlace;
        if (c.colour == 3) parts.before_data = platform_test::png_chunk("PLTE", "\x10\x20\x30");
        auto png_of = [&](std::size_t bytes) {
            parts.data = platform_test::zlib_of(std::string(bytes, '\0'));
            return platform_test::png_of_parts(parts);
        };
        std::string exact = png_of(c.bytes);
        EXPECT_EQ(platform::png_problem(as_bytes(exact)), "");
        SDL_RWops* rw = SDL_RWFromConstMem(exact.data(), static_cast<int>(exact.size()));
        SDL_Surface* s = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, static_cast<int>(c.w));
        EXPECT_EQ(s->h, static_cast<int>(c.h));
        SDL_FreeSurface(s);
        EXPECT_NE(platform::png_problem(as_bytes(png_of(c.bytes - 1))).find("ends after"),
                  std::string::npos);
        EXPECT_NE(platform::png_problem(as_bytes(png_of(c.bytes + 1))).find("more pixel data"),
                  std::string::npos);
    }
    IMG_Quit();
}

// Pixel data in several IDAT chunks reads as one stream, split anywhere; chunks between them,
// a broken palette and a stream with something after its end do not pass.
TEST(FileChecks, PixelDataSplitOverChunksAndWhatMayNotSurroundIt) {
    const std::string rows(4 * (1 + 4 * 3), '\0');  // 4 x 4 RGB
    const std::string z = platform_test::zlib_of(rows);
    auto png = [](const std::string& after_header_chunks) {
        platform_test::PngParts p;
        p.width = p.height = 4;
        std::string whole = platform_test::png_of_parts(p);
        // Keep the signature and IHDR (8 + 25 bytes), then the chunks given, then IEND.
        return whole.substr(0, 33) + after_header_chunks + platform_test::png_chunk("IEND", "");
    };
    using platform_test::png_chunk;
    std::string split;
    for (char byte : z) split += png_chunk("IDAT", std::string(1, byte));
    EXPECT_EQ(platform::png_problem(as_bytes(png(split))), "");
    EXPECT_EQ(platform::png_problem(
                  as_bytes(png(png_chunk("IDAT", z.substr(0, 3)) + png_chunk("tEXt", "a\0b") +
                               png_chunk("IDAT", z.substr(3))))),
              "its IDAT chunks apart (other chunks between them)");
    EXPECT_EQ(platform::png_problem(as_bytes(png(png_chunk("IDAT", z + "x")))),
              "more data after the end of its compressed pixels");
    EXPECT_EQ(platform::png_problem(as_bytes(png(png_chunk("PLTE", "ab") + png_chunk("IDAT", z)))),
              "a PLTE chunk of 2 bytes (a palette is 1 to 256 colours of 3 bytes)");
}

}  // namespace
