// The grid trick's model on its own: deals from scripted random sources, the position table,
// the reveals at the corners, the stage guards step by step, and the log lines of a deal.
#include "tricks/trick3/magic_3_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace parlour {
namespace {

using Hits = Magic_3_Logic::Hits;

// A random source that yields f(k) for the k-th draw (0-based) and counts the draws.
struct Scripted {
    // A plain function pointer, so only lambdas without captures fit here. The scripted value can
    // depend on nothing but the draw index passed in.
    std::uint32_t (*f)(int);
    int draws = 0;
    Random source() {
        // The returned source holds a pointer to this object, so the Scripted must stay alive and
        // in place while a deal uses it. Every source made from one object advances the same
        // counter.
        return [this] { return f(draws++); };
    }
};

// Entry 0 of position_card is skipped because positions run from 1 to 16, so element 0 of the
// result is the card at position 1.
std::vector<int> cards_by_position(const Magic_3_Logic& m) {
    return {m.position_card.begin() + 1, m.position_card.end()};
}

// A row (or column) answer given as the one box the touch lies in; 0 for none.
Hits only(int i) {
    // Index 0 stands for no box and stays false, as do all the others when i is outside 1 to 4.
    // That makes only(0) a touch that missed.
    Hits hits{};
    if (i >= 1 && i <= 4) hits[static_cast<std::size_t>(i)] = true;
    return hits;
}

// Gives a grid where card n lies at position n, so tests that start from it can use one number for
// both card and position. The null log also shows that a deal runs without a listener.
Magic_3_Logic dealt_in_order() {
    Magic_3_Logic m;
    Scripted identity{[](int k) { return static_cast<std::uint32_t>(15 - k); }};
    m.deal(identity.source(), nullptr);
    return m;
}

// The grids fit a shuffle that walks index i from 15 down to 1 and swaps entry i with entry value
// % (i + 1). In the "top bit" case the first draw gives 0x80000000 % 16 = 0, which puts card 1 at
// position 16. The second gives 0x80000000 % 15 = 8, which puts card 9 at position 15. A change in
// walking direction or reduction would break these expected lists.
TEST(Magic3Deal, ScriptedSourcesGiveTheseGrids) {
    struct Case {
        const char* name;
        std::uint32_t (*f)(int);
        std::vector<int> cards;  // by position 1..16
    };
    const Case cases[] = {
        // The draw for index i yields i itself: nothing moves.
        {"identity",
         [](int k) { return static_cast<std::uint32_t>(15 - k); },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"always 0",
         [](int) { return 0u; },
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}},
        // Values with the top bit set are reduced as unsigned numbers.
        {"top bit",
         [](int) { return 0x80000000u; },
         {2, 5, 6, 8, 4, 7, 10, 16, 11, 13, 14, 15, 12, 3, 9, 1}},
        {"all ones",
         [](int) { return 0xFFFFFFFFu; },
         {3, 2, 5, 10, 15, 7, 13, 8, 11, 6, 12, 14, 9, 4, 1, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Magic_3_Logic m;
        Scripted random{c.f};
        std::vector<Magic_3_Placement> placements = m.deal(random.source(), nullptr);
        // Sixteen cards need one draw for each index from 15 down to 1; the last card left has no
        // choice to make.
        EXPECT_EQ(random.draws, 15);
        EXPECT_EQ(cards_by_position(m), c.cards);
        EXPECT_EQ(m.deal_count, 16);
        ASSERT_EQ(placements.size(), 16u);
        for (int p = 1; p <= 16; ++p)
            EXPECT_EQ(placements[static_cast<std::size_t>(p - 1)],
                      (Magic_3_Placement{p, c.cards[static_cast<std::size_t>(p - 1)]}));
    }
}

TEST(Magic3Deal, EveryDealIsAPermutationAndLogsItsLines) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        std::uint32_t state = seed;
        // Unsigned arithmetic wraps at 32 bits, which is well defined, so each seed gives the same
        // deal on every run and the traced seed is enough to repeat a failure.
        Random lcg = [&state] { return state = state * 1664525u + 1013904223u; };
        std::vector<std::string> lines;
        Magic_3_Logic m;
        m.deal(lcg, [&lines](const std::string& line) { lines.push_back(line); });

        std::vector<int> sorted = cards_by_position(m);
        std::sort(sorted.begin(), sorted.end());
        // Once sorted, the cards must read exactly 1 to 16, which rules out both a duplicate and a
        // missing card.
        for (int n = 1; n <= 16; ++n) ASSERT_EQ(sorted[static_cast<std::size_t>(n - 1)], n);

        std::vector<std::string> expected;
        for (int j = 0; j < 16; ++j) {
            // The logged index counts from 0 while position_card counts from 1, hence j + 1. An
            // in-order deal starts with " 0 ==> 1", then a bare "0", then " 1 ==> 2". With the
            // second bare line after index 4, a deal logs 18 lines.
            expected.push_back(" " + std::to_string(j) + " ==> " +
                               std::to_string(m.position_card[static_cast<std::size_t>(j + 1)]));
            if (j == 0 || j == 4) expected.push_back(std::to_string(j));
        }
        ASSERT_EQ(lines, expected);
    }
}

