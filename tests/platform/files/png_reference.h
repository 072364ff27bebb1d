// A PNG decoded by libpng, the reference the game's own decoder is held to: expanded to 8-bit
// RGB or RGBA with libpng's own transforms (palettes and low bit depths expanded, tRNS made
// alpha, 16-bit samples cut to their high byte, grey spread over three channels, interlacing
// undone).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform_test {

struct ReferencePicture {
    std::string error;  // libpng's, when it refused the file
    std::uint32_t width = 0, height = 0;
    int channels = 0;                   // 3 or 4
    std::vector<unsigned char> pixels;  // rows of width * channels bytes, top first
};

ReferencePicture libpng_decode(std::span<const unsigned char> bytes);

}  // namespace platform_test
