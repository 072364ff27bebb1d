// How long the picture surely stays as it is: where each running action may still take its
// node (its reach), and whether any such place is seen.
#include "engine/stillness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// The largest value the back-out curve reaches (at u = -2s / (3(s + 1))), with a margin for
// float rounding: an eased step may overshoot its end by this much of its way.
constexpr float kBackOutPeak = 1.1f + 1e-3f;

struct Span {
    float lo = 0, hi = 0;
    void take(float v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// Where the rest of a node's running actions may take it: the ranges its position, x scale
// and y scale may still pass through, whether it may turn, and the time until the first
// instant effect, which may change anything. Starting from the node as it stands, each action
// widens the ranges with every value it may still set (from any start a later step of a
// sequence or loop may find).
struct Reach {
    Span x, y;    // position
    Span sx, sy;  // scale
    bool turns = false;
    bool bounded = true;         // false: no bound is known, anything may happen
    double instant_in = kNever;  // seconds from now
};

// The values v = from + (to - from) f for f in 0..peak, from any start in `from`.
void take_path(Span& span, Span from, float to, float peak) {
    for (float f0 : {from.lo, from.hi}) {
        span.take(f0 + (to - f0) * peak);
        span.take(to);
    }
}

// The values a step to the pair `aim.to` may still set on a pair of ranges (a position's, or a
// scale's): from where it started when it runs, else from anywhere in them.
void take_ways(Span& x, Span& y, const Aim& aim, bool started, float peak) {
    take_path(x, started ? Span{aim.from.x, aim.from.x} : x, aim.to.x, peak);
    take_path(y, started ? Span{aim.from.y, aim.from.y} : y, aim.to.y, peak);
}

// Whether a loop of `a` settles: every step in it goes to absolute targets, without easing.
bool settles(const Action& a) {
    const Aim aim = a.aim();
    switch (aim.kind) {
        case Aim::Kind::Wait:
        case Aim::Kind::Instant:
        case Aim::Kind::Place:
        case Aim::Kind::Scale:
        case Aim::Kind::Turn:
            return true;
        case Aim::Kind::Steps:
            return std::all_of(aim.parts.begin(), aim.parts.end(),
                               [](const ActionPtr& p) { return settles(*p); });
        case Aim::Kind::Unknown:
        case Aim::Kind::Loop:
        case Aim::Kind::Eased:
            return false;
    }
    return false;
}

// Widens `r` with what the rest of `a` may do to its node, `a` starting `after` seconds from
// now; `started`: it is running (its start values are taken), else it starts later from
// wherever `r` allows; `peak`: how far past its way an easing may take it (1: not at all).
void widen(Reach& r, const Action& a, double after, bool started, float peak) {
    const Aim aim = a.aim();
    switch (aim.kind) {
        case Aim::Kind::Unknown:
            r.bounded = false;
            return;
        case Aim::Kind::Wait:
            return;
        case Aim::Kind::Instant:
            if (!started || !aim.at_rest) r.instant_in = std::min(r.instant_in, after);
            return;
        case Aim::Kind::Place: {
            take_ways(r.x, r.y, aim, started, peak);
            // The hops, above or below the way, and past it by as much when eased.
            float hop = aim.hop * peak;
            r.y.lo -= hop;
            r.y.hi += hop;
            return;
        }
        case Aim::Kind::Scale:
            take_ways(r.sx, r.sy, aim, started, peak);
            return;
        case Aim::Kind::Turn:
            if (!started || !aim.at_rest) r.turns = true;
            return;
        case Aim::Kind::Steps: {
            double t = after;
            for (std::size_t i = started ? aim.current : 0; i < aim.parts.size(); ++i) {
                const Action& step = *aim.parts[i];
                bool running = started && i == aim.current;
                widen(r, step, t, running, peak);
                t += running ? step.remaining() : step.duration();
            }
            return;
        }
        case Aim::Kind::Eased:
            widen(r, *aim.parts[0], after, started, peak * kBackOutPeak);
            return;
        case Aim::Kind::Loop: {
            const Action& inner = *aim.parts[0];
            if (!settles(inner)) {
                r.bounded = false;
                return;
            }
            // The loop as it runs now, then one more from anywhere in the ranges that leaves:
            // every loop after it starts where one before it ended, at its targets or where
            // the node stands now, all in those ranges, and so takes no other place.
            widen(r, inner, after, started, peak);
            widen(r, inner, after + (started ? inner.remaining() : inner.duration()), false, peak);
            return;
        }
    }
}

Rect hull(const Rect& a, const Rect& b) {
    float x0 = std::min(a.min_x(), b.min_x()), y0 = std::min(a.min_y(), b.min_y());
    float x1 = std::max(a.max_x(), b.max_x()), y1 = std::max(a.max_y(), b.max_y());
    return {x0, y0, x1 - x0, y1 - y0};
}

// The box of everything in the subtree, in the coordinates `to_root` maps from `n`'s
// content space (hidden children included).
Rect subtree_box(Node& n, const Affine& to_root) {
    Rect box = to_root.apply_to_rect(n.content_size());
    for (Node* c : n.children())
        box = hull(box, subtree_box(*c, to_root * c->node_to_parent_transform()));
    return box;
}

bool shown(const Node* n) {
    for (; n; n = n->parent())
        if (!n->is_visible()) return false;
    return true;
}

// Every place the node's subtree may take over the reach, in its parent's content space:
// each corner of its box about the anchor, scaled by any of the scales' extremes (a scaled
// point moves in a straight line with each scale), turned as it stands or any way, then
// moved by any position in the range.
Rect reach_box(Node& n, const Reach& r) {
    Rect local = subtree_box(n, Affine{});
    Size size = n.content_size();
    float ax = n.anchor_point().x * size.width, ay = n.anchor_point().y * size.height;
    float cs = 1, sn = 0;
    if (n.rotation() != 0) {
        double rad = static_cast<double>(n.rotation()) * std::numbers::pi / 180.0;
        cs = static_cast<float>(std::cos(rad));
        sn = static_cast<float>(std::sin(rad));
    }
    float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY, radius = 0;
    for (float qx : {local.min_x(), local.max_x()})
        for (float qy : {local.min_y(), local.max_y()})
            for (float sx : {r.sx.lo, r.sx.hi})
                for (float sy : {r.sy.lo, r.sy.hi}) {
                    float vx = sx * (qx - ax), vy = sy * (qy - ay);
                    radius = std::max(radius, std::hypot(vx, vy));
                    float px = cs * vx + sn * vy, py = -sn * vx + cs * vy;
                    x0 = std::min(x0, px);
                    x1 = std::max(x1, px);
                    y0 = std::min(y0, py);
                    y1 = std::max(y1, py);
                }
    if (r.turns) x0 = y0 = -radius, x1 = y1 = radius;
    return {r.x.lo + x0, r.y.lo + y0, (r.x.hi + x1) - (r.x.lo + x0), (r.y.hi + y1) - (r.y.lo + y0)};
}

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height);
}

}  // namespace