TEST(Magic3Deal, ASecondDealChangesNothing) {
    Magic_3_Logic m = dealt_in_order();
    // A source of zeros would move card 2 to position 1 and card 1 to position 16 if it were used,
    // so the card checks below would notice a second shuffle.
    Scripted zero{[](int) { return 0u; }};
    int lines = 0;
    EXPECT_TRUE(m.deal(zero.source(), [&lines](const std::string&) { ++lines; }).empty());
    EXPECT_EQ(zero.draws, 0);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(m.deal_count, 16);
    EXPECT_EQ(m.card_at(1), 1);
    EXPECT_EQ(m.card_at(16), 16);
}

TEST(Magic3Grid, PositionTableRowsAndColumns) {
    // Row 0 and column 0 are padding for the 1-based indices. Positions fall as the column grows:
    // 4 * row + 1 - column, so row 2, column 3 is 8 + 1 - 3 = 6.
    const int table[5][5] = {
        {0, 0, 0, 0, 0}, {0, 4, 3, 2, 1}, {0, 8, 7, 6, 5}, {0, 12, 11, 10, 9}, {0, 16, 15, 14, 13}};
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            int p = Magic_3_Logic::position_of(r, c);
            EXPECT_EQ(p, table[r][c]) << r << "," << c;
            EXPECT_EQ(Magic_3_Logic::row_of(p), r);
            EXPECT_EQ(Magic_3_Logic::column_of(p), c);
        }
    }
    // Out-of-range rows, columns, positions and cards all answer 0, which is no valid position or
    // card.
    for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {5, 1}, {1, 5}, {-1, -1}})
        EXPECT_EQ(Magic_3_Logic::position_of(r, c), 0) << r << "," << c;
    for (int p : {0, 17, -3}) {
        EXPECT_EQ(Magic_3_Logic::row_of(p), 0);
        EXPECT_EQ(Magic_3_Logic::column_of(p), 0);
    }
    Magic_3_Logic m = dealt_in_order();
    EXPECT_EQ(m.card_at(0), 0);
    EXPECT_EQ(m.card_at(17), 0);
    EXPECT_EQ(m.position_of_card(7), 7);
    EXPECT_EQ(m.position_of_card(0), 0);
}

// Runs a whole honest performance: the row boxes and the column boxes hit, then Show.
Magic_3_Reveal perform(Magic_3_Logic& m, Hits rows, Hits columns) {
    // Each stage has to be opened before its answer, or the answer is refused. The touch results
    // are dropped here, so a missed row does not stop the later calls.
    m.open_row_stage();
    m.touch_rows(rows);
    m.open_column_stage();
    m.touch_columns(columns);
    m.open_show_stage();
    return m.press_show();
}

