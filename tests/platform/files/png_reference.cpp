// libpng reading from memory, its errors caught with setjmp as libpng asks.
#include "tests/platform/files/png_reference.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace platform_test {

namespace {

// Everything the read changes lives here, reached through libpng's pointer to it, so nothing
// local to the reading function changes between its setjmp and a longjmp back.
struct Source {
    std::span<const unsigned char> bytes;
    std::size_t pos = 0;
    std::string error;
    ReferencePicture out;
    std::vector<png_bytep> rows;
};

void read_bytes(png_structp png, png_bytep out, png_size_t n) {
    auto* s = static_cast<Source*>(png_get_io_ptr(png));
    if (s->bytes.size() - s->pos < n) png_error(png, "read past the end of the file");
    std::memcpy(out, s->bytes.data() + s->pos, n);
    s->pos += n;
}

void on_error(png_structp png, png_const_charp message) {
    static_cast<Source*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}
void on_warning(png_structp, png_const_charp) {}

// What a read that failed returns, made here and not in the function that called setjmp, whose
// frame a longjmp returns to: no temporary of its own is then alive across the jump.
[[gnu::noinline]] ReferencePicture failed_read(png_structp png, png_infop info, Source& source) {
    png_destroy_read_struct(&png, &info, nullptr);
    source.out.error = source.error.empty() ? "libpng error" : source.error;
    source.out.pixels.clear();
    return source.out;
}

}  // namespace

ReferencePicture libpng_decode(std::span<const unsigned char> bytes) {
    Source source;
    source.bytes = bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, on_error, on_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        source.out.error = "libpng could not start";
        return source.out;
    }
    if (setjmp(png_jmpbuf(png))) return failed_read(png, info, source);
    png_set_read_fn(png, &source, read_bytes);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    ReferencePicture& r = source.out;
    r.width = png_get_image_width(png, info);
    r.height = png_get_image_height(png, info);
    r.channels = png_get_channels(png, info);
    std::size_t pitch = png_get_rowbytes(png, info);
    r.pixels.assign(pitch * r.height, 0);
    for (std::uint32_t y = 0; y < r.height; ++y) source.rows.push_back(r.pixels.data() + y * pitch);
    png_read_image(png, source.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return source.out;
}

}  // namespace platform_test
