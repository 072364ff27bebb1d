// Node: the scene-graph element. Position, anchor, x/y scale, rotation (degrees, clockwise),
// visibility, local z-order, children (ascending z, equal z in arrival order), running actions,
// timers and touch listeners. A parent owns its children.
//
// Walk guard: while the node's children, actions or timers are being walked (a frame tick, a
// draw-list walk, a touch or key dispatch), adding, removing or reordering them is deferred
// until the walk ends, and a removed child is destroyed only then, never while one of its own
// handlers is running. (The tree itself shows an add, removal or z change at once; the walk
// goes on over the list as it was when it began, skipping removed children and not visiting
// added ones.)
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Action;
struct DrawItem;
struct Touch;

using TimerId = std::uint64_t;

// A one-touch-at-a-time listener. Listeners never swallow: every listener sees every touch.
// A listener whose on_began returns true also gets on_moved and on_ended for that touch.
struct TouchListener {
    std::function<bool(const Touch&)> on_began;
    std::function<void(const Touch&)> on_moved;
    std::function<void(const Touch&)> on_ended;
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create();

    // --- transform -------------------------------------------------------------------------
    void set_position(Vec2 p);
    void set_position(float x, float y) { set_position(Vec2{x, y}); }
    Vec2 position() const { return position_; }
    void set_anchor_point(Vec2 anchor);  // default (0.5, 0.5): the centre
    Vec2 anchor_point() const { return anchor_; }
    void set_scale(float s);  // x and y
    void set_scale_x(float sx);
    void set_scale_y(float sy);
    void set_scale_z(float sz);  // a depth factor; no visible effect on a flat node
    float scale_x() const { return scale_x_; }
    float scale_y() const { return scale_y_; }
    float scale_z() const { return scale_z_; }
    void set_rotation(float degrees_clockwise);
    float rotation() const { return rotation_; }
    void set_visible(bool visible);
    bool is_visible() const { return visible_; }
    void set_content_size(Size size);
    Size content_size() const { return content_size_; }

    // Content space -> parent space: translate(position) * rotate * scale * translate(-anchor).
    Affine node_to_parent_transform() const;
    // Content space -> the coordinates of the root of this node's tree (the scene).
    Affine node_to_world_transform() const;
    // Axis-aligned box of the content rectangle in the parent's coordinates, with the current
    // position, anchor, scale and rotation. Zero scale gives a zero-size box at the position.
    Rect bounding_box() const;

    // --- children --------------------------------------------------------------------------
    // Adds a child at local z-order z and returns it (non-owning). Equal z: later draws on top.
    Node* add_child(std::unique_ptr<Node> child, int z = 0);
    template <class T>
    T* add(std::unique_ptr<T> child, int z = 0) {
        return static_cast<T*>(add_child(std::move(child), z));
    }
    // Detaches the child; it is destroyed once no walk over this node is running.
    void remove_child(Node* child);
    void remove_from_parent();
    // A z change counts as a new arrival: among equal z the re-ordered child draws last.
    void set_local_z_order(int z);
    int local_z_order() const { return z_order_; }
    Node* parent() const { return parent_; }
    // Children in drawing order (ascending z, then arrival).
    std::vector<Node*> children() const;
    std::size_t child_count() const;

    // --- actions ---------------------------------------------------------------------------
    // Starts an action on this node; start values are taken now, time counts from the next
    // frame. Several actions on one node run at the same time.
    void run_action(std::unique_ptr<Action> action);
    void stop_all_actions();
    std::size_t number_of_running_actions() const;
    // The actions running on this node now, in the order they were started.
    std::vector<const Action*> running_actions() const;

    // --- timers (stop while the director is paused; die with the node) ---------------------
    TimerId schedule_once(std::function<void()> callback, float delay);
    TimerId schedule(std::function<void()> callback, float interval);  // repeating
    void unschedule(TimerId id);
    bool is_scheduled(TimerId id) const;
    std::size_t number_of_timers() const;  // one-shot timers not yet fired, repeating ones
    // Seconds of frame time until this node's next timer fires (infinite without timers).
    double seconds_to_next_timer() const;

    // --- input -----------------------------------------------------------------------------
    void add_touch_listener(TouchListener listener);
    bool has_touch_listener() const;

    // --- used by the director --------------------------------------------------------------
    // Advances every action of this subtree by dt (actions started during the walk wait for the
    // next frame), then fires the due timers of this subtree.
    // A frame calls update_actions then update_timers: update_actions first arms everything
    // that exists at the start of the frame (actions and timers); whatever is started after
    // that point waits for the next frame.
    void update_actions(float dt);
    void update_timers(float dt);
    // Appends this subtree's visible content, in drawing order, with its world transform.
    void collect_draw(std::vector<DrawItem>& out, const Affine& parent_world) const;
    // Nodes with touch listeners, in drawing order (the director asks them in reverse).
    void collect_touch_nodes(std::vector<Node*>& out);
    // The listeners as shared handles: a dispatch holds the ones it calls.
    const std::vector<std::shared_ptr<TouchListener>>& touch_listener_handles() const;
    // Every node of this subtree in drawing order, hidden ones included.
    void collect_nodes(std::vector<Node*>& out);
    // The walk guard held from outside (the director holds it on the scene during a touch or
    // key dispatch): removals below this node are deferred until the last end_walk().
    void begin_walk();
    void end_walk();
    // Expires when this node is destroyed; lets a dispatch skip listeners of dead nodes.
    std::weak_ptr<const void> liveness() const;

protected:
    // What this node itself draws, given its content-to-world transform.
    virtual void emit_draw(std::vector<DrawItem>& out, const Affine& world) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;

    Vec2 position_{};
    Vec2 anchor_{0.5f, 0.5f};
    float scale_x_ = 1;
    float scale_y_ = 1;
    float scale_z_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    int z_order_ = 0;
    Size content_size_{};
    Node* parent_ = nullptr;
};

}  // namespace engine
