// Node: running actions and timers, and the frame walks that advance them.
//
// Everything started during a frame waits for the next one: each tick first arms what exists
// (clears the `fresh` mark), then steps armed actions, then fires armed timers. Actions and
// timers are never destroyed while their node's list is being walked: they are marked dead and
// erased when the walk ends.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/node_impl.h"

namespace engine {

namespace {
// Timers fire when within this many seconds of their time, so that 6 steps of 1/60 s reach
// 0.1 s on the sixth frame.
constexpr double kTimerEpsilon = 1e-5;

template <class V, class P>
void erase_if_dead(V& v, P dead) {
    v.erase(std::remove_if(v.begin(), v.end(), dead), v.end());
}
}  // namespace

// --- actions -------------------------------------------------------------------------------

void Node::run_action(std::unique_ptr<Action> action) {
    if (!action) return;
    action->start(this);
    impl_->actions.push_back({std::move(action), true, false});
    Impl::mark_up(this, &Impl::subtree_fresh);
}

void Node::stop_all_actions() {
    if (impl_->action_walk > 0) {
        for (auto& slot : impl_->actions) {
            slot.dead = true;
            slot.action->cancel();
        }
    } else {
        impl_->actions.clear();
    }
}

std::size_t Node::number_of_running_actions() const {
    return static_cast<std::size_t>(
        std::count_if(impl_->actions.begin(), impl_->actions.end(),
                      [](const Impl::ActionSlot& s) { return !s.dead; }));
}

std::vector<const Action*> Node::running_actions() const {
    std::vector<const Action*> running;
    for (const Impl::ActionSlot& slot : impl_->actions)
        if (!slot.dead) running.push_back(slot.action.get());
    return running;
}

// --- timers --------------------------------------------------------------------------------

namespace {
double sane_seconds(float s) {
    return std::isfinite(s) && s > 0 ? static_cast<double>(s) : 0.0;
}
}  // namespace

TimerId Node::schedule_once(std::function<void()> callback, float delay) {
    if (!callback) return 0;
    auto t = std::make_unique<Impl::Timer>();
    t->id = impl_->next_timer_id++;
    t->callback = std::move(callback);
    t->interval = sane_seconds(delay);
    t->repeat = false;
    TimerId id = t->id;
    impl_->timers.push_back(std::move(t));
    Impl::mark_up(this, &Impl::subtree_fresh);
    Impl::mark_up(this, &Impl::subtree_timers);
    return id;
}

TimerId Node::schedule(std::function<void()> callback, float interval) {
    TimerId id = schedule_once(std::move(callback), interval);
    if (id) impl_->timers.back()->repeat = true;
    return id;
}

void Node::unschedule(TimerId id) {
    auto& v = impl_->timers;
    auto it = std::find_if(v.begin(), v.end(), [id](const auto& t) { return t->id == id; });
    if (it == v.end()) return;
    if (impl_->timer_walk > 0) {
        (*it)->dead = true;
    } else {
        v.erase(it);
    }
}

bool Node::is_scheduled(TimerId id) const {
    for (const auto& t : impl_->timers)
        if (t->id == id) return !t->dead;
    return false;
}

std::size_t Node::number_of_timers() const {
    return static_cast<std::size_t>(std::count_if(impl_->timers.begin(), impl_->timers.end(),
                                                  [](const auto& t) { return !t->dead; }));
}

double Node::seconds_to_next_timer() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& t : impl_->timers)
        if (!t->dead) next = std::min(next, std::max(0.0, t->interval - t->elapsed));
    return next;
}

// --- frame walks ---------------------------------------------------------------------------

template <class F>
void Node::Impl::for_each_child(Node& n, F&& visit) {
    Impl& im = *n.impl_;
    // The walk goes over the children as they are now; the node's scratch list saves an
    // allocation unless a walk over this node is already using it.
    std::vector<Node*> local;
    std::vector<Node*>& snap = im.scratch_busy ? local : im.scratch;
    bool owns_scratch = !im.scratch_busy;
    im.scratch_busy = true;
    snap.clear();
    for (const auto& c : im.children) snap.push_back(c.get());
    for (std::size_t i = 0; i < snap.size(); ++i)
        if (snap[i]->parent_ == &n) visit(*snap[i]);
    if (owns_scratch) im.scratch_busy = false;
}

