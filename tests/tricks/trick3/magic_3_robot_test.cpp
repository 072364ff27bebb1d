// A robot player of the grid trick, end to end through the real director and real touches: it
// thinks of a card, finds it in the grid by the card sprites' places, taps the number of its row
// and then of its column where those numbers stand, taps Show, and checks that its card alone
// grows in the middle of the screen; then it taps Shuffle and plays the fresh deal as well.
// Every card, under many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "tests/support/game_harness.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace parlour {
namespace {

using testing::Harness;

constexpr int kSeedsPerCard = 50;
constexpr int kGiveUpFrames = 12 * 60;

bool inside_design_area(engine::Vec2 p) {
    return p.x >= 0 && p.x <= 768 && p.y >= 0 && p.y <= 1024;
}

bool starts_with(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

class Robot {
  public:
    Robot(Harness& h, int card)
        : h_(h), card_image_("magic_03_card_0" + std::to_string(card) + ".png") {}

    // Plays one performance on the running screen; returns an empty string or what went wrong.
    std::string play() {
        // Wait for the whole grid, then read the card's row and column from the places.
        if (!wait_for([this] { return cards_in_view().size() == 16; })) return "no full grid";
        const engine::Sprite* mine = nullptr;
        std::set<float> xs, ys;
        for (const engine::Sprite* s : cards_in_view()) {
            xs.insert(s->position().x);
            ys.insert(s->position().y);
            if (s->image_name() == card_image_) mine = s;
        }
        if (!mine) return "my card is not in the grid";
        if (xs.size() != 4 || ys.size() != 4) return "the grid is not 4 x 4";
        const engine::Vec2 at = mine->position();
        const int column = static_cast<int>(std::distance(xs.begin(), xs.find(at.x))) + 1;
        const int row = static_cast<int>(std::distance(ys.find(at.y), ys.end()));

        // The row number beside my row, once the numbers have come to rest.
        const engine::Sprite* row_number = nullptr;
        if (!wait_for([&] {
                row_number = resting_number(
                    [&](const engine::Sprite* s) { return std::abs(s->position().y - at.y); });
                return row_number && visible("Press-Number-which---your-card-in-rowpng.png");
            }))
            return "no row number to press";
        if (row_number->image_name() != number_image(row)) return "row number beside my row";
        h_.tap_node(row_number);

        // The column number below my column, once the column numbers have grown.
        const engine::Sprite* column_number = nullptr;
        if (!wait_for([&] {
                column_number = resting_number([&](const engine::Sprite* s) {
                    return std::abs(s->position().x - at.x) + (s->position().y < at.y ? 0 : 1e6f);
                });
                return column_number && column_number->position().y < at.y &&
                       visible("Press-Number-which---your-card-in-column-.png");
            }))
            return "no column number to press";
        if (column_number->image_name() != number_image(column))
            return "column number below my column";
        h_.tap_node(column_number);

        // Show, where it stands once it has risen.
        const engine::Sprite* show = nullptr;
        if (!wait_for([&] { return (show = resting("magic_03_show_button.png")) != nullptr; }))
            return "no Show button";
        h_.tap_node(show);

        h_.advance(1.0);  // the card grows from 0.6 s to 0.9 s after Show
        std::vector<const engine::Sprite*> shown;
        for (const engine::Sprite* s : sprites())
            if (starts_with(s->image_name(), "magic_03_card_") && s->is_visible())
                shown.push_back(s);
        if (shown.size() != 1) return std::to_string(shown.size()) + " cards visible";
        const engine::Sprite* card = shown.front();
        if (card->image_name() != card_image_) return "revealed " + card->image_name();
        if (card->position() != engine::Vec2{384, 512}) return "revealed card off centre";
        if (card->scale_x() != 1.0f || card->scale_y() != 1.0f)
            return "revealed card not full size";
        return {};
    }

    // Taps Shuffle where it stands once risen; returns whether a fresh screen came.
    bool shuffle() {
        const engine::Node* before = screen();
        const engine::Sprite* button = nullptr;
        if (!wait_for([&] { return (button = resting("magic_03_shuffle_button.png")) != nullptr; }))
            return false;
        h_.tap_node(button);
        h_.tick();
        return screen() && screen() != before;
    }

  private:
    static std::string number_image(int i) {
        return "magic_03_number_0" + std::to_string(i) + ".png";
    }
    Magic_Play_Area_3* screen() { return h_.screen<Magic_Play_Area_3>(); }
    // What the robot sees: the sprites of the running screen.
    std::vector<const engine::Sprite*> sprites() {
        std::vector<const engine::Sprite*> out;
        if (Magic_Play_Area_3* s = screen())
            for (engine::Node* node : s->children())
                if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) out.push_back(sprite);
        return out;
    }
    std::vector<const engine::Sprite*> cards_in_view() {
        std::vector<const engine::Sprite*> out;
        for (const engine::Sprite* s : sprites())
            if (starts_with(s->image_name(), "magic_03_card_") && s->is_visible() &&
                inside_design_area(s->position()))
                out.push_back(s);
        return out;
    }
    bool visible(const char* image) {
        for (const engine::Sprite* s : sprites())
            if (s->image_name() == image && s->is_visible()) return true;
        return false;
    }
    static bool at_rest_in_view(const engine::Sprite* s) {
        return s->is_visible() && s->number_of_running_actions() == 0 && s->scale_x() > 0 &&
               inside_design_area(Harness::centre_of(s));
    }
    // The sprite with that image, visible, in view and not moving; or null.
    const engine::Sprite* resting(const char* image) {
        for (const engine::Sprite* s : sprites())
            if (s->image_name() == image && at_rest_in_view(s)) return s;
        return nullptr;
    }
    // The resting number sprite nearest by the given distance; or null.
    const engine::Sprite* resting_number(const std::function<float(const engine::Sprite*)>& d) {
        const engine::Sprite* best = nullptr;
        for (const engine::Sprite* s : sprites())
            if (starts_with(s->image_name(), "magic_03_number_") && at_rest_in_view(s) &&
                (!best || d(s) < d(best)))
                best = s;
        return best;
    }
    bool wait_for(const std::function<bool()>& ready) {
        for (int f = 0; f < kGiveUpFrames; ++f) {
            if (ready()) return true;
            h_.tick();
        }
        return false;
    }

    Harness& h_;
    std::string card_image_;
};

// One test per card, so that the cards can run side by side.
class Magic3Robot : public ::testing::TestWithParam<int> {};

TEST_P(Magic3Robot, FindsItsCardUnderManySeedsAndAgainAfterShuffle) {
    const int card = GetParam();
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kSeedsPerCard; ++k) {
        const auto seed = static_cast<std::uint64_t>(1000 * card + k);
        SCOPED_TRACE("card " + std::to_string(card) + ", seed " + std::to_string(seed));
        Harness h(seed);
        h.run(Magic_Play_Area_3::createScene());
        Robot robot(h, card);
        ASSERT_EQ(robot.play(), "");
        ASSERT_TRUE(robot.shuffle());
        ASSERT_EQ(robot.play(), "");
        // One sound for each accepted press: row, column, Show, Shuffle, row, column, Show.
        ASSERT_EQ(h.rec.audio.effects().size(), 7u);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("robot, card %d: %d performances in %.2f s\n", card, 2 * kSeedsPerCard, seconds);
}

INSTANTIATE_TEST_SUITE_P(EveryCard, Magic3Robot, ::testing::Range(1, 17));

}  // namespace
}  // namespace parlour
