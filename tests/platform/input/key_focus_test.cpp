// The keyboard focus over lists of live targets as screens change them: stepping round the
// ends both ways, finding its button again as it moves or as others come and go, pressing only
// what the ring shows, answering by number.
#include "platform/sdl/input/key_focus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::TouchTarget;
using engine::TouchTargets;

TouchTarget target(const char* words, float x, int number = 0) {
    return {{x, 100, 50, 40}, words, number};
}

const TouchTargets kRows = {target("Menu", 10), target("Shuffle", 100), target("ROW 1", 200, 1),
                            target("ROW 2", 300, 2), target("ROW 3", 400, 3)};

std::string focused(const platform::KeyFocus& f, const TouchTargets& targets) {
    const int i = f.index_in(targets);
    return i < 0 ? "-" : targets[static_cast<std::size_t>(i)].words;
}

TEST(KeyFocus, StepsRoundTheEndsBothWays) {
    struct Case {
        std::vector<int> steps;
        const char* ends_on;
    };
    const Case kCases[] = {
        {{1}, "Menu"},                                       // from nothing: the first
        {{-1}, "ROW 3"},                                     // from nothing, back: the last
        {{1, 1, 1}, "ROW 1"}, {{1, 1, 1, 1, 1, 1}, "Menu"},  // past the last, round to the first
        {{1, -1}, "ROW 3"},  // back from the first, round to the last
    };
    for (const Case& c : kCases) {
        platform::KeyFocus f;
        EXPECT_FALSE(f.shown());
        for (int s : c.steps) f.move(kRows, s);
        EXPECT_EQ(focused(f, kRows), c.ends_on);
        EXPECT_TRUE(f.shown());
    }
    platform::KeyFocus f;
    f.move({}, 1);
    EXPECT_FALSE(f.shown()) << "nothing to focus";
}

TEST(KeyFocus, FollowsItsButtonAsItMovesAndAsTheListChanges) {
    platform::KeyFocus f;
    f.focus(kRows, 3);  // ROW 2
    TouchTargets moved = kRows;
    moved[3].box.y = 300;
    EXPECT_EQ(f.ring(moved)->y, 300) << "the ring goes with its button";
    // Shuffle gone: ROW 2 now third, found by its words.
    TouchTargets fewer = {kRows[0], kRows[2], kRows[3], kRows[4]};
    EXPECT_EQ(f.index_in(fewer), 2);
    f.move(fewer, 1);
    EXPECT_EQ(focused(f, fewer), "ROW 3");
    // The rows gone (the turn answered): nothing focused, no ring; the next step starts over.
    const TouchTargets menu_only = {kRows[0], kRows[1]};
    EXPECT_EQ(f.index_in(menu_only), -1);
    EXPECT_FALSE(f.ring(menu_only));
    f.move(menu_only, 1);
    EXPECT_EQ(focused(f, menu_only), "Menu");
    // Two buttons of the same words: the one nearest the place it had.
    const TouchTargets twice = {target("More", 0), target("Play", 100), target("More", 200)};
    f.focus(twice, 2);
    EXPECT_EQ(f.index_in(twice), 2);
    EXPECT_EQ(f.index_in({twice[0], twice[2]}), 1);
}

TEST(KeyFocus, PressesOnlyWhatTheRingShows) {
    platform::KeyFocus f;
    // Enter with nothing focused: the focus shows on the first target, nothing pressed.
    EXPECT_FALSE(f.to_press(kRows));
    EXPECT_EQ(focused(f, kRows), "Menu");
    EXPECT_TRUE(f.shown());
    f.move(kRows, 1);
    std::optional<TouchTarget> pressed = f.to_press(kRows);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->words, "Shuffle");
    // A touch hides the ring: the next Enter only shows it again, where it was.
    f.hide();
    EXPECT_FALSE(f.ring(kRows));
    EXPECT_FALSE(f.to_press(kRows));
    EXPECT_EQ(f.ring(kRows)->x, kRows[1].box.x);
    EXPECT_TRUE(f.to_press(kRows));
    EXPECT_FALSE(f.to_press({})) << "nothing live: nothing pressed";
}

TEST(KeyFocus, ADigitAnswersWithTheButtonOfItsNumber) {
    platform::KeyFocus f;
    std::optional<TouchTarget> two = f.answer(kRows, 2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->words, "ROW 2");
    EXPECT_EQ(focused(f, kRows), "ROW 2");
    EXPECT_TRUE(f.shown());
    for (int n : {0, 4, 9}) EXPECT_FALSE(f.answer(kRows, n)) << n;
    f.hide();
    EXPECT_FALSE(f.answer({kRows[0]}, 1)) << "a screen without answers";
    EXPECT_FALSE(f.shown()) << "and nothing changes";
    EXPECT_EQ(focused(f, kRows), "ROW 2");
}

}  // namespace
