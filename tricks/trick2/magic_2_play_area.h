// Magic_2_Play_Area: the card display of trick 2. For 14 s it shows the six first-seen cards in
// the random places of the first deal while four instructions take turns below them; then it
// opens the second text overlay on top of itself. It has no button of its own.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/sprite.h"
#include "engine/touch.h"
#include "tricks/trick2/magic_2_logic.h"
#include "tricks/trick2/magic_2_stack_play_area.h"

namespace parlour {

class Magic_2_Play_Area : public Magic_2_Stack_Layer {
  public:
    static constexpr int kSecondTextZ = 1500;
    static constexpr float kDisplayTime = 14.0f;

    Magic_2_Play_Area() : Magic_2_Stack_Layer(Magic_2_State::card_display) {}

    static std::unique_ptr<Magic_2_Play_Area> create();
    // The screen pattern's scene; nothing in the trick calls it.
    static std::unique_ptr<engine::Scene> createScene();

    bool init() override;
    // Claims the touch; nothing else happens on this layer.
    bool on_touch_began(const engine::Touch& touch) override;
    void on_key_released(engine::KeyCode key) override;
    // What a player who cannot see the screen is told now.
    ReachTelling reach_telling() const override;
    // The one-shot step 14 s after the set-up: "done", then the second text overlay.
    void display_time_up();

    // Read access for tests and tools; null outside the ranges.
    engine::Sprite* background_image() const { return background; }
    engine::Sprite* first_seen_card(int n) const;    // n 1..6
    engine::Sprite* second_seen_card(int n) const;   // n 1..5
    engine::Sprite* instruction_image(int i) const;  // i 1..4
    const std::vector<Card_Placement>& deal() const { return placements; }

  protected:
    void open_next_layer(Magic_2_Effect effect) override;

  private:
    engine::Sprite* background = nullptr;
    // Indexed from 1; element 0 unused.
    std::array<engine::Sprite*, Magic_2_Logic::kFirstSeenCards + 1> first_seen_cards{};
    std::array<engine::Sprite*, Magic_2_Logic::kSecondSeenCards + 1> second_seen_cards{};
    std::array<engine::Sprite*, 5> instructions{};
    std::vector<Card_Placement> placements;
};

}  // namespace parlour
