// Small asset folders for the platform tests: PNGs drawn with SDL and files with MP3 headers,
// in a fresh temporary folder per test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform_test {

// A new empty folder under the system's temporary folder.
std::string make_temp_folder(const std::string& tag);
// Writes a w x h PNG whose pixel (x, y) (y down) has colour 0xRRGGBB from `colour`.
bool write_png(const std::string& path, int w, int h,
               const std::function<std::uint32_t(int x, int y)>& colour);
// The same with an alpha channel: `colour` gives 0xAARRGGBB.
bool write_png_rgba(const std::string& path, int w, int h,
                    const std::function<std::uint32_t(int x, int y)>& colour);
// Every file of the game's manifest: each image at its size with a pattern of its own, each
// sound a few silent MP3 frames. Returns the folder.
std::string write_manifest_assets(const std::string& folder);
void write_file(const std::string& path, const std::string& bytes);
// A PNG that states any size: its chunks are whole and their CRCs right, so only the size (or
// a decoder) can tell what is wrong with it. The picture data is one empty zlib block.
std::string png_of_size(std::uint32_t w, std::uint32_t h);
// A PNG built by hand, every chunk's CRC right: an IHDR of these fields, the chunks given
// (whole, from png_chunk) before the pixel data, and `data` as its one IDAT chunk's body.
struct PngParts {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    int bit_depth = 8;
    int colour_type = 2;  // RGB
    int interlace = 0;
    std::string before_data;
    std::string data;  // a zlib stream, normally
};
std::string png_of_parts(const PngParts& parts);
std::string png_chunk(const std::string& type, const std::string& body);
// `raw` as a zlib stream.
std::string zlib_of(const std::string& raw);
// A valid zlib stream of `bytes` zero bytes, however many, made in a moment: one piece of
// deflated zeros that stands alone (it ends on a full flush), repeated.
std::string zlib_of_zeros(std::uint64_t bytes);
// `frames` silent MPEG audio frames.
std::string silent_mp3(int frames);
// A quiet 16-bit mono 22050 Hz tone as a WAV file, `seconds` long.
void write_wav(const std::string& path, double seconds);
std::string read_file(const std::string& path);

}  // namespace platform_test
