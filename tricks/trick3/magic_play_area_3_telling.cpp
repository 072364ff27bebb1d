// What the grid trick tells a player who cannot see it: the prompt showing, the grid's rows
// while it is on the table, and after Show the card grown in the middle.
#include <array>

#include "tricks/trick3/magic_play_area_3.h"

namespace parlour {

ReachTelling Magic_Play_Area_3::reach_telling() const {
    std::array<engine::Sprite*, 4> prompts{think_prompt_, row_prompt_, column_prompt_,
                                           show_prompt_};
    ReachTelling out{instruction_showing(prompts), {}};
    if (magic_3_logic.show_stage != Magic_3_Logic::kDone) {
        out.cards = named_rows(card_sprite);
        return out;
    }
    out.cards = revealed_cards(card_sprite);
    return out;
}

}  // namespace parlour
