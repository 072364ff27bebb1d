// Director: scenes, the frame tick, pause and resume, the view and the draw list.
// Touch and key dispatch are in director_input.cpp.
#include "engine/director.h"

#include <cmath>
#include <limits>

#include "engine/director_claim.h"
#include "engine/stillness.h"

namespace engine {

// Keeps scenes in three places: running, pending and discarded. Requests made while a scene runs
// are only queued; tick() does the swap, destroys what was discarded, then runs actions before
// timers and advances the clock. The draw and stillness queries read the state those ticks leave.
Director::Director(Services services) : services_(services) {}

Director::~Director() {
    shut_down();
}

void Director::shut_down() {
    claims_.clear();
    touch_active_ = false;
    // Moving the scenes into locals empties the members first, so a scene destructor that calls
    // back finds no running or pending scene. A second call finds nothing left to destroy.
    std::unique_ptr<Scene> pending = std::move(pending_);
    std::vector<std::unique_ptr<Scene>> discarded = std::move(discarded_);
    std::unique_ptr<Scene> running = std::move(running_);
    pending.reset();
    discarded.clear();
    running.reset();
}

void Director::set_view(std::unique_ptr<View> view) {
    view_ = std::move(view);
}

Size Director::win_size() const {
    return view_ ? view_->design_resolution_size() : Size{768, 1024};
}

void Director::run_with_scene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (running_) {
        replace_scene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
}

void Director::replace_scene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    // An older request loses; it is destroyed with the old scene at the next frame.
    if (pending_) discarded_.push_back(std::move(pending_));
    pending_ = std::move(scene);
}

void Director::tick(float dt) {
    if (!animating_) return;
    // A NaN or infinite dt would spoil game_time_ for good. A rejected tick also leaves the
    // pending scene waiting.
    if (!std::isfinite(dt) || dt < 0) return;
    if (pending_) {
        if (running_) discarded_.push_back(std::move(running_));
        running_ = std::move(pending_);
    }
    if (!discarded_.empty()) {
        // Swapped out first, so a scene destructor that calls replace_scene cannot alter the
        // vector being cleared.
        std::vector<std::unique_ptr<Scene>> old;
        old.swap(discarded_);
        old.clear();
    }
    if (running_) {
        running_->update_actions(dt);
        running_->update_timers(dt);
    }
    ++frames_;
    game_time_ += static_cast<double>(dt);
}

void Director::stop_animation() {
    animating_ = false;
}

void Director::start_animation() {
    animating_ = true;
}

Vec2 Director::convert_to_gl(Vec2 view_point) const {
    // With height 1024, view y 100 becomes scene y 924.
    return {view_point.x, win_size().height - view_point.y};
}

Vec2 Director::convert_to_ui(Vec2 scene_point) const {
    return {scene_point.x, win_size().height - scene_point.y};
}

void Director::collect_draw_list(std::vector<DrawItem>& out) const {
    out.clear();
    if (running_) running_->collect_draw(out, Affine{});
}

double Director::still_seconds(const Rect& seen) const {
    // The next tick swaps scenes, which may change everything seen.
    if (pending_) return 0;
    // Paused: frames change nothing.
    if (!running_ || !animating_) return std::numeric_limits<double>::infinity();
    return still_seconds_of(*running_, seen);
}

int Director::still_steps(const Rect& seen, double step, int at_most) const {
    // The negated test also turns away a NaN step.
    if (!(step > 0) || at_most <= 0) return 0;
    return still_steps_in(still_seconds(seen), step, at_most);
}

}  // namespace engine
