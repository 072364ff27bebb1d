// A player who cannot see the screen performs each trick by what the screens tell: it picks a
// card by name from the cards told, answers with the row (and column) that the telling puts
// its card in, and hears its own card named at the reveal (for the six-card illusion: none of
// the six it saw among the five that come back). Between the steps the telling says only what
// a seeing player sees: no card while the table is bare, no covered layer's cards.
#include "app/reach_telling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/game_harness.h"
#include "tests/tricks/trick2/trick2_rig.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace parlour {

// Failures print the telling as a player would hear it.
void PrintTo(const ReachTelling& t, std::ostream* os) {
    *os << '"' << t.instruction << '"';
    for (const ReachCards& g : t.cards) {
        *os << " | " << g.label << (g.reveal ? " (reveal):" : ":");
        for (const std::string& n : g.names) *os << ' ' << n << ',';
    }
}

namespace {

using testing::Harness;

ReachTelling told(Harness& h) {
    return telling_of(*h.director().running_scene());
}

// The group holding `name` (0-based) and its place in the group, or -1.
std::pair<int, int> where(const ReachTelling& t, const std::string& name) {
    for (std::size_t g = 0; g < t.cards.size(); ++g) {
        const auto& names = t.cards[g].names;
        auto it = std::find(names.begin(), names.end(), name);
        if (it != names.end()) return {static_cast<int>(g), static_cast<int>(it - names.begin())};
    }
    return {-1, -1};
}

void expect_rows(const ReachTelling& t, std::size_t rows, std::size_t per_row) {
    ASSERT_EQ(t.cards.size(), rows);
    for (std::size_t r = 0; r < rows; ++r) {
        EXPECT_EQ(t.cards[r].label, "Row " + std::to_string(r + 1));
        EXPECT_EQ(t.cards[r].names.size(), per_row);
        EXPECT_FALSE(t.cards[r].reveal);
    }
}

TEST(ReachTelling, TheThreeRowTrickPerformedByEarRevealsTheCardPicked) {
    for (int pick = 0; pick < 27; ++pick)
        for (std::uint64_t seed : {3u, 40u}) {
            SCOPED_TRACE("pick " + std::to_string(pick) + ", seed " + std::to_string(seed));
            Harness h(seed);
            h.run(Magic_1_Play_Area::createScene());
            h.advance(3.0);  // the top row dealt, the middle row coming
            EXPECT_EQ(told(h).instruction, "Pick a card and keep it in mind");
            h.advance(6.0);  // the whole deal down, the first row buttons up
            ReachTelling t = told(h);
            EXPECT_EQ(t.instruction, "Press the row your card is in");
            expect_rows(t, 3, 9);
            const std::string mine = t.cards[pick / 9].names[pick % 9];
            auto* screen = h.screen<Magic_1_Play_Area>();
            for (int turn = 1; turn <= 3; ++turn) {
                auto [row, place] = where(told(h), mine);
                ASSERT_GE(row, 0) << "turn " << turn << ": my card is not told";
                h.tap_node(screen->row_button_at(turn, row + 1));
                h.tick();
                EXPECT_EQ(told(h), ReachTelling{}) << "the table is bare after a press";
                h.advance(turn < 3 ? 5.7 : 1.0);
            }
            t = told(h);
            ASSERT_EQ(t.cards.size(), 1u);
            EXPECT_EQ(t.cards[0], (ReachCards{"Your card", {mine}, true}));
            EXPECT_EQ(t.instruction, "");
        }
}

TEST(ReachTelling, TheGridTrickPerformedByEarRevealsTheCardPicked) {
    for (int pick = 0; pick < 16; ++pick) {
        SCOPED_TRACE("pick " + std::to_string(pick));
        Harness h(100 + static_cast<std::uint64_t>(pick));
        h.run(Magic_Play_Area_3::createScene());
        h.advance(4.0);
        EXPECT_EQ(told(h).instruction, "Think of any card");
        h.advance(2.1);
        ReachTelling t = told(h);
        EXPECT_EQ(t.instruction, "Press the number of the row your card is in");
        expect_rows(t, 4, 4);
        const std::string mine = t.cards[pick / 4].names[pick % 4];
        auto* screen = h.screen<Magic_Play_Area_3>();
        auto [row, column] = where(t, mine);
        h.tap_node(screen->row_number_at(row + 1));
        h.advance(0.3);
        t = told(h);
        EXPECT_EQ(t.instruction, "Press the number of the column your card is in");
        expect_rows(t, 4, 4);
        // Columns count from the left, as the cards of a row are told.
        h.tap_node(screen->column_number_at(column + 1));
        h.advance(0.8);  // Show risen
        EXPECT_EQ(told(h).instruction, "Press Show");
        h.tap_node(screen->show_button());
        h.tick();
        EXPECT_EQ(told(h), ReachTelling{}) << "the grid is gone, the card not grown yet";
        h.advance(1.0);
        t = told(h);
        EXPECT_EQ(t.instruction, "");
        ASSERT_EQ(t.cards.size(), 1u);
        EXPECT_EQ(t.cards[0], (ReachCards{"Your card", {mine}, true}));
    }
}

TEST(ReachTelling, TheSixCardIllusionTellsEachLayerOnTopAndFiveOtherCardsAtTheReveal) {
    for (std::uint64_t seed : {7u, 8u, 9u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        trick2_testing::Rig r(seed);
        EXPECT_EQ(told(r.h), ReachTelling{});  // the intro: a Play button, no words
        r.press_play();
        r.h.tick();
        EXPECT_EQ(told(r.h), (ReachTelling{"Six cards will appear. Choose one in your mind.", {}}));
        r.press_first_continue();
        r.h.advance(5.5);
        ReachTelling t = told(r.h);
        EXPECT_EQ(t.instruction, "Select and think of one");
        ASSERT_EQ(t.cards.size(), 1u);
        EXPECT_EQ(t.cards[0].label, "The cards");
        EXPECT_FALSE(t.cards[0].reveal);
        const std::vector<std::string> six = t.cards[0].names;
        ASSERT_EQ(six.size(), 6u);
        r.h.advance(14.0 - 5.5);
        // The second overlay covers the display: its words alone.
        EXPECT_EQ(told(r.h),
                  (ReachTelling{"I am going to read your mind with an illusion trick", {}}));
        r.press_second_continue();
        r.h.advance(1.2);  // the five dealt, the message not yet shown
        t = told(r.h);
        EXPECT_EQ(t.instruction, "");
        ASSERT_EQ(t.cards.size(), 1u);
        EXPECT_EQ(t.cards[0].names.size(), 5u);
        EXPECT_FALSE(t.cards[0].reveal);
        r.h.advance(0.3);
        t = told(r.h);
        EXPECT_EQ(t.instruction, "Your card is gone!");
        ASSERT_EQ(t.cards.size(), 1u);
        EXPECT_TRUE(t.cards[0].reveal);
        for (const std::string& name : t.cards[0].names)
            EXPECT_EQ(std::find(six.begin(), six.end(), name), six.end()) << name;
    }
}

}  // namespace
}  // namespace parlour
