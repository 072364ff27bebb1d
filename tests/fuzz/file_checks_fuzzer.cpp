// The asset file checks under libFuzzer, with any bytes as a PNG and as an MP3. The PNG check and
// the game's decoder give the same verdict in the same words; a PNG they pass decodes to the
// size its header states, pixel for pixel as libpng decodes it when libpng takes it too. Every
// refusal is a short message with no raw control bytes. Each input is also tried with its
// chunks' CRCs made right, so that changed bytes reach past the CRC check into what the chunks
// hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/sdl/files/big_endian.h"
#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/png_decode.h"
#include "tests/platform/files/png_reference.h"

namespace {

[[noreturn]] void broken(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "file checks fuzzer: %s\n%s\n", what.c_str(), detail.c_str());
    std::abort();
}

// Pictures past this size are refused as too large, so that no input allocates much.
constexpr std::uint32_t kMaxSide = 512;

void check_message(const std::string& m) {
    if (m.size() > 200) broken("a message too long", m.substr(0, 200));
    for (unsigned char c : m)
        if (c < 0x20 || c == 0x7F) broken("a raw control byte in a message", m);
}

void check_png(std::span<const unsigned char> bytes) {
    std::string verdict = platform::png_problem(bytes, kMaxSide);
    check_message(verdict);
    platform::PngLayout layout;
    std::vector<unsigned char> pixels;
    bool placed = false;
    std::string decoded = platform::decode_png(bytes, kMaxSide, [&](const platform::PngLayout& l) {
        placed = true;
        layout = l;
        std::size_t pitch = std::size_t{l.width} * static_cast<std::size_t>(l.channels);
        pixels.assign(pitch * l.height, 0);
        return platform::PngTarget{pixels.data(), pitch};
    });
    if (decoded != verdict) broken("the check and the decoder disagree", verdict + "\n" + decoded);
    if (!verdict.empty()) return;
    if (!placed || layout.width == 0 || layout.height == 0 || layout.width > kMaxSide ||
        layout.height > kMaxSide || (layout.channels != 3 && layout.channels != 4))
        broken("a picture passed without a sound layout", std::to_string(layout.width));
    platform_test::ReferencePicture ref = platform_test::libpng_decode(bytes);
    if (!ref.error.empty()) return;  // libpng refuses it: nothing to compare with
    if (ref.width != layout.width || ref.height != layout.height ||
        ref.channels != layout.channels || ref.pixels != pixels)
        broken("a picture drawn otherwise than libpng draws it",
               std::to_string(ref.width) + " x " + std::to_string(ref.height) + ", " +
                   std::to_string(ref.channels) + " channels against " +
                   std::to_string(layout.channels));
}

// The bytes with the CRC of every whole chunk after the signature made right.
std::vector<unsigned char> mended(std::span<const unsigned char> b) {
    std::vector<unsigned char> out(b.begin(), b.end());
    std::size_t pos = 8;
    while (out.size() >= pos + 12) {
        std::uint32_t length = platform::big_endian32(&out[pos]);
        if (length > out.size() - pos - 12) break;
        std::uint32_t crc =
            platform::crc32(std::span<const unsigned char>(&out[pos + 4], 4 + length));
        for (int i = 0; i < 4; ++i)
            out[pos + 8 + length + static_cast<std::size_t>(i)] =
                static_cast<unsigned char>(crc >> (24 - 8 * i));
        pos += 12 + length;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const unsigned char> bytes(data, size);
    check_png(bytes);
    if (size > 8) check_png(mended(bytes));
    check_message(platform::mp3_problem(bytes));
    return 0;
}
