// The game's PNG decoder against libpng: every kind of picture it passes drawn pixel for pixel
// as libpng draws it (rows under all five filters, odd sizes that leave bits over at a row's end
// and interlace passes part empty), and what it refuses refused by the check with the same words.
#include "platform/sdl/files/png_decode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/png_pixels.h"
#include "tests/platform/files/png_reference.h"
#include "tests/platform/fixture_assets.h"

namespace {

using platform::as_bytes;
using platform_test::png_chunk;

// Most significant byte first, as PNG stores its numbers; each cast keeps the low 8 bits of the
// shifted value.
std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
std::string be16(std::uint32_t v) {
    return {static_cast<char>(v >> 8), static_cast<char>(v)};
}

// Bytes that look like nothing in particular, the same every run.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : x_(seed) {}
    unsigned char next() {
        // The unsigned arithmetic wraps at 32 bits, which is well defined and the same on every
        // platform.
        x_ = x_ * 1103515245u + 12345u;
        // Bits 23 to 30 are taken because the low bits of such a generator repeat after very few
        // steps.
        return static_cast<unsigned char>(x_ >> 23);
    }

  private:
    std::uint32_t x_;
};

// One row filtered by `filter` against the row above (both unfiltered), as an encoder would.
std::string filtered(int filter, const std::string& row, const std::string& above,
                     std::size_t step) {
    // The row and the one above must be equally long. `step` is the distance in bytes to the same
    // byte of the pixel on the left; the first `step` bytes have no such neighbour, so a and c
    // count as 0 there.
    std::string out(row.size(), '\0');
    for (std::size_t i = 0; i < row.size(); ++i) {
        int a = i >= step ? static_cast<unsigned char>(row[i - step]) : 0;
        int b = static_cast<unsigned char>(above[i]);
        int c = i >= step ? static_cast<unsigned char>(above[i - step]) : 0;
        int guess = 0;
        if (filter == 1) guess = a;
        if (filter == 2) guess = b;
        if (filter == 3) guess = (a + b) / 2;
        // Paeth: the neighbour nearest to a + b - c, ties going to a, then b. With a = 10, b = 20,
        // c = 12, p is 18 and the distances are 8, 2 and 6, so the guess is b. Another tie order
        // would not match what decoders undo.
        if (filter == 4) {
            int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            guess = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        }
        // The difference wraps modulo 256: a byte of 5 with a guess of 10 is stored as 251, and
        // adding the guess back gives 5.
        out[i] = static_cast<char>(static_cast<unsigned char>(row[i]) - guess);
    }
    return out;
}

// `depth` is bits per sample and `colour` the PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey
// and alpha, 6 RGBA. Ask for `transparency` only with 0, 2 or 3, as a tRNS chunk is refused where
// there is an alpha channel.
struct Variant {
    const char* name;
    std::uint32_t w, h;
    int depth, colour, interlace;
    bool transparency = false;
    bool animated = false;  // an APNG: its default picture, then a second frame
};

