// Director: runs one scene at a time and drives it frame by frame.
//
// A frame (tick): apply a pending replacement (the old scene is destroyed here, never while one
// of its handlers runs); advance running actions by the time step; fire due timers. The host
// then draws. Touches and keys are dispatched between frames. While paused (the frame loop
// stopped) a tick does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw_list.h"
#include "engine/layer.h"
#include "engine/services.h"
#include "engine/touch.h"
#include "engine/view.h"

namespace engine {

class Director {
  public:
    explicit Director(Services services);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Services& services() { return services_; }

    // --- view ------------------------------------------------------------------------------
    View* view() const { return view_.get(); }
    void set_view(std::unique_ptr<View> view);
    // The window size the game sees: the view's design size (768 x 1024 by default).
    Size win_size() const;
    void set_display_stats(bool on) { display_stats_ = on; }
    bool display_stats() const { return display_stats_; }
    void set_animation_interval(double seconds) { animation_interval_ = seconds; }
    double animation_interval() const { return animation_interval_; }

    // --- scenes ----------------------------------------------------------------------------
    void run_with_scene(std::unique_ptr<Scene> scene);
    // Takes effect at the start of the next frame; several requests in one frame: the last
    // wins. A null scene is ignored.
    void replace_scene(std::unique_ptr<Scene> scene);
    Scene* running_scene() const { return running_.get(); }
    bool has_pending_scene() const { return pending_ != nullptr; }

    // --- frames ----------------------------------------------------------------------------
    void tick(float dt);
    void stop_animation();   // background: time stops for actions and timers
    void start_animation();  // foreground: time goes on where it stopped
    bool is_animating() const { return animating_; }
    std::uint64_t frame_count() const { return frames_; }
    double game_time() const { return game_time_; }  // seconds of ticks applied so far

    // --- ending ----------------------------------------------------------------------------
    void end() { end_requested_ = true; }  // the host sees the request and quits
    bool end_requested() const { return end_requested_; }
    // Destroys every scene (running, pending, replaced) and drops the current touch at once.
    // The application calls it as it goes, so screens never outlive it; never from a handler.
    void shut_down();

    // --- input (scene coordinates: design units, origin bottom left) -----------------------
    // A touch that begins outside the design rectangle is not dispatched at all. Listeners are
    // asked topmost first; none swallows; those that claim the touch get its moves and end.
    // While paused (the background) touches and keys are dropped.
    void touch_began(Vec2 scene_point);
    void touch_moved(Vec2 scene_point);
    void touch_ended(Vec2 scene_point);
    // Every layer of the running scene with key input on gets the release, topmost first.
    void key_released(KeyCode key);
    // The live touch targets of the running scene: what every visible layer names, in drawing
    // order (a layer before those above it), each layer's in its reading order.
    TouchTargets live_touch_targets() const;
    // View coordinates (y down) -> scene coordinates (y up), and back.
    Vec2 convert_to_gl(Vec2 view_point) const;
    Vec2 convert_to_ui(Vec2 scene_point) const;

    // --- drawing ---------------------------------------------------------------------------
    // The running scene's visible content in drawing order.
    void collect_draw_list(std::vector<DrawItem>& out) const;
    // Seconds of game time from now during which the frames surely change nothing drawn
    // inside `seen` (scene coordinates): 0 when the next frame may, infinite when nothing is
    // due at all. Input can change anything at any time; a host wakes for it regardless.
    double still_seconds(const Rect& seen) const;
    // The same as a count of the next frames of `step` seconds (at most `at_most`): a timer
    // or an instant effect due in the k-th frame leaves k - 1 still ones before it.
    int still_steps(const Rect& seen, double step, int at_most) const;

  private:
    struct Claim;
    Services services_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    std::vector<std::unique_ptr<Scene>> discarded_;
    std::vector<std::unique_ptr<Claim>> claims_;  // listeners holding the current touch
    bool touch_active_ = false;
    bool display_stats_ = false;
    double animation_interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool end_requested_ = false;
    std::uint64_t frames_ = 0;
    double game_time_ = 0;
};

}  // namespace engine
