// A PNG's chunks walked from the signature to IEND, as the one reading that both the check and
// the decoder start from: every chunk whole with its CRC right, a name of four letters, IHDR
// first and once, no critical chunk but the four the picture is drawn from (IHDR, PLTE, IDAT,
// IEND), the palette once and before the pixel data, a transparency chunk that fits the colour
// type, and the IDAT chunks side by side. What the picture needs is kept: its header, its
// palette, its transparency and where its pixel data lies (inside the bytes walked).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/sdl/files/png_pixels.h"

namespace platform {

struct PngChunks {
    PngHeader header;
    // The palette's colours (red, green, blue), those past `colours` black, as in a decoder
    // that meets an index the palette does not reach.
    std::array<std::array<unsigned char, 3>, 256> palette{};
    int colours = 0;
    // A tRNS chunk: the one transparent grey level or RGB colour (at the image's bit depth),
    // or each palette entry's alpha (255 past those it lists).
    bool transparency = false;
    std::uint16_t clear_grey = 0;
    std::array<std::uint16_t, 3> clear_rgb{};
    std::array<unsigned char, 256> palette_alpha{};
    std::vector<std::span<const unsigned char>> idat;
};

// Walks the chunks of a whole PNG at most max_side pixels a side into `out`: what is wrong, or
// empty. The pixel data is found, not inflated (png_pixels.h does that).
std::string read_png_chunks(std::span<const unsigned char> bytes, std::uint32_t max_side,
                            PngChunks& out);

}  // namespace platform
