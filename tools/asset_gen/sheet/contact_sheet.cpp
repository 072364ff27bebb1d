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

namespace parlour::art {

namespace {

// One image placed on a screen: centre (or anchor point) in design units, y up.
struct Place {
    std::string_view image;
    double x, y;
    double scale = 1.0;
    double ax = 0.5, ay = 0.5;
};

struct ScreenMock {
    std::string_view name;
    std::vector<Place> places;
    std::string_view counter;  // the loading screen's step counter, drawn as text
};

constexpr double kRowY[3] = {750, 550, 350};

std::vector<ScreenMock> screens() {
    std::vector<ScreenMock> all;
    all.push_back({"loading",
                   {{"loading_screen_bg.png", 384, 512},
                    {"loding.png", 384, 490},
                    {"londing_title.png", 384, 741},
                    {"process.png", 261, 492, 1.0, 0.0, 0.5},
                    {"baloons_cc.png", 620, 120},
                    {"more_baloons.png", 590, 200},
                    {"loding_Play.png", 122, 120}},
                   "61"});
    all.push_back({"main",
                   {{"MS_BG.png", 384, 512},
                    {"MS_chracter.png", 260.202911, 392.196808},
                    {"play_button.png", 649.563416, 564.913086},
                    {"More (1).png", 65, 80},
                    {"MS_title.png", 395.979919, 793.537598},
                    {"MS_hat.png", 603.638855, 190}},
                   ""});
    all.push_back({"selection",
                   {{"LS_BG.png", 384, 512},
                    {"HOME_button.png", 96.471855, 53.752708},
                    {"Magic_01.png", 369.0242, 600},
                    {"Magic_02.png", 369.0242, 400},
                    {"Magic_03.png", 369.0242, 200},
                    {"More (1).png", 65, 600},
                    {"Choose_Magic_title.png", 385.996307, 798.529358}},
                   ""});
    {
        ScreenMock t1{"trick1",
                      {{"play_screen_BG.png", 384, 512},
                       {"magic_03_shuffle_button.png", 685.504395, 156.583771},
                       {"menu_button.png", 86.488235, 152.590332},
                       {"Choose_number_01.png", 225.260315, 45.765823},
                       {"Choose_number_02.png", 386.99469, 45.765823},
                       {"Choose_number_03.png", 549.727417, 45.765823},
                       {"taxt-panel.png", 387.993011, 168.564102},
                       {"text_panel_text3.png", 380.006134, 168.564102}},
                      ""};
        static const char* kNames[27] = {
            "01.png",  "02.png",  "03.png",  "04.png",  "05.png",  "06.png",  "07.png",
            "08.png",  "09.png",  "010.png", "011.png", "012.png", "013.png", "014.png",
            "015.png", "016.png", "017.png", "018.png", "019.png", "020.png", "021.png",
            "022.png", "023.png", "024.png", "025.png", "026.png", "027.png"};
        // The first deal; each row drawn from the left so the card further right is on top.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 9; ++col) {
                const int q = row == 1 ? col : 8 - col;
                t1.places.push_back({kNames[row * 9 + q], 228 + 57.0 * col, kRowY[row]});
            }
        all.push_back(t1);
    }
    all.push_back({"trick2_text",
                   {{"play_screen_BG.png", 384, 512},
                    {"magic_03_taxt_01.png", 385.996307, 594.863892},
                    {"Continue_button.png", 389.989746, 148.596909},
                    {"menu_button.png", 93.476768, 830}},
                   ""});
    all.push_back({"trick2_cards",
                   {{"play_screen_BG.png", 384, 512},
                    {"select-and-think-on-one.png", 407.960205, 115.651016},
                    {"fast_seen_card_06.png", 188.320999, 348.268951},
                    {"fast_seen_card_05.png", 408.958588, 348.268951},
                    {"fast_seen_card_04.png", 632.591248, 348.268951},
                    {"fast_seen_card_03.png", 188.320999, 643.783569},
                    {"fast_seen_card_02.png", 408.958588, 643.783569},
                    {"fast_seen_card_01.png", 626.601135, 643.783569},
                    {"menu_button.png", 93.476768, 830}},
                   ""});
    all.push_back({"trick2_reveal",
                   {{"play_screen_BG.png", 384, 512},
                    {"Play_again_button.png", 389.989746, 110, 0.8},
                    {"Your-card-is-gone.png", 393.983185, 495.027924},
                    {"second_seen_card_05.png", 188, 348.268951},
                    {"second_seen_card_04.png", 408.958588, 348.268951},
                    {"second_seen_card_03.png", 632.591248, 348.268951},
                    {"second_seen_card_02.png", 188, 643.783569},
                    {"second_seen_card_01.png", 408, 643.783569},
                    {"menu_button.png", 93.476768, 830}},
                   ""});
    {
        ScreenMock t3{"trick3",
                      {{"play_screen_BG.png", 384, 512},
                       {"menu_button.png", 664.538757, 68.728104},
                       {"taxt_panel.png", 206.291473, 108.662483},
                       {"magic_03_show_button.png", 457.878265, 64.734634},
                       {"Press-Number-which---your-card-in-rowpng.png", 200.3013, 106.665771},
                       {"magic_03_number_01.png", 31.578438, 853.439209},
                       {"magic_03_number_02.png", 30.580082, 680.7229},
                       {"magic_03_number_03.png", 39.565323, 512},
                       {"magic_03_number_04.png", 39.565323, 331.296814}},
                      ""};
        static const char* kNames[16] = {
            "magic_03_card_01.png",  "magic_03_card_02.png",  "magic_03_card_03.png",
            "magic_03_card_04.png",  "magic_03_card_05.png",  "magic_03_card_06.png",
            "magic_03_card_07.png",  "magic_03_card_08.png",  "magic_03_card_09.png",
            "magic_03_card_010.png", "magic_03_card_011.png", "magic_03_card_012.png",
            "magic_03_card_013.png", "magic_03_card_014.png", "magic_03_card_015.png",
            "magic_03_card_016.png"};
        const double xs[4] = {133.411179, 304.130768, 476.847076, 656.551941};
        const double ys[4] = {833.472046, 662.75238, 490.036072, 323.309937};
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) t3.places.push_back({kNames[r * 4 + c], xs[c], ys[r]});
        all.push_back(t3);
    }
    {
        // The column stage: the grid stays, the row numbers have gone, the column numbers
        // stand below the grid.
        ScreenMock columns = all.back();
        columns.name = "trick3_columns";
        columns.places.erase(columns.places.begin() + 3, columns.places.begin() + 9);
        columns.places.insert(
            columns.places.begin() + 3,
            {{"Press-Number-which---your-card-in-column-.png", 200.3013, 106.665771},
             {"magic_03_number_01.png", 134.409561, 196.518173},
             {"magic_03_number_02.png", 307.125854, 195.519821},
             {"magic_03_number_03.png", 474.850372, 195.519821},
             {"magic_03_number_04.png", 656.551941, 198.514908}});
        all.push_back(columns);
    }
    all.push_back({"trick3_reveal",
                   {{"play_screen_BG.png", 384, 512},
                    {"menu_button.png", 664.538757, 68.728104},
                    {"taxt_panel.png", 206.291473, 108.662483},
                    {"magic_03_shuffle_button.png", 455.8815, 65.733009},
                    {"magic_03_card_07.png", 384, 512}},
                   ""});
    return all;
}

