// Each row as it is inflated: its filter undone against the row above it in the same pass, its
// samples read at the image's bit depth and written as 8-bit pixels into their places.
#include "platform/sdl/files/png_decode.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/sdl/files/png_chunks.h"

namespace platform {

namespace {

// A filtered row made whole again, in place: `row` its n bytes after the filter byte, `above`
// the same bytes of the row above once unfiltered (zeros above a pass's first row), Step the
// bytes of one pixel (at least 1; a constant, so that each pixel size gets its own loops).
template <std::size_t Step>
void unfilter_by(int filter, unsigned char* row, const unsigned char* above, std::size_t n) {
    const std::size_t first = std::min(Step, n);
    switch (filter) {
        case 1:  // Sub
            for (std::size_t i = Step; i < n; ++i)
                row[i] = static_cast<unsigned char>(row[i] + row[i - Step]);
            break;
        case 2:  // Up
            for (std::size_t i = 0; i < n; ++i)
                row[i] = static_cast<unsigned char>(row[i] + above[i]);
            break;
        case 3:  // Average
            for (std::size_t i = 0; i < first; ++i)
                row[i] = static_cast<unsigned char>(row[i] + (above[i] >> 1));
            for (std::size_t i = Step; i < n; ++i)
                row[i] = static_cast<unsigned char>(row[i] + ((row[i - Step] + above[i]) >> 1));
            break;
        case 4:  // Paeth: the one of left, above and above-left nearest left + above - above-left
            for (std::size_t i = 0; i < first; ++i)
                row[i] = static_cast<unsigned char>(row[i] + above[i]);
            for (std::size_t i = Step; i < n; ++i) {
                int a = row[i - Step], b = above[i], c = above[i - Step];
                int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                int guess = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                row[i] = static_cast<unsigned char>(row[i] + guess);
            }
            break;
        default:  // None (the reading passes no other)
            break;
    }
}

void unfilter(int filter, unsigned char* row, const unsigned char* above, std::size_t n,
              std::size_t step) {
    switch (step) {
        case 1:
            return unfilter_by<1>(filter, row, above, n);
        case 2:
            return unfilter_by<2>(filter, row, above, n);
        case 3:
            return unfilter_by<3>(filter, row, above, n);
        case 4:
            return unfilter_by<4>(filter, row, above, n);
        case 6:
            return unfilter_by<6>(filter, row, above, n);
        default:
            return unfilter_by<8>(filter, row, above, n);
    }
}

// Turns the unfiltered rows of each pass into pixels in the target.
class Drawer : public PngRowSink {
  public:
    Drawer(const PngChunks& chunks, const PngLayout& layout, PngTarget target)
        : c_(chunks), h_(chunks.header), channels_(layout.channels), target_(target) {
        PngPasses passes = png_passes(h_);
        std::uint64_t widest = 0;
        for (std::size_t i = 0; i < passes.count; ++i)
            widest = std::max(widest, passes.pass[i].row_bytes);
        row_.assign(static_cast<std::size_t>(widest), 0);
        above_.assign(static_cast<std::size_t>(widest), 0);
        samples_ = static_cast<std::size_t>(png_channels(h_));
        step_ = std::max<std::size_t>(1, samples_ * static_cast<std::size_t>(h_.bit_depth) / 8);
        // 8-bit RGB or RGBA with no tRNS: the unfiltered bytes are the pixels.
        as_is_ = h_.bit_depth == 8 && static_cast<int>(samples_) == layout.channels &&
                 (h_.colour_type == 2 || h_.colour_type == 6);
    }

    void row(const PngPass& pass, std::uint64_t index, const unsigned char* bytes) override {
        const auto n = static_cast<std::size_t>(pass.row_bytes - 1);
        if (index == 0)
            std::fill(above_.begin(), above_.begin() + static_cast<std::ptrdiff_t>(n), 0);
        std::copy(bytes + 1, bytes + 1 + n, row_.begin());
        unfilter(bytes[0], row_.data(), above_.data(), n, step_);
        unsigned char* out = target_.pixels + (pass.y0 + index * pass.dy) * target_.pitch;
        if (as_is_ && pass.dx == 1) {
            std::copy(row_.begin(), row_.begin() + static_cast<std::ptrdiff_t>(n), out);
        } else if (as_is_) {
            for (std::uint64_t i = 0; i < pass.width; ++i)
                std::copy_n(row_.data() + i * samples_, samples_,
                            out + (pass.x0 + i * pass.dx) * samples_);
        } else {
            for (std::uint64_t i = 0; i < pass.width; ++i)
                pixel(static_cast<std::size_t>(i), out + (pass.x0 + i * pass.dx) * channels_);
        }
        row_.swap(above_);
    }