// A picture of noise in every pass, each row under one of the five filters in turn; its tRNS
// chunk (when asked for) names the first pixel's value, so that some pixels are clear.
std::string variant_png(const Variant& v) {
    platform::PngHeader h;
    h.width = v.w;
    h.height = v.h;
    h.bit_depth = v.depth;
    h.colour_type = v.colour;
    h.interlace = v.interlace;
    const platform::PngPasses passes = platform::png_passes(h);
    // Filters work on whole bytes, so pixels smaller than a byte use a step of 1: 1-bit grey gives
    // 1 * 1 / 8 = 0, raised to 1, while 16-bit RGBA gives 4 * 16 / 8 = 8.
    const std::size_t step =
        std::max<std::size_t>(1, static_cast<std::size_t>(platform::png_channels(h) * v.depth / 8));
    // The seed leaves out transparency and interlacing, so the 2-bit grey pictures with and
    // without tRNS hold the same samples.
    Noise noise(v.w * 131 + v.h * 7 + static_cast<std::uint32_t>(v.depth * 3 + v.colour));
    std::string data, first;
    for (std::size_t p = 0; p < passes.count; ++p) {
        const platform::PngPass& pass = passes.pass[p];
        // Each pass is filtered as a picture of its own, so its first row has zeros above it.
        // `row_bytes` counts the filter byte, which is not part of the samples, hence the - 1.
        std::string above(pass.row_bytes - 1, '\0');
        for (std::uint64_t r = 0; r < pass.rows; ++r) {
            std::string row(pass.row_bytes - 1, '\0');
            // The unused bits at a row's end are noise too: 61 pixels of 1 bit fill 8 bytes with 3
            // bits over, and a decoder that drew those would differ from libpng.
            for (char& c : row) c = static_cast<char>(noise.next());
            if (first.empty()) first = row;
            // Adding the pass number makes successive passes start on different filters, so more
            // than filter 0 meets a first row.
            int filter = static_cast<int>((r + p) % 5);
            data += static_cast<char>(filter) + filtered(filter, row, above, step);
            // The unfiltered row is kept, since a decoder predicts from bytes it has already
            // restored.
            above = row;
        }
    }
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(first[i]); };
    std::string before;
    if (v.colour == 3) {
        // Fewer colours than a bit depth of 8 reaches, so that some indexes are past the
        // palette; every colour of the smaller depths.
        int colours = v.depth == 8 ? 200 : 1 << v.depth;
        std::string plte;
        for (int i = 0; i < 3 * colours; ++i) plte += static_cast<char>(noise.next());
        before += png_chunk("PLTE", plte);
        if (v.transparency) {
            std::string alpha;
            // One alpha fewer than there are colours: the last colour has no entry and must come
            // out opaque.
            for (int i = 0; i < colours - 1; ++i) alpha += static_cast<char>(noise.next());
            before += png_chunk("tRNS", alpha);
        }
    } else if (v.transparency) {
        // The leftmost pixel sits in the high bits of its byte, so a 4-bit picture shifts by 4 and
        // a first byte of 0xB7 gives the value 11.
        std::uint32_t top = v.depth == 16 ? 0 : 8 - static_cast<std::uint32_t>(v.depth);
        auto value = [&](std::size_t k) -> std::uint32_t {
            if (v.depth == 16) return std::uint32_t{byte(2 * k)} << 8 | byte(2 * k + 1);
            if (v.depth == 8) return byte(k);
            return byte(0) >> top;  // greyscale alone has depths under 8
        };
        std::string body;
        // Three values for RGB, one for grey, each two bytes whatever the depth: a 1-bit value of
        // 1 is written 00 01.
        for (std::size_t k = 0; k < (v.colour == 2 ? 3u : 1u); ++k) body += be16(value(k));
        before += png_chunk("tRNS", body);
    }
    std::string ihdr = be32(v.w) + be32(v.h);
    // The two zeros are the compression and filter methods, bringing IHDR to its 13 bytes.
    for (int field : {v.depth, v.colour, 0, 0, v.interlace}) ihdr += static_cast<char>(field);
    std::string after;
    if (v.animated) {
        // acTL: 2 frames, played forever; fcTL: the default picture is frame 0, full size.
        auto fctl = [&](std::uint32_t sequence) {
            // Sequence number, size, offset 0,0, a delay of 1/10 second, then the dispose and
            // blend bytes.
            return png_chunk("fcTL", be32(sequence) + be32(v.w) + be32(v.h) + be32(0) + be32(0) +
                                         be16(1) + be16(10) + std::string(2, '\0'));
        };
        before += png_chunk("acTL", be32(2) + be32(0)) + fctl(0);
        // fcTL and fdAT chunks share one count, here 0, 1, 2. The second frame is filled with ones
        // instead of noise, so drawing it by mistake would show as differing pixels.
        after =
            fctl(1) +
            png_chunk("fdAT", be32(2) + platform_test::zlib_of(std::string(data.size(), '\x01')));
    }
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr) + before +
           png_chunk("IDAT", platform_test::zlib_of(data)) + after + png_chunk("IEND", "");
}