void Node::Impl::mark_up(Node* n, bool Impl::*mark) {
    for (; n; n = n->parent_) n->impl_.get()->*mark = true;
}

void Node::Impl::arm_subtree(Node& n) {
    Impl& im = *n.impl_;
    if (!im.subtree_fresh) return;
    im.subtree_fresh = false;
    for (auto& slot : im.actions) slot.fresh = false;
    for (auto& t : im.timers) t->fresh = false;
    for (auto& c : im.children) arm_subtree(*c);
}

void Node::Impl::step_subtree(Node& n, float dt) {
    Impl& im = *n.impl_;
    ++im.walk;
    if (!im.actions.empty()) {
        ++im.action_walk;
        bool any_dead = false;
        // By index: a callback may start actions on this node (they join the back, fresh).
        for (std::size_t i = 0; i < im.actions.size(); ++i) {
            ActionSlot& slot = im.actions[i];
            if (slot.fresh || slot.dead) {
                any_dead |= slot.dead;
                continue;
            }
            Action* a = slot.action.get();
            a->step(dt);
            if (a->done() || im.actions[i].dead) {  // re-read: the list may have grown
                im.actions[i].dead = true;
                any_dead = true;
            }
        }
        if (--im.action_walk == 0 && any_dead)
            erase_if_dead(im.actions, [](const ActionSlot& s) { return s.dead; });
    }
    if (!im.children.empty()) {
        for_each_child(n, [dt](Node& c) {
            if (!c.impl_->actions.empty() || !c.impl_->children.empty()) step_subtree(c, dt);
        });
    }
    if (im.walk > 1 || im.graveyard.empty()) {
        --im.walk;
    } else {
        n.end_walk();
    }
}

void Node::Impl::fire_subtree(Node& n, float dt) {
    Impl& im = *n.impl_;
    if (!im.subtree_timers) return;
    // Recomputed below; a timer scheduled during this walk marks it again.
    im.subtree_timers = false;
    bool below = false;
    ++im.walk;
    if (!im.timers.empty()) {
        ++im.timer_walk;
        for (std::size_t i = 0; i < im.timers.size(); ++i) {
            Timer* t = im.timers[i].get();
            if (t->fresh || t->dead) continue;
            t->elapsed += static_cast<double>(dt);
            if (!t->repeat) {
                if (t->elapsed + kTimerEpsilon >= t->interval) {
                    t->dead = true;
                    t->callback();
                }
            } else if (t->interval <= kTimerEpsilon) {
                t->elapsed = 0;  // a zero interval fires once a frame, never more
                t->callback();
            } else {
                // At most as many fires as whole intervals have passed.
                while (!t->dead && t->elapsed + kTimerEpsilon >= t->interval) {
                    t->elapsed -= t->interval;
                    t->callback();
                }
            }
        }
        if (--im.timer_walk == 0)
            erase_if_dead(im.timers, [](const std::unique_ptr<Timer>& t) { return t->dead; });
    }
    if (!im.children.empty()) {
        for_each_child(n, [dt, &below](Node& c) {
            if (!c.impl_->subtree_timers) return;
            fire_subtree(c, dt);
            below = below || c.impl_->subtree_timers;
        });
    }
    if (below || !im.timers.empty()) im.subtree_timers = true;
    if (im.walk > 1 || im.graveyard.empty()) {
        --im.walk;
    } else {
        n.end_walk();
    }
}

void Node::update_actions(float dt) {
    Impl::arm_subtree(*this);
    Impl::step_subtree(*this, dt);
}

void Node::update_timers(float dt) {
    Impl::fire_subtree(*this, dt);
}

}  // namespace engine
