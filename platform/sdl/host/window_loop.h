// The windowed frame loop: events first (live input at the current frame, host keys,
// lifecycle), then the fixed steps real time has made due, then one draw and present. Between
// frames it blocks on the event queue until the next step is due or input arrives, so an idle
// screen does not spin a core. In the background nothing steps or draws and the loop waits for
// events.
//
// `frame()` is the one frame step both hosts share: the desktop loop calls it and then waits
// (`run`), a browser page calls it at each animation frame and paces itself.
//
// A still picture lets the loop sleep longer than a step: when nothing due can change what is
// on the screen for the next k steps (the director's still time, within the design rectangle,
// which is all the game draws into), the loop may sleep through them, waking at once for
// input and other events, and in time for the step after them; waking, it runs the steps it
// slept through before anything else, so the timeline is the one every frame would make, and
// a change is presented on the step it is due, as when every frame runs. Work ahead of
// need (images made into textures before a screen shows them) fills the time between frames:
// the desktop's wait does it before it sleeps; a browser page calls `work_ahead` after each
// frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/application.h"
#include "engine/touch_target.h"
#include "platform/sdl/host/frame_clock.h"
#include "platform/sdl/input/input_translator.h"

namespace platform {

// The most work ahead of need a still stretch gives the wait before one frame, on both hosts:
// input arriving meanwhile waits at most this long.
inline constexpr double kStillWorkSeconds = 0.05;

class AheadOfNeed;
class FramePresenter;
class GameWindow;
class MixerAudio;
class Performance;

class WindowLoop {
  public:
    // Where background and foreground come from: the window's own events (minimised,
    // hidden, the mobile lifecycle), or only the host calling `set_background`.
    enum class Lifecycle { FromWindow, FromHost };
    WindowLoop(engine::Application& app, GameWindow& window, Performance& performance,
               FramePresenter& presenter, MixerAudio* audio,
               Lifecycle lifecycle = Lifecycle::FromWindow);
    // One frame: pending events, the steps due, a draw and present when the picture changed.
    // False once the game should end.
    bool frame();
    // Works ahead of need while time is left, then sleeps until the next step is due (or the
    // step after a still stretch) or an event arrives (the desktop's pacing).
    void wait_for_next_frame();
    // After a frame: the seconds until the next frame can change the picture (the next step,
    // or the first one after the still steps), which the loop may sleep, waking for events;
    // the clock then makes them up on waking. 0 in the background.
    double seconds_to_sleep();
    // What is done ahead of need between frames (none: nothing is).
    void set_ahead_of_need(AheadOfNeed* ahead) { ahead_ = ahead; }
    // Up to `seconds` of work ahead of need (not in the background); `still`: the time of a
    // still stretch, whose picture shows no hitch (AheadOfNeed::step).
    void work_ahead(double seconds, bool still = false);
    // One pass of the desktop loop; false once the game should end.
    bool run_once() {
        if (!frame()) return false;
        wait_for_next_frame();
        return true;
    }
    void run() {
        while (run_once()) {
        }
    }
    bool in_background() const { return background_; }
    // The host's own lifecycle (a browser tab hidden and shown again). Going to the
    // background ends a touch held at its last point first.
    void set_background(bool background) {
        if (background)
            enter_background();
        else
            enter_foreground();
    }
    // Music and effects silenced or heard again: the M key and a host's own control (the
    // page's sound button) both come here. The choice is the game's to hold, whether or not an
    // audio device is open; `on_muted` hears of every change, whoever made it.
    void set_muted(bool muted);
    bool muted() const;
    // The host's later files arrived (a page's rest of the art and music): what waited for
    // them is drawn and heard at the next frame.
    void files_arrived();
    // Denser copies of the art arrived (a page's 2x package): images drawn from their 1x files
    // are drawn from the copies once those are decoded, a few frames on.
    void denser_files_arrived();
    void on_muted(std::function<void(bool)> listener) { muted_listener_ = std::move(listener); }
    // Frames run since the start (not counting those skipped in the background).
    std::uint64_t frames() const { return frames_; }
    // Game time since the start, in seconds (whole fixed steps): those run, and those due now
    // that the next frame runs (a loop asleep on a still picture runs them on waking). The
    // background adds none.
    double game_seconds() const;
    // The page's buttons over the canvas: a press of the index-th live target as it stands
    // now, queued and carried out at the next frame, after the steps slept through, as a touch
    // at the centre of that target as it stands then (the one with its words, wherever the
    // list or its box moved; out of range or gone: nothing); and the focus ring shown on the
    // index-th live target (-1 hides it), the ring the keys show, hidden at the next touch.
    void press_target(std::size_t index);
    void show_focus_ring(int index);

  private:
    void handle(const InputAction& action);
    bool run_step();
    bool first_frame_shown() const;
    int still_steps() const;
    void enter_background();
    void enter_foreground();
    static double now_seconds();

    engine::Application& app_;
    GameWindow& window_;
    Performance& performance_;
    FramePresenter& presenter_;
    MixerAudio* audio_ = nullptr;
    AheadOfNeed* ahead_ = nullptr;
    std::function<void(bool)> muted_listener_;
    InputTranslator input_;
    FrameClock clock_;
    Lifecycle lifecycle_ = Lifecycle::FromWindow;
    bool background_ = false;
    std::uint64_t frames_ = 0;
    // The game's step when the first picture was presented (none yet: 0 draws).
    std::optional<std::uint64_t> first_present_step_;
    engine::TouchTargets pending_presses_;  // as each was seen when pressed
};

}  // namespace platform
