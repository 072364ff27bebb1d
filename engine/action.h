// Timed actions run on a node. Start values are taken when an action starts. A finished step
// of a sequence hands its left-over time to the next step in the same frame; repeat forever
// does the same across loops. Durations in seconds; zero duration completes on the first step.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;
class Action;
using ActionPtr = std::unique_ptr<Action>;

// What an action does to its node, as the stillness reckoning reads it (engine/stillness.h):
// a step's target, or the actions a sequence, a loop or an easing runs.
struct Aim {
    enum class Kind {
        Unknown,  // nothing is known of it: it may change anything at any time
        Wait,     // a delay: changes nothing
        Instant,  // show, hide, a callback: may change anything as it fires
        Place,    // to the position `to`, hopping up to `hop` above or below its straight way
        Scale,    // to the x and y scale `to`
        Turn,     // to an absolute angle
        Steps,    // a sequence: `parts` one after another, `current` the running one
        Loop,     // repeat forever: `parts[0]` again and again
        Eased,    // ease back-out of `parts[0]`, which overshoots its way and settles
    };
    Kind kind = Kind::Unknown;
    Vec2 to{};
    Vec2 from{};           // Place and Scale, once started: where it started from
    float hop = 0;         // Place
    bool at_rest = false;  // once started: an Instant that has fired, a Turn at its angle already
    std::span<const ActionPtr> parts;
    std::size_t current = 0;

    static Aim of(Kind kind, bool at_rest = false) {
        Aim a;
        a.kind = kind;
        a.at_rest = at_rest;
        return a;
    }
    static Aim toward(Kind kind, Vec2 to, Vec2 from, float hop = 0) {
        Aim a = of(kind);
        a.to = to;
        a.from = from;
        a.hop = hop;
        return a;
    }
    static Aim running(Kind kind, std::span<const ActionPtr> parts, std::size_t current = 0) {
        Aim a = of(kind);
        a.parts = parts;
        a.current = current;
        return a;
    }
};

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
    // What it does to its node (an action that cannot tell: Aim::Kind::Unknown).
    virtual Aim aim() const { return {}; }
    Node* target() const { return target_; }
    // Marks the action stopped (stop_all_actions from inside a callback): a sequence or repeat
    // that is part-way through a step goes no further.
    virtual void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

  protected:
    Node* target_ = nullptr;
    bool cancelled_ = false;
};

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
