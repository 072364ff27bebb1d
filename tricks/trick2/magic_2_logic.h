// Magic_2_Logic: the cards of the six-card illusion. The two card families, the six places of
// the first display, the five reveal layouts, and the shuffles that fill them. Engine-free: it
// takes a random source and a log and hands back placements.
#pragma once

#include <array>
#include <vector>

#include "tricks/common/exchange_shuffle.h"

namespace parlour {

// One placed card of a deal.
struct Card_Placement {
    int card_number = 0;  // 1-based, within its family (selects the image)
    float x = 0;          // centre of the card image, design units
    float y = 0;
    int stacking_order = 0;  // higher draws above lower
    float appear_delay = 0;  // seconds from the deal until the card shows
};

// One place of a table: where a card goes, its stacking order and its appear delay.
struct Card_Slot {
    float x = 0;
    float y = 0;
    int stacking_order = 0;
    float appear_delay = 0;
};

class Magic_2_Logic {
  public:
    static constexpr int kFirstSeenCards = 6;
    static constexpr int kSecondSeenCards = 5;
    static constexpr int kRevealLayouts = 5;

    static constexpr float kTopRowY = 643.783569f;
    static constexpr float kBottomRowY = 348.268951f;

    // The six places of the first deal in placement order: the top row right to left, then the
    // bottom row right to left.
    static constexpr std::array<Card_Slot, kFirstSeenCards> first_display_slots{{
        {626.601135f, kTopRowY, 11, 0.1f},
        {408.958588f, kTopRowY, 10, 0.2f},
        {188.320999f, kTopRowY, 9, 0.4f},
        {632.591248f, kBottomRowY, 8, 0.6f},
        {408.958588f, kBottomRowY, 7, 0.8f},
        {188.320999f, kBottomRowY, 6, 1.0f},
    }};

    // The five reveal layouts (layout n at index n - 1), five places each; each leaves one of
    // the six grid places empty, never the bottom middle one.
    static constexpr std::array<std::array<Card_Slot, kSecondSeenCards>, kRevealLayouts>
        reveal_layouts{{
            // 1: top right empty
            {{{408.0f, kTopRowY, 11, 0.1f},
              {188.0f, kTopRowY, 10, 0.2f},
              {632.591248f, kBottomRowY, 9, 0.4f},
              {408.958588f, kBottomRowY, 8, 0.6f},
              {188.0f, kBottomRowY, 7, 0.8f}}},
            // 2: top middle empty
            {{{632.0f, kTopRowY, 11, 0.1f},
              {188.0f, kTopRowY, 10, 0.2f},
              {632.0f, kBottomRowY, 9, 0.4f},
              {408.958588f, kBottomRowY, 8, 0.6f},
              {188.320999f, kBottomRowY, 7, 0.8f}}},
            // 3: top left empty
            {{{632.0f, kTopRowY, 11, 0.1f},
              {408.0f, kTopRowY, 10, 0.2f},
              {632.0f, kBottomRowY, 9, 0.4f},
              {408.0f, kBottomRowY, 8, 0.6f},
              {188.320999f, kBottomRowY, 7, 0.8f}}},
            // 4: bottom right empty
            {{{632.591248f, kTopRowY, 11, 0.1f},
              {408.0f, kTopRowY, 10, 0.2f},
              {188.0f, kTopRowY, 9, 0.4f},
              {408.958588f, kBottomRowY, 8, 0.6f},
              {188.320999f, kBottomRowY, 7, 0.8f}}},
            // 5: bottom left empty
            {{{632.591248f, kTopRowY, 11, 0.1f},
              {408.0f, kTopRowY, 10, 0.2f},
              {188.0f, kTopRowY, 9, 0.4f},
              {632.0f, kBottomRowY, 8, 0.6f},
              {408.0f, kBottomRowY, 7, 0.8f}}},
        }};

    // The log marker each layout writes when it is chosen (layout n at index n - 1).
    static constexpr std::array<const char*, kRevealLayouts> reveal_markers{
        {"1111", "2222", "333", "4444", "5555"}};

    // The integers 1 .. count in random order; draws count - 1 values. Without a random source
    // every value counts as 0 (as everywhere in this class).
    static std::vector<int> shuffle_numbers(int count, const Random& random);
    // Six placements: the first-seen cards in shuffled order on the six first-display places.
    // Draws 5 values.
    static std::vector<Card_Placement> first_deal(const Random& random, const Log& log);
    // A layout number 1 .. 5 (value mod 5, plus 1); writes its marker. Draws 1 value. A null
    // log writes nothing.
    static int choose_reveal_layout(const Random& random, const Log& log);
    // Five placements: the second-seen cards in shuffled order on the places of the layout.
    // Draws 4 values. A layout outside 1 .. 5 is logged and gives no placements.
    static std::vector<Card_Placement> reveal_deal(int layout, const Random& random,
                                                   const Log& log);
};

}  // namespace parlour