class ImageCache {
  public:
    explicit ImageCache(std::string dir) : dir_(std::move(dir)) {}
    ~ImageCache() {
        for (auto& [name, s] : images_) cairo_surface_destroy(s);
    }
    cairo_surface_t* get(std::string_view name) {
        const std::string key(name);
        auto it = images_.find(key);
        if (it != images_.end()) return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((dir_ + "/" + key).c_str());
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
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, 768, 1024);
    cairo_clip(cr);
    for (const Place& p : mock.places) {
        cairo_surface_t* img = cache.get(p.image);
        if (!img) {
            *error = "cannot read " + std::string(p.image);
            cairo_restore(cr);
            return false;
        }
        const double w = cairo_image_surface_get_width(img) * p.scale;
        const double h = cairo_image_surface_get_height(img) * p.scale;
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
    const std::vector<ScreenMock> mocks = screens();
    std::vector<const AssetEntry*> images;
    for (const AssetEntry& e : asset_manifest())
        if (e.kind == AssetKind::Image) images.push_back(&e);

    constexpr int kCols = 8, kCellW = 250, kThumb = 230, kCellH = 264;
    constexpr int kMockCols = 5;
    const double mock_scale = 0.46;
    const int mock_w = int(768 * mock_scale) + 14, mock_h = int(1024 * mock_scale) + 34;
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
            break;
        }
        const double w = cairo_image_surface_get_width(img),
                     h = cairo_image_surface_get_height(img);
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
    for (const ScreenMock& mock : screens()) {
        if (mock.name != screen) continue;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 768, 1024);
        cairo_t* cr = cairo_create(s);
        bool ok = draw_screen(cr, cache, mock, 0, 0, 1.0, error);
        cairo_destroy(cr);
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
