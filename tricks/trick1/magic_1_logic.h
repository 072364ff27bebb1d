// Magic_1_Logic: the three-row trick's model. 27 cards get a slot each from a random order; three
// fixed deal patterns lay the slots out in three rows of nine, so that the three row answers are
// the three base-3 digits of the picked card's slot. Engine-free: it returns placements and the
// revealed card and writes its deal lines and reveal markers to the log it is given.
#pragma once

#include <array>
#include <vector>

#include "tricks/common/exchange_shuffle.h"

namespace parlour {

// One card of a deal as the screen lays it out.
struct Magic_1_Placement {
    int position = 0;  // deal position 1..27, the laying order
    int slot = 0;      // 1..27
    int card = 0;      // slot_card[slot], 1..27
    float x = 0;       // design units
    float y = 0;
    int stacking_order = 0;  // among the cards, higher draws above lower (always 1 or more)
    float appear_delay = 0;  // seconds after the placement is applied until the card shows
};

// What a deal step hands the screen: the next deal's placements, or the revealed card(s).
struct Magic_1_Step {
    enum class Kind { Nothing, Deal, Reveal };
    Kind kind = Kind::Nothing;
    std::vector<Magic_1_Placement> placements;  // Deal: 27, in deal-position order
    std::vector<int> revealed_cards;            // Reveal: card numbers, normally exactly one
};

class Magic_1_Logic {
  public:
    static constexpr int kCards = 27;
    static constexpr int kTurns = 3;
    static constexpr int kRows = 3;

    // Puts the 27 cards into a random order (the descending exchange shuffle, 26 draws) and
    // returns deal 0's placements. Logs " %d ==> %d" for every k, with "%d" (0) after k = 0.
    std::vector<Magic_1_Placement> shuffle_slots(const Random& random, const Log& log);
    // Records that the button of row w was pressed in turn t. Both must be 1..3; anything else
    // changes nothing and returns false. The turn order is not checked.
    bool press_row(int t, int w);
    // By answer_count: 1 and 2 the placements of deals 1 and 2, 3 the reveal, else nothing.
    Magic_1_Step deal_step(const Log& log) const;
    // The 27 placements of deal d (0..2) in deal-position order; empty for any other d.
    std::vector<Magic_1_Placement> deal_layout(int d) const;
    // Scans the 27 reveal cases in order; logs the marker and reports the card of every case
    // whose three flags are set.
    std::vector<int> reveal(const Log& log) const;

    // Indexed from 1; element 0 is never used.
    std::array<int, kCards + 1> slot_card{};
    int answer_count = 0;
    // turn_row_chosen[t][w]: in turn t the button of row w was pressed (0 or 1).
    std::array<std::array<int, kRows + 1>, kTurns + 1> turn_row_chosen{};
};

}  // namespace parlour
