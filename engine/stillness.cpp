// How long the picture surely stays as it is. Between inputs, only three things change a
// scene: a pending replacement (at the next frame), timers (whose callbacks may do anything,
// so each counts from when it fires), and running actions. An action changes its node's
// position, scale, rotation or visibility, and so moves the node's whole subtree; its
// instant effects (show, hide, callbacks) may do anything and count as timers do. The rest of
// an action's way is bounded (engine/reach.h): when every place the node's subtree may take
// until then lies outside what is seen, or the node is hidden, its running changes nothing
// seen. Anything that cannot be bounded, and an action running inside a subtree that another
// action moves (whose places depend on each other), counts as changing the picture now.
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/director.h"
#include "engine/reach.h"

namespace engine {

namespace {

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

}  // namespace

double Director::still_seconds(const Rect& seen) const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (pending_) return 0;
    if (!running_ || !animating_) return kNever;  // paused: frames change nothing
    std::vector<Node*> nodes;
    running_->collect_nodes(nodes);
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
        n->reach_of_actions(r);
        if (!r.bounded) return 0;
        still = std::min(still, r.instant_in);
        if (!shown(n)) continue;
        Affine parent_to_world = n->parent() ? n->parent()->node_to_world_transform() : Affine{};
        Rect box = reach_box(*n, r);
        Affine at_box = parent_to_world * Affine{1, 0, 0, 1, box.x, box.y};
        Rect world = at_box.apply_to_rect({box.width, box.height});
        if (!std::isfinite(world.x) || !std::isfinite(world.y) || !std::isfinite(world.width) ||
            !std::isfinite(world.height) || world.intersects(seen))
            return 0;
    }
    return still;
}

int Director::still_steps(const Rect& seen, double step, int at_most) const {
    if (!(step > 0) || at_most <= 0) return 0;
    double seconds = still_seconds(seen);
    // A little under the exact count: timers fire a hair before their time (kTimerEpsilon),
    // and frame times add up in floats.
    double steps = std::floor((seconds - 1e-4) / step);
    if (!(steps > 0)) return 0;
    return steps >= at_most ? at_most : static_cast<int>(steps);
}

}  // namespace engine
