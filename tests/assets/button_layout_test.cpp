// Every screen's buttons that can be pressed at the same moment must not overlap, and each
// must lie inside the screen at its resting place, at the sizes the generator draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/asset_manifest.h"

namespace {

struct Button {
    std::string_view image;
    double x, y;           // resting place, design units
    double scale = 1.0;    // the largest scale it pulses to
    double rocking = 0.0;  // the largest rotation it rocks to, degrees
};

struct Box {
    double left, bottom, right, top;
};

Box box_of(const Button& b) {
    const parlour::AssetEntry* e = parlour::find_asset(b.image);
    EXPECT_NE(e, nullptr) << b.image;
    if (!e) return {b.x, b.y, b.x, b.y};
    const double a = b.rocking * M_PI / 180;
    const double w = e->width * b.scale, h = e->height * b.scale;
    const double hw = (w * std::cos(a) + h * std::sin(a)) / 2;
    const double hh = (w * std::sin(a) + h * std::cos(a)) / 2;
    return {b.x - hw, b.y - hh, b.x + hw, b.y + hh};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

struct LiveGroup {
    std::string_view screen;
    std::vector<Button> buttons;
};

const Button kTrick1Menu{"menu_button.png", 86.488235, 152.590332};
const Button kTrick1Restart{"magic_03_shuffle_button.png", 685.504395, 156.583771};
const Button kTrick2Menu{"menu_button.png", 93.476768, 830};
const Button kTrick3Menu{"menu_button.png", 664.538757, 68.728104};

// The buttons that are live together, screen by screen and stage by stage.
std::vector<LiveGroup> live_groups() {
    return {
        {"loading", {{"loding_Play.png", 122, 120}, {"more_baloons.png", 590, 200, 1.02}}},
        {"main", {{"play_button.png", 649.563416, 564.913086, 1.0, 5.0}, {"More (1).png", 65, 80}}},
        {"selection",
         {{"HOME_button.png", 96.471855, 53.752708},
          {"More (1).png", 65, 600},
          {"Magic_01.png", 369.0242, 600},
          {"Magic_02.png", 369.0242, 400},
          {"Magic_03.png", 369.0242, 200}}},
        // Each turn raises the same three row images to the same places.
        {"trick 1, a turn",
         {kTrick1Menu,
          kTrick1Restart,
          {"Choose_number_01.png", 225.260315, 45.765823},
          {"Choose_number_02.png", 386.99469, 45.765823},
          {"Choose_number_03.png", 549.727417, 45.765823}}},
        {"trick 2, intro", {kTrick2Menu, {"mg_2_Play_button.png", 384, 512}}},
        {"trick 2, text overlays", {kTrick2Menu, {"Continue_button.png", 389.989746, 148.596909}}},
        {"trick 2, reveal", {kTrick2Menu, {"Play_again_button.png", 389.989746, 110, 0.8}}},
        {"trick 3, answering",
         {kTrick3Menu,
          {"magic_03_number_01.png", 31.578438, 853.439209},
          {"magic_03_number_02.png", 30.580082, 680.7229},
          {"magic_03_number_03.png", 39.565323, 512},
          {"magic_03_number_04.png", 39.565323, 331.296814},
          {"magic_03_number_01.png", 134.409561, 196.518173},
          {"magic_03_number_02.png", 307.125854, 195.519821},
          {"magic_03_number_03.png", 474.850372, 195.519821},
          {"magic_03_number_04.png", 656.551941, 198.514908},
          {"magic_03_show_button.png", 457.878265, 64.734634}}},
        {"trick 3, after the reveal",
         {kTrick3Menu, {"magic_03_shuffle_button.png", 455.8815, 65.733009}}},
    };
}

TEST(ButtonLayout, EveryButtonLiesInsideTheScreen) {
    for (const LiveGroup& g : live_groups())
        for (const Button& b : g.buttons) {
            const Box box = box_of(b);
            EXPECT_TRUE(box.left >= 0 && box.right <= 768 && box.bottom >= 0 && box.top <= 1024)
                << g.screen << ": " << b.image << " spans x " << box.left << ".." << box.right
                << ", y " << box.bottom << ".." << box.top;
        }
}

TEST(ButtonLayout, ButtonsLiveTogetherDoNotOverlap) {
    for (const LiveGroup& g : live_groups())
        for (size_t i = 0; i < g.buttons.size(); ++i)
            for (size_t j = i + 1; j < g.buttons.size(); ++j)
                EXPECT_FALSE(overlap(box_of(g.buttons[i]), box_of(g.buttons[j])))
                    << g.screen << ": " << g.buttons[i].image << " at (" << g.buttons[i].x << ", "
                    << g.buttons[i].y << ") overlaps " << g.buttons[j].image << " at ("
                    << g.buttons[j].x << ", " << g.buttons[j].y << ")";
}

// Show and Shuffle share nearly one place on trick 3; the layout relies on them never being
// live together, and the overlap test above would catch them if they were.
TEST(ButtonLayout, ShowAndShuffleShareAPlace) {
    EXPECT_TRUE(overlap(box_of({"magic_03_show_button.png", 457.878265, 64.734634}),
                        box_of({"magic_03_shuffle_button.png", 455.8815, 65.733009})));
}

}  // namespace
