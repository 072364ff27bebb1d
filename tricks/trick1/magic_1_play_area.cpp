// Magic_1_Play_Area: set-up of the 43 sprites, the timed instruction texts and row buttons, the
// eleven button tests of a touch, the row press with its deal step, and the reveal.
#include "tricks/trick1/magic_1_play_area.h"

#include <string>

#include "app/touch_end_log.h"
#include "engine/action.h"
#include "engine/format.h"

namespace parlour {

namespace {

// Indexed by row number 1..3; entry 0 only fills the place so that no caller has to subtract one.
constexpr float kRowButtonX[4] = {0, 225.260315f, 386.99469f, 549.727417f};
constexpr float kRowButtonRestY = -200;
constexpr float kRowButtonPlayY = 45.765823f;
// Far to the right of the card columns, which end at x = 684, so a parked card is out of view even
// before it is hidden.
constexpr engine::Vec2 kParkingPlace{20000, 2000};
constexpr engine::Vec2 kRevealPlace{384, 512};

constexpr engine::Vec2 kRestartPlace{685.504395f, 156.583771f};
constexpr engine::Vec2 kMenuPlace{86.488235f, 152.590332f};
constexpr engine::Vec2 kTextPanelPlace{387.993011f, 168.564102f};
constexpr engine::Vec2 kText12Place{379.007782f, 170.560837f};
constexpr engine::Vec2 kText3Place{380.006134f, 168.564102f};

// Turn 1's buttons rise 8 s into the first deal, taking 0.8 s; later turns' buttons rise 5 s
// after the press before them, taking 0.2 s.
constexpr float kFirstRiseDelay = 8.0f;
constexpr float kFirstRiseTime = 0.8f;
constexpr float kNextRiseDelay = 5.0f;
constexpr float kNextRiseTime = 0.2f;
// Instruction text 1 until 5.8 s, text 2 for the 3 s after, then text 3.
constexpr float kText1Time = 5.8f;
constexpr float kText2Time = 3.0f;
// Equals kText1Time + kText2Time (5.8 + 3.0), so text 3 shows just as text 2 hides. It is also
// when turn 1's buttons finish rising (8.0 + 0.8). Change these times together.
constexpr float kText3Start = 8.8f;
// Equals kNextRiseDelay + kNextRiseTime (5.0 + 0.2), so the text comes back as the next turn's
// buttons reach their places.
constexpr float kText3Return = 5.2f;
constexpr float kDealStepDelay = 0.2f;
constexpr float kRevealDelay = 0.5f;
constexpr float kRevealGrowTime = 0.2f;
constexpr float kPulseTime = 0.2f;
// A fraction of the button's normal scale; press_pulse multiplies it by the layout scale.
constexpr float kPulseScale = 0.9f;

}  // namespace

std::unique_ptr<Magic_1_Play_Area> Magic_1_Play_Area::create() {
    return create_screen<Magic_1_Play_Area>();
}

std::unique_ptr<engine::Scene> Magic_1_Play_Area::createScene() {
    return create_scene_of<Magic_1_Play_Area>("Magic_1_Play_Area");
}

engine::Sprite* Magic_1_Play_Area::row_button_at(int t, int w) const {
    if (t < 1 || t > 3 || w < 1 || w > 3) return nullptr;
    return row_button[static_cast<std::size_t>(t)][static_cast<std::size_t>(w)];
}

engine::Sprite* Magic_1_Play_Area::instruction_text_at(int i) const {
    if (i < 1 || i > 3) return nullptr;
    return instruction_text[static_cast<std::size_t>(i)];
}

engine::Sprite* Magic_1_Play_Area::card_sprite_at(int n) const {
    if (n < 1 || n > Magic_1_Logic::kCards) return nullptr;
    return card_sprite[static_cast<std::size_t>(n)];
}

// Unlike row_button_at, this and the play place do not check w, so callers must keep it in 1..3.
engine::Vec2 Magic_1_Play_Area::row_button_rest_place(int w) const {
    return design_point(kRowButtonX[w], kRowButtonRestY);
}

engine::Vec2 Magic_1_Play_Area::row_button_play_place(int w) const {
    return design_point(kRowButtonX[w], kRowButtonPlayY);
}

bool Magic_1_Play_Area::init() {
    if (!Layer::init()) return false;
    read_layout();

    background_ = place_background("play_screen_BG.png");
    restart_button_ = place_image("magic_03_shuffle_button.png", kRestartPlace.x, kRestartPlace.y);
    menu_button_ = place_image("menu_button.png", kMenuPlace.x, kMenuPlace.y);
    // Each turn has its own three buttons, with the same images and places as the other turns'
    // buttons. All nine start at rest, and only turn 1's get a rise here; press_row_button raises
    // those of turns 2 and 3.
    for (int t = 1; t <= 3; ++t) {
        for (int w = 1; w <= 3; ++w) {
            engine::Sprite* button = place_image(engine::format("Choose_number_0%d.png", w),
                                                 kRowButtonX[w], kRowButtonRestY);
            row_button[static_cast<std::size_t>(t)][static_cast<std::size_t>(w)] = button;
            if (t == 1)
                button->run_action(
                    engine::sequence(engine::delay_time(kFirstRiseDelay),
                                     engine::move_to(kFirstRiseTime, row_button_play_place(w))));
        }
    }
    text_panel_ = place_image("taxt-panel.png", kTextPanelPlace.x, kTextPanelPlace.y);
    for (int i = 1; i <= 3; ++i) {
        engine::Vec2 at = i == 3 ? kText3Place : kText12Place;
        instruction_text[static_cast<std::size_t>(i)] =
            place_image(engine::format("text_panel_text%d.png", i), at.x, at.y);
    }
    instruction_text[1]->run_action(
        engine::sequence(engine::delay_time(kText1Time), engine::hide()));
    instruction_text[2]->set_visible(false);
    instruction_text[2]->run_action(engine::sequence(engine::delay_time(kText1Time), engine::show(),
                                                     engine::delay_time(kText2Time),
                                                     engine::hide()));
    instruction_text[3]->set_visible(false);
    instruction_text[3]->run_action(
        engine::sequence(engine::delay_time(kText3Start), engine::show()));
    // Each card gets one sprite, stored under its card number and reused by every deal and by the
    // reveal.
    for (int n = 1; n <= Magic_1_Logic::kCards; ++n) {
        engine::Sprite* card =
            place_image(engine::format("0%d.png", n), kParkingPlace.x, kParkingPlace.y);
        card->set_visible(false);
        card_sprite[static_cast<std::size_t>(n)] = card;
    }

    // Must come after the card loop: apply_placement looks sprites up by card number and skips a
    // null one, so an earlier call would lay out nothing.
    for (const Magic_1_Placement& placement :
         magic_1_logic.shuffle_slots(model_random(), model_log()))
        apply_placement(placement);

    wire_touch(touch_end_format("Magic_1_Play_Area"));
    wire_keys();
    return true;
}

// Expects a card that is hidden and has no pending actions, as init and press_row_button leave it.
// The card moves at once but stays hidden until its delay ends; in the first deal, position 10
// shows after 2.2 s.
void Magic_1_Play_Area::apply_placement(const Magic_1_Placement& placement) {
    engine::Sprite* card = card_sprite_at(placement.card);
    if (!card) return;
    card->set_local_z_order(placement.stacking_order);
    card->set_position(design_point(placement.x, placement.y));
    card->run_action(engine::sequence(engine::delay_time(placement.appear_delay), engine::show()));
}

// Returns to the mean layout scale, not to 1, so the button keeps its size on the current screen.
// With a mean of 1.2 it shrinks to 1.08 and is back at 1.2 after 0.4 s.
void Magic_1_Play_Area::press_pulse(engine::Sprite* button) {
    float mean = mean_layout_scale();
    button->run_action(engine::sequence(engine::scale_to(kPulseTime, kPulseScale * mean),
                                        engine::scale_to(kPulseTime, mean)));
}

bool Magic_1_Play_Area::on_touch_began(const engine::Touch& touch) {
    engine::Vec2 point = scene_point(touch);
    if (hit(menu_button_, point)) {
        play_button_sound();
        press_pulse(menu_button_);
        go_to(Route::Selection);
    }
    if (hit(restart_button_, point)) {
        play_button_sound();
        press_pulse(restart_button_);
        go_to(Route::Trick1);
    }
    // A hit does not end the loop, so the tests after it see the positions press_row_button has
    // just set. The next turn's buttons are still at rest then, as their rise starts 5 s later.
    for (int t = 1; t <= 3; ++t)
        for (int w = 1; w <= 3; ++w)
            if (hit(row_button_at(t, w), point)) press_row_button(t, w);
    return true;
}

// Lists the buttons in the order on_touch_began tests them; each row button carries its row
// number, which is the same in all three turns.
void Magic_1_Play_Area::name_buttons(Buttons& out) const {
    out.push_back({menu_button_});
    out.push_back({restart_button_});
    for (int t = 1; t <= 3; ++t)
        for (int w = 1; w <= 3; ++w) out.push_back({row_button_at(t, w), w});
}

void Magic_1_Play_Area::press_row_button(int t, int w) {
    play_button_sound();
    // The answer has to be counted before run_deal_step runs, because deal_step chooses by
    // answer_count: the first press makes it 1 and brings deal 1, the third makes it 3 and brings
    // the reveal.
    magic_1_logic.press_row(t, w);
    // Parked cards drop whatever their last deal still had pending, so none shows up ahead of
    // the next deal's delay.
    engine::Vec2 parking = design_point(kParkingPlace.x, kParkingPlace.y);
    for (int n = 1; n <= Magic_1_Logic::kCards; ++n) {
        engine::Sprite* card = card_sprite_at(n);
        card->stop_all_actions();
        card->set_position(parking);
        card->set_visible(false);
    }
    schedule_once([this] { run_deal_step(); }, kDealStepDelay);
    // Text 3 drops an earlier return still pending, so it stays away after the third answer.
    engine::Sprite* text3 = instruction_text[3];
    text3->stop_all_actions();
    if (t < 3)
        text3->run_action(
            engine::sequence(engine::hide(), engine::delay_time(kText3Return), engine::show()));
    else
        text3->run_action(engine::hide());
    // The check keeps t + 1 within 1..3; after turn 3 row_button_at would return null.
    if (t < 3) {
        for (int v = 1; v <= 3; ++v)
            row_button_at(t + 1, v)->run_action(
                engine::sequence(engine::delay_time(kNextRiseDelay),
                                 engine::move_to(kNextRiseTime, row_button_play_place(v))));
    }
    // The pressed turn's buttons go down at once (and stop rising, if they still were), so
    // this touch can no longer hit the other two.
    for (int v = 1; v <= 3; ++v) {
        engine::Sprite* button = row_button_at(t, v);
        // Stopping comes first, since a move still running would carry the button back up after it
        // is put at rest.
        button->stop_all_actions();
        button->set_position(row_button_rest_place(v));
    }
}

void Magic_1_Play_Area::run_deal_step() {
    Magic_1_Step step = magic_1_logic.deal_step(model_log());
    switch (step.kind) {
        case Magic_1_Step::Kind::Deal:
            // A deal shows each of the 27 slots once, so every card parked by the press gets a new
            // place.
            for (const Magic_1_Placement& placement : step.placements) apply_placement(placement);
            break;
        case Magic_1_Step::Kind::Reveal:
            for (int n : step.revealed_cards) {
                engine::Sprite* card = card_sprite_at(n);
                if (!card) continue;
                // press_row_button left the card hidden, so it is made visible here, but at zero
                // scale, and nothing shows until it grows. Growth starts 0.5 s after this step and
                // takes 0.2 s, which puts the full-size card about 0.9 s after the third press.
                card->set_visible(true);
                card->set_position(design_point(kRevealPlace.x, kRevealPlace.y));
                card->set_scale_x(0);
                card->set_scale_y(0);
                card->run_action(
                    engine::sequence(engine::delay_time(kRevealDelay),
                                     engine::scale_to(kRevealGrowTime, mean_layout_scale())));
            }
            break;
        // Reached when answer_count is outside 1..3; the cards stay as they are.
        case Magic_1_Step::Kind::Nothing:
            break;
    }
}

// The key code is ignored: releasing any key that arrives here leads to the main screen.
void Magic_1_Play_Area::on_key_released(engine::KeyCode) {
    go_to(Route::Main);
}

}  // namespace parlour
