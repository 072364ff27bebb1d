// lodingscreen: set-up, the progress steps and the two buttons.
#include "screens/lodingscreen.h"

#include "app/host_messages.h"
#include "app/touch_end_log.h"
#include "engine/action.h"
#include "engine/format.h"

namespace parlour {

namespace {
// Runs a timed splash in which each stage starts the next. init places everything and gives the
// title an action sequence whose last step calls start_progress; that arms a timer for
// progress_step, which advances the indicator and the counter. Once the indicator is full,
// progress_step stops the timer and brings in the buttons, which until then wait out of view.
constexpr float kStepInterval = 0.1f;
constexpr int kStepCap = 100;
}  // namespace

bool lodingscreen::init() {
    if (!Layer::init()) return false;
    read_layout();
    const float hls = horizontal_layout_scale;
    const float vls = vertical_layout_scale;
    const float m = mean_layout_scale();
    using namespace engine;

    background = place_background("loading_screen_bg.png");

    progress_frame = place_image("loding.png", 384, 900);
    // The jump has no offset, so the panel bounces 30 high on the spot, and the last short move
    // puts it exactly at its resting place. The whole takes 1.4 s.
    progress_frame->run_action(sequence(move_to(0.5f, design_point(384, 490)),
                                        jump_by(0.8f, Vec2{0, 0}, 30, 1),
                                        move_to(0.1f, design_point(384, 490))));

    title = place_image("londing_title.png", 384, 741);
    // No width but full height, so the title opens sideways. It waits 1 s, then opens, closes and
    // opens again at 0.5 s each, so the progress starts 2.5 s in.
    title->set_scale_x(hls * 0);
    title->set_scale_y(vls);
    title->run_action(sequence(delay_time(1.0f), scale_to(0.5f, hls, vls),
                               scale_to(0.5f, hls * 0, vls), scale_to(0.5f, hls, vls),
                               call_func([this] { start_progress(); })));

    auto bar = RadialProgress::create(Sprite::create("process.png", services().images));
    bar->set_type(RadialProgress::Type::Radial);
    bar->set_position(design_point(261, 492));
    bar->set_scale_y(vls);
    bar->set_scale_x(hls);
    bar->set_anchor_point({0, 0.5f});
    bar->set_midpoint({0.99f, 0.5f});
    bar->set_bar_change_rate({1, 1});
    // From 40, sixty steps of one percent reach 100 and the 61st finishes, about 6.1 s after the
    // timer is armed.
    bar->set_percentage(40);
    bar->set_visible(false);
    // The bar is moved away here, so later code must use the pointer that add returns.
    progress_bar = add(std::move(bar));

    balloons = place_image("baloons_cc.png", 1500, 120);

    more_balloons = place_image("more_baloons.png", 1500, 120);
    more_balloons->run_action(
        repeat_forever(sequence(scale_to(0.5f, 1.02f * m), scale_to(0.5f, m))));

    auto label = Label::create("40", "Verdana", 30, services().text, HAlign::Center, VAlign::Top);
    label->set_position(design_point(400, 489));
    // Scale zero hides the counter until the first progress_step gives it its real scale.
    label->set_scale_x(hls * 0);
    label->set_scale_y(vls * 0);
    label->set_color({0, 0, 0});
    counter_label = add(std::move(label));

    play_button = place_image("loding_Play.png", 122, -200);

    wire_touch(touch_end_format("lodingscreen"));
    return true;
}

// Meant to be called once: a second call would overwrite the timer's id, and the first timer could
// no longer be stopped.
void lodingscreen::start_progress() {
    progress_timer = schedule([this] { progress_step(); }, kStepInterval);
}

void lodingscreen::progress_step() {
    using namespace engine;
    const float m = mean_layout_scale();
    progress_bar->set_visible(true);
    // Tested before growing, so the step that goes from 99 to 100 only fills the indicator, and
    // the completion waits for the next one.
    if (progress_bar->percentage() < 100) {
        progress_bar->set_percentage(progress_bar->percentage() + 1);
    } else {
        // Without this the slide-ins below would be started again every 0.1 s.
        unschedule(progress_timer);
        counter_label->run_action(scale_to(0.5f, m * 0.0f));
        more_balloons->run_action(ease_back_out(move_to(1.0f, design_point(590, 200))));
        balloons->run_action(ease_back_out(move_to(1.0f, design_point(620, 120))));
        play_button->run_action(sequence(ease_back_out(move_to(1.0f, design_point(122, 120)))));
    }
    // Counts steps, not percent: after the first step the counter shows 1 while the indicator
    // stands at 41.
    if (step_count < kStepCap) {
        counter_label->set_scale(m);
        ++step_count;
        counter_label->set_string(format("%d", step_count));
    }
}

bool lodingscreen::on_touch_began(const engine::Touch& touch) {
    const engine::Vec2 p = scene_point(touch);
    // The button is parked at y -200 until the completion step moves it to 120.
    if (hit(play_button, p)) go_to(Route::Main);
    if (hit(more_balloons, p)) {
        play_click_sound();
        open_url(kMoreGamesMessage);
    }
    return true;
}

// The other balloons sprite is left out because it is decoration that on_touch_began does not
// test.
void lodingscreen::name_buttons(Buttons& out) const {
    out.push_back({play_button});
    out.push_back({more_balloons});
}

}  // namespace parlour
