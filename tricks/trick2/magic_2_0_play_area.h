// Magic_2_0_Play_Area: the root of the trick 2 stack. The intro with its Play button, and the
// menu button that stays above every overlay and is live for the whole trick. It owns the one
// flow of the performance; every overlay above it works on that flow.
#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "tricks/trick2/magic_2_stack_play_area.h"

namespace parlour {

class Magic_2_0_Play_Area : public Magic_2_Stack_Layer {
  public:
    static constexpr int kMenuZ = 10000000;
    static constexpr int kFirstTextZ = 500;

    Magic_2_0_Play_Area() : Magic_2_Stack_Layer(Magic_2_State::intro) {}

    static std::unique_ptr<Magic_2_0_Play_Area> create();
    static std::unique_ptr<engine::Scene> createScene();

    bool init() override;
    // Menu first, then Play, each test on its own.
    bool on_touch_began(const engine::Touch& touch) override;
    // Menu, then Play until it is used.
    void name_buttons(Buttons& out) const override;
    void on_key_released(engine::KeyCode key) override;

    // Read access for tests and tools (owned by the layer; never null after a good set-up).
    engine::Sprite* background_image() const { return background; }
    engine::Sprite* play_button_image() const { return play_button; }
    engine::Sprite* menu_button_image() const { return menu_button; }
    int play_used_flag() const { return play_used; }

  protected:
    void open_next_layer(Magic_2_Effect effect) override;

  private:
    engine::Sprite* background = nullptr;
    engine::Sprite* play_button = nullptr;
    engine::Sprite* menu_button = nullptr;
    int play_used = 0;
};

}  // namespace parlour
