// Magic_3_Logic: the grid trick's model. Sixteen cards are dealt at random into a 4 x 4 grid;
// the row, column and show stages open one after another and each takes its answer once; Show
// turns the row and column answers into the card at that place. Engine-free: it takes a random
// source and a log and hands back placements and decisions; the screen keeps the time.
#pragma once

#include <array>
#include <vector>

#include "tricks/common/exchange_shuffle.h"

namespace parlour {

// One card of the deal: grid position 1..16 (dealing order) and the card number put there.
struct Magic_3_Placement {
    int position = 0;
    int card = 0;
    friend bool operator==(const Magic_3_Placement&, const Magic_3_Placement&) = default;
};

// What an accepted Show hands the screen: the cards to hide (those of positions 1..16, in
// that order), then the revealed card and its position, both 0 when no answer pair matched.
struct Magic_3_Reveal {
    bool accepted = false;
    std::vector<int> hidden_cards;
    int card = 0;
    int position = 0;
};

class Magic_3_Logic {
  public:
    static constexpr int kCards = 16;
    static constexpr int kRows = 4;
    static constexpr int kColumns = 4;

    // Stage values: closed, open, answered (for the show stage: Show accepted, revealed).
    static constexpr int kClosed = 0;
    static constexpr int kOpen = 1;
    static constexpr int kDone = 2;

    // kPositionTable[r][c]: the grid position of row r (1 top .. 4 bottom) and column c
    // (1 left .. 4 right). Each row is dealt right to left, the top row first. Row and column 0
    // are unused.
    static constexpr std::array<std::array<int, kColumns + 1>, kRows + 1> kPositionTable{{
        {0, 0, 0, 0, 0},
        {0, 4, 3, 2, 1},
        {0, 8, 7, 6, 5},
        {0, 12, 11, 10, 9},
        {0, 16, 15, 14, 13},
    }};

    // Whether the touch point lies in each row (or column) number's box; element 0 unused.
    using Hits = std::array<bool, 5>;

    // The position of (row r, column c) by the table; 0 when either is outside 1..4.
    static constexpr int position_of(int r, int c) {
        if (r < 1 || r > kRows || c < 1 || c > kColumns) return 0;
        return kPositionTable[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    // Row (1..4) and column (1..4) of position p; 0 when p is outside 1..16.
    static constexpr int row_of(int p) { return p < 1 || p > kCards ? 0 : (p - 1) / 4 + 1; }
    static constexpr int column_of(int p) { return p < 1 || p > kCards ? 0 : 4 - (p - 1) % 4; }

    // The card dealt at position p (0 before the deal or when p is outside 1..16).
    int card_at(int p) const;
    // The position that holds card n, or 0.
    int position_of_card(int n) const;

    // Shuffles 0..15 with the descending exchange shuffle (15 draws, unsigned remainder) and
    // deals card a[j] + 1 to position j + 1, logging " %d ==> %d" (j, card) for each and "%d"
    // (j) after positions 1 and 5. Returns the 16 placements in position order. Only on a
    // fresh model: once dealt it returns nothing and changes nothing.
    std::vector<Magic_3_Placement> deal(const Random& random, const Log& log);

    void open_row_stage() { row_stage = kOpen; }
    void open_column_stage() { column_stage = kOpen; }
    void open_show_stage() { show_stage = kOpen; }

    // While the row stage is open, every row whose box holds the point is taken (its flag
    // set) and the stage closes as answered; returns the rows taken, in order.
    std::vector<int> touch_rows(const Hits& in_box);
    // The same for the column stage.
    std::vector<int> touch_columns(const Hits& in_box);
    // Accepted only while the show stage is open: marks it revealed, hands back the cards to
    // hide and the card of the first (row, column) pair in row-major order whose two flags are
    // set.
    Magic_3_Reveal press_show();
    // Accepted only after the reveal; an accepted Shuffle means the trick starts over.
    bool press_shuffle() const { return show_stage == kDone; }

    // Indexed from 1; element 0 is never used.
    std::array<int, kCards + 1> position_card{};
    int deal_count = 0;
    int row_stage = kClosed;
    int column_stage = kClosed;
    int show_stage = kClosed;
    std::array<int, kRows + 1> row_chosen{};
    std::array<int, kColumns + 1> column_chosen{};
};

}  // namespace parlour
