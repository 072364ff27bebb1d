// The chunk walk, what each chunk the picture is drawn from may be, and the whole check of a
// PNG (the walk, then its pixel data inflated and followed row by row).
#include "platform/sdl/files/png_chunks.h"

#include <algorithm>

#include "platform/sdl/files/big_endian.h"
#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/file_headers.h"

namespace platform {

namespace {

// Walks a PNG chunk by chunk, checking each one's length, CRC and name before its content is used,
// and gathers the header, palette, transparency and pixel data into a PngChunks. What has been
// gathered so far decides which chunk may come next, so the order of the file matters. The first
// problem found ends the walk with its description. The pixel data is inflated only after the
// whole walk has succeeded.
bool is_letter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The name as it can be printed: a byte that is not a letter shows as '?'.
std::string chunk_name(const unsigned char* p) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += is_letter(p[i]) ? static_cast<char>(p[i]) : '?';
    return s;
}

// What is wrong with a tRNS chunk's body for this image, or empty; its values go into `out`.
std::string read_transparency(std::span<const unsigned char> body, PngChunks& out) {
    const PngHeader& h = out.header;
    const std::string length = "a tRNS chunk of " + std::to_string(body.size()) + " bytes";
    // The largest value a sample can hold: 15 at 4 bits, 255 at 8.
    const std::uint32_t top = h.bit_depth == 16 ? 0xFFFFu : (1u << h.bit_depth) - 1;
    auto in_range = [&](std::uint16_t v) -> std::string {
        if (v <= top) return {};
        return "a tRNS value of " + std::to_string(v) + ", beyond its " +
               std::to_string(h.bit_depth) + "-bit samples";
    };
    switch (h.colour_type) {
        case 0:
            if (body.size() != 2) return length + " (a greyscale image's is 2)";
            out.clear_grey = big_endian16(&body[0]);
            return in_range(out.clear_grey);
        case 2:
            if (body.size() != 6) return length + " (an RGB image's is 6)";
            for (int i = 0; i < 3; ++i) {
                out.clear_rgb[i] = big_endian16(&body[2 * i]);
                std::string problem = in_range(out.clear_rgb[i]);
                if (!problem.empty()) return problem;
            }
            return {};
        case 3:
            // The palette's size bounds the copy below, so it has to be known first.
            if (out.colours == 0) return "a tRNS chunk before its PLTE chunk";
            if (body.empty() || body.size() > static_cast<std::size_t>(out.colours))
                return length + " (a palette image's is 1 to its " + std::to_string(out.colours) +
                       " colours)";
            // A tRNS chunk may be shorter than the palette: the colours past its end keep the 255
            // that read_png_chunks filled in.
            std::copy(body.begin(), body.end(), out.palette_alpha.begin());
            return {};
        default:
            return "a tRNS chunk in an image that has an alpha channel";
    }
}

}  // namespace

// The result is complete only when the returned string is empty; after a problem, out holds
// whatever was read before it.
std::string read_png_chunks(std::span<const unsigned char> b, std::uint32_t max_side,
                            PngChunks& out) {
    out = PngChunks{};
    out.palette_alpha.fill(255);
    if (!is_png_header(b)) return "not a PNG file";
    std::size_t pos = 8;
    PngHeader& header = out.header;
    bool after_data = false;
    for (int index = 0;; ++index) {
        // A chunk takes 12 bytes besides its body: length, name and CRC, 4 each. This check also
        // keeps the subtraction in the next length check from wrapping below zero.
        if (b.size() - pos < 12) return "cut short (it ends before its IEND chunk)";
        std::uint32_t length = big_endian32(&b[pos]);
        const unsigned char* type = &b[pos + 4];
        std::string name = chunk_name(type);
        // Compared with what is left instead of added to pos, so a huge length cannot overflow.
        // With 100 bytes and pos at 33, a body may be 55 at most.
        if (length > 0x7FFFFFFFu || length > b.size() - pos - 12)
            return "cut short in its " + name + " chunk";
        // The CRC covers the name and the body but not the length field.
        std::span<const unsigned char> typed = b.subspan(pos + 4, 4 + length);
        if (crc32(typed) != big_endian32(&b[pos + 8 + length]))
            return "a damaged " + name + " chunk (its CRC does not match)";
        std::span<const unsigned char> body = b.subspan(pos + 8, length);
        if (name.find('?') != std::string::npos)
            return "a chunk named \"" + name + "\" (a chunk's name is four letters)";
        // Taken before this chunk is added, so it tells only of earlier IDAT chunks.
        bool seen_data = !out.idat.empty();
        if (index == 0) {
            if (name != "IHDR" || length != 13) return "no IHDR chunk first";
            // first<13>() needs a body of at least 13 bytes, which the length test above ensures.
            header = read_png_header(body.first<13>());
            std::uint32_t w = header.width, h = header.height;
            if (w == 0 || h == 0)
                return "an empty picture (" + std::to_string(w) + " x " + std::to_string(h) +
                       " pixels)";
            if (w > max_side || h > max_side)
                return std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
                       std::to_string(max_side) + " a side";
            std::string problem = png_header_problem(header);
            if (!problem.empty()) return problem;
        } else if (name == "IHDR") {
            return "a second IHDR chunk";
        } else if (name == "PLTE") {
            if (out.colours > 0) return "a second PLTE chunk";
            if (seen_data) return "a PLTE chunk after its pixel data";
            if (length == 0 || length % 3 != 0 || length > 3 * 256)
                return "a PLTE chunk of " + std::to_string(length) +
                       " bytes (a palette is 1 to 256 colours of 3 bytes)";
            out.colours = static_cast<int>(length / 3);
            for (int i = 0; i < out.colours; ++i)
                for (int c = 0; c < 3; ++c) out.palette[i][c] = body[3 * i + c];
        } else if (name == "tRNS") {
            if (out.transparency) return "a second tRNS chunk";
            if (seen_data) return "a tRNS chunk after its pixel data";
            std::string problem = read_transparency(body, out);
            if (!problem.empty()) return problem;
            out.transparency = true;
        } else if (name == "IDAT") {
            // IDAT, tEXt, IDAT is refused at the third chunk: the tEXt set after_data.
            if (after_data) return "its IDAT chunks apart (other chunks between them)";
            if (png_has_palette(header) && out.colours == 0)
                return "a palette image without a PLTE chunk before its pixel data";
            out.idat.push_back(body);
        } else if (name == "IEND") {
            // Leaves the loop, the only way out of it without a problem.
            break;
        } else if ((type[0] & 0x20) == 0) {
            return "an unknown critical chunk \"" + name +
                   "\" (one the picture cannot be drawn without)";
        } else if (seen_data) {
            after_data = true;
        }
        // From the signature's end at 8, an IHDR of 13 bytes moves pos to 33.
        pos += 12 + length;
    }
    if (out.idat.empty()) return "no picture data (no IDAT chunk)";
    return {};
}

std::string png_problem(std::span<const unsigned char> bytes, std::uint32_t max_side) {
    PngChunks chunks;
    std::string problem = read_png_chunks(bytes, max_side, chunks);
    if (!problem.empty()) return problem;
    return png_pixels_problem(chunks.header, chunks.idat);
}

}  // namespace platform
