// Timed actions run on a node. Start values are taken when an action starts. A finished step
// of a sequence hands its left-over time to the next step in the same frame; repeat forever
// does the same across loops. Durations in seconds; zero duration completes on the first step.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/reach.h"

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // Binds the action to its node and captures start values.
    virtual void start(Node* target);
    // Advances by dt seconds; returns the part of dt left over after the action finished
    // (0 while it is still running).
    virtual float step(float dt) = 0;
    virtual bool done() const = 0;
    // Total duration; repeat forever reports its inner duration.
    virtual float duration() const = 0;
    // Seconds until it finishes (infinite for repeat forever).
    virtual double remaining() const { return duration(); }
    // Widens `r` with what the rest of the action may do to its node, the action starting
    // `after` seconds from now; `started`: it is running (its start values are taken), else it
    // starts later from wherever `r` allows. An action that cannot tell says it is unbounded.
    virtual void reach(Reach& r, double after, bool started) const;
    Node* target() const { return target_; }
    // Marks the action stopped (stop_all_actions from inside a callback): a sequence or repeat
    // that is part-way through a step goes no further.
    virtual void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

protected:
    Node* target_ = nullptr;
    bool cancelled_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

ActionPtr move_to(float duration, Vec2 target);
// Jump: with f = frac(t * jumps), the offset height * 4 * f * (1 - f) is added to the straight
// path. jump_to takes its displacement as target - start when it starts.
ActionPtr jump_to(float duration, Vec2 target, float height, int jumps);
ActionPtr jump_by(float duration, Vec2 delta, float height, int jumps);
ActionPtr scale_to(float duration, float s);  // x and y
ActionPtr scale_to(float duration, float sx, float sy);
ActionPtr scale_to(float duration, float sx, float sy, float sz);
// Rotates to an absolute angle (degrees, clockwise) along the shorter way round.
ActionPtr rotate_to(float duration, float degrees);
ActionPtr delay_time(float duration);
ActionPtr show();
ActionPtr hide();
ActionPtr call_func(std::function<void()> callback);
// Ease back-out: with s = 1.70158 and u = t - 1, f(t) = u^2((s + 1)u + s) + 1.
// It reshapes a timed action (move, jump, scale, rotate, delay); anything else runs unchanged.
ActionPtr ease_back_out(ActionPtr inner);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr repeat_forever(ActionPtr inner);

// sequence(move_to(...), delay_time(...), show())
template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(v));
}

float ease_back_out_curve(float t);

}  // namespace engine
