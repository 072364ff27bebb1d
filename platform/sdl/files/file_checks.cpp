// PNG chunk walk (the pixel data checked by png_pixels.h), MPEG frame walk and the bounded
// whole-file read.
#include "platform/sdl/files/file_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/sdl/files/file_headers.h"
#include "platform/sdl/files/png_pixels.h"

namespace platform {

namespace {

std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::string chunk_name(const unsigned char* p) {
    std::string s;
    for (int i = 0; i < 4; ++i) {
        bool letter = (p[i] >= 'A' && p[i] <= 'Z') || (p[i] >= 'a' && p[i] <= 'z');
        s += letter ? static_cast<char>(p[i]) : '?';
    }
    return s;
}

}  // namespace

std::uint32_t crc32(std::span<const unsigned char> bytes, std::uint32_t crc) {
    return static_cast<std::uint32_t>(::crc32_z(crc, bytes.data(), bytes.size()));
}

std::string png_problem(std::span<const unsigned char> b, std::uint32_t max_side) {
    if (!is_png_header(b)) return "not a PNG file";
    std::size_t pos = 8;
    PngHeader header;
    bool palette = false, after_data = false;
    std::vector<std::span<const unsigned char>> data;
    for (int index = 0;; ++index) {
        if (b.size() - pos < 12) return "cut short (it ends before its IEND chunk)";
        std::uint32_t length = be32(&b[pos]);
        std::string name = chunk_name(&b[pos + 4]);
        if (length > 0x7FFFFFFFu || length > b.size() - pos - 12)
            return "cut short in its " + name + " chunk";
        std::span<const unsigned char> typed = b.subspan(pos + 4, 4 + length);
        if (crc32(typed) != be32(&b[pos + 8 + length]))
            return "a damaged " + name + " chunk (its CRC does not match)";
        std::span<const unsigned char> body = b.subspan(pos + 8, length);
        if (index == 0) {
            if (name != "IHDR" || length != 13) return "no IHDR chunk first";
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
        } else if (name == "PLTE") {
            if (length == 0 || length % 3 != 0 || length > 3 * 256)
                return "a PLTE chunk of " + std::to_string(length) +
                       " bytes (a palette is 1 to 256 colours of 3 bytes)";
            palette = true;
        } else if (name == "IDAT") {
            if (after_data) return "its IDAT chunks apart (other chunks between them)";
            if (png_has_palette(header) && !palette)
                return "a palette image without a PLTE chunk before its pixel data";
            data.push_back(body);
        } else if (name == "IEND") {
            break;
        } else if (!data.empty()) {
            after_data = true;
        }
        pos += 12 + length;
    }
    if (data.empty()) return "no picture data (no IDAT chunk)";
    return png_pixels_problem(header, data);
}

namespace {

// The length in bytes of the MPEG audio frame whose header starts at p, or 0 when it is not one.
std::size_t mpeg_frame_length(const unsigned char* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return 0;
    int version = (p[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    int layer = (p[1] >> 1) & 3;    // 1: III, 2: II, 3: I
    int bitrate_index = p[2] >> 4;
    int rate_index = (p[2] >> 2) & 3;
    int padding = (p[2] >> 1) & 1;
    if (version == 1 || layer == 0 || bitrate_index == 0 || bitrate_index == 15 || rate_index == 3)
        return 0;
    static constexpr int kBitrates[2][3][15] = {
        // MPEG 1: layer I, II, III
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        // MPEG 2 and 2.5: layer I, II, III
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
    };
    static constexpr int kRates[3] = {44100, 48000, 32000};
    bool mpeg1 = version == 3;
    int rate = kRates[rate_index] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    long bitrate = 1000L * kBitrates[mpeg1 ? 0 : 1][3 - layer][bitrate_index];
    if (layer == 3) return static_cast<std::size_t>((12 * bitrate / rate + padding) * 4);
    long per = (layer == 1 && !mpeg1) ? 72 : 144;
    return static_cast<std::size_t>(per * bitrate / rate + padding);
}

// The size of an ID3v2 tag at p (header, body, footer), or 0 when there is none.
std::size_t id3v2_size(std::span<const unsigned char> b, std::size_t pos) {
    if (b.size() - pos < 10 || b[pos] != 'I' || b[pos + 1] != 'D' || b[pos + 2] != '3') return 0;
    std::size_t body = 0;
    for (int i = 6; i < 10; ++i) {
        if (b[pos + i] & 0x80) return 0;
        body = body << 7 | b[pos + i];
    }
    bool footer = (b[pos + 5] & 0x10) != 0;
    return 10 + body + (footer ? 10 : 0);
}

}  // namespace

std::string mp3_problem(std::span<const unsigned char> b) {
    std::size_t pos = 0;
    while (std::size_t tag = id3v2_size(b, pos)) {
        if (tag > b.size() - pos) return "cut short in its ID3 tag";
        pos += tag;
    }
    std::size_t end = b.size();
    // An ID3v1 tag: the last 128 bytes, starting "TAG".
    if (end - pos >= 128 && b[end - 128] == 'T' && b[end - 127] == 'A' && b[end - 126] == 'G')
        end -= 128;
    std::size_t frames = 0;
    while (pos < end) {
        if (end - pos < 4) return "cut short after frame " + std::to_string(frames);
        std::size_t length = mpeg_frame_length(&b[pos]);
        if (length < 4) {
            if (frames == 0) return "not an MP3 file (no MPEG audio frame at its start)";
            return "damaged after frame " + std::to_string(frames) + " (byte " +
                   std::to_string(pos) + " starts no frame)";
        }
        if (length > end - pos) return "cut short in frame " + std::to_string(frames + 1);
        pos += length;
        ++frames;
    }
    if (frames == 0) return "no MPEG audio frames";
    return {};
}

namespace {

// Opens a regular file of at most max_bytes for reading: its descriptor and size, or what is
// wrong (then no descriptor is left open).
std::string open_regular(const std::string& path, std::size_t max_bytes, int& fd,
                         std::size_t& size) {
    // Not blocking on a FIFO: it is refused after the open like any other non-file.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    std::string problem;
    if (fstat(fd, &st) != 0)
        problem = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        problem = "a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        problem = "not a regular file";
    else if (static_cast<std::uint64_t>(st.st_size) > max_bytes)
        problem = "larger than " + std::to_string(max_bytes >> 20) + " MB";
    if (!problem.empty()) {
        close(fd);
        fd = -1;
        return problem;
    }
    size = static_cast<std::size_t>(st.st_size);
    return {};
}

// Reads up to n bytes at p, retrying when interrupted: the count, or -1.
ssize_t read_some(int fd, char* p, std::size_t n) {
    while (true) {
        ssize_t got = ::read(fd, p, n);
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace

std::string read_whole_file(const std::string& path, std::string& out, std::size_t max_bytes) {
    out.clear();
    int fd = -1;
    std::size_t size = 0;
    std::string problem = open_regular(path, max_bytes, fd, size);
    if (!problem.empty()) return problem;
    out.resize(size);
    std::size_t got = 0;
    // A file that grows while it is read is read up to the size it had.
    while (got < out.size()) {
        ssize_t n = read_some(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            problem = std::strerror(errno);
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    close(fd);
    if (!problem.empty()) out.clear();
    return problem;
}

std::string read_file_in_blocks(const std::string& path, std::size_t max_bytes,
                                const std::function<bool(std::string_view)>& block) {
    int fd = -1;
    std::size_t size = 0;
    std::string problem = open_regular(path, max_bytes, fd, size);
    if (!problem.empty()) return problem;
    std::string buffer(std::min<std::size_t>(size, 1 << 20), '\0');
    std::size_t left = size;  // a file that grows while it is read is read up to this size
    while (left > 0) {
        ssize_t n = read_some(fd, buffer.data(), std::min(left, buffer.size()));
        if (n < 0) {
            problem = std::strerror(errno);
            break;
        }
        if (n == 0) break;
        left -= static_cast<std::size_t>(n);
        if (!block(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
    }
    close(fd);
    return problem;
}

}  // namespace platform
