// The contact sheet: every generated image with its name, and each screen put together from
// its images at their resting places, to look the art over in one picture.
#include "tools/asset_gen/sheet/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "app/asset_manifest.h"
#include "tools/asset_gen/drawing/paint.h"
#include "tools/asset_gen/sheet/screen_mocks.h"

namespace parlour::art {

namespace {

// Reads the generated PNGs and composes them into a sheet of screens and thumbnails, or into one
// full-size screen. Both entry points make a local ImageCache, which owns the decoded surfaces and
// lends them to the drawing code, so an image used on several screens is read once. draw_screen
// places a mock's images in list order, and make_contact_sheet adds a grid of the manifest's
// images below. The first unreadable image stops the work with a message in *error, and no PNG is
// then written.
class ImageCache {
  public:
    explicit ImageCache(std::string dir) : dir_(std::move(dir)) {}
    ~ImageCache() {
        // Entries for unreadable files are null, which cairo_surface_destroy ignores. The cache is
        // handed on by reference, so this one destructor releases each surface.
        for (auto& [name, s] : images_) cairo_surface_destroy(s);
    }
    // The surface returned still belongs to the cache: callers must not destroy it or keep it
    // longer than the cache. Null means the file could not be read.
    cairo_surface_t* get(std::string_view name) {
        const std::string key(name);
        auto it = images_.find(key);
        if (it != images_.end()) return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((dir_ + "/" + key).c_str());
        // Cairo reports a failed load through the status of a surface object, not a null pointer,
        // and that object has to be released as well. Storing null below remembers the failure, so
        // the file is not tried again.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            s = nullptr;
        }
        images_[key] = s;
        return s;
    }

  private:
    std::string dir_;
    std::map<std::string, cairo_surface_t*> images_;
};

// Draws a screen with its top-left corner at (ox, oy), `scale` pixels per design unit.
bool draw_screen(cairo_t* cr, ImageCache& cache, const ScreenMock& mock, double ox, double oy,
                 double scale, std::string* error) {
    cairo_save(cr);
    // The move comes before the scale, so ox and oy are in the target's pixels while everything
    // after is in design units.
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, 768, 1024);
    // Images that hang over the screen's edge are cut here instead of spilling onto the
    // neighbouring mock.
    cairo_clip(cr);
    for (const Place& p : mock.places) {
        cairo_surface_t* img = cache.get(p.image);
        if (!img) {
            *error = "cannot read " + std::string(p.image);
            // The caller goes on using cr for the label after a failure, so the clip and the
            // transform must be undone on this path too.
            cairo_restore(cr);
            return false;
        }
        const double w = cairo_image_surface_get_width(img) * p.scale;
        const double h = cairo_image_surface_get_height(img) * p.scale;
        // Places count y upwards from the bottom, cairo downwards from the top, so y is flipped
        // here. ax and ay say which point of the image lies at (x, y). A 768 x 1024 image at (384,
        // 512) with both 0.5 gets left = 384 - 384 = 0 and top = 512 - 512 = 0.
        const double left = p.x - p.ax * w, top = (1024 - p.y) - (1 - p.ay) * h;
        cairo_save(cr);
        cairo_translate(cr, left, top);
        cairo_scale(cr, p.scale, p.scale);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    if (!mock.counter.empty()) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 30);
        const std::string text(mock.counter);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text.c_str(), &ext);
        // cairo_show_text starts at the baseline, so half the advance is taken off to centre the
        // text on x = 400, and the baseline lies 11 units below the height 489.
        cairo_move_to(cr, 400 - ext.x_advance / 2, 1024 - 489 + 11);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_show_text(cr, text.c_str());
    }
    cairo_restore(cr);
    return true;
}

void label(cairo_t* cr, std::string_view text, double cx, double y, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    const std::string s(text);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // Long names are squeezed sideways to 236 pixels, less than the 250 of a cell, and keep their
    // height: an advance of 472 gives 0.5. An empty text has advance 0 and takes the 1.0 branch,
    // so nothing is divided by zero.
    const double scale = ext.x_advance > 236 ? 236 / ext.x_advance : 1.0;
    cairo_save(cr);
    cairo_translate(cr, cx - ext.x_advance * scale / 2, y);
    cairo_scale(cr, scale, 1);
    cairo_move_to(cr, 0, 0);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_show_text(cr, s.c_str());
    cairo_restore(cr);
}