// Decodes into a buffer of its own, the layout kept.
struct Ours {
    std::string error;
    platform::PngLayout layout;
    std::vector<unsigned char> pixels;
};
Ours decode(const std::string& png) {
    Ours o;
    // The decoder hands over the layout and gets back where to write, so the buffer is sized
    // inside the callback. Widening to size_t before multiplying keeps the product from wrapping
    // at 32 bits.
    o.error = platform::decode_png(
        as_bytes(png), platform::kMaxImageSide, [&](const platform::PngLayout& l) {
            o.layout = l;
            o.pixels.assign(std::size_t{l.width} * l.height * static_cast<std::size_t>(l.channels),
                            0);
            // The pitch leaves no gap between rows, as in the reference picture, so the two
            // buffers compare index by index.
            return platform::PngTarget{o.pixels.data(),
                                       std::size_t{l.width} * static_cast<std::size_t>(l.channels)};
        });
    return o;
}

TEST(PngDecode, EveryKindOfPictureIsDrawnAsLibpngDrawsIt) {
    // The odd sizes matter: 61 pixels leave bits over at every depth under 8, and 3 x 2 leaves
    // Adam7 passes 2, 3 and 5 empty.
    const Variant kVariants[] = {
        {"grey 1 bit, tRNS", 61, 37, 1, 0, 0, true},
        {"grey 2 bits, tRNS", 61, 37, 2, 0, 0, true},
        {"grey 4 bits, tRNS", 61, 37, 4, 0, 0, true},
        {"grey 8 bits, tRNS", 61, 37, 8, 0, 0, true},
        {"grey 16 bits, tRNS", 61, 37, 16, 0, 0, true},
        {"grey 2 bits", 61, 37, 2, 0, 0},
        {"palette 8 bits, tRNS, indexes past the palette", 61, 37, 8, 3, 0, true},
        {"palette 2 bits, tRNS", 61, 37, 2, 3, 0, true},
        {"palette 4 bits", 61, 37, 4, 3, 0},
        {"RGB 8 bits", 61, 37, 8, 2, 0},
        {"RGB 16 bits, tRNS", 61, 37, 16, 2, 0, true},
        {"grey and alpha 16 bits", 61, 37, 16, 4, 0},
        {"RGBA 8 bits", 61, 37, 8, 6, 0},
        {"RGBA 16 bits", 61, 37, 16, 6, 0},
        {"Adam7 RGB 8 bits", 61, 37, 8, 2, 1},
        {"Adam7 RGBA 16 bits, 3 x 2 (passes empty)", 3, 2, 16, 6, 1},
        {"Adam7 grey 1 bit, tRNS", 17, 11, 1, 0, 1, true},
        {"Adam7 palette 4 bits, tRNS", 9, 9, 4, 3, 1, true},
        {"APNG: its default picture", 61, 37, 8, 6, 0, false, true},
    };
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        std::string png = variant_png(v);
        platform_test::ReferencePicture ref = platform_test::libpng_decode(as_bytes(png));
        // If libpng refuses the picture, the fault is in the fixture, and comparing further would
        // mean nothing.
        ASSERT_EQ(ref.error, "");
        EXPECT_EQ(platform::png_problem(as_bytes(png)), "");
        Ours ours = decode(png);
        ASSERT_EQ(ours.error, "");
        EXPECT_EQ(ours.layout.width, ref.width);
        EXPECT_EQ(ours.layout.height, ref.height);
        ASSERT_EQ(ours.layout.channels, ref.channels);
        // The loops below index both buffers by the reference's size, so a mismatch has to stop
        // the test here.
        ASSERT_EQ(ours.pixels.size(), ref.pixels.size());
        std::size_t differ = 0, clear = 0;
        for (std::size_t i = 0; i < ref.pixels.size(); ++i)
            differ += ours.pixels[i] != ref.pixels[i];
        if (ref.channels == 4)
            for (std::size_t i = 3; i < ref.pixels.size(); i += 4) clear += ref.pixels[i] == 0;
        EXPECT_EQ(differ, 0u) << "bytes that differ from libpng's";
        // For grey and RGB the tRNS value is the first pixel's own, so at least that pixel must be
        // clear. A palette's alphas are noise and need not include a 0.
        if (v.transparency && v.colour != 3) {
            EXPECT_GT(clear, 0u) << "no pixel made clear";
        }
    }
}

