// What the three-row trick tells a player who cannot see it: the panel's text showing, the
// rows of the deal on the table, and after the third answer the card grown in the middle.
#include "tricks/trick1/magic_1_play_area.h"

namespace parlour {

ReachTelling Magic_1_Play_Area::reach_telling() const {
    ReachTelling out{instruction_showing(instruction_text), {}};
    if (magic_1_logic.answer_count < Magic_1_Logic::kTurns) {
        out.cards = named_rows(card_sprite);
        return out;
    }
    out.cards = revealed_cards(card_sprite);
    return out;
}

}  // namespace parlour
