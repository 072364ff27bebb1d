// The MPEG audio frame walk: tags at either end set aside, then frame after frame to the end.
#include <cstdint>
#include <string>

#include "platform/sdl/files/file_checks.h"

namespace platform {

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

}  // namespace platform
