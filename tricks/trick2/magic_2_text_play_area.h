// Magic_2_Text_Play_Area: the shape the two text overlays of trick 2 share. A full-screen
// background, a message image and a Continue button whose first accepted press opens the next
// layer on top of this one.
#pragma once

#include "engine/sprite.h"
#include "engine/touch.h"
#include "tricks/trick2/magic_2_stack_play_area.h"

namespace parlour {

class Magic_2_Text_Play_Area : public Magic_2_Stack_Layer {
  public:
    bool init() override;
    // The Continue test, guarded by continue_used.
    bool on_touch_began(const engine::Touch& touch) override;
    // Continue until it is used.
    void name_buttons(Buttons& out) const override;
    void on_key_released(engine::KeyCode key) override;
    // What a player who cannot see the screen is told now.
    ReachTelling reach_telling() const override;

    // Read access for tests and tools (owned by the layer; never null after a good set-up).
    engine::Sprite* background_image() const { return background; }
    engine::Sprite* message_image() const { return message; }
    engine::Sprite* continue_button_image() const { return continue_button; }
    int continue_used_flag() const { return continue_used; }

  protected:
    // own_step: the flow state this overlay belongs to; message_name: its message image;
    // touch_end_format: its touch-end log line.
    Magic_2_Text_Play_Area(Magic_2_State own_step, const char* message_name,
                           const char* touch_end_format)
        : Magic_2_Stack_Layer(own_step),
          message_name_(message_name),
          touch_end_format_(touch_end_format) {}

  private:
    const char* message_name_ = nullptr;
    const char* touch_end_format_ = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* message = nullptr;
    engine::Sprite* continue_button = nullptr;
    int continue_used = 0;
};

}  // namespace parlour
