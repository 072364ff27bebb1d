// The IHDR fields, the rows of each interlace pass, and the inflating of IDAT with zlib.
#include "platform/sdl/files/png_pixels.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "platform/sdl/files/big_endian.h"

namespace platform {

namespace {

// What each colour type is, its samples a pixel, and the bit depths PNG allows it.
struct ColourType {
    int code;
    const char* name;
    int channels;
    // Only the wording for the refusal message; depth_mask is what decides, so the two must change
    // together.
    const char* depths;
    unsigned depth_mask;  // bit d set: depth d allowed
};
// Codes 1 and 5 have no entry, so a lookup of either gives null and the header is refused.
constexpr ColourType kColourTypes[] = {
    {0, "a greyscale", 1, "1, 2, 4, 8 or 16", 1u << 1 | 1u << 2 | 1u << 4 | 1u << 8 | 1u << 16},
    {2, "an RGB", 3, "8 or 16", 1u << 8 | 1u << 16},
    {3, "a palette", 1, "1, 2, 4 or 8", 1u << 1 | 1u << 2 | 1u << 4 | 1u << 8},
    {4, "a greyscale and alpha", 2, "8 or 16", 1u << 8 | 1u << 16},
    {6, "an RGBA", 4, "8 or 16", 1u << 8 | 1u << 16},
};

// The pointer leads into the constant table, so it stays valid and nobody frees it.
const ColourType* colour_type(int code) {
    for (const ColourType& c : kColourTypes)
        if (c.code == code) return &c;
    return nullptr;
}

// Adam7: each pass's first column and row, and its steps across and down.
constexpr int kAdam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// Follows the inflated bytes row by row and checks each row's filter byte; with a sink, gathers
// each row whole and hands it over.
class RowWalk {
  public:
    RowWalk(const PngHeader& h, PngRowSink* sink)
        : passes_(png_passes(h)), height_(h.height), sink_(sink) {
        // Without a sink no row is gathered and bytes_ stays empty; filter bytes are still
        // checked.
        if (!sink_) return;
        // Later interlace passes can have longer rows than earlier ones, so the one buffer is
        // sized for the longest.
        std::uint64_t widest = 0;
        for (std::size_t i = 0; i < passes_.count; ++i)
            widest = std::max(widest, passes_.pass[i].row_bytes);
        bytes_.resize(static_cast<std::size_t>(widest));
    }

    // False at the first bad filter byte among the next n bytes (problem() says which).
    bool feed(const unsigned char* p, std::size_t n) {
        // A row may be spread over several calls: pass_, row_ and to_next_row_ carry the place
        // from one call to the next. Bytes past the last pass would be ignored here, so the caller
        // refuses them first.
        while (n > 0 && pass_ < passes_.count) {
            const PngPass& pass = passes_.pass[pass_];
            if (to_next_row_ == 0) {
                // The filter byte is looked at but not consumed: it counts in row_bytes and is
                // copied with the rest, so the sink finds it at bytes[0].
                if (*p > 4) {
                    problem_ = "a bad filter byte (" + std::to_string(*p) + ") at the start of " +
                               row_name();
                    return false;
                }
                to_next_row_ = pass.row_bytes;
            }
            // Stops at whichever comes first, the end of the input or of the row. With a row of 10
            // bytes and 4 still to come, the copy below starts at offset 6.
            std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, to_next_row_));
            if (sink_)
                std::copy(
                    p, p + take,
                    bytes_.begin() + static_cast<std::ptrdiff_t>(pass.row_bytes - to_next_row_));
            p += take;
            n -= take;
            to_next_row_ -= take;
            if (to_next_row_ == 0) {
                // Handed over before row_ moves on, so the sink gets the index from 0 within its
                // pass. The next row overwrites the buffer, so the pointer serves only during the
                // call.
                if (sink_) sink_->row(pass, row_, bytes_.data());
                // Equality is enough because png_passes leaves out passes without rows.
                if (++row_ == pass.rows) {
                    ++pass_;
                    row_ = 0;
                }
            }
        }
        return true;
    }
    const std::string& problem() const { return problem_; }

    // How far whole rows reached, for a picture cut short.
    std::string reached() const {
        if (!passes_.interlaced)
            return std::to_string(row_) + " of its " + std::to_string(height_) + " rows";
        // After the last pass pass_ equals count and names no entry, so 7 is given instead.
        int number = pass_ < passes_.count ? passes_.pass[pass_].number : 7;
        return "interlace pass " + std::to_string(number) + " of 7";
    }

