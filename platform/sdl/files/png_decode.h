// A PNG decoded into 8-bit RGB or RGBA pixels by the same reading that checks it (png_chunks.h,
// then png_pixels.h): a file the check passes is one this decodes, and one it refuses this
// refuses with the same words. Every colour type, bit depth, palette and transparency is drawn
// as libpng draws it with its expanding transforms: low bit depths and palettes expanded to
// 8-bit channels, 16-bit samples cut to their high byte, a tRNS chunk made an alpha channel
// (compared at the image's own depth), grey spread over red, green and blue, interlaced rows
// put in their places.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace platform {

// The pixels a decoded picture needs: 3 bytes a pixel (red, green, blue) for one that is
// opaque by its kind, 4 (with alpha) for one with an alpha channel or a tRNS chunk.
struct PngLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 0;  // 3 or 4
};

// Where the pixels go: the first row and the bytes from one row to the next (at least
// width * channels); null pixels when there is no room.
struct PngTarget {
    unsigned char* pixels = nullptr;
    std::size_t pitch = 0;
};

// Checks and decodes in one pass, asking `place` for the pixels once the chunks are walked
// (before any inflating): what is wrong, or empty. Refused pixel data may leave the target's
// rows partly written.
std::string decode_png(std::span<const unsigned char> bytes, std::uint32_t max_side,
                       const std::function<PngTarget(const PngLayout&)>& place);

}  // namespace platform
