// Main_Screen: set-up with the intro animations, the two buttons and the back key.
#include "screens/main_screen.h"

#include "app/host_messages.h"
#include "app/touch_end_log.h"
#include "engine/action.h"

namespace parlour {

// Builds the main menu and answers its two buttons and the keys. init places the sprites, many of
// them out of view, and gives them an entrance and often an endless action as well. Actions on one
// sprite run side by side, so those that change the same property are timed to stay apart. Touch
// and keys are connected last, when the button pointers are set.
bool Main_Screen::init() {
    if (!Layer::init()) return false;
    read_layout();
    const float m = mean_layout_scale();
    using namespace engine;

    background = place_background("MS_BG.png");

    character = place_image("MS_chracter.png", -256.209503f, 392.196808f);
    character->run_action(move_to(0.5f, design_point(260.202911f, 392.196808f)));
    // The slide takes 0.5 s and the first hop waits 2 s, so the two never move the character at
    // once. The hop ends where it began, so repeating it causes no drift.
    character->run_action(repeat_forever(
        sequence(delay_time(2.0f), jump_to(0.5f, design_point(260.202911f, 392.196808f), 10, 2))));

    play_button = place_image("play_button.png", 1300, 564.913086f);
    play_button->run_action(
        sequence(delay_time(1.2f), move_to(0.5f, design_point(649.563416f, 564.913086f))));

    trailer = place_image("Games_Trailer_02.png", -252, 300);
    trailer->run_action(sequence(move_to(1.0f, design_point(20000000, 400))));
    trailer->run_action(repeat_forever(sequence(scale_to(0.5f, m), scale_to(0.5f, 0.9f * m))));

    more_button = place_image("More (1).png", -252, 80);
    more_button->run_action(sequence(delay_time(1.2f), move_to(0.5f, design_point(65, 80))));

    title = place_image("MS_title.png", 395.979919f, 1200);
    title->run_action(
        sequence(delay_time(0.8f), move_to(0.5f, design_point(395.979919f, 793.537598f))));
    // Starts at once, while the title still waits above the screen. A cycle lasts 1.8 s: three
    // scalings of 0.5 s, each with its own factor per axis, then a 0.3 s rest at normal scale.
    title->run_action(repeat_forever(sequence(scale_to(0.5f, 0.9f * m, 0.8f * m, 0.7f * m),
                                              scale_to(0.5f, 0.8f * m, 0.7f * m, 0.9f * m),
                                              scale_to(0.5f, m, m, m), delay_time(0.3f))));

    hat = place_image("MS_hat.png", 1300, 190);
    hat->run_action(move_to(0.8f, design_point(603.638855f, 190)));
    // The slide ends at 0.8 s and the first hop begins at 1 s; a shorter delay here or a longer
    // slide would make them fight over the position.
    hat->run_action(repeat_forever(
        sequence(delay_time(1.0f), jump_to(0.5f, design_point(603.638855f, 190), 10, 2))));

    // Rocking turns to fixed angles, so it cannot wind up over time. It changes rotation, the next
    // action scale and the entrance position, so all three can overlap.
    play_button->run_action(repeat_forever(sequence(rotate_to(0.3f, -5), rotate_to(0.3f, 5))));
    play_button->run_action(repeat_forever(
        sequence(delay_time(1.0f), scale_to(0.5f, m, 0.7f * m, 0.9f * m),
                 scale_to(0.5f, 0.9f * m, 0.8f * m, 0.8f * m), scale_to(0.5f, m, m, m))));

    wire_touch(touch_end_format("Main_Screen"));
    wire_keys();
    return true;
}

// Each button is tested on its own, and the result is true even when neither was hit.
bool Main_Screen::on_touch_began(const engine::Touch& touch) {
    const engine::Vec2 p = scene_point(touch);
    if (hit(more_button, p)) open_url(kMoreGamesMessage);
    if (hit(play_button, p)) {
        play_button_sound();
        go_to(Route::Selection);
    }
    return true;
}

// Top to bottom: Play rests at about 565, More at 80.
void Main_Screen::name_buttons(Buttons& out) const {
    out.push_back({play_button});
    out.push_back({more_button});
}

void Main_Screen::on_key_released(engine::KeyCode) {
    end_application();
}

}  // namespace parlour
