// Magic_2_0_Play_Area: set-up of the intro, the menu and Play tests, opening the first text.
#include "tricks/trick2/magic_2_0_play_area.h"

#include "app/touch_end_log.h"
#include "tricks/trick2/magic_2_1_play_area.h"

namespace parlour {

// Sets up the root screen of the trick and turns touches into flow events. init places the images
// before it wires touch and keys, on_touch_began reports the menu and Play buttons, and
// open_next_layer stacks the first text overlay when that effect comes back. play_used is shared
// by the touch test and name_buttons, so a used Play button is neither tested nor listed.
std::unique_ptr<Magic_2_0_Play_Area> Magic_2_0_Play_Area::create() {
    return create_screen<Magic_2_0_Play_Area>();
}

std::unique_ptr<engine::Scene> Magic_2_0_Play_Area::createScene() {
    return create_scene_of<Magic_2_0_Play_Area>("Magic_2_0_Play_Area");
}

bool Magic_2_0_Play_Area::init() {
    if (!Screen::init()) return false;
    read_layout();
    background = place_background("play_screen_BG.png");
    play_button = place_image("mg_2_Play_button.png", 384, 512);
    menu_button = place_image("menu_button.png", 93.476768f, 830, kMenuZ);
    wire_touch(touch_end_format("Magic_2_0_Play_Area"));
    wire_keys();
    return true;
}

bool Magic_2_0_Play_Area::on_touch_began(const engine::Touch& touch) {
    const engine::Vec2 p = scene_point(touch);
    if (hit(menu_button, p)) send(Magic_2_Event::menu_pressed);
    // The guard is read before the hit test; the menu test above has none and stays live after
    // Play is used.
    if (!play_used && hit(play_button, p)) press(play_used, Magic_2_Event::play_pressed);
    return true;
}

void Magic_2_0_Play_Area::name_buttons(Buttons& out) const {
    out.push_back({menu_button});
    if (!play_used) out.push_back({play_button});
}

void Magic_2_0_Play_Area::on_key_released(engine::KeyCode key) {
    Magic_2_Stack_Layer::on_key_released(key);
}

void Magic_2_0_Play_Area::open_next_layer(Magic_2_Effect effect) {
    if (effect != Magic_2_Effect::open_first_text) {
        Magic_2_Stack_Layer::open_next_layer(effect);
        return;
    }
    stack(Magic_2_1_Play_Area::create(), kFirstTextZ);
}

}  // namespace parlour
