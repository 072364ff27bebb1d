// One performance of the game as the frame loops drive it: the frame counter, the commands of
// an input script run at their frames, live input dispatched (and recorded) at the current
// frame, the director's fixed steps, the keyboard focus among the live touch targets (a key's
// press is a touch at its target's centre), and drawing through the shared draw-list renderer
// with the focus ring over it while a key has shown it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/draw_list.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/files/output_folders.h"
#include "platform/sdl/input/key_focus.h"
#include "platform/sdl/input/view_mapping.h"
#include "platform/sdl/scripts/input_script.h"

struct SDL_Renderer;

namespace platform {

class InputRecorder;
class TextureCache;

class Performance {
  public:
    // mapping: where the design space lies in the renderer's output, read at each draw.
    Performance(engine::Application& app, SDL_Renderer* renderer, TextureCache& textures,
                std::function<ViewMapping()> mapping, Script script = {},
                InputRecorder* recorder = nullptr);

    // The backdrops drawn over the bars.
    void set_backdrops(Backdrops backdrops) { drawer_.set_backdrops(std::move(backdrops)); }
    // Screenshots of the whole picture, bars and backdrops too, at its size (else the design
    // rectangle at the design size).
    void set_whole_screenshots(bool whole) { whole_screenshots_ = whole; }
    // The folders screenshots are written into, held since they were checked (else each is
    // opened at its first screenshot).
    void set_outputs(std::shared_ptr<OutputFolders> outputs) { outputs_ = std::move(outputs); }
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
    // Collects the draw list once and plans what would reach the screen (after culling);
    // true when that differs from the picture drawn last, so a window showing a still picture
    // need not draw it again, however its scene moves out of sight.
    bool prepare_frame();
    // Draws the prepared frame into the renderer (not presented); prepares it first when the
    // game moved on since.
    void draw();

    std::uint64_t frame() const { return frame_; }
    // The drawing code, with the calls of the last draw, and the draws so far.
    const DrawListRenderer& drawer() const { return drawer_; }
    std::uint64_t draws() const { return draws_; }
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
    // to the file.
    void perform(const Command& command);
    // A touch began and ended at the point, the path of a player's tap.
    void tap(engine::Vec2 p);
    void screenshot(const std::string& file);
    engine::Application& app_;
    SDL_Renderer* renderer_ = nullptr;
    TextureCache& textures_;
    std::function<ViewMapping()> mapping_;
    Script script_;
    std::size_t next_ = 0;
    InputRecorder* recorder_ = nullptr;
    DrawListRenderer drawer_;
    std::vector<engine::DrawItem> items_;
    bool prepared_ = false;  // the drawer's plan is of the game as it stands
    FramePlan drawn_;        // the picture drawn last
    bool has_drawn_ = false;
    KeyFocus focus_;
    std::optional<engine::Rect> ring_;        // the ring of the prepared frame
    std::optional<engine::Rect> ring_drawn_;  // the ring of the picture drawn last
    std::uint64_t frame_ = 0;
    std::uint64_t draws_ = 0;
    double step_ = 1.0 / 60.0;
    bool quit_ = false;
    bool whole_screenshots_ = false;
    std::shared_ptr<OutputFolders> outputs_ = std::make_shared<OutputFolders>();
    int failures_ = 0;
};

}  // namespace platform
