// What a screen tells a player who cannot see it: the words of the instruction showing now,
// and the cards that instruction is about, named and grouped as the trick lays them out (the
// rows of a deal, the six cards, the revealed card). Read from the sprites the screen shows, so
// it says what a seeing player sees at that moment and nothing else.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace parlour {

struct ReachCards {
    std::string label;               // "Row 1", "The cards", "Your card"
    std::vector<std::string> names;  // "seven of spades", in the trick's order
    bool reveal = false;             // the trick's answer, said as it appears
    friend bool operator==(const ReachCards&, const ReachCards&) = default;
};

struct ReachTelling {
    std::string instruction;  // "" while no instruction shows
    std::vector<ReachCards> cards;
    friend bool operator==(const ReachTelling&, const ReachTelling&) = default;
};

// On the screen for a player to see: visible with every parent, not scaled to nothing, and
// its box on the design rectangle (parked sprites far off it are not).
bool shown_to_player(const engine::Node* node);
// The words of the last shown image of `texts` (the one drawn on top), or "".
std::string instruction_showing(std::span<engine::Sprite* const> texts);
// The shown cards of `cards` in reading order: rows of equal height, the top row first,
// each from left to right.
std::vector<std::vector<const engine::Sprite*>> card_rows(std::span<engine::Sprite* const> cards);
// The names of the cards, in order, under a label.
ReachCards named_cards(std::string label, std::span<const engine::Sprite* const> cards,
                       bool reveal = false);
// The shown cards of `cards` in reading order, as one group.
ReachCards cards_in_reading_order(std::string label, std::span<engine::Sprite* const> cards,
                                  bool reveal = false);
// The rows of `card_rows` as "Row 1", "Row 2", ...
std::vector<ReachCards> named_rows(std::span<engine::Sprite* const> cards);
// The shown cards of `cards` as "Your card", the trick's answer; nothing while none shows.
std::vector<ReachCards> revealed_cards(std::span<engine::Sprite* const> cards);

// The telling of the screen on top of `scene` (the last screen drawn), empty when no screen
// tells anything.
ReachTelling telling_of(const engine::Node& scene);

}  // namespace parlour
