// Fixture asset folders for the platform tests.
#include "fixture_assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/asset_manifest.h"
#include "platform/sdl/files/file_checks.h"

namespace platform_test {

namespace {
// Removes the test's folders when the test program ends.
struct TempFolders {
    // Folders stay listed until the program ends, so a test can still read its files after the
    // helper that made them has returned.
    std::vector<std::filesystem::path> made;
    ~TempFolders() {
        // The error-code form of remove_all reports failure without a filesystem exception, which
        // must not escape a destructor. A folder that can't be removed doesn't stop the loop.
        std::error_code ec;
        for (const auto& p : made) std::filesystem::remove_all(p, ec);
    }
};
// The list is built on first use and destroyed at normal program exit, and that destruction is
// what triggers the cleanup.
TempFolders& temp_folders() {
    static TempFolders folders;
    return folders;
}
}  // namespace

std::string make_temp_folder(const std::string& tag) {
    // One counter serves all tags, so names differ within a process, while the process id
    // separates test programs running side by side. In process 4242, a second call with tag
    // "still" gives parlour_still_4242_1.
    static int counter = 0;
    std::filesystem::path p =
        std::filesystem::temp_directory_path() /
        ("parlour_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run may carry this very name;
    // clearing it keeps the promise of an empty one.
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    temp_folders().made.push_back(p);
    return p.string();
}

bool write_png_rgba(const std::string& path, int w, int h,
                    const std::function<std::uint32_t(int, int)>& colour) {
    // ARGB8888 is a packed format, so a 0xAARRGGBB value is stored as one whole 32-bit number on
    // either byte order.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    for (int y = 0; y < h; ++y) {
        // The pitch is in bytes and may exceed w * 4, so the row offset is added to a byte pointer
        // before the cast.
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = colour(x, y);
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool write_png(const std::string& path, int w, int h,
               const std::function<std::uint32_t(int, int)>& colour) {
    // Alpha is forced to opaque whatever the callback leaves in the top byte: 0x203070 becomes
    // 0xFF203070.
    return write_png_rgba(path, w, h, [&](int x, int y) { return 0xFF000000u | colour(x, y); });
}

void write_file(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed by the end of this statement and the
    // file can be read back at once. Existing content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

void write_wav(const std::string& path, double seconds) {
    const std::uint32_t rate = 22050;
    // A part sample is dropped. Half a second gives 11025 samples, so 22050 data bytes and a RIFF
    // size of 22086.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string b;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
    // order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    };
    b += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    u32(36 + samples * 2);
    b += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    b += "data";
    u32(samples * 2);
    // A square wave with a period of 50 samples, 441 Hz at this rate. The cast keeps the two's
    // complement bits of -300.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>((i % 50 < 25) ? 300 : -300));
    write_file(path, b);
}

namespace {
// Big-endian, as PNG fields and the zlib trailer need; 0x120 gives the bytes 00 00 01 20.
std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

}  // namespace

std::string png_chunk(const std::string& type, const std::string& body) {
    // The CRC covers type and body together, but the length counts the body alone, so IEND states
    // 0.
    std::string typed = type + body;
    return be32(static_cast<std::uint32_t>(body.size())) + typed +
           be32(platform::crc32(platform::as_bytes(typed)));
}

std::string png_of_size(std::uint32_t w, std::uint32_t h) {
    // Literals holding zero bytes need their length spelled out, or the string would stop at the
    // first zero.
    std::string ihdr = be32(w) + be32(h) + std::string("\x08\x02\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr) +
           png_chunk("IDAT", std::string("\x78\x9c\x03\0\0\0\0\x01", 8)) + png_chunk("IEND", "");
}

std::string png_of_parts(const PngParts& p) {
    std::string ihdr = be32(p.width) + be32(p.height);
    // Each field is cut to one byte. The two fixed zeros are the compression and filter methods,
    // the only values PNG defines.
    for (int field : {p.bit_depth, p.colour_type, 0, 0, p.interlace})
        ihdr += static_cast<char>(field);
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr) + p.before_data +
           png_chunk("IDAT", p.data) + png_chunk("IEND", "");
}

std::string zlib_of(const std::string& raw) {
    // compressBound is the worst case for this input size, so one call has room enough; compress2
    // then sets size to the bytes really written.
    std::string out(compressBound(static_cast<uLong>(raw.size())), '\0');
    uLongf size = static_cast<uLongf>(out.size());
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

std::string zlib_of_zeros(std::uint64_t bytes) {
    const std::string mib(1 << 20, '\0');
    z_stream z{};
    // All the pieces below come from this one deflate state, so they must be made in this order:
    // header, repeatable piece, ending.
    deflateInit(&z, 9);
    // Deflates `in` (and flushes as asked); what came out.
    auto deflated = [&](const std::string& in, int flush) {
        std::string out(deflateBound(&z, static_cast<uLong>(in.size())) + 64, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, flush);
        out.resize(out.size() - z.avail_out);
        return out;
    };
    std::uint64_t whole = bytes >> 20;
    std::string stream = deflated("", Z_FULL_FLUSH);  // the zlib header alone
    // A full flush ends on a byte boundary and forgets earlier data, so copies of the piece, and
    // the ending after them, decode correctly however often it is repeated. For 2.5 MiB, whole is
    // 2 and the ending holds 524288 zeros.
    std::string piece = whole ? deflated(mib, Z_FULL_FLUSH) : "";
    std::string rest = deflated(std::string(bytes & ((1 << 20) - 1), '\0'), Z_FINISH);
    deflateEnd(&z);
    stream.reserve(stream.size() + whole * piece.size() + rest.size());
    for (std::uint64_t i = 0; i < whole; ++i) stream += piece;
    // The stream's check value is that of every byte, not of the ones deflated here.
    uLong adler = adler32(0, nullptr, 0);
    uLong of_mib = adler32(adler, reinterpret_cast<const Bytef*>(mib.data()), 1 << 20);
    // Combining works from two checksums and the second length, without reading the bytes again.
    // One MiB of zeros has 0x00F00001, three have 0x02D00001.
    for (std::uint64_t i = 0; i < whole; ++i) adler = adler32_combine(adler, of_mib, 1 << 20);
    std::string tail(bytes & ((1 << 20) - 1), '\0');
    adler =
        adler32_combine(adler,
                        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(tail.data()),
                                static_cast<uInt>(tail.size())),
                        static_cast<z_off_t>(tail.size()));
    // Z_FINISH ended the stream with a checksum of only the bytes deflated here, at most one MiB
    // plus the tail; its four bytes give way to the combined one.
    rest.resize(rest.size() - 4);
    return stream + rest + be32(static_cast<std::uint32_t>(adler));
}

std::string silent_mp3(int frames) {
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes a frame, all side
    // information zero (silence).
    std::string frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\x00';
    std::string b;
    for (int i = 0; i < frames; ++i) b += frame;
    return b;
}

// A file that can't be opened gives an empty string, just as an empty file does.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string write_manifest_assets(const std::string& folder) {
    std::filesystem::create_directories(folder);
    unsigned index = 0;
    for (const parlour::AssetEntry& a : parlour::asset_manifest()) {
        std::string path = folder + "/" + std::string(a.name);
        // Sounds are counted too, so an image's colour depends on its place in the whole manifest.
        ++index;
        if (a.kind == parlour::AssetKind::Sound) {
            write_file(path, silent_mp3(4));
            continue;
        }
        // The product wraps at 32 bits and the mask keeps the low 24. As the multiplier is odd,
        // different indexes below 2^24 give different colours: 1 gives 0x3779B1, 2 gives 0x6EF362.
        std::uint32_t base = (index * 2654435761u) & 0xFFFFFFu;
        write_png(path, a.width, a.height, [&](int x, int y) -> std::uint32_t {
            // The 4-pixel border wins over the stripes, so an image at most 8 pixels wide or high
            // is all border.
            bool edge = x < 4 || y < 4 || x >= a.width - 4 || y >= a.height - 4;
            // Diagonal bands 16 pixels wide along a row: at (20, 0), 20 / 16 is 1, odd, so the
            // pixel takes the altered colour.
            bool stripe = ((x + y) / 16) % 2 == 0;
            return edge ? 0x202020u : stripe ? base : (base ^ 0x606060u);
        });
    }
    return folder;
}

}  // namespace platform_test
