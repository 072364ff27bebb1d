// Cheap checks of asset files by their first bytes: no decoding. (An MP3 is checked frame
// by frame in file_checks.h.)
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/geometry.h"

namespace platform {

// The 8-byte PNG signature.
bool is_png_header(std::span<const unsigned char> bytes);
// Width and height from a PNG's IHDR chunk; nothing when the bytes are not a PNG header or
// the size is zero or beyond the ceiling of file_checks.h.
std::optional<engine::Size> png_size(std::span<const unsigned char> bytes);

// Up to `count` bytes from the start of a file; empty when it cannot be read.
std::string read_file_start(const std::string& path, std::size_t count);

}  // namespace platform