TEST(Magic3Reveal, CornersWithCardsInOrder) {
    struct Case {
        int row, column, card;
    };
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (Case c : {Case{1, 1, 4}, Case{1, 4, 1}, Case{4, 1, 16}, Case{4, 4, 13}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        Magic_3_Logic m = dealt_in_order();
        Magic_3_Reveal reveal = perform(m, only(c.row), only(c.column));
        EXPECT_TRUE(reveal.accepted);
        EXPECT_EQ(reveal.card, c.card);
        EXPECT_EQ(reveal.position, Magic_3_Logic::position_of(c.row, c.column));
        // The hidden list holds all sixteen cards, the revealed one included.
        EXPECT_EQ(reveal.hidden_cards, all);
        EXPECT_EQ(m.show_stage, 2);
    }
}

TEST(Magic3Reveal, TwoRowBoxesSetBothFlagsAndTheSmallerRowWins) {
    Magic_3_Logic m = dealt_in_order();
    Hits rows{};
    rows[2] = rows[3] = true;
    m.open_row_stage();
    EXPECT_EQ(m.touch_rows(rows), (std::vector<int>{2, 3}));
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(m.row_chosen, (std::array<int, 5>{0, 0, 1, 1, 0}));
    m.open_column_stage();
    m.touch_columns(only(1));
    m.open_show_stage();
    Magic_3_Reveal reveal = m.press_show();
    // Rows 2 and 3 with column 1 would give positions 8 and 12; the lower row decides.
    EXPECT_EQ(reveal.position, 8);  // row 2, column 1
    EXPECT_EQ(reveal.card, 8);
}

TEST(Magic3Reveal, NoMatchingPairHidesTheGridAndRevealsNothing) {
    Magic_3_Logic m = dealt_in_order();
    Magic_3_Reveal reveal = perform(m, only(0), only(3));  // the row touch missed every box
    EXPECT_TRUE(reveal.accepted);
    EXPECT_EQ(reveal.hidden_cards.size(), 16u);
    EXPECT_EQ(reveal.card, 0);
    EXPECT_EQ(reveal.position, 0);
    EXPECT_EQ(m.show_stage, 2);
    // A reveal without a card still completes the show stage, so the player can shuffle again.
    EXPECT_TRUE(m.press_shuffle());
}

// The stages step by step, with every press tried at every step: only the one the stage is
// open for is taken, and only once.
TEST(Magic3Stages, EachAnswerIsTakenOnceAndOnlyWhileItsStageIsOpen) {
    enum Op { Row, Column, Show, Shuffle, OpenRow, OpenColumn, OpenShow };
    struct Step {
        const char* what;
        Op op;
        bool accepted;
        // In each entry 0 means not yet open, 1 open and waiting, 2 answered.
        std::array<int, 3> stages;  // row, column, show after the step
    };
    const Step steps[] = {
        {"row before its stage opens", Row, false, {0, 0, 0}},
        {"column before any row", Column, false, {0, 0, 0}},
        {"show before its stage opens", Show, false, {0, 0, 0}},
        {"shuffle before the reveal", Shuffle, false, {0, 0, 0}},
        {"row stage opens", OpenRow, true, {1, 0, 0}},
        {"column while the row is awaited", Column, false, {1, 0, 0}},
        {"row answer", Row, true, {2, 0, 0}},
        {"second row", Row, false, {2, 0, 0}},
        {"column within 0.2 s of the row", Column, false, {2, 0, 0}},
        {"column stage opens", OpenColumn, true, {2, 1, 0}},
        {"show while the column is awaited", Show, false, {2, 1, 0}},
        {"column answer", Column, true, {2, 2, 0}},
        {"second column", Column, false, {2, 2, 0}},
        {"show within 0.2 s of the column", Show, false, {2, 2, 0}},
        {"shuffle before the reveal", Shuffle, false, {2, 2, 0}},
        {"show stage opens", OpenShow, true, {2, 2, 1}},
        {"shuffle before Show", Shuffle, false, {2, 2, 1}},
        {"show", Show, true, {2, 2, 2}},
        {"second show", Show, false, {2, 2, 2}},
        {"row after the reveal", Row, false, {2, 2, 2}},
        {"shuffle", Shuffle, true, {2, 2, 2}},
    };
    // One model runs through the whole table, so every row starts from the state the previous one
    // left and the rows cannot be reordered.
    Magic_3_Logic m = dealt_in_order();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The open calls return nothing to check, so their steps count as accepted and are judged
        // by the stages alone.
        bool accepted = true;
        switch (s.op) {
            case Row:
                // An empty list can mean a refused touch or one that hit no box. Naming a real box
                // here leaves refusal as the only reason.
                accepted = !m.touch_rows(only(2)).empty();
                break;
            case Column:
                accepted = !m.touch_columns(only(3)).empty();
                break;
            case Show: {
                Magic_3_Reveal reveal = m.press_show();
                accepted = reveal.accepted;
                if (!accepted) {
                    EXPECT_TRUE(reveal.hidden_cards.empty());
                    EXPECT_EQ(reveal.card, 0);
                }
                break;
            }
            case Shuffle:
                accepted = m.press_shuffle();
                break;
            case OpenRow:
                m.open_row_stage();
                break;
            case OpenColumn:
                m.open_column_stage();
                break;
            case OpenShow:
                m.open_show_stage();
                break;
        }
        EXPECT_EQ(accepted, s.accepted);
        EXPECT_EQ((std::array<int, 3>{m.row_stage, m.column_stage, m.show_stage}), s.stages);
    }
    // Only the accepted answers left their flags.
    EXPECT_EQ(m.row_chosen, (std::array<int, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(m.column_chosen, (std::array<int, 5>{0, 0, 0, 1, 0}));
}

TEST(Magic3Stages, ATouchInNoBoxLeavesTheStageOpen) {
    Magic_3_Logic m = dealt_in_order();
    m.open_row_stage();
    EXPECT_TRUE(m.touch_rows(Hits{}).empty());
    // A miss returns an empty list just as a refusal does, but the stage stays at 1, so the next
    // touch that hits a box is still taken.
    EXPECT_EQ(m.row_stage, 1);
    EXPECT_EQ(m.touch_rows(only(4)), std::vector<int>{4});
}

}  // namespace
}  // namespace parlour
