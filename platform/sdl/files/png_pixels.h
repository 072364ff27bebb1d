// A PNG's image header and its pixel data, read as a decoder meets them: the header's fields
// are ones PNG allows, and the IDAT stream inflates to exactly the bytes that the width, height,
// bit depth, colour type and interlacing declare, a filter byte (0 to 4) before every row.
// Inflating stops one byte past the declared size, so data that would inflate further (a
// decompression bomb) costs what a real picture of that size costs. The bytes pass through a
// small buffer; a reader given a row sink is handed each whole row as it arrives (the check
// gives none, the decoder of png_decode.h one that draws the rows).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bit_depth = 0;
    int colour_type = 0;
    int compression = 0;
    int filter = 0;
    int interlace = 0;
};

// The fields of an IHDR chunk's 13 bytes.
PngHeader read_png_header(std::span<const unsigned char, 13> body);

// What is wrong with the colour type, bit depth and methods, or empty (the size is not looked at).
std::string png_header_problem(const PngHeader& header);

// Whether the colour type has a palette (and so needs a PLTE chunk before its pixel data).
inline bool png_has_palette(const PngHeader& header) {
    return header.colour_type == 3;
}

// One pass of an image's rows: a plain image has one, an interlaced one up to seven (Adam7;
// a small image leaves some empty, and an empty pass has no rows at all). Its pixels lie at
// column x0 + i * dx of row y0 + j * dy of the picture.
struct PngPass {
    int number = 1;  // 1 to 7 when interlaced
    std::uint32_t x0 = 0, y0 = 0, dx = 1, dy = 1;
    std::uint64_t width = 0;      // pixels a row
    std::uint64_t rows = 0;       // rows in the pass
    std::uint64_t row_bytes = 0;  // a row's bytes, its filter byte included
};
struct PngPasses {
    std::array<PngPass, 7> pass{};
    std::size_t count = 0;
    bool interlaced = false;
};
// The passes that hold pixels, in the order the data holds them (for a valid header).
PngPasses png_passes(const PngHeader& header);

// Samples a pixel: 1 to 4 (0 for a colour type PNG does not have).
int png_channels(const PngHeader& header);

// Takes each whole row of pixel data as it is inflated, its filter byte first.
class PngRowSink {
  public:
    virtual ~PngRowSink() = default;
    virtual void row(const PngPass& pass, std::uint64_t index, const unsigned char* bytes) = 0;
};

// The bytes the pixel data inflates to: every row of every interlace pass, filter bytes included.
std::uint64_t png_inflated_size(const PngHeader& header);

// Inflates the IDAT chunks' bodies, in order, and checks them against a valid header, handing
// each row to `sink` when there is one: what is wrong, or empty. Rows already handed over stay
// handed over when a later one turns out wrong.
std::string png_pixels_problem(const PngHeader& header,
                               const std::vector<std::span<const unsigned char>>& idat,
                               PngRowSink* sink = nullptr);

}  // namespace platform
