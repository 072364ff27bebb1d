// A robot player of the three-row trick, end to end through the real director and real touches:
// it thinks of a card, finds it among the sprites on the screen after each deal, taps the button
// of the row it lies in where that button stands, and after the third answer checks that its
// card alone grows in the middle. Every card, under many seeds.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "tests/support/game_harness.h"
#include "tricks/trick1/magic_1_play_area.h"

namespace parlour {
namespace {

using testing::Harness;

constexpr int kSeedsPerCard = 50;

// The screen's sprites that draw the named image (the robot knows the faces, not the fields).
std::vector<const engine::Sprite*> sprites_showing(Harness& h, const std::string& image) {
    std::vector<const engine::Sprite*> out;
    auto* screen = h.screen<Magic_1_Play_Area>();
    if (!screen) return out;
    for (engine::Node* node : screen->children())
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            sprite && sprite->image_name() == image)
            out.push_back(sprite);
    return out;
}

bool inside_design_area(engine::Vec2 p) {
    return p.x >= 0 && p.x <= 768 && p.y >= 0 && p.y <= 1024;
}

class Robot {
  public:
    Robot(Harness& h, int card) : h_(h), card_(card) {}

    // Plays the whole trick; returns an empty string or what went wrong.
    std::string play() {
        std::vector<const engine::Sprite*> mine =
            sprites_showing(h_, "0" + std::to_string(card_) + ".png");
        if (mine.size() != 1)
            return "my card is drawn by " + std::to_string(mine.size()) + " sprites";
        my_card_ = mine[0];
        for (int turn = 1; turn <= 3; ++turn) {
            int row = wait_for_my_row();
            if (row == 0) return "turn " + std::to_string(turn) + ": my card never showed";
            const engine::Sprite* button = wait_for_button(row);
            if (!button)
                return "turn " + std::to_string(turn) + ": no button for row " +
                       std::to_string(row);
            h_.tap_node(button);
        }
        h_.advance(1.0);  // the reveal grows from 0.7 s to 0.9 s after the last press
        std::vector<const engine::Sprite*> cards;
        for (int n = 1; n <= 27; ++n)
            for (const engine::Sprite* s : sprites_showing(h_, "0" + std::to_string(n) + ".png"))
                if (s->is_visible()) cards.push_back(s);
        if (cards.size() != 1)
            return std::to_string(cards.size()) + " cards visible after the reveal";
        if (cards[0] != my_card_) return "revealed " + cards[0]->image_name();
        if (my_card_->position() != engine::Vec2{384, 512}) return "revealed away from the middle";
        engine::Size win = h_.director().win_size();
        float mean = (win.width / 768 + win.height / 1024) / 2;
        if (std::fabs(my_card_->scale_x() - mean) > 1e-5f ||
            std::fabs(my_card_->scale_y() - mean) > 1e-5f)
            return "revealed card not at full size";
        return {};
    }

  private:
    // Watches the deal until the robot's card lies on the table, and reads its row from its y.
    int wait_for_my_row() {
        const float rows[] = {750, 550, 350};
        for (int frames = 0; frames < 60 * 12; ++frames) {
            h_.tick();
            if (!my_card_->is_visible()) continue;
            for (int r = 0; r < 3; ++r)
                if (std::fabs(my_card_->position().y - rows[r]) < 1) return r + 1;
        }
        return 0;
    }

    // Waits for a button of the row to come up into the screen and to stop moving.
    const engine::Sprite* wait_for_button(int row) {
        std::vector<const engine::Sprite*> buttons =
            sprites_showing(h_, "Choose_number_0" + std::to_string(row) + ".png");
        float last_y = -1e9f;
        for (int frames = 0; frames < 60 * 12; ++frames) {
            h_.tick();
            for (const engine::Sprite* s : buttons) {
                if (!s->is_visible() || !inside_design_area(Harness::centre_of(s))) continue;
                if (s->position().y == last_y) return s;
                last_y = s->position().y;
            }
        }
        return nullptr;
    }

    Harness& h_;
    int card_;
    const engine::Sprite* my_card_ = nullptr;
};

// One test per card, so that the cards can run side by side.
class Magic1Robot : public ::testing::TestWithParam<int> {};

TEST_P(Magic1Robot, FindsItsCardUnderManySeeds) {
    const int card = GetParam();
    auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kSeedsPerCard; ++k) {
        std::uint64_t seed = static_cast<std::uint64_t>(1000 * card + k);
        Harness h(seed);
        h.run(Magic_1_Play_Area::createScene());
        EXPECT_EQ(Robot(h, card).play(), "") << "card " << card << ", seed " << seed;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("robot, card %d: %d performances in %.2f s\n", card, kSeedsPerCard, seconds);
}

INSTANTIATE_TEST_SUITE_P(EveryCard, Magic1Robot, ::testing::Range(1, 28));

}  // namespace
}  // namespace parlour
