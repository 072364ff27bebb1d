// The art sits inside its frames: at the places and scales the screens give them, the drawn
// pixels of every button, card, panel and decoration keep clear of the frame of the
// background behind them (the gold rules round the loading, selection and trick screens),
// and the main screen's Play button, rocking, keeps clear of the tied-back curtain.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "tools/asset_gen/scenery/frames.h"

namespace {

namespace art = parlour::art;

struct Box {
    double left, bottom, right, top;
};

// The box of an image's drawn pixels (its soft shadow too), in pixels with y down.
struct Ink {
    bool ok = false;
    int w = 0, h = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the box, x1 and y1 one past
};

Ink ink_of(std::string_view image) {
    const std::string path = (std::filesystem::path(PARLOUR_ASSET_DIR) / image).string();
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    Ink ink;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        ink.w = cairo_image_surface_get_width(s);
        ink.h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        ink.x0 = ink.w, ink.y0 = ink.h, ink.x1 = -1, ink.y1 = -1;
        for (int y = 0; y < ink.h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < ink.w; ++x)
                if ((row[x] >> 24) >= 48) {
                    ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x + 1);
                    ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y + 1);
                }
        }
        ink.ok = ink.x1 > 0;
    }
    cairo_surface_destroy(s);
    return ink;
}

struct Placed {
    std::string_view image;
    double x, y;           // centre on the screen, design units, y up
    double scale = 1.0;    // the largest scale it reaches
    double rocking = 0.0;  // the largest rotation it rocks to, degrees
};

// The screen box of an image's drawn pixels at its place, turned either way by its rocking.
Box placed_box(const Placed& p) {
    const Ink ink = ink_of(p.image);
    EXPECT_TRUE(ink.ok) << p.image << " is missing or empty";
    if (!ink.ok) return {p.x, p.y, p.x, p.y};
    // Corners relative to the centre, y up.
    const double l = (ink.x0 - ink.w / 2.0) * p.scale, r = (ink.x1 - ink.w / 2.0) * p.scale;
    const double t = (ink.h / 2.0 - ink.y0) * p.scale, b = (ink.h / 2.0 - ink.y1) * p.scale;
    Box box{1e9, 1e9, -1e9, -1e9};
    for (double deg : {-p.rocking, 0.0, p.rocking}) {
        const double a = deg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        for (double cx : {l, r})
            for (double cy : {b, t}) {
                const double x = p.x + cx * c + cy * s, y = p.y - cx * s + cy * c;
                box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x),
                       std::max(box.top, y)};
            }
    }
    return box;
}

struct Screen {
    std::string_view name;
    double clear;  // how far from the screen's edges the frame's innermost ink reaches
    std::vector<Placed> art;
};

// Cards of a trick at the outermost places its deals use.
std::vector<Placed> cards_at(std::string_view image, std::initializer_list<double> xs,
                             std::initializer_list<double> ys) {
    std::vector<Placed> cards;
    for (double x : xs)
        for (double y : ys) cards.push_back({image, x, y});
    return cards;
}

std::vector<Screen> screens() {
    std::vector<Screen> all = {
        {"loading",
         art::kFrameClear,
         {{"londing_title.png", 384, 741},
          {"loding.png", 384, 490},
          {"loding_Play.png", 122, 120},
          {"more_baloons.png", 590, 200, 1.02},
          {"baloons_cc.png", 620, 120}}},
        {"selection",
         art::kFrameClear,
         {{"HOME_button.png", 96.471855, 53.752708},
          {"Magic_01.png", 369.0242, 600},
          {"Magic_02.png", 369.0242, 400},
          {"Magic_03.png", 369.0242, 200},
          {"More (1).png", 65, 600},
          {"Choose_Magic_title.png", 385.996307, 798.529358}}},
        {"three-row trick",
         art::kTableClear,
         {{"magic_03_shuffle_button.png", 685.504395, 156.583771},
          {"menu_button.png", 86.488235, 152.590332},
          {"Choose_number_01.png", 225.260315, 45.765823},
          {"Choose_number_02.png", 386.99469, 45.765823},
          {"Choose_number_03.png", 549.727417, 45.765823},
          {"taxt-panel.png", 387.993011, 168.564102}}},
        {"six-card illusion",
         art::kTableClear,
         {{"menu_button.png", 93.476768, 830},
          {"mg_2_Play_button.png", 384, 512},
          {"magic_03_taxt_01.png", 385.996307, 594.863892},
          {"Continue_button.png", 389.989746, 148.596909},
          {"You-can-see-6-diffrent-cards.png", 408, 115.651016},
          {"its-time-to-find-the-card-on-your-mind.png", 390, 115.651016},
          {"Play_again_button.png", 389.989746, 110, 0.8}}},
        {"grid trick",
         art::kTableClear,
         {{"menu_button.png", 664.538757, 68.728104},
          {"taxt_panel.png", 206.291473, 108.662483},
          {"magic_03_show_button.png", 457.878265, 64.734634},
          {"magic_03_shuffle_button.png", 455.8815, 65.733009},
          {"magic_03_number_01.png", 31.578438, 853.439209},
          {"magic_03_number_02.png", 30.580082, 680.7229},
          {"magic_03_number_03.png", 39.565323, 512},
          {"magic_03_number_04.png", 39.565323, 331.296814},
          {"magic_03_number_04.png", 656.551941, 198.514908}}},
    };
    auto add = [&](std::string_view screen, const std::vector<Placed>& more) {
        for (Screen& s : all)
            if (s.name == screen) s.art.insert(s.art.end(), more.begin(), more.end());
    };
    add("three-row trick", cards_at("01.png", {228, 684}, {750, 350}));
    add("six-card illusion",
        cards_at("fast_seen_card_01.png", {188, 632.591248}, {643.783569, 348.268951}));
    add("grid trick",
        cards_at("magic_03_card_01.png", {133.411179, 656.551941}, {833.472046, 323.309937}));
    return all;
}

// Air left between the art and the frame's ink, so the two never look as if they touch.
constexpr double kAir = 4;

TEST(FrameFit, EveryScreensArtKeepsClearOfItsFrame) {
    for (const Screen& s : screens()) {
        const double c = s.clear + kAir;
        const Box room{c, c, 768 - c, 1024 - c};
        for (const Placed& p : s.art) {
            const Box b = placed_box(p);
            EXPECT_TRUE(b.left >= room.left && b.right <= room.right && b.bottom >= room.bottom &&
                        b.top <= room.top)
                << s.name << ": " << p.image << " at (" << p.x << ", " << p.y
                << ") is drawn over x " << b.left << ".." << b.right << ", y " << b.bottom << ".."
                << b.top << "; the frame leaves x " << room.left << ".." << room.right << ", y "
                << room.bottom << ".." << room.top;
        }
    }
}

TEST(FrameFit, TheMainScreensPlayRocksClearOfTheCurtains) {
    const Box play = placed_box({"play_button.png", 649.563416, 564.913086, 1.0, 5.0});
    // The right curtain at its widest over the rows of the picture that Play sweeps.
    double widest = 0;
    for (double y = 1024 - play.top; y <= 1024 - play.bottom; y += 1)
        widest = std::max(widest, art::curtain_width(y));
    EXPECT_LE(play.right, 768 - widest - kAir)
        << "Play reaches x " << play.right << " where the curtain starts at " << 768 - widest;
    // The curtain is not simply gone: it hangs wide at the top and down to the floor.
    EXPECT_GT(art::curtain_width(0), 60);
    EXPECT_GT(art::curtain_width(art::kCurtainBottom - 1), 40);
}

}  // namespace
