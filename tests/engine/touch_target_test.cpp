// Finding a target again: a page's button names the target it showed, and the screen may have
// moved on by the frame that presses it (targets come and go before it, it moves).
#include "engine/touch_target.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TouchTarget at(const char* words, float x, float y) {
    return {{x, y, 100, 50}, words, 0};
}

TEST(FindAgain, TheSameWordsWhereverTheListAndTheBoxHaveMoved) {
    const TouchTarget grid = at("The Grid Trick", 100, 200);
    struct Case {
        const char* what;
        TouchTargets now;
        std::optional<std::size_t> found;
    };
    const Case cases[] = {
        {"as it was", {at("More", 10, 500), grid}, 1},
        {"a target arrived before it, and it slid on",
         {at("More", 10, 500), at("The Six-Card Illusion", 90, 400),
          at("The Grid Trick", 140, 200)},
         2},
        {"gone", {at("More", 10, 500), at("The Six-Card Illusion", 90, 400)}, std::nullopt},
        {"of two with its words, the nearer",
         {at("The Grid Trick", 500, 900), at("The Grid Trick", 110, 190)},
         1},
        {"no targets at all", {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(find_again(c.now, grid), c.found) << c.what;
}

}  // namespace
}  // namespace engine
