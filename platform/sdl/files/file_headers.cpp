// PNG header recognition and the PNG size read.
#include "platform/sdl/files/file_headers.h"

#include <cstdint>
#include <fstream>

#include "platform/sdl/files/big_endian.h"
#include "platform/sdl/files/file_checks.h"

namespace platform {

namespace {
// Recognises a PNG by its first 8 bytes and takes its size from the first 24, with no CRC checked
// and no pixels decoded. The bytes can come from read_file_start, which may return fewer than
// asked, so both checks test the length before they index.
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
}  // namespace

bool is_png_header(std::span<const unsigned char> b) {
    if (b.size() < 8) return false;
    for (int i = 0; i < 8; ++i)
        if (b[i] != kPngSignature[i]) return false;
    return true;
}

std::optional<engine::Size> png_size(std::span<const unsigned char> b) {
    // signature (8), chunk length (4), "IHDR" (4), width (4), height (4)
    if (b.size() < 24 || !is_png_header(b)) return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    std::uint32_t w = big_endian32(&b[16]);
    std::uint32_t h = big_endian32(&b[20]);
    // Within this ceiling both sides convert to float exactly.
    if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide) return std::nullopt;
    return engine::Size{static_cast<float>(w), static_cast<float>(h)};
}

std::string read_file_start(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string out(count, '\0');
    in.read(out.data(), static_cast<std::streamsize>(count));
    // A file shorter than count sets the stream's fail state, but gcount still tells how many
    // bytes arrived.
    out.resize(static_cast<std::size_t>(in.gcount()));
    return out;
}

}  // namespace platform
