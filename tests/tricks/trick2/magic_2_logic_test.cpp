// The six-card illusion's card logic with scripted random sources: the shuffles, the first deal
// and the reveal deal with their log lines, the layout choice, and the shape of the tables
// (every deal a permutation over its table's places, the bottom middle never left empty).
#include "tricks/trick2/magic_2_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace parlour {
namespace {

// Yields values[i % size] for the i-th draw and counts the draws.
struct Script {
    std::vector<std::uint32_t> values;
    std::size_t draws = 0;
    Random random() {
        return [this] { return values[draws++ % values.size()]; };
    }
};

struct Lines {
    std::vector<std::string> lines;
    Log log() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// The six places of the grid: row 0 top, 1 bottom; column 0 left, 1 middle, 2 right.
std::pair<int, int> grid_place(float x, float y) {
    const int row = std::fabs(y - 643.783569f) < 0.5f   ? 0
                    : std::fabs(y - 348.268951f) < 0.5f ? 1
                                                        : -1;
    const int col = std::fabs(x - 188) < 2   ? 0
                    : std::fabs(x - 408) < 2 ? 1
                    : std::fabs(x - 632) < 2 ? 2
                                             : -1;
    return {row, col};
}

TEST(Magic2Logic, ShuffleNumbersFollowsTheExchangeShuffle) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> values;
        std::vector<int> six;
        std::vector<int> five;
    };
    const Case cases[] = {
        {"always 0", {0}, {2, 3, 4, 5, 6, 1}, {2, 3, 4, 5, 1}},
        {"always 4294967295", {4294967295u}, {3, 2, 5, 6, 1, 4}, {3, 2, 5, 4, 1}},
        {"1, 2, 3, 4, 5", {1, 2, 3, 4, 5}, {1, 5, 6, 4, 3, 2}, {5, 4, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script six{c.values};
        EXPECT_EQ(Magic_2_Logic::shuffle_numbers(6, six.random()), c.six);
        EXPECT_EQ(six.draws, 5u);
        Script five{c.values};
        EXPECT_EQ(Magic_2_Logic::shuffle_numbers(5, five.random()), c.five);
        EXPECT_EQ(five.draws, 4u);
    }
}

TEST(Magic2Logic, FirstDealPutsTheShuffledCardsOnTheSixPlacesWithItsLogLines) {
    Script zero{{0}};
    Lines out;
    const std::vector<Card_Placement> deal = Magic_2_Logic::first_deal(zero.random(), out.log());
    EXPECT_EQ(zero.draws, 5u);
    struct Expect {
        int card;
        float x, y;
        int z;
        float delay;
    };
    // Card 2 first, at the top right; card 1 last, at the bottom left; no delay of 0.3 s.
    const Expect expect[] = {
        {2, 626.601135f, 643.783569f, 11, 0.1f}, {3, 408.958588f, 643.783569f, 10, 0.2f},
        {4, 188.320999f, 643.783569f, 9, 0.4f},  {5, 632.591248f, 348.268951f, 8, 0.6f},
        {6, 408.958588f, 348.268951f, 7, 0.8f},  {1, 188.320999f, 348.268951f, 6, 1.0f},
    };
    ASSERT_EQ(deal.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(deal[k].card_number, expect[k].card);
        EXPECT_FLOAT_EQ(deal[k].x, expect[k].x);
        EXPECT_FLOAT_EQ(deal[k].y, expect[k].y);
        EXPECT_EQ(deal[k].stacking_order, expect[k].z);
        EXPECT_FLOAT_EQ(deal[k].appear_delay, expect[k].delay);
    }
    const std::vector<std::string> lines = {" 0 ==> 2", "0",        " 1 ==> 3", " 2 ==> 4",
                                            " 3 ==> 5", " 4 ==> 6", " 5 ==> 1"};
    EXPECT_EQ(out.lines, lines);
}

TEST(Magic2Logic, ChooseRevealLayoutReducesOneValueModFive) {
    struct Case {
        std::uint32_t value;
        int layout;
        const char* marker;
    };
    const Case cases[] = {
        {0, 1, "1111"}, {1, 2, "2222"},           {2, 3, "333"}, {3, 4, "4444"}, {4, 5, "5555"},
        {5, 1, "1111"}, {4294967295u, 1, "1111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Script one{{c.value}};
        Lines out;
        EXPECT_EQ(Magic_2_Logic::choose_reveal_layout(one.random(), out.log()), c.layout);
        EXPECT_EQ(one.draws, 1u);
        EXPECT_EQ(out.lines, std::vector<std::string>{c.marker});
    }
}

TEST(Magic2Logic, RevealDealUsesTheRowsOfTheGivenLayout) {
    // Layout 1 with always 0: order 2, 3, 4, 5, 1, so card 2 is at the top middle and card 1 at
    // the bottom left; the top right stays empty.
    Script zero{{0}};
    Lines out;
    const std::vector<Card_Placement> deal =
        Magic_2_Logic::reveal_deal(1, zero.random(), out.log());
    EXPECT_EQ(zero.draws, 4u);
    ASSERT_EQ(deal.size(), 5u);
    EXPECT_EQ(deal[0].card_number, 2);
    EXPECT_EQ(grid_place(deal[0].x, deal[0].y), std::make_pair(0, 1));
    EXPECT_EQ(deal[4].card_number, 1);
    EXPECT_EQ(grid_place(deal[4].x, deal[4].y), std::make_pair(1, 0));
    const std::vector<std::string> lines = {" 0 ==> 2", "0",        " 1 ==> 3",
                                            " 2 ==> 4", " 3 ==> 5", " 4 ==> 1"};
    EXPECT_EQ(out.lines, lines);
}

TEST(Magic2Logic, RevealDealRefusesALayoutOutsideOneToFive) {
    for (int layout : {0, 6, -1}) {
        SCOPED_TRACE(layout);
        Script zero{{0}};
        Lines out;
        EXPECT_TRUE(Magic_2_Logic::reveal_deal(layout, zero.random(), out.log()).empty());
        EXPECT_EQ(zero.draws, 0u);
        ASSERT_EQ(out.lines.size(), 1u);
        EXPECT_NE(out.lines[0].find("layout"), std::string::npos);
    }
}

// A missing random source or log is no crash: every value counts as 0, nothing is written.
TEST(Magic2Logic, WithoutARandomSourceEveryValueCountsAsZero) {
    EXPECT_EQ(Magic_2_Logic::shuffle_numbers(6, nullptr), (std::vector<int>{2, 3, 4, 5, 6, 1}));
    EXPECT_EQ(Magic_2_Logic::choose_reveal_layout(nullptr, nullptr), 1);
    const std::vector<Card_Placement> deal = Magic_2_Logic::reveal_deal(1, nullptr, nullptr);
    ASSERT_EQ(deal.size(), 5u);
    EXPECT_EQ(deal[0].card_number, 2);
}

// Every deal, for many random sources and every layout, is a permutation of its family over
// exactly the rows of its table, in placement order.
TEST(Magic2Logic, EveryDealIsAPermutationOverTheRowsOfItsTable) {
    std::vector<std::vector<std::uint32_t>> sources = {{0}, {4294967295u}, {1, 2, 3, 4, 5}};
    std::uint64_t state = 12345;
    for (int i = 0; i < 200; ++i) {
        std::vector<std::uint32_t> v;
        for (int k = 0; k < 5; ++k) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            v.push_back(static_cast<std::uint32_t>(state >> 32));
        }
        sources.push_back(v);
    }
    auto check = [](const std::vector<Card_Placement>& deal, const auto& slots, int cards) {
        ASSERT_EQ(deal.size(), slots.size());
        std::vector<int> numbers;
        for (std::size_t k = 0; k < deal.size(); ++k) {
            numbers.push_back(deal[k].card_number);
            EXPECT_EQ(deal[k].x, slots[k].x);
            EXPECT_EQ(deal[k].y, slots[k].y);
            EXPECT_EQ(deal[k].stacking_order, slots[k].stacking_order);
            EXPECT_EQ(deal[k].appear_delay, slots[k].appear_delay);
        }
        std::sort(numbers.begin(), numbers.end());
        std::vector<int> all(static_cast<std::size_t>(cards));
        for (int n = 1; n <= cards; ++n) all[static_cast<std::size_t>(n - 1)] = n;
        EXPECT_EQ(numbers, all);
    };
    for (const auto& values : sources) {
        Script first{values};
        check(Magic_2_Logic::first_deal(first.random(), nullptr),
              Magic_2_Logic::first_display_slots, 6);
        for (int layout = 1; layout <= 5; ++layout) {
            Script reveal{values};
            check(Magic_2_Logic::reveal_deal(layout, reveal.random(), nullptr),
                  Magic_2_Logic::reveal_layouts[static_cast<std::size_t>(layout - 1)], 5);
        }
    }
}

// Each layout fills five distinct grid places, leaves the named one empty, and always fills the
// bottom middle; rows share stacking order and delay across layouts.
TEST(Magic2Logic, EachLayoutLeavesOneNamedPlaceEmptyAndNeverTheBottomMiddle) {
    const std::pair<int, int> empty[] = {{0, 2}, {0, 1}, {0, 0}, {1, 2}, {1, 0}};
    const int z[] = {11, 10, 9, 8, 7};
    const float delay[] = {0.1f, 0.2f, 0.4f, 0.6f, 0.8f};
    for (std::size_t l = 0; l < 5; ++l) {
        SCOPED_TRACE(l + 1);
        std::set<std::pair<int, int>> used;
        for (std::size_t r = 0; r < 5; ++r) {
            const Card_Slot& slot = Magic_2_Logic::reveal_layouts[l][r];
            const auto place = grid_place(slot.x, slot.y);
            EXPECT_GE(place.first, 0);
            EXPECT_GE(place.second, 0);
            used.insert(place);
            EXPECT_EQ(slot.stacking_order, z[r]);
            EXPECT_FLOAT_EQ(slot.appear_delay, delay[r]);
        }
        EXPECT_EQ(used.size(), 5u);
        EXPECT_EQ(used.count(empty[l]), 0u);
        EXPECT_EQ(used.count({1, 1}), 1u);
    }
    // The first display fills all six.
    std::set<std::pair<int, int>> first;
    for (const Card_Slot& slot : Magic_2_Logic::first_display_slots)
        first.insert(grid_place(slot.x, slot.y));
    EXPECT_EQ(first.size(), 6u);
}

}  // namespace
}  // namespace parlour
