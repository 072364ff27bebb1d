// The maskable icon: opaque from edge to edge, and nothing but its ground outside the safe
// circle, so a home screen may cut any shape from it and lose none of the cards.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "tools/asset_gen/cards/icon.h"

namespace {

namespace fs = std::filesystem;

TEST(MaskableIcon, OpaqueAndOnlyGroundOutsideTheSafeCircle) {
    const fs::path path = fs::path(PARLOUR_ICON_DIR) / parlour::art::maskable_icon_file_name();
    cairo_surface_t* icon = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(icon), CAIRO_STATUS_SUCCESS) << path;
    const int size = parlour::art::kMaskableIconSize;
    // These stop the test on a mismatch, because the loops below index the pixels of both surfaces
    // by this size and would run past the end of a smaller icon.
    ASSERT_EQ(cairo_image_surface_get_width(icon), size);
    ASSERT_EQ(cairo_image_surface_get_height(icon), size);

    // The same ground without the cards, painted at the same size, so that any pixel where the
    // icon differs from it belongs to the cards.
    cairo_surface_t* ground = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(ground);
    parlour::art::paint_maskable_ground(cr, size);
    cairo_destroy(cr);
    // Cairo wants pending drawing flushed before the pixels are read directly.
    cairo_surface_flush(ground);

    auto pixel = [](cairo_surface_t* s, int x, int y) {
        const unsigned char* row =
            cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    // Allows one level of difference in each channel, alpha included: 128 against 129 matches, 128
    // against 130 does not.
    auto close = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 1) return false;
        return true;
    };
    const double r = parlour::art::kMaskableSafeRadius * size;
    int see_through = 0, outside_changed = 0, inside_changed = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint32_t p = pixel(icon, x, y);
            if ((p >> 24) != 255) ++see_through;
            // Measured from pixel centres, so the circle is symmetric: with an even size the two
            // middle columns lie at -0.5 and +0.5.
            const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
            const bool differs = !close(p, pixel(ground, x, y));
            if (dx * dx + dy * dy > r * r)
                outside_changed += differs;
            else
                inside_changed += differs;
        }
    EXPECT_EQ(see_through, 0) << "pixels a home screen would show through";
    EXPECT_EQ(outside_changed, 0) << "pixels of the cards outside the safe circle";
    // Without this, an icon of bare ground would pass both checks above.
    EXPECT_GT(inside_changed, size * size / 8) << "the cards are there";
    cairo_surface_destroy(ground);
    cairo_surface_destroy(icon);
}

}  // namespace