  private:
    std::string row_name() const {
        std::string row = "row " + std::to_string(row_ + 1);
        if (!passes_.interlaced) return row;
        return row + " of interlace pass " + std::to_string(passes_.pass[pass_].number);
    }
    PngPasses passes_;
    std::uint32_t height_ = 0;
    PngRowSink* sink_ = nullptr;
    std::vector<unsigned char> bytes_;  // the row being gathered, with a sink
    // An index into passes_.pass, which differs from the Adam7 number when empty passes were left
    // out.
    std::size_t pass_ = 0;
    std::uint64_t row_ = 0;
    std::uint64_t to_next_row_ = 0;  // 0: the next byte is a row's filter byte
    std::string problem_;
};

// The inflater's state, ended however the check ends.
struct Inflater {
    // Zeroed before inflateInit, which reads the allocator fields: null there selects zlib's own
    // allocator.
    z_stream z{};
    bool ready = false;
    Inflater() { ready = inflateInit(&z) == Z_OK; }
    ~Inflater() {
        if (ready) inflateEnd(&z);
    }
    // A copy would end the same zlib state twice.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

constexpr std::size_t kBufferBytes = 64 << 10;

}  // namespace

// The fixed extent of 13 keeps every index below in range. Values are taken as they stand;
// png_header_problem judges them.
PngHeader read_png_header(std::span<const unsigned char, 13> b) {
    PngHeader h;
    h.width = big_endian32(&b[0]);
    h.height = big_endian32(&b[4]);
    h.bit_depth = b[8];
    h.colour_type = b[9];
    h.compression = b[10];
    h.filter = b[11];
    h.interlace = b[12];
    return h;
}

std::string png_header_problem(const PngHeader& h) {
    const ColourType* c = colour_type(h.colour_type);
    if (!c) return "colour type " + std::to_string(h.colour_type) + ", which PNG does not have";
    // The test against 16 comes first, since a depth byte can be as large as 255 and shifting by
    // that much is undefined. Depth 0 is refused too, as no mask has bit 0 set.
    if (h.bit_depth > 16 || !(c->depth_mask & (1u << h.bit_depth)))
        return "bit depth " + std::to_string(h.bit_depth) + ", which " + c->name +
               " image cannot have (only " + c->depths + ")";
    if (h.compression != 0)
        return "compression method " + std::to_string(h.compression) + " (PNG has only 0)";
    if (h.filter != 0) return "filter method " + std::to_string(h.filter) + " (PNG has only 0)";
    if (h.interlace > 1)
        return "interlace method " + std::to_string(h.interlace) + " (PNG has only 0 and 1)";
    return {};
}

int png_channels(const PngHeader& h) {
    const ColourType* c = colour_type(h.colour_type);
    return c ? c->channels : 0;
}

PngPasses png_passes(const PngHeader& h) {
    PngPasses p;
    std::uint64_t bits = static_cast<std::uint64_t>(png_channels(h)) * h.bit_depth;
    // One filter byte plus the pixels' bits rounded up to whole bytes: 10 pixels of 1-bit grey
    // take 1 + (10 + 7) / 8 = 3 bytes.
    auto row_bytes = [&](std::uint64_t w) { return 1 + (w * bits + 7) / 8; };
    if (h.interlace == 0) {
        p.pass[p.count++] = {1, 0, 0, 1, 1, h.width, h.height, row_bytes(h.width)};
        return p;
    }
    p.interlaced = true;
    for (int i = 0; i < 7; ++i) {
        auto across = [](std::uint32_t size, int first, int step) -> std::uint64_t {
            // Counts the columns or rows a pass touches, rounding up: size 10, first 4, step 8
            // gives (10 - 4 + 7) / 8 = 1. A size not beyond `first` gives 0, where the subtraction
            // would wrap.
            return size > static_cast<std::uint32_t>(first)
                       ? (std::uint64_t{size} - first + step - 1) / step
                       : 0;
        };
        auto x0 = static_cast<std::uint32_t>(kAdam7[i][0]),
             y0 = static_cast<std::uint32_t>(kAdam7[i][1]);
        auto dx = static_cast<std::uint32_t>(kAdam7[i][2]),
             dy = static_cast<std::uint32_t>(kAdam7[i][3]);
        std::uint64_t w = across(h.width, kAdam7[i][0], kAdam7[i][2]);
        std::uint64_t rows = across(h.height, kAdam7[i][1], kAdam7[i][3]);
        // Kept passes are packed together but keep their Adam7 number: a 3 x 1 image has passes 1,
        // 4 and 6 at indexes 0, 1 and 2.
        if (w > 0 && rows > 0) p.pass[p.count++] = {i + 1, x0, y0, dx, dy, w, rows, row_bytes(w)};
    }
    return p;
}

