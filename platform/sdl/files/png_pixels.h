// A PNG's image header and its pixel data, checked as a decoder meets them: the header's fields
// are ones PNG allows, and the IDAT stream inflates to exactly the bytes that the width, height,
// bit depth, colour type and interlacing declare, a filter byte (0 to 4) before every row.
// Inflating stops one byte past the declared size, so data that would inflate further (a
// decompression bomb) costs what a real picture of that size costs, and no picture is kept:
// the bytes pass through a small buffer.
#pragma once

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

// The bytes the pixel data inflates to: every row of every interlace pass, filter bytes included.
std::uint64_t png_inflated_size(const PngHeader& header);

// Inflates the IDAT chunks' bodies, in order, and checks them against a valid header: what is
// wrong, or empty.
std::string png_pixels_problem(const PngHeader& header,
                               const std::vector<std::span<const unsigned char>>& idat);

}  // namespace platform
