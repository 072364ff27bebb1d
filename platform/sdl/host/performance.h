// One performance of the game as the frame loops drive it: the frame counter and the
// director's fixed steps, the commands of an input script taken at their frames, live input
// taken (and recorded) at the current frame, and the keyboard focus among the live touch
// targets (a key's press is a touch at its target's centre). What reaches the screen is the
// frame presenter's (frame_presenter.h); a screenshot command asks it for the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/application.h"
#include "platform/sdl/host/frame_presenter.h"
#include "platform/sdl/input/command.h"
#include "platform/sdl/input/key_focus.h"
#include "platform/sdl/scripts/input_script.h"

namespace platform {

class InputRecorder;

class Performance {
  public:
    Performance(engine::Application& app, FramePresenter& presenter, Script script = {},
                InputRecorder* recorder = nullptr);
    ~Performance();
    Performance(const Performance&) = delete;
    Performance& operator=(const Performance&) = delete;

    // Runs the script's commands due at the current frame.
    void run_due_commands();
    bool script_finished() const { return next_ >= script_.size(); }
    // Steps from now until the script's next command is due (a very large number when none).
    std::uint64_t steps_to_next_command() const;
    // Live input at the current frame (its kind and point): recorded, and taken now.
    void live(Command command);
    void live(Command::Kind kind, engine::Vec2 point = {}) {
        Command c;
        c.kind = kind;
        c.point = point;
        live(std::move(c));
    }
    // One fixed step of the director (its animation interval) and the frame count.
    void step();

    std::uint64_t frame() const { return frame_; }
    bool quit_requested() const { return quit_; }
    // Quit, the game's own end, or a screenshot that could not be written (the first ends the
    // run: none after it is taken).
    bool ended() const { return quit_ || failures_ > 0 || app_.director().end_requested(); }
    int failures() const { return failures_; }
    double step_seconds() const { return step_; }

    // The live touch targets of the running screen, in reading order.
    engine::TouchTargets live_targets() const;
    // A press of the index-th live target from outside the keys (the page's buttons): a touch
    // at its centre, recorded as one; the focus ring stays as it is. Out of range: nothing.
    void press_target(std::size_t index);
    // Shows the focus ring on the index-th live target; -1 (or any index outside) hides it.
    void show_focus_ring(int index);
    const KeyFocus& focus() const { return focus_; }
    // The box the focus ring goes round now, if it shows.
    std::optional<engine::Rect> focus_ring() const { return focus_.ring(live_targets()); }

  private:
    // A command of a script or of live input, taken at the current frame: a touch goes to the
    // director (one that begins hides the focus ring), a focus key to the focus, a screenshot
    // to the presenter.
    void perform(const Command& command);
    // A touch began and ended at the point, the path of a player's tap.
    void tap(engine::Vec2 p);
    void screenshot(const std::string& file);
    engine::Application& app_;
    FramePresenter& presenter_;
    Script script_;
    std::size_t next_ = 0;
    InputRecorder* recorder_ = nullptr;
    KeyFocus focus_;
    std::uint64_t frame_ = 0;
    double step_ = 1.0 / 60.0;
    bool quit_ = false;
    int failures_ = 0;
};

}  // namespace platform
