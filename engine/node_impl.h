// The private state behind Node: children in drawing order, running actions, timers, touch
// listeners, the walk guard and the liveness token. Not part of the engine's API; only the
// engine's own node sources include it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {

struct Node::Impl {
    // A running action; `fresh` until the frame after it was started.
    struct ActionSlot {
        std::unique_ptr<Action> action;
        bool fresh = true;
        bool dead = false;
    };
    struct Timer {
        TimerId id = 0;
        std::function<void()> callback;
        double interval = 0;
        double elapsed = 0;
        bool repeat = false;
        bool fresh = true;
        bool dead = false;
    };

    // Children sorted by (z, arrival).
    std::vector<std::unique_ptr<Node>> children;
    std::uint64_t arrival = 0;       // this node's arrival stamp among its siblings
    std::uint64_t next_arrival = 0;  // next stamp handed to a child of this node

    // Walk guard: while > 0 a walk over this node (or below it) is running; removed nodes
    // wait in the graveyard of the topmost walking ancestor until its walk ends.
    int walk = 0;
    std::vector<std::unique_ptr<Node>> graveyard;

    std::vector<ActionSlot> actions;
    int action_walk = 0;

    std::vector<std::unique_ptr<Timer>> timers;
    int timer_walk = 0;
    TimerId next_timer_id = 1;

    // Listeners are shared so a dispatch in progress keeps the one it is calling alive.
    std::vector<std::shared_ptr<TouchListener>> shared_listeners;

    std::shared_ptr<int> alive = std::make_shared<int>(0);

    // Summary marks that let the frame walks pass over quiet subtrees. Set on this node and
    // every ancestor whenever something is started or scheduled below (or a subtree holding
    // such is attached); a set mark on a node implies it on all its ancestors.
    bool subtree_fresh = false;   // something below waits to be armed
    bool subtree_timers = false;  // some timer may exist below (cleared by the timer walk)
    static void mark_up(Node* n, bool Impl::*mark);

    // Frame walks over a subtree (node_scheduler.cpp).
    static void arm_subtree(Node& n);
    static void step_subtree(Node& n, float dt);
    static void fire_subtree(Node& n, float dt);
    // Visits the children present when the walk began that are still children.
    template <class F>
    static void for_each_child(Node& n, F&& visit);
    std::vector<Node*> scratch;
    bool scratch_busy = false;
};

}  // namespace engine
