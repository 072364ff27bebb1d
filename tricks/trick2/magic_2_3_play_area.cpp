// Magic_2_3_Play_Area: set-up of the reveal, the layout choice, the 0.2 s deal step and the
// Play again test.
#include "tricks/trick2/magic_2_3_play_area.h"

#include "app/touch_end_log.h"
#include "engine/action.h"
#include "engine/format.h"

namespace parlour {

namespace {

// Runs the closing screen on a set of timers. init places everything hidden or parked off its
// final place, picks the layout and schedules reveal_step, which deals the cards into that layout
// and gives each its own delay before it shows. The message and the Play again button follow on
// delays counted from init, so the times here and in the layout tables must be tuned together.
constexpr float kPlayAgainX = 389.989746f;
constexpr float kPlayAgainParkedY = -200;
constexpr float kPlayAgainY = 110;
constexpr float kPlayAgainDelay = 1.5f;
constexpr float kPlayAgainSlideTime = 1.0f;
constexpr engine::Vec2 kMessagePlace{393.983185f, 495.027924f};
constexpr float kMessageDelay = 1.4f;
constexpr engine::Vec2 kParkingPlace{20000, 2000};

}  // namespace

std::unique_ptr<Magic_2_3_Play_Area> Magic_2_3_Play_Area::create() {
    return create_screen<Magic_2_3_Play_Area>();
}

std::unique_ptr<engine::Scene> Magic_2_3_Play_Area::createScene() {
    return create_scene_of<Magic_2_3_Play_Area>("Magic_2_3_Play_Area");
}

engine::Sprite* Magic_2_3_Play_Area::second_seen_card(int n) const {
    // Element 0 is never filled, so it is refused along with numbers above 5; before init has
    // placed the cards, valid numbers give null too.
    if (n < 1 || n > Magic_2_Logic::kSecondSeenCards) return nullptr;
    return second_seen_cards[static_cast<std::size_t>(n)];
}

bool Magic_2_3_Play_Area::init() {
    if (!Screen::init()) return false;
    read_layout();
    background = place_background("play_screen_BG.png");

    play_again_button = place_image("Play_again_button.png", kPlayAgainX, kPlayAgainParkedY);
    // Each axis is scaled by its own share of the 768 x 1024 design: a window 1536 wide and 1024
    // high gives 1.6 across and 0.8 down.
    play_again_button->set_scale_x(kPlayAgainScale * win_size.width / 768);
    play_again_button->set_scale_y(kPlayAgainScale * win_size.height / 1024);
    play_again_button->run_action(engine::sequence(
        engine::delay_time(kPlayAgainDelay),
        engine::move_to(kPlayAgainSlideTime, design_point(kPlayAgainX, kPlayAgainY))));

    message = place_image("Your-card-is-gone.png", kMessagePlace.x, kMessagePlace.y);
    message->set_visible(false);
    message->run_action(engine::sequence(engine::delay_time(kMessageDelay), engine::show()));

    for (int n = 1; n <= Magic_2_Logic::kSecondSeenCards; ++n) {
        engine::Sprite* card = place_image(engine::format("second_seen_card_0%d.png", n),
                                           kParkingPlace.x, kParkingPlace.y);
        card->set_visible(false);
        second_seen_cards[static_cast<std::size_t>(n)] = card;
    }

    // The layout is drawn now and captured by value, so its one random value is taken before the
    // four of the shuffle in reveal_step. Swapping them would change the deal a fixed random
    // sequence gives.
    const int layout = Magic_2_Logic::choose_reveal_layout(model_random(), model_log());
    schedule_once([this, layout] { reveal_step(layout); }, kRevealStepDelay);

    wire_touch(touch_end_format("Magic_2_3_Play_Area"));
    wire_keys();
    return true;
}

void Magic_2_3_Play_Area::reveal_step(int layout) {
    // Appear delays count from this step, not from init: the last card, at 0.8 s, shows about 1.0
    // s after the set-up, ahead of the message at 1.4 s.
    placements = Magic_2_Logic::reveal_deal(layout, model_random(), model_log());
    for (const Card_Placement& placement : placements) {
        engine::Sprite* card = second_seen_card(placement.card_number);
        if (!card) continue;
        card->set_local_z_order(placement.stacking_order);
        card->set_position(design_point(placement.x, placement.y));
        card->run_action(
            engine::sequence(engine::delay_time(placement.appear_delay), engine::show()));
    }
}

bool Magic_2_3_Play_Area::on_touch_began(const engine::Touch& touch) {
    const engine::Vec2 p = scene_point(touch);
    if (!play_again_used && hit(play_again_button, p))
        press(play_again_used, Magic_2_Event::play_again_pressed);
    return true;
}

void Magic_2_3_Play_Area::name_buttons(Buttons& out) const {
    if (!play_again_used) out.push_back({play_again_button});
}

void Magic_2_3_Play_Area::on_key_released(engine::KeyCode key) {
    Magic_2_Stack_Layer::on_key_released(key);
}

}  // namespace parlour
