// Script commands, live input and fixed steps of one performance.
#include "platform/sdl/host/performance.h"

#include <cstdio>

#include "platform/sdl/scripts/input_recorder.h"

namespace platform {

// Feeds scripted and live commands into the game and advances it in fixed steps. Both kinds of
// command meet in perform(), which turns them into director touches, focus moves, screenshots or a
// quit. The frame counter is the shared clock: script commands fall due against it and live input
// is stamped with it. Whatever may change the game also notifies the presenter.
Performance::Performance(engine::Application& app, FramePresenter& presenter, Script script,
                         InputRecorder* recorder)
    : app_(app), presenter_(presenter), script_(std::move(script)), recorder_(recorder) {
    double interval = app_.director().animation_interval();
    // A zero or negative interval keeps the default step of 1/60 s.
    if (interval > 0) step_ = interval;
    // No key shown, no walk for targets: a touch player's frames cost what they did.
    presenter_.set_ring([this]() -> std::optional<engine::Rect> {
        return focus_.shown() ? focus_ring() : std::nullopt;
    });
}

Performance::~Performance() {
    // The callback captures this object, so the presenter must drop it before the object goes.
    presenter_.set_ring(nullptr);
}

void Performance::run_due_commands() {
    // Overdue commands run too, in script order; a quit or a failed screenshot holds back the
    // rest, even those of the same frame.
    while (next_ < script_.size() && script_.frame_at(next_) <= frame_ && !quit_ && !failures_)
        perform(script_[next_++]);
}

std::uint64_t Performance::steps_to_next_command() const {
    if (next_ >= script_.size()) return UINT64_MAX;
    // Compared before subtracting because the counts are unsigned: a command for frame 10 seen at
    // frame 7 gives 3, and an overdue one gives 0 instead of wrapping round.
    return script_[next_].frame > frame_ ? script_[next_].frame - frame_ : 0;
}

void Performance::live(Command c) {
    // Overwrites any stamp the caller set, and is done before recording so that the recorder gets
    // the current frame.
    c.frame = frame_;
    c.seconds = static_cast<double>(frame_) / kStepsPerSecond;
    if (recorder_) recorder_->add(c);
    perform(c);
}

void Performance::perform(const Command& c) {
    engine::Director& director = app_.director();
    using K = Command::Kind;
    switch (c.kind) {
        case K::Touch:
            focus_.hide();
            tap(c.point);
            // tap() has already notified the presenter, so this skips the call below the switch.
            return;
        case K::Down:
            focus_.hide();
            director.touch_began(c.point);
            break;
        case K::Move:
            director.touch_moved(c.point);
            break;
        case K::Up:
            director.touch_ended(c.point);
            break;
        case K::KeyBack:
            director.key_released(engine::KeyCode::Back);
            break;
        case K::FocusNext:
        case K::FocusPrevious:
            focus_.move(live_targets(), c.kind == K::FocusNext ? 1 : -1);
            break;
        case K::PressFocused:
            if (std::optional<engine::TouchTarget> t = focus_.to_press(live_targets()))
                tap(t->centre());
            break;
        case K::PressNumber:
            // The number to answer with travels in the point's x.
            if (std::optional<engine::TouchTarget> t =
                    focus_.answer(live_targets(), static_cast<int>(c.point.x)))
                tap(t->centre());
            break;
        case K::Screenshot:
            screenshot(c.file);
            return;
        case K::Quit:
            quit_ = true;
            return;
    }
    presenter_.game_moved();
}

void Performance::step() {
    app_.director().tick(static_cast<float>(step_));
    // Counted after the tick, so commands for frame 0 run before the first tick.
    ++frame_;
    presenter_.game_moved();
}

engine::TouchTargets Performance::live_targets() const {
    return app_.director().live_touch_targets();
}

void Performance::tap(engine::Vec2 p) {
    app_.director().touch_began(p);
    app_.director().touch_ended(p);
    presenter_.game_moved();
}

void Performance::press_target(std::size_t index) {
    const engine::TouchTargets targets = live_targets();
    if (index >= targets.size()) return;
    Command c;
    // Built here and not passed to live(), since perform() would hide the focus ring on a touch.
    c.kind = Command::Kind::Touch;
    c.frame = frame_;
    c.seconds = static_cast<double>(frame_) / kStepsPerSecond;
    c.point = targets[index].centre();
    if (recorder_) recorder_->add(c);
    tap(c.point);
}

void Performance::show_focus_ring(int index) {
    focus_.focus(live_targets(), index);
    presenter_.game_moved();
}

void Performance::screenshot(const std::string& file) {
    std::string error = presenter_.screenshot(file);
    if (error.empty()) return;
    std::fprintf(stderr, "parlour: screenshot at frame %llu: %s\n",
                 static_cast<unsigned long long>(frame_), error.c_str());
    // Makes ended() true, which stops the run.
    ++failures_;
}

}  // namespace platform
