// The MPEG audio frame walk: the tags players write at either end set aside (ID3v2 at the start;
// ID3v1, APEv2, Lyrics3v2 and an appended ID3v2 with its footer at the end, in any order), then
// frame after frame to the end, as the mixer's decoders read them: a free-format stream's frame
// length taken from the distance to its second frame, and a last frame cut short played as far
// as it goes.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/sdl/files/file_checks.h"

namespace platform {

namespace {

// The fields of a frame header that say how long the frame is.
struct FrameHeader {
    int version = 0;  // 0: 2.5, 2: 2, 3: 1
    int layer = 0;    // 1: III, 2: II, 3: I
    int bitrate_index = 0;
    int rate = 0;  // samples a second
    int padding = 0;
};

// The header at p, or nothing when its 4 bytes are not one (a free-format frame has bitrate
// index 0).
bool read_frame_header(const unsigned char* p, FrameHeader& h) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    h.version = (p[1] >> 3) & 3;
    h.layer = (p[1] >> 1) & 3;
    h.bitrate_index = p[2] >> 4;
    int rate_index = (p[2] >> 2) & 3;
    h.padding = (p[2] >> 1) & 1;
    if (h.version == 1 || h.layer == 0 || h.bitrate_index == 15 || rate_index == 3) return false;
    static constexpr int kRates[3] = {44100, 48000, 32000};
    h.rate = kRates[rate_index] >> (h.version == 3 ? 0 : h.version == 2 ? 1 : 2);
    return true;
}

// A padding slot's bytes: 4 in layer I, 1 in the others.
std::size_t slot_bytes(const FrameHeader& h) {
    return h.layer == 3 ? 4 : 1;
}

// The length in bytes of a frame whose header gives its bitrate (not free format).
std::size_t frame_length(const FrameHeader& h) {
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
    bool mpeg1 = h.version == 3;
    long bitrate = 1000L * kBitrates[mpeg1 ? 0 : 1][3 - h.layer][h.bitrate_index];
    if (h.layer == 3) return static_cast<std::size_t>((12 * bitrate / h.rate + h.padding) * 4);
    long per = (h.layer == 1 && !mpeg1) ? 72 : 144;
    return static_cast<std::size_t>(per * bitrate / h.rate + h.padding);
}

// The longest free-format frame looked for: 640 kbit/s at 8 kHz, the lowest rate, is 5,760 bytes.
constexpr std::size_t kMaxFreeFrame = 8192;

// The length of a free-format stream's frames without padding, from its first frame at `pos` to
// the next header of the same stream (same version, layer, rate and bitrate index 0) that a
// frame of that length again follows, or ends the audio; 0 when there is none.
std::size_t free_format_length(std::span<const unsigned char> b, std::size_t pos, std::size_t end) {
    FrameHeader first;
    read_frame_header(&b[pos], first);
    auto same_stream = [&](std::size_t q) {
        return end - q >= 4 && b[q] == 0xFF && b[q + 1] == b[pos + 1] &&
               (b[q + 2] & 0xFC) == (b[pos + 2] & 0xFC);
    };
    std::size_t last = std::min(end, pos + kMaxFreeFrame);
    for (std::size_t q = pos + 4; q + 4 <= last; ++q) {
        if (!same_stream(q)) continue;
        std::size_t length = q - pos - first.padding * slot_bytes(first);
        if (length < 4) continue;
        FrameHeader next;
        read_frame_header(&b[q], next);
        std::size_t after = q + length + next.padding * slot_bytes(next);
        if (after >= end || same_stream(after)) return length;
    }
    return 0;
}

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}
bool starts(std::span<const unsigned char> b, std::size_t pos, std::string_view text) {
    if (b.size() < text.size() || pos > b.size() - text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (b[pos + i] != static_cast<unsigned char>(text[i])) return false;
    return true;
}

// A syncsafe 28-bit size at p (four bytes of 7 bits), or -1 when a byte has its top bit set.
long syncsafe(const unsigned char* p) {
    long size = 0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] & 0x80) return -1;
        size = size << 7 | p[i];
    }
    return size;
}

// The size of an ID3v2 tag at p (header, body, footer), or 0 when there is none.
std::size_t id3v2_size(std::span<const unsigned char> b, std::size_t pos) {
    if (b.size() - pos < 10 || !starts(b, pos, "ID3")) return 0;
    long body = syncsafe(&b[pos + 6]);
    if (body < 0) return 0;
    bool footer = (b[pos + 5] & 0x10) != 0;
    return 10 + static_cast<std::size_t>(body) + (footer ? 10 : 0);
}

