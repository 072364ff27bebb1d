// What the six-card illusion tells a player who cannot see it, layer by layer: the message of
// a text overlay, the instruction under the six cards and the cards themselves, and at the
// reveal the message that the card is gone with the five cards that came back.
#include <array>

#include "tricks/trick2/magic_2_3_play_area.h"
#include "tricks/trick2/magic_2_play_area.h"
#include "tricks/trick2/magic_2_text_play_area.h"

namespace parlour {

ReachTelling Magic_2_Text_Play_Area::reach_telling() const {
    std::array<engine::Sprite*, 1> text{message};
    return {instruction_showing(text), {}};
}

ReachTelling Magic_2_Play_Area::reach_telling() const {
    ReachTelling out{instruction_showing(instructions), {}};
    ReachCards cards = cards_in_reading_order("The cards", first_seen_cards);
    if (!cards.names.empty()) out.cards.push_back(std::move(cards));
    return out;
}

ReachTelling Magic_2_3_Play_Area::reach_telling() const {
    std::array<engine::Sprite*, 1> text{message};
    ReachTelling out{instruction_showing(text), {}};
    // The five cards are the trick's answer once the message says the card is gone.
    ReachCards cards =
        cards_in_reading_order("The cards", second_seen_cards, !out.instruction.empty());
    if (!cards.names.empty()) out.cards.push_back(std::move(cards));
    return out;
}

}  // namespace parlour
