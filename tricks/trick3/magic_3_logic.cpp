// Magic_3_Logic: the deal, the two answer stages and the reveal scan.
#include "tricks/trick3/magic_3_logic.h"

namespace parlour {

namespace {

// Takes the flagged entries of one answer stage while it is open.
std::vector<int> take_answers(int& stage, std::array<int, 5>& chosen,
                              const Magic_3_Logic::Hits& in_box) {
    // The stage is tested once, before the loop, so closing it at the first hit does not stop the
    // scan: a point inside boxes 2 and 3 sets both flags and returns {2, 3}. A touch that hits no
    // box leaves the stage open for another try.
    std::vector<int> taken;
    if (stage != Magic_3_Logic::kOpen) return taken;
    for (std::size_t i = 1; i <= 4; ++i) {
        if (!in_box[i]) continue;
        chosen[i] = 1;
        stage = Magic_3_Logic::kDone;
        taken.push_back(static_cast<int>(i));
    }
    return taken;
}

}  // namespace

int Magic_3_Logic::card_at(int p) const {
    if (p < 1 || p > kCards) return 0;
    return position_card[static_cast<std::size_t>(p)];
}

int Magic_3_Logic::position_of_card(int n) const {
    if (n < 1 || n > kCards) return 0;
    // Before the deal each position holds 0, which no valid n equals, so the search falls through
    // to 0.
    for (int p = 1; p <= kCards; ++p)
        if (card_at(p) == n) return p;
    return 0;
}

std::vector<Magic_3_Placement> Magic_3_Logic::deal(const Random& random, const Log& log) {
    std::vector<Magic_3_Placement> placements;
    // A missing random source returns before deal_count changes, so the model still counts as
    // fresh and can be dealt later.
    if (deal_count != 0 || !random) return placements;
    const std::vector<int> a = exchange_shuffle(kCards, random);
    placements.reserve(kCards);
    for (int j = 0; j < kCards; ++j) {
        // The shuffle yields values from 0 while cards count from 1: a[0] = 6 puts card 7 at
        // position 1 and logs " 0 ==> 7".
        int card = a[static_cast<std::size_t>(j)] + 1;
        if (log) log(model_format(" %d ==> %d", j, card));
        ++deal_count;
        int p = deal_count;
        position_card[static_cast<std::size_t>(p)] = card;
        placements.push_back({p, card});
        if ((p == 1 || p == 5) && log) log(model_format("%d", j));
    }
    return placements;
}

std::vector<int> Magic_3_Logic::touch_rows(const Hits& in_box) {
    return take_answers(row_stage, row_chosen, in_box);
}

std::vector<int> Magic_3_Logic::touch_columns(const Hits& in_box) {
    return take_answers(column_stage, column_chosen, in_box);
}

Magic_3_Reveal Magic_3_Logic::press_show() {
    Magic_3_Reveal reveal;
    if (show_stage != kOpen) return reveal;
    reveal.accepted = true;
    show_stage = kDone;
    for (int p = 1; p <= kCards; ++p) reveal.hidden_cards.push_back(card_at(p));
    // The break leaves only the column loop; the test on reveal.position ends the row loop. With
    // row 2 and column 3 flagged, the table gives position 6 and the card dealt there. Without a
    // flagged pair, card and position stay 0, though the Show still counts as accepted.
    for (int r = 1; r <= kRows && reveal.position == 0; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (row_chosen[static_cast<std::size_t>(r)] == 1 &&
                column_chosen[static_cast<std::size_t>(c)] == 1) {
                reveal.position = position_of(r, c);
                reveal.card = card_at(reveal.position);
                break;
            }
        }
    }
    return reveal;
}

}  // namespace parlour
