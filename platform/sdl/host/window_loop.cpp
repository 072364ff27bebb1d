// The windowed frame loop.
#include "platform/sdl/host/window_loop.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/drawing/ahead_of_need.h"
#include "platform/sdl/host/frame_presenter.h"
#include "platform/sdl/host/game_window.h"
#include "platform/sdl/host/performance.h"
#include "platform/sdl/sound/mixer_audio.h"

namespace platform {

namespace {
bool moves_focus(Command::Kind kind) {
    using C = Command::Kind;
    return kind == C::FocusNext || kind == C::FocusPrevious || kind == C::PressFocused ||
           kind == C::PressNumber;
}
}  // namespace

WindowLoop::WindowLoop(engine::Application& app, GameWindow& window, Performance& performance,
                       FramePresenter& presenter, MixerAudio* audio, Lifecycle lifecycle)
    : app_(app),
      window_(window),
      performance_(performance),
      presenter_(presenter),
      audio_(audio),
      clock_(performance.step_seconds()),
      lifecycle_(lifecycle) {
    clock_.reset(now_seconds());
}

double WindowLoop::game_seconds() const {
    std::uint64_t steps = performance_.frame();
    if (!background_) steps += static_cast<std::uint64_t>(clock_.steps_pending(now_seconds()));
    return static_cast<double>(steps) * performance_.step_seconds();
}

double WindowLoop::now_seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowLoop::enter_background() {
    if (background_) return;
    // A touch held as the game goes away ends where it was: the next press starts afresh.
    handle(input_.cancel());
    background_ = true;
    app_.application_did_enter_background();
    if (audio_) audio_->pause();
}

void WindowLoop::enter_foreground() {
    if (!background_) return;
    background_ = false;
    app_.application_will_enter_foreground();
    if (audio_) audio_->resume();
    clock_.reset(now_seconds());
    presenter_.redraw();
}

void WindowLoop::set_muted(bool muted) {
    if (!audio_) return;
    audio_->set_muted(muted);
    // Unmuted after the first frame: the device opens now, even while the loop sleeps on a
    // still picture (a page's button is no event of the game's).
    if (first_frame_shown()) audio_->open_if_wanted();
    if (muted_listener_) muted_listener_(muted);
}

void WindowLoop::files_arrived() {
    if (ahead_) ahead_->files_arrived();
    if (audio_) audio_->files_arrived();
    presenter_.redraw();
}

void WindowLoop::denser_files_arrived() {
    if (ahead_) ahead_->denser_files_arrived();
}

bool WindowLoop::muted() const {
    return audio_ && audio_->muted();
}

void WindowLoop::handle(const InputAction& a) {
    using K = InputAction::Kind;
    switch (a.kind) {
        case K::None:
            break;
        case K::Game:
            performance_.live(a.command);
            // A focus key moves the ring even on a still picture.
            if (moves_focus(a.command.kind)) presenter_.redraw();
            break;
        case K::ToggleFullscreen:
            window_.toggle_fullscreen();
            presenter_.redraw();
            break;
        case K::ToggleMute:
            set_muted(!muted());
            break;
        case K::Background:
            if (lifecycle_ == Lifecycle::FromWindow) enter_background();
            break;
        case K::Foreground:
            if (lifecycle_ == Lifecycle::FromWindow) enter_foreground();
            break;
    }
}

void WindowLoop::press_target(std::size_t index) {
    const engine::TouchTargets targets = performance_.live_targets();
    if (index < targets.size()) pending_presses_.push_back(targets[index]);
}

void WindowLoop::show_focus_ring(int index) {
    performance_.show_focus_ring(index);
    presenter_.redraw();
}

bool WindowLoop::first_frame_shown() const {
    // A page shows a frame once the browser has it back, after the step that drew it: the
    // step after is the first at which it is on the screen everywhere.
    return first_present_step_ && performance_.frame() > *first_present_step_;
}

bool WindowLoop::run_step() {
    performance_.run_due_commands();
    if (performance_.ended()) return false;
    performance_.step();
    return !performance_.ended();
}

bool WindowLoop::frame() {
    int steps = 0;
    if (!background_) {
        steps = clock_.steps_due(now_seconds());
        // Steps slept through (a still stretch) come first: input arriving now lands on the
        // frame it arrives at, as when every frame runs.
        for (; steps > 1; --steps)
            if (!run_step()) return false;
    }
    for (const engine::TouchTarget& seen : pending_presses_) {
        if (auto index = engine::find_again(performance_.live_targets(), seen))
            performance_.press_target(*index);
        if (performance_.ended()) return false;
    }
    if (!pending_presses_.empty()) presenter_.redraw();
    pending_presses_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.windowID != window_.id()) continue;
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_EXPOSED))
            presenter_.redraw();
        handle(input_.translate(e, window_.mapping(), window_.window_points()));
        if (performance_.ended()) return false;
    }
    if (background_) return true;
    ++frames_;
    if (steps > 0 && !run_step()) return false;
    // A still picture is not drawn again (an idle screen costs next to nothing).
    if (presenter_.due(steps > 0)) presenter_.present();
    if (!first_present_step_ && presenter_.draws() > 0) first_present_step_ = performance_.frame();
    // The sound device opens once the first frame is on the screen and the game has taken a
    // step on from it (and on unmuting): the first pixels never wait for the sound card.
    if (audio_ && first_frame_shown()) audio_->open_if_wanted();
    return true;
}

int WindowLoop::still_steps() const {
    // Images still to make ahead of need want the time between frames; a redraw that is due
    // (an exposed window) wants the next frame.
    if (background_ || presenter_.redraw_asked()) return 0;
    // Images still to make ahead of need keep the loop waking ten times a second, each wake
    // with time for them (wait_for_next_frame).
    const int most_still = ahead_ && !ahead_->finished() ? 6 : 600;
    engine::Size design = window_.mapping().design();
    int still = app_.director().still_steps({0, 0, design.width, design.height},
                                            performance_.step_seconds(), most_still);
    std::uint64_t command = performance_.steps_to_next_command();
    return command < static_cast<std::uint64_t>(still) ? static_cast<int>(command) : still;
}

double WindowLoop::seconds_to_sleep() {
    if (background_) return 0;
    double now = now_seconds();
    double still = still_steps() * performance_.step_seconds();
    clock_.allow_catch_up(still);
    return clock_.seconds_until_next(now) + still;
}

void WindowLoop::work_ahead(double seconds, bool still) {
    if (ahead_ && !background_) ahead_->step(seconds, still);
}

void WindowLoop::wait_for_next_frame() {
    if (background_) {
        SDL_WaitEventTimeout(nullptr, 100);
        return;
    }
    // A millisecond is kept for the events and the step's own start; a still stretch gives
    // the work more (up to kStillWorkSeconds).
    double slept_from = now_seconds();
    double sleep = seconds_to_sleep();
    work_ahead(std::min(sleep, kStillWorkSeconds) - 0.001, sleep > performance_.step_seconds());
    // Blocks on the event queue until the next step is due (or the one after a still
    // stretch), waking at once for input. The wait is rounded up to whole milliseconds: waking
    // a little late costs nothing (the step waits for the next frame anyway), waking early
    // would only come back here for a second wait.
    double wait = sleep - (now_seconds() - slept_from);
    if (wait <= 0) return;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000.0)));
}

}  // namespace platform
