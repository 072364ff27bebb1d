// Magic_Play_Area_3: the grid trick's screen. It deals the model's sixteen cards into the grid
// one by one, slides in the row numbers, swaps them for the column numbers after the row answer,
// raises Show after the column answer, and on Show hides the grid and grows the picked card in
// the middle; Shuffle starts the trick over on a fresh screen.
#pragma once

#include <array>
#include <memory>

#include "app/screen.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "tricks/trick3/magic_3_logic.h"

namespace parlour {

class Magic_Play_Area_3 : public Screen {
  public:
    static std::unique_ptr<Magic_Play_Area_3> create();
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
    engine::Sprite* menu_button() const { return menu_button_; }
    engine::Sprite* text_panel() const { return text_panel_; }
    engine::Sprite* show_button() const { return show_button_; }
    engine::Sprite* shuffle_button() const { return shuffle_button_; }
    engine::Sprite* think_prompt() const { return think_prompt_; }
    engine::Sprite* row_prompt() const { return row_prompt_; }
    engine::Sprite* column_prompt() const { return column_prompt_; }
    engine::Sprite* show_prompt() const { return show_prompt_; }
    // r, c 1..4 and n 1..16; null outside.
    engine::Sprite* row_number_at(int r) const;
    engine::Sprite* column_number_at(int c) const;
    engine::Sprite* card_sprite_at(int n) const;
    const Magic_3_Logic& logic() const { return magic_3_logic; }

  private:
    void deal_step();
    void answer_row();
    void answer_column();
    void reveal(const Magic_3_Reveal& reveal);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* menu_button_ = nullptr;
    engine::Sprite* text_panel_ = nullptr;
    engine::Sprite* show_button_ = nullptr;
    engine::Sprite* shuffle_button_ = nullptr;
    engine::Sprite* think_prompt_ = nullptr;
    engine::Sprite* row_prompt_ = nullptr;
    engine::Sprite* column_prompt_ = nullptr;
    engine::Sprite* show_prompt_ = nullptr;
    // row_number[r], column_number[c], card_sprite[n]: indexed from 1, element 0 unused.
    std::array<engine::Sprite*, Magic_3_Logic::kRows + 1> row_number{};
    std::array<engine::Sprite*, Magic_3_Logic::kColumns + 1> column_number{};
    std::array<engine::Sprite*, Magic_3_Logic::kCards + 1> card_sprite{};
    Magic_3_Logic magic_3_logic;
};

}  // namespace parlour