// A file the decoder cannot draw is one the check refuses, in the same words.
TEST(PngDecode, WhatTheDecoderRefusesTheCheckRefusesInTheSameWords) {
    // Six bytes make a palette of two colours, which is why three tRNS entries are too many below.
    const std::string plte = png_chunk("PLTE", std::string(6, '\x40'));
    const std::string rows = platform_test::zlib_of(std::string(2 * (1 + 2 * 3), '\0'));
    struct Case {
        const char* name;
        int colour;
        std::string before;  // between IHDR and IDAT
        std::string after;   // between IDAT and IEND
        // Only the start of the message; the check may say more after it.
        const char* says;
    };
    // Each case breaks one chunk rule in an otherwise well-formed 2 x 2 picture, so the message
    // can only come from that rule.
    const Case kCases[] = {
        {"a second PLTE", 3, plte + plte, "", "a second PLTE chunk"},
        {"a second IHDR", 2, png_chunk("IHDR", std::string(13, '\x01')), "", "a second IHDR chunk"},
        {"an unknown critical chunk", 2, png_chunk("CrIt", "x"), "",
         "an unknown critical chunk \"CrIt\""},
        {"a name byte not a letter", 2, png_chunk("te1t", "x"), "",
         "a chunk named \"te?t\" (a chunk's name is four letters)"},
        {"a PLTE after the pixel data", 2, "", plte, "a PLTE chunk after its pixel data"},
        {"tRNS in an RGBA image", 6, png_chunk("tRNS", "ab"), "",
         "a tRNS chunk in an image that has an alpha channel"},
        {"tRNS of the wrong length", 2, png_chunk("tRNS", "ab"), "",
         "a tRNS chunk of 2 bytes (an RGB image's is 6)"},
        {"tRNS before the palette", 3, png_chunk("tRNS", "a") + plte, "",
         "a tRNS chunk before its PLTE chunk"},
        {"tRNS longer than the palette", 3, plte + png_chunk("tRNS", "abc"), "",
         "a tRNS chunk of 3 bytes (a palette image's is 1 to its 2 colours)"},
        {"tRNS beyond the bit depth", 2, png_chunk("tRNS", be16(256) + be16(0) + be16(0)), "",
         "a tRNS value of 256, beyond its 8-bit samples"},
        {"a second tRNS", 2,
         png_chunk("tRNS", std::string(6, '\0')) + png_chunk("tRNS", std::string(6, '\0')), "",
         "a second tRNS chunk"},
        {"tRNS after the pixel data", 2, "", png_chunk("tRNS", std::string(6, '\0')),
         "a tRNS chunk after its pixel data"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string ihdr = be32(2) + be32(2) + static_cast<char>(8) + static_cast<char>(c.colour) +
                           std::string(3, '\0');
        // The pixel data must fit the colour type, or its size could be reported instead: two rows
        // of 1 + 8 bytes for RGBA, 1 + 2 for a palette, 1 + 6 for RGB.
        std::string data = c.colour == 6   ? platform_test::zlib_of(std::string(2 * (1 + 8), '\0'))
                           : c.colour == 3 ? platform_test::zlib_of(std::string(2 * 3, '\0'))
                                           : rows;
        std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr) + c.before +
                          png_chunk("IDAT", data) + c.after + png_chunk("IEND", "");
        std::string check = platform::png_problem(as_bytes(png));
        // Searching backwards from position 0 can match only there, so this tests that the message
        // begins with `says`.
        EXPECT_EQ(check.rfind(c.says, 0), 0u) << check;
        // Here the whole message is compared, not just its start.
        EXPECT_EQ(decode(png).error, check);
    }
}

}  // namespace