  private:
    // Sample k of pixel i of the unfiltered row, at the image's bit depth.
    std::uint32_t sample(std::size_t i, int k) const {
        const int d = h_.bit_depth;
        const std::size_t s = i * samples_ + static_cast<std::size_t>(k);
        if (d == 16) return std::uint32_t{row_[2 * s]} << 8 | row_[2 * s + 1];
        if (d == 8) return row_[s];
        const std::size_t bit = s * static_cast<std::size_t>(d);
        return (row_[bit / 8] >> (8 - d - static_cast<int>(bit % 8))) & ((1u << d) - 1);
    }
    // A sample as 8 bits: low depths spread over 0 to 255, 16 bits cut to their high byte.
    unsigned char eight(std::uint32_t v) const {
        switch (h_.bit_depth) {
            case 1:
                return static_cast<unsigned char>(v * 255);
            case 2:
                return static_cast<unsigned char>(v * 85);
            case 4:
                return static_cast<unsigned char>(v * 17);
            case 16:
                return static_cast<unsigned char>(v >> 8);
            default:
                return static_cast<unsigned char>(v);
        }
    }

    void pixel(std::size_t i, unsigned char* out) const {
        unsigned char alpha = 255;
        switch (h_.colour_type) {
            case 0: {
                std::uint32_t g = sample(i, 0);
                out[0] = out[1] = out[2] = eight(g);
                if (c_.transparency && g == c_.clear_grey) alpha = 0;
                break;
            }
            case 2: {
                bool clear = c_.transparency;
                for (int k = 0; k < 3; ++k) {
                    std::uint32_t v = sample(i, k);
                    out[k] = eight(v);
                    clear = clear && v == c_.clear_rgb[static_cast<std::size_t>(k)];
                }
                if (clear) alpha = 0;
                break;
            }
            case 3: {
                std::uint32_t index = sample(i, 0);
                for (int k = 0; k < 3; ++k) out[k] = c_.palette[index][static_cast<std::size_t>(k)];
                alpha = c_.palette_alpha[index];
                break;
            }
            case 4:
                out[0] = out[1] = out[2] = eight(sample(i, 0));
                alpha = eight(sample(i, 1));
                break;
            default:  // 6: RGBA
                for (int k = 0; k < 3; ++k) out[k] = eight(sample(i, k));
                alpha = eight(sample(i, 3));
                break;
        }
        if (channels_ == 4) out[3] = alpha;
    }

    const PngChunks& c_;
    const PngHeader& h_;
    int channels_ = 3;
    PngTarget target_;
    std::size_t samples_ = 1;  // samples a pixel in the file
    std::size_t step_ = 1;     // bytes a pixel in the file (at least 1)
    bool as_is_ = false;
    std::vector<unsigned char> row_, above_;
};

}  // namespace

std::string decode_png(std::span<const unsigned char> bytes, std::uint32_t max_side,
                       const std::function<PngTarget(const PngLayout&)>& place) {
    PngChunks chunks;
    std::string problem = read_png_chunks(bytes, max_side, chunks);
    if (!problem.empty()) return problem;
    const PngHeader& h = chunks.header;
    PngLayout layout{h.width, h.height,
                     h.colour_type == 4 || h.colour_type == 6 || chunks.transparency ? 4 : 3};
    PngTarget target = place(layout);
    if (!target.pixels || target.pitch < std::size_t{layout.width} * layout.channels)
        return "no memory for its " + std::to_string(h.width) + " x " + std::to_string(h.height) +
               " pixels";
    Drawer drawer(chunks, layout, target);
    return png_pixels_problem(h, chunks.idat, &drawer);
}

}  // namespace platform
