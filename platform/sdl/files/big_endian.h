// Whole numbers stored most significant byte first, as PNG and MP3 headers store them.
#pragma once

#include <cstdint>

namespace platform {

inline std::uint32_t big_endian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

inline std::uint16_t big_endian16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

}  // namespace platform
