// Level_Screen: set-up (the ad unit identifier first), the slide-ins, the five buttons and
// the back key.
#include "screens/level_screen.h"

#include "app/host_messages.h"
#include "app/touch_end_log.h"
#include "engine/action.h"

#ifndef PARLOUR_AD_UNIT_ID
#error "PARLOUR_AD_UNIT_ID must be set by the build"
#endif

namespace parlour {

namespace {
// Builds the trick selection screen and turns touches into route changes or host messages. init
// reads the layout before it takes the scale and places sprites, starts the slide-ins, and
// connects touch and keys last, when the button pointers are set. The three trick buttons start at
// different places off their column and come to rest at this shared x.
constexpr float kButtonX = 369.0242f;
}  // namespace

const char* Level_Screen::ad_unit_id() {
    return PARLOUR_AD_UNIT_ID;
}

bool Level_Screen::init() {
    if (!Layer::init()) return false;
    open_url(ad_unit_id());
    read_layout();
    const float m = mean_layout_scale();
    using namespace engine;

    background = place_background("LS_BG.png");
    home_button = place_image("HOME_button.png", 96.471855f, 53.752708f);

    magic_1_button = place_image("Magic_01.png", 1300, 600);
    // Slides left from 1300 at a constant height; the easing carries it slightly past its place
    // before it settles.
    magic_1_button->run_action(sequence(ease_back_out(move_to(2.0f, design_point(kButtonX, 600)))));

    magic_2_button = place_image("Magic_02.png", -800, 494.029541f);
    magic_3_button = place_image("Magic_03.png", kButtonX, -299);
    // This button comes from the left and also sinks from about 494 to 400, while the third rises
    // from -299 to 200. All three take 2 s and so arrive together.
    magic_2_button->run_action(sequence(ease_back_out(move_to(2.0f, design_point(kButtonX, 400)))));
    magic_3_button->run_action(sequence(ease_back_out(move_to(2.0f, design_point(kButtonX, 200)))));

    place_image("More (1).png", -252, 294);  // the first copy: stays parked, not a button

    trailer = place_image("Games_Trailer_02.png", -252, 400);
    trailer->run_action(sequence(move_to(1.0f, design_point(20000000, 400))));
    // Runs alongside the move above, as one changes scale and the other position. One pulse takes
    // 1 s, down to 0.9 of the layout scale.
    trailer->run_action(repeat_forever(sequence(scale_to(0.5f, m), scale_to(0.5f, 0.9f * m))));

    more_button = place_image("More (1).png", -252, 600);
    more_button->run_action(sequence(move_to(1.0f, design_point(65, 600))));

    title = place_image("Choose_Magic_title.png", 385.996307f, 798.529358f);

    wire_touch(touch_end_format("Level_Screen"));
    wire_keys();
    return true;
}

// The tests are separate, not an else chain: go_to does not leave this method, and a point inside
// two buttons would act for both, in this order. The result is true even when nothing was hit.
bool Level_Screen::on_touch_began(const engine::Touch& touch) {
    const engine::Vec2 p = scene_point(touch);
    if (hit(home_button, p)) {
        play_button_sound();
        go_to(Route::Main);
    }
    if (hit(more_button, p)) {
        play_button_sound();
        open_url(kMoreGamesMessage);
    }
    if (hit(magic_1_button, p)) {
        play_button_sound();
        go_to(Route::Trick1);
    }
    if (hit(magic_2_button, p)) {
        play_button_sound();
        go_to(Route::Trick2);
    }
    if (hit(magic_3_button, p)) {
        play_button_sound();
        go_to(Route::Trick3);
    }
    return true;
}

// Top to bottom, with More before the first trick because it rests further left at the same
// height. A button added to on_touch_began belongs here too.
void Level_Screen::name_buttons(Buttons& out) const {
    out.push_back({more_button});
    out.push_back({magic_1_button});
    out.push_back({magic_2_button});
    out.push_back({magic_3_button});
    out.push_back({home_button});
}

void Level_Screen::on_key_released(engine::KeyCode) {
    go_to(Route::Main);
}

}  // namespace parlour
