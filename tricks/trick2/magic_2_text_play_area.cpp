// Magic_2_Text_Play_Area: set-up of a text overlay and its Continue test.
#include "tricks/trick2/magic_2_text_play_area.h"

namespace parlour {

bool Magic_2_Text_Play_Area::init() {
    if (!Screen::init()) return false;
    read_layout();
    background = place_background("play_screen_BG.png");
    message = place_image(message_name_, 385.996307f, 594.863892f);
    continue_button = place_image("Continue_button.png", 389.989746f, 148.596909f);
    wire_touch(touch_end_format_);
    wire_keys();
    return true;
}

bool Magic_2_Text_Play_Area::on_touch_began(const engine::Touch& touch) {
    const engine::Vec2 p = scene_point(touch);
    // The flag is tested before the hit. press() sets it only when the flow accepts the event, so
    // a refused Continue can be tried again, while an accepted one cannot open a second layer.
    if (!continue_used && hit(continue_button, p))
        press(continue_used, Magic_2_Event::continue_pressed);
    // A touch that misses the button, or comes after it was used, is claimed as well.
    return true;
}

void Magic_2_Text_Play_Area::name_buttons(Buttons& out) const {
    if (!continue_used) out.push_back({continue_button});
}

void Magic_2_Text_Play_Area::on_key_released(engine::KeyCode key) {
    Magic_2_Stack_Layer::on_key_released(key);
}

}  // namespace parlour