double still_seconds_of(Node& root, const Rect& seen) {
    std::vector<Node*> nodes;
    root.collect_nodes(nodes);
    double still = kNever;
    std::vector<Node*> moving;
    for (Node* n : nodes) {
        still = std::min(still, n->seconds_to_next_timer());
        if (n->number_of_running_actions() > 0) moving.push_back(n);
    }
    for (Node* n : moving) {
        for (Node* p = n->parent(); p; p = p->parent())
            if (p->number_of_running_actions() > 0) return 0;
        Reach r;
        r.x = {n->position().x, n->position().x};
        r.y = {n->position().y, n->position().y};
        r.sx = {n->scale_x(), n->scale_x()};
        r.sy = {n->scale_y(), n->scale_y()};
        for (const Action* a : n->running_actions()) widen(r, *a, 0, true, 1);
        if (!r.bounded) return 0;
        still = std::min(still, r.instant_in);
        if (!shown(n)) continue;
        Affine parent_to_world = n->parent() ? n->parent()->node_to_world_transform() : Affine{};
        Rect box = reach_box(*n, r);
        Affine at_box = parent_to_world * Affine{1, 0, 0, 1, box.x, box.y};
        Rect world = at_box.apply_to_rect({box.width, box.height});
        if (!finite(world) || world.intersects(seen)) return 0;
    }
    return still;
}

int still_steps_in(double still_seconds, double step, int at_most) {
    if (!(step > 0) || at_most <= 0) return 0;
    // A little under the exact count: timers fire a hair before their time (kTimerEpsilon),
    // and frame times add up in floats.
    double steps = std::floor((still_seconds - 1e-4) / step);
    if (!(steps > 0)) return 0;
    return steps >= at_most ? at_most : static_cast<int>(steps);
}

}  // namespace engine
