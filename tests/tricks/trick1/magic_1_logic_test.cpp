// The three-row trick's model: the shuffle with scripted random sources and its log lines, the
// three deal layouts, the 27 reveal cases, and the deal step's and row press's odd inputs.
#include "tricks/trick1/magic_1_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace parlour {
namespace {

// Runs the trick's model without a screen. A random source goes into shuffle_slots, which fills
// slot_card; deal_layout then tells where each slot lies, press_row records an answer, and
// deal_step turns the number of answers into the next deal or the reveal. Slots, cards, positions,
// turns and rows count from 1 but deals from 0, so turn t is answered from deal t - 1. The random
// sources are scripted by exchange index or seeded, which keeps the orders repeatable. Log lines
// are gathered in a vector, so their text and order can both be compared.
struct LogLines {
    std::vector<std::string> lines;
    // The callable keeps a pointer to this object, so the LogLines must outlive it and stay where
    // it is.
    Log log() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// The i-th draw (0-based) of the shuffle is for exchange index 26 - i.
Random scripted(std::uint32_t (*f)(int index)) {
    // The counter is shared, so copies of the callable go on with one sequence instead of each
    // starting again at index 26.
    auto draw = std::make_shared<int>(0);
    return [draw, f] { return f(26 - (*draw)++); };
}

// Advances a 64-bit state by a fixed step, mixes a copy of it and returns the upper 32 bits. The
// arithmetic is unsigned, so overflow wraps in a defined way and a seed gives the same sequence on
// every platform.
Random seeded(std::uint64_t seed) {
    auto state = std::make_shared<std::uint64_t>(seed);
    return [state] {
        std::uint64_t z = (*state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    };
}

TEST(Magic1Shuffle, ScriptedSourcesGiveKnownOrders) {
    struct Case {
        const char* name;
        std::uint32_t (*draw)(int index);
        std::vector<int> slot_card;  // slots 1..27
    };
    std::vector<int> identity, rotated;
    for (int s = 1; s <= 27; ++s) identity.push_back(s);
    // With j = 0 throughout, card 1 goes to slot 27 in the first exchange and card 27 to slot 1;
    // the next exchange moves card 27 on to slot 26 and brings card 26 to slot 1. At the end slot
    // s holds card s + 1.
    for (int s = 1; s <= 26; ++s) rotated.push_back(s + 1);
    rotated.push_back(1);
    const Case cases[] = {
        {"draw for index i yields i: nothing moves",
         [](int i) { return static_cast<std::uint32_t>(i); }, identity},
        {"always 0: every card moves down one slot", [](int) { return 0u; }, rotated},
        // i + (i + 1) k reduces to i as well, also above 2^31: the remainder is taken on the
        // unsigned value.
        {"i + (i + 1) k also yields i",
         [](int i) {
             // For i = 26 this is 4050000026: above 2^31 but below 2^32, so nothing wraps and the
             // remainder by 27 is still 26. Read as a signed int it would be negative and give
             // another remainder.
             return static_cast<std::uint32_t>(i) + static_cast<std::uint32_t>(i + 1) * 150000000u;
         },
         identity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Magic_1_Logic logic;
        int draws = 0;
        Random counted = [&draws, r = scripted(c.draw)] {
            ++draws;
            return r();
        };
        std::vector<Magic_1_Placement> deal0 = logic.shuffle_slots(counted, nullptr);
        // There is one exchange for each index from 26 down to 1; index 0 has nothing left to
        // exchange with.
        EXPECT_EQ(draws, 26);
        // Entry 0 is only padding that lets slot numbers index the array directly, and the shuffle
        // must leave it alone.
        EXPECT_EQ(logic.slot_card[0], 0);
        EXPECT_EQ(std::vector<int>(logic.slot_card.begin() + 1, logic.slot_card.end()),
                  c.slot_card);
        ASSERT_EQ(deal0.size(), 27u);
        for (const Magic_1_Placement& p : deal0) {
            EXPECT_EQ(p.slot, p.position);
            EXPECT_EQ(p.card, c.slot_card[static_cast<std::size_t>(p.slot - 1)]);
        }
    }
}

TEST(Magic1Shuffle, EverySeedGivesAPermutationAndTheLogLinesInOrder) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        Magic_1_Logic logic;
        LogLines out;
        logic.shuffle_slots(seeded(seed), out.log());
        std::set<int> cards(logic.slot_card.begin() + 1, logic.slot_card.end());
        // 27 different whole numbers with least 1 and greatest 27 can only be 1 to 27, each once.
        EXPECT_EQ(cards.size(), 27u);
        EXPECT_EQ(*cards.begin(), 1);
        EXPECT_EQ(*cards.rbegin(), 27);

        std::vector<std::string> expected;
        // The log counts from 0 while slots count from 1, so line k shows slot k + 1. The lone "0"
        // follows the first line, which makes 28 lines in all.
        for (int k = 0; k < 27; ++k) {
            expected.push_back(" " + std::to_string(k) + " ==> " +
                               std::to_string(logic.slot_card[static_cast<std::size_t>(k + 1)]));
            if (k == 0) expected.push_back("0");
        }
        EXPECT_EQ(out.lines, expected);
    }
}

// The row each slot lies in, per deal, and the laying order's places, stacking and delays.
TEST(Magic1Deals, LayoutsMatchTheRowsStackingAndDelays) {
    Magic_1_Logic logic;
    logic.shuffle_slots(seeded(7), nullptr);
    const float row_y[] = {750, 550, 350};
    // First card of each row's stacking order and its step, per deal.
    const int stack_start[3][3] = {{11, 1, 12}, {11, 11, 11}, {11, 1, 11}};
    // Rows 1 and 3 are laid from the right with falling order, row 2 from the left with rising
    // order, so in every row the card further right lies on top.
    const int stack_step[3][3] = {{-1, 1, -1}, {-1, 1, -1}, {-1, 1, -1}};
    for (int d = 0; d <= 2; ++d) {
        SCOPED_TRACE(d);
        std::vector<Magic_1_Placement> deal = logic.deal_layout(d);
        ASSERT_EQ(deal.size(), 27u);
        std::set<int> slots;
        for (const Magic_1_Placement& p : deal) {
            SCOPED_TRACE(p.position);
            // Position 14, for example, gives row 2 and q = 4, the middle of that row.
            int row = (p.position - 1) / 9 + 1;
            int q = (p.position - 1) % 9;
            slots.insert(p.slot);
            EXPECT_EQ(p.card, logic.slot_card[static_cast<std::size_t>(p.slot)]);
            // The answer this deal asks for is one base-3 digit of the slot.
            int digit_row = d == 0   ? (p.slot - 1) / 9 + 1
                            : d == 1 ? (p.slot - 1) % 3 + 1
                                     : ((p.slot - 1) / 3) % 3 + 1;
            // Slot 16 lies in row 2 of deal 0, row 1 of deal 1 and row 3 of deal 2. Together the
            // three answers name one slot: 9 * (2 - 1) + (1 - 1) + 3 * (3 - 1) + 1 = 16.
            EXPECT_EQ(row, digit_row);
            EXPECT_FLOAT_EQ(p.y, row_y[row - 1]);
            EXPECT_FLOAT_EQ(p.x, row == 2 ? 228.0f + 57.0f * static_cast<float>(q)
                                          : 684.0f - 57.0f * static_cast<float>(q));
            EXPECT_EQ(p.stacking_order, stack_start[d][row - 1] + stack_step[d][row - 1] * q);
            EXPECT_GE(p.stacking_order, 1);
            float delay;
            // Deal 0 pauses between rows: row 1 ends at 1.6 s and row 2 starts at 2.2 s, then row
            // 2 ends at 3.8 s and row 3 starts at 4.2 s. The later deals keep an even 0.2 s step
            // after their first card, which shows at 0.1 s instead of 0.
            if (d == 0)
                delay = row == 1 ? (q == 0 ? 0.1f : 0.2f * static_cast<float>(q))
                                 : (row == 2 ? 2.2f : 4.2f) + 0.2f * static_cast<float>(q);
            else
                delay = p.position == 1 ? 0.1f : 0.2f * static_cast<float>(p.position - 1);
            EXPECT_NEAR(p.appear_delay, delay, 1e-5);
        }
        EXPECT_EQ(slots.size(), 27u);
        // Laying order: the delays never go backwards; the last card of deal 0 shows at 5.8 s,
        // of deals 1 and 2 at 5.2 s.
        for (std::size_t i = 1; i < deal.size(); ++i)
            EXPECT_GT(deal[i].appear_delay, deal[i - 1].appear_delay);
        EXPECT_NEAR(deal.back().appear_delay, d == 0 ? 5.8f : 5.2f, 1e-5);
    }
    // The printed table's rows, spot-checked in laying order.
    auto slots_of_row = [&](int d, int row) {
        std::vector<int> out;
        for (const Magic_1_Placement& p : logic.deal_layout(d))
            if ((p.position - 1) / 9 + 1 == row) out.push_back(p.slot);
        return out;
    };
    EXPECT_EQ(slots_of_row(1, 2), (std::vector<int>{2, 5, 8, 11, 14, 17, 20, 23, 26}));
    // Deal 2 is not laid in ascending slot order: it steps through the slots by 9, then moves on
    // by one.
    EXPECT_EQ(slots_of_row(2, 1), (std::vector<int>{1, 10, 19, 2, 11, 20, 3, 12, 21}));
    EXPECT_EQ(slots_of_row(2, 3), (std::vector<int>{7, 16, 25, 8, 17, 26, 9, 18, 27}));
    EXPECT_TRUE(logic.deal_layout(-1).empty());
    EXPECT_TRUE(logic.deal_layout(3).empty());
}

// Answering, in each deal, the row where the placements put slot s reveals slot s's card.
TEST(Magic1Reveal, EverySlotAnsweredHonestlyIsRevealedWithItsMarker) {
    // The texts are compared whole because their lengths differ: slot 1's has four characters,
    // slot 8's nine. The other slots' markers are only checked for being distinct.
    const std::vector<std::pair<int, std::string>> known_markers = {
        {1, "1111"}, {27, "27272727"}, {16, "20202020"}, {8, "222222222"}};
    std::set<std::string> markers;
    for (int s = 1; s <= 27; ++s) {
        SCOPED_TRACE(s);
        Magic_1_Logic logic;
        // Each slot gets its own shuffle, so the expected card has to come from slot_card and not
        // from one fixed order.
        logic.shuffle_slots(seeded(static_cast<std::uint64_t>(100 + s)), nullptr);
        for (int turn = 1; turn <= 3; ++turn) {
            std::vector<Magic_1_Placement> deal = logic.deal_layout(turn - 1);
            auto it = std::find_if(deal.begin(), deal.end(),
                                   [s](const Magic_1_Placement& p) { return p.slot == s; });
            ASSERT_NE(it, deal.end());
            ASSERT_TRUE(logic.press_row(turn, (it->position - 1) / 9 + 1));
            LogLines out;
            // press_row has just raised answer_count to turn, and that count picks the result: 1
            // and 2 lay out the deal of that number, 3 reveals.
            Magic_1_Step step = logic.deal_step(out.log());
            if (turn < 3) {
                EXPECT_EQ(step.kind, Magic_1_Step::Kind::Deal);
                EXPECT_EQ(step.placements.size(), 27u);
                EXPECT_TRUE(out.lines.empty());
                continue;
            }
            ASSERT_EQ(step.kind, Magic_1_Step::Kind::Reveal);
            EXPECT_EQ(step.revealed_cards,
                      std::vector<int>{logic.slot_card[static_cast<std::size_t>(s)]});
            ASSERT_EQ(out.lines.size(), 1u);
            markers.insert(out.lines[0]);
            for (const auto& [slot, marker] : known_markers)
                if (slot == s) {
                    EXPECT_EQ(out.lines[0], marker);
                }
        }
    }
    EXPECT_EQ(markers.size(), 27u);  // every case has its own marker
}

TEST(Magic1Reveal, TwoFlagsInOneTurnRevealOneCardPerCaseInTableOrder) {
    Magic_1_Logic logic;
    logic.shuffle_slots([] { return 0u; }, nullptr);  // slot s holds card s + 1, slot 27 card 1
    // The flags are set directly because this test calls reveal itself, without deal_step and its
    // answer count. Rows 1, 3, 1 lead to slot 3 and so card 4; rows 2, 3, 1 lead to slot 12 and so
    // card 13.
    logic.turn_row_chosen[1][1] = logic.turn_row_chosen[1][2] = 1;
    logic.turn_row_chosen[2][3] = 1;
    logic.turn_row_chosen[3][1] = 1;
    LogLines out;
    // Cases 7 (1, 3, 1: slot 3) and 8 (2, 3, 1: slot 12).
    EXPECT_EQ(logic.reveal(out.log()), (std::vector<int>{4, 13}));
    EXPECT_EQ(out.lines, (std::vector<std::string>{"7777777", "8888888"}));

    // A case needs a flag in all three turns, so two answered turns give neither a card nor a log
    // line.
    Magic_1_Logic none;
    none.turn_row_chosen[1][1] = none.turn_row_chosen[2][1] = 1;  // no turn 3 answer
    LogLines quiet;
    EXPECT_TRUE(none.reveal(quiet.log()).empty());
    EXPECT_TRUE(quiet.lines.empty());
}

TEST(Magic1DealStep, CountsOutsideOneToThreeDoNothing) {
    for (int count : {0, 4, 5, -1}) {
        SCOPED_TRACE(count);
        Magic_1_Logic logic;
        logic.shuffle_slots(seeded(3), nullptr);
        logic.answer_count = count;
        // Row 1 is flagged in every turn, so a reveal would find a card; an empty result can
        // therefore only come from the count.
        for (int t = 1; t <= 3; ++t) logic.turn_row_chosen[static_cast<std::size_t>(t)][1] = 1;
        LogLines out;
        Magic_1_Step step = logic.deal_step(out.log());
        EXPECT_EQ(step.kind, Magic_1_Step::Kind::Nothing);
        EXPECT_TRUE(step.placements.empty());
        EXPECT_TRUE(step.revealed_cards.empty());
        EXPECT_TRUE(out.lines.empty());
    }
}

TEST(Magic1PressRow, TurnsAreNotCheckedButBadRowsAndTurnsChangeNothing) {
    Magic_1_Logic logic;
    logic.shuffle_slots(seeded(9), nullptr);
    // The same turn twice: two answers, so the next deal step lays out deal 2.
    EXPECT_TRUE(logic.press_row(1, 2));
    EXPECT_TRUE(logic.press_row(1, 2));
    EXPECT_EQ(logic.answer_count, 2);
    // A repeated press sets the same flag to 1 again but still adds to answer_count, so the count
    // tells presses, not different turns answered.
    EXPECT_EQ(logic.turn_row_chosen[1][2], 1);
    Magic_1_Step step = logic.deal_step(nullptr);
    ASSERT_EQ(step.kind, Magic_1_Step::Kind::Deal);
    std::vector<Magic_1_Placement> deal2 = logic.deal_layout(2);
    for (std::size_t i = 0; i < 27; ++i) EXPECT_EQ(step.placements[i].slot, deal2[i].slot);

    const std::pair<int, int> bad[] = {{0, 1}, {4, 1}, {1, 0}, {1, 4}, {-1, -1}};
    // A new model for each pair keeps one bad press from hiding the effect of another. The flag
    // sweep includes index 0, where an unchecked turn 0 or row 0 would write.
    for (auto [t, w] : bad) {
        Magic_1_Logic fresh;
        EXPECT_FALSE(fresh.press_row(t, w));
        EXPECT_EQ(fresh.answer_count, 0);
        for (const auto& turn : fresh.turn_row_chosen)
            for (int flag : turn) EXPECT_EQ(flag, 0);
    }
}

}  // namespace
}  // namespace parlour