// A chequer behind the thumbnails, so transparent parts show as such.
void chequer(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Squares are laid until they pass the edge and the clip trims the last ones: a height of 95
    // takes ten rows, the tenth showing 5 pixels.
    for (int j = 0; j * 10 < h; ++j)
        for (int i = 0; i * 10 < w; ++i) {
            const double v = ((i + j) % 2) ? 0.30 : 0.36;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

}  // namespace

bool make_contact_sheet(const std::string& asset_dir, const std::string& out, std::string* error) {
    ImageCache cache(asset_dir);
    const std::vector<ScreenMock> mocks = screen_mocks();
    std::vector<const AssetEntry*> images;
    for (const AssetEntry& e : asset_manifest())
        if (e.kind == AssetKind::Image) images.push_back(&e);

    constexpr int kCols = 8, kCellW = 250, kThumb = 230, kCellH = 264;
    constexpr int kMockCols = 5;
    const double mock_scale = 0.46;
    // The additions leave 14 pixels between mocks and 34 for the name beneath. At 0.46 a mock
    // takes 367 x 505.
    const int mock_w = int(768 * mock_scale) + 14, mock_h = int(1024 * mock_scale) + 34;
    // Adding kMockCols - 1 rounds up, so a part-filled row still gets its height: 10 mocks make 2
    // rows, 11 would make 3.
    const int mock_rows = int((mocks.size() + kMockCols - 1) / kMockCols);
    const int width = std::max(kCols * kCellW, kMockCols * mock_w) + 20;
    const int grid_top = 40 + mock_rows * mock_h + 20;
    const int rows = int((images.size() + kCols - 1) / kCols);
    const int height = grid_top + rows * kCellH + 20;

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
    cairo_paint(cr);
    label(cr, "Screens at their resting places", width / 2.0, 28, 22);
    bool ok = true;
    for (size_t i = 0; i < mocks.size() && ok; ++i) {
        const double x = 10 + (i % kMockCols) * mock_w, y = 40 + (i / kMockCols) * mock_h;
        // The 7 is half the 14 spare pixels, which centres the mock above its name. A false result
        // ends this loop and skips the next, so the first error message survives.
        ok = draw_screen(cr, cache, mocks[i], x + 7, y, mock_scale, error);
        label(cr, mocks[i].name, x + mock_w / 2.0, y + 1024 * mock_scale + 22, 16);
    }
    for (size_t i = 0; i < images.size() && ok; ++i) {
        const AssetEntry& e = *images[i];
        const double x = 10 + (i % kCols) * kCellW, y = grid_top + (i / kCols) * kCellH;
        cairo_surface_t* img = cache.get(e.name);
        if (!img) {
            *error = "cannot read " + std::string(e.name);
            ok = false;
            // Leaving by break rather than return lets the context and the sheet below be
            // released.
            break;
        }
        const double w = cairo_image_surface_get_width(img),
                     h = cairo_image_surface_get_height(img);
        // The 1.0 keeps small images at their own size; larger ones shrink to fit 230 both ways.
        // For 768 x 1024 the smallest ratio is 230 / 1024, giving a thumbnail of about 172 x 230.
        const double s = std::min({1.0, kThumb / w, kThumb / h});
        const double ix = x + (kCellW - w * s) / 2, iy = y + (kThumb - h * s) / 2;
        chequer(cr, ix, iy, w * s, h * s);
        cairo_save(cr);
        cairo_translate(cr, ix, iy);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        label(cr, e.name, x + kCellW / 2.0, y + kThumb + 14, 12);
        char size[32];
        std::snprintf(size, sizeof size, "%d x %d", int(w), int(h));
        label(cr, size, x + kCellW / 2.0, y + kThumb + 28, 11);
    }
    cairo_destroy(cr);
    // Writing is skipped after a failure, so a sheet already at `out` stays as it was.
    if (ok) {
        const cairo_status_t st = cairo_surface_write_to_png(sheet, out.c_str());
        if (st != CAIRO_STATUS_SUCCESS) {
            *error = cairo_status_to_string(st);
            ok = false;
        }
    }
    cairo_surface_destroy(sheet);
    return ok;
}

bool make_screen_preview(const std::string& asset_dir, const std::string& screen,
                         const std::string& out, std::string* error) {
    ImageCache cache(asset_dir);
    for (const ScreenMock& mock : screen_mocks()) {
        // Names are compared exactly, and the first match is the one drawn.
        if (mock.name != screen) continue;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 768, 1024);
        cairo_t* cr = cairo_create(s);
        bool ok = draw_screen(cr, cache, mock, 0, 0, 1.0, error);
        cairo_destroy(cr);
        // The test of ok comes first, so a failed drawing neither writes a file nor has its
        // message replaced.
        if (ok && cairo_surface_write_to_png(s, out.c_str()) != CAIRO_STATUS_SUCCESS) {
            *error = "cannot write " + out;
            ok = false;
        }
        cairo_surface_destroy(s);
        return ok;
    }
    *error = "no screen called " + screen;
    return false;
}

}  // namespace parlour::art
