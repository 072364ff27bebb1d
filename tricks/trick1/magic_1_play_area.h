// Magic_1_Play_Area: the three-row trick's screen. It lays the model's deals out as timed card
// appearances, shows the instruction texts in turn, raises the row buttons of each turn, feeds
// the presses to the model and grows the picked card in the middle after the third answer.
#pragma once

#include <array>
#include <memory>

#include "app/screen.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "tricks/trick1/magic_1_logic.h"

namespace parlour {

class Magic_1_Play_Area : public Screen {
  public:
    static std::unique_ptr<Magic_1_Play_Area> create();
    static std::unique_ptr<engine::Scene> createScene();

    bool init() override;
    bool on_touch_began(const engine::Touch& touch) override;
    // The buttons on_touch_began tests, in reading order.
    void name_buttons(Buttons& out) const override;
    void on_key_released(engine::KeyCode key) override;
    // What a player who cannot see the screen is told now.
    ReachTelling reach_telling() const override;

    // Read access for tests and tools (the screen owns them; never null after a good set-up).
    engine::Sprite* background() const { return background_; }
    engine::Sprite* restart_button() const { return restart_button_; }
    engine::Sprite* menu_button() const { return menu_button_; }
    engine::Sprite* text_panel() const { return text_panel_; }
    // t and w 1..3; null outside.
    engine::Sprite* row_button_at(int t, int w) const;
    // i 1..3; null outside.
    engine::Sprite* instruction_text_at(int i) const;
    // n 1..27; null outside.
    engine::Sprite* card_sprite_at(int n) const;
    const Magic_1_Logic& logic() const { return magic_1_logic; }

  private:
    void press_row_button(int t, int w);
    void run_deal_step();
    void apply_placement(const Magic_1_Placement& placement);
    void press_pulse(engine::Sprite* button);
    engine::Vec2 row_button_rest_place(int w) const;
    engine::Vec2 row_button_play_place(int w) const;

    engine::Sprite* background_ = nullptr;
    engine::Sprite* restart_button_ = nullptr;
    engine::Sprite* menu_button_ = nullptr;
    engine::Sprite* text_panel_ = nullptr;
    // row_button[t][w], instruction_text[i], card_sprite[n]: indexed from 1, element 0 unused.
    std::array<std::array<engine::Sprite*, 4>, 4> row_button{};
    std::array<engine::Sprite*, 4> instruction_text{};
    std::array<engine::Sprite*, Magic_1_Logic::kCards + 1> card_sprite{};
    Magic_1_Logic magic_1_logic;
};

}  // namespace parlour
