// Magic_2_3_Play_Area: the reveal of trick 2, the top of the stack. Five second-seen cards are
// dealt into one of five random layouts, the message says the player's card is gone, and a
// Play again button slides up to start a fresh performance in a new scene.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/sprite.h"
#include "engine/touch.h"
#include "tricks/trick2/magic_2_logic.h"
#include "tricks/trick2/magic_2_stack_play_area.h"

namespace parlour {

class Magic_2_3_Play_Area : public Magic_2_Stack_Layer {
  public:
    static constexpr float kRevealStepDelay = 0.2f;
    static constexpr float kPlayAgainScale = 0.8f;

    Magic_2_3_Play_Area() : Magic_2_Stack_Layer(Magic_2_State::reveal) {}

    static std::unique_ptr<Magic_2_3_Play_Area> create();
    // The screen pattern's scene; nothing in the trick calls it.
    static std::unique_ptr<engine::Scene> createScene();

    bool init() override;
    // The Play again test where the button is at that moment, guarded by play_again_used.
    bool on_touch_began(const engine::Touch& touch) override;
    // Play again until it is used.
    void name_buttons(Buttons& out) const override;
    void on_key_released(engine::KeyCode key) override;
    // What a player who cannot see the screen is told now.
    ReachTelling reach_telling() const override;
    // The one-shot step 0.2 s after the set-up: deals the five cards into the layout.
    void reveal_step(int layout);

    // Read access for tests and tools; null outside the ranges.
    engine::Sprite* background_image() const { return background; }
    engine::Sprite* play_again_button_image() const { return play_again_button; }
    engine::Sprite* second_seen_card(int n) const;  // n 1..5
    engine::Sprite* message_image() const { return message; }
    int play_again_used_flag() const { return play_again_used; }
    // The deal once reveal_step has run (else empty).
    const std::vector<Card_Placement>& deal() const { return placements; }

  private:
    engine::Sprite* background = nullptr;
    engine::Sprite* play_again_button = nullptr;
    // Indexed from 1; element 0 unused.
    std::array<engine::Sprite*, Magic_2_Logic::kSecondSeenCards + 1> second_seen_cards{};
    engine::Sprite* message = nullptr;
    int play_again_used = 0;
    std::vector<Card_Placement> placements;
};

}  // namespace parlour
