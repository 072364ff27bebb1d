// Whole-file checks of the game's asset files: a PNG read as the game's decoder reads it
// (png_decode.h), its chunks and their CRCs from the signature to IEND (png_chunks.h), a
// non-zero size within a ceiling, header fields PNG allows, and pixel data that inflates to
// exactly the size its header declares (png_pixels.h); an MP3's frames from the first to the
// last byte (ID3 tags allowed at the start and the end). Each check returns what is wrong in
// a few words, or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// No image the game can use comes near this, and decoding one this large takes 256 MB.
inline constexpr std::uint32_t kMaxImageSide = 8192;
// The largest asset file read (and the largest input script).
inline constexpr std::size_t kMaxFileBytes = 64u << 20;

// The CRC-32 of PNG chunks (and zip, zlib): polynomial 0xEDB88320, reflected.
std::uint32_t crc32(std::span<const unsigned char> bytes, std::uint32_t crc = 0);

// Empty when the bytes are a whole PNG at most max_side pixels a side that the game's decoder
// draws; otherwise the words that decoder refuses it with. Its cost is at most that of
// inflating a picture of the declared size, and it keeps no picture.
std::string png_problem(std::span<const unsigned char> bytes,
                        std::uint32_t max_side = kMaxImageSide);
// Empty when the bytes are whole MPEG audio frames, with optional ID3 tags.
std::string mp3_problem(std::span<const unsigned char> bytes);

// Reads a regular file of at most max_bytes whole into `out`; what is wrong, or empty.
std::string read_whole_file(const std::string& path, std::string& out,
                            std::size_t max_bytes = kMaxFileBytes);

// Reads a regular file of at most max_bytes a block at a time, handing each block to `block`
// until it returns false; what is wrong with the file, or empty. Only one block is held at once.
std::string read_file_in_blocks(const std::string& path, std::size_t max_bytes,
                                const std::function<bool(std::string_view)>& block);

inline std::span<const unsigned char> as_bytes(const std::string& s) {
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

}  // namespace platform