// Sets aside one tag that ends at `end` (after the audio at `pos`): its size, 0 when none ends
// there, or what is wrong with one that does.
std::size_t tag_before(std::span<const unsigned char> b, std::size_t pos, std::size_t end,
                       std::string& problem) {
    const std::size_t room = end - pos;
    // ID3v1: 128 bytes starting "TAG".
    if (room >= 128 && starts(b, end - 128, "TAG")) return 128;
    // APEv2: a 32-byte footer "APETAGEX" whose size counts the items and the footer, and a
    // header of 32 bytes more when its flags say so.
    if (room >= 32 && starts(b, end - 32, "APETAGEX")) {
        std::uint64_t size = le32(&b[end - 20]);
        bool header = (le32(&b[end - 12]) & 0x80000000u) != 0;
        std::uint64_t whole = size + (header ? 32 : 0);
        if (size < 32 || whole > room) {
            problem = "a damaged APE tag at its end (its size is wrong)";
            return 1;
        }
        return static_cast<std::size_t>(whole);
    }
    // Lyrics3v2: "LYRICSBEGIN", fields, six digits of their size and "LYRICS200".
    if (room >= 15 && starts(b, end - 9, "LYRICS200")) {
        std::size_t size = 0;
        for (std::size_t i = end - 15; i < end - 9; ++i) {
            if (b[i] < '0' || b[i] > '9') {
                problem = "a damaged Lyrics3 tag at its end (its size is not six digits)";
                return 1;
            }
            size = size * 10 + (b[i] - '0');
        }
        if (size + 15 > room || !starts(b, end - 15 - size, "LYRICSBEGIN"))
            problem = "a damaged Lyrics3 tag at its end (it does not start where its size says)";
        return size + 15;
    }
    // An ID3v2 tag appended with its footer "3DI", which repeats the header's size.
    if (room >= 20 && starts(b, end - 10, "3DI")) {
        long body = syncsafe(&b[end - 4]);
        std::size_t whole = body < 0 ? 0 : static_cast<std::size_t>(body) + 20;
        if (body < 0 || whole > room || !starts(b, end - whole, "ID3"))
            problem = "a damaged ID3 tag at its end (its footer's size is wrong)";
        return whole ? whole : 1;
    }
    return 0;
}

// Whether the n (under 4) bytes at p could start a frame of the stream whose last header is at
// `last`: a file cut short in its last frame's header.
bool starts_a_frame(const unsigned char* p, std::size_t n, const unsigned char* last) {
    if (p[0] != 0xFF) return false;
    if (n >= 2 && p[1] != last[1]) return false;
    return n < 3 || ((p[2] & 0x0C) == (last[2] & 0x0C) && (p[2] >> 4) != 15);
}

}  // namespace

std::string mp3_problem(std::span<const unsigned char> b) {
    if (b.empty()) return "an empty file";
    if (starts(b, 0, "RIFF") && starts(b, 8, "WAVE")) return "a WAV file, not an MP3 file";
    if (starts(b, 0, "OggS")) return "an Ogg file, not an MP3 file";
    std::size_t pos = 0;
    while (std::size_t tag = id3v2_size(b, pos)) {
        if (tag > b.size() - pos) return "cut short in its ID3 tag";
        pos += tag;
    }
    std::size_t end = b.size();
    std::string problem;
    while (std::size_t tag = tag_before(b, pos, end, problem)) {
        if (!problem.empty()) break;
        end -= tag;
    }
    if (!problem.empty()) return problem;
    std::size_t frames = 0, free_length = 0, last = pos;
    while (pos < end) {
        if (end - pos < 4) {
            if (frames > 0 && starts_a_frame(&b[pos], end - pos, &b[last])) break;
            return "cut short after frame " + std::to_string(frames);
        }
        FrameHeader h;
        if (!read_frame_header(&b[pos], h)) {
            if (frames == 0) return "not an MP3 file (no MPEG audio frame at its start)";
            return "damaged after frame " + std::to_string(frames) + " (byte " +
                   std::to_string(pos) + " starts no frame)";
        }
        std::size_t length = 0;
        if (h.bitrate_index != 0) {
            length = frame_length(h);
        } else {
            if (free_length == 0) free_length = free_format_length(b, pos, end);
            if (free_length == 0)
                return "a free-format frame " + std::to_string(frames + 1) +
                       " that no second frame of its stream follows";
            length = free_length + h.padding * slot_bytes(h);
        }
        if (length > end - pos) {
            // The last frame, cut short: the mixer plays what there is of it.
            if (frames > 0) break;
            return "cut short in frame 1";
        }
        last = pos;
        pos += length;
        ++frames;
    }
    if (frames == 0) return "no MPEG audio frames";
    return {};
}

}  // namespace platform