std::uint64_t png_inflated_size(const PngHeader& h) {
    PngPasses p = png_passes(h);
    std::uint64_t size = 0;
    // A plain 10 x 4 RGB image at 8 bits gives 4 rows of 31 bytes, 124 in all.
    for (std::size_t i = 0; i < p.count; ++i) size += p.pass[i].rows * p.pass[i].row_bytes;
    return size;
}

std::string png_pixels_problem(const PngHeader& h,
                               const std::vector<std::span<const unsigned char>>& idat,
                               PngRowSink* sink) {
    const std::uint64_t expected = png_inflated_size(h);
    auto size = [&] { return std::to_string(h.width) + " x " + std::to_string(h.height); };
    // Its destructor releases the zlib state on each of the returns below.
    Inflater inflater;
    if (!inflater.ready) return "its pixel data cannot be inflated (no memory)";
    z_stream& z = inflater.z;
    std::vector<unsigned char> out(
        static_cast<std::size_t>(std::min<std::uint64_t>(expected + 1, kBufferBytes)));
    RowWalk rows(h, sink);
    std::uint64_t produced = 0;
    bool ended = false;
    for (std::span<const unsigned char> in : idat) {
        // An empty chunk adds nothing to the stream, so it is accepted even after the stream's
        // end.
        if (in.empty()) continue;
        if (ended) return "more data after the end of its compressed pixels";
        // zlib declares next_in without const, but inflate only reads through it.
        z.next_in = const_cast<Bytef*>(in.data());
        z.avail_in = static_cast<uInt>(in.size());
        while (z.avail_in > 0 && !ended) {
            // Room for one byte more than the picture holds: that byte shows data past its end.
            std::size_t room = static_cast<std::size_t>(
                std::min<std::uint64_t>(expected - produced + 1, out.size()));
            // The buffer is refilled from its start each time, as the rows have already taken the
            // previous bytes. Since produced never exceeds expected here, there is room for at
            // least one byte.
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(room);
            int r = inflate(&z, Z_NO_FLUSH);
            std::size_t got = room - z.avail_out;
            // Checked before the rows are fed, so the walk never sees a surplus byte. With 124
            // expected, the first call has room for 125, and filling it is refused.
            if (produced + got > expected)
                return "more pixel data than its " + size() + " pixels hold (it inflates past " +
                       std::to_string(expected) + " bytes)";
            produced += got;
            // Bytes that came out before an error are walked before the result is examined, so a
            // bad filter byte among them is reported first and reached() counts their rows.
            if (!rows.feed(out.data(), got)) return rows.problem();
            if (r == Z_STREAM_END) {
                ended = true;
            } else if (r == Z_NEED_DICT) {
                return "compressed pixel data that needs a preset dictionary";
            } else if (r == Z_DATA_ERROR) {
                // zlib may leave msg null, hence the fallback word.
                return std::string("damaged compressed pixel data (") + (z.msg ? z.msg : "zlib") +
                       ")";
            } else if (r == Z_MEM_ERROR) {
                return "its pixel data cannot be inflated (no memory)";
            } else if (r == Z_BUF_ERROR) {
                break;  // no progress: the next chunk's bytes are needed
            }
        }
        // Covers bytes left in the chunk where the stream ended; the test at the top of the loop
        // covers later chunks.
        if (ended && z.avail_in > 0) return "more data after the end of its compressed pixels";
    }
    // Only Z_STREAM_END sets `ended`, and zlib gives it after its checksum matches, so a stream
    // missing just its trailer is refused too.
    if (!ended) return "its compressed pixel data is cut short, after " + rows.reached();
    // Here the stream is complete in itself but holds too few bytes; a surplus was refused in the
    // loop, so passing this means exactly `expected` bytes.
    if (produced < expected) return "its pixel data ends after " + rows.reached();
    return {};
}

}  // namespace platform
