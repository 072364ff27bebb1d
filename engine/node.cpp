// Node: transform, bounding box, children in drawing order, the walk guard and the draw walk.
// Actions and timers are in node_scheduler.cpp, touch listeners in node_input.cpp.
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw_list.h"
#include "engine/node_impl.h"

namespace engine {

Node::Node() : impl_(std::make_unique<Impl>()) {}

Node::~Node() {
    // Children go first, already detached, from lists nobody else can reach any more.
    std::vector<std::unique_ptr<Node>> kids;
    kids.swap(impl_->children);
    for (auto& k : kids) k->parent_ = nullptr;
    kids.clear();
    std::vector<std::unique_ptr<Node>> dead;
    dead.swap(impl_->graveyard);
    dead.clear();
}

std::unique_ptr<Node> Node::create() {
    return std::make_unique<Node>();
}

// --- transform -----------------------------------------------------------------------------

void Node::set_position(Vec2 p) {
    position_ = p;
}
void Node::set_anchor_point(Vec2 anchor) {
    anchor_ = anchor;
}
void Node::set_scale(float s) {
    scale_x_ = s;
    scale_y_ = s;
}
void Node::set_scale_x(float sx) {
    scale_x_ = sx;
}
void Node::set_scale_y(float sy) {
    scale_y_ = sy;
}
void Node::set_scale_z(float sz) {
    scale_z_ = sz;
}
void Node::set_rotation(float degrees_clockwise) {
    rotation_ = degrees_clockwise;
}
void Node::set_visible(bool visible) {
    visible_ = visible;
}
void Node::set_content_size(Size size) {
    content_size_ = size;
}

Affine Node::node_to_parent_transform() const {
    float cs = 1, sn = 0;
    if (rotation_ != 0) {
        double rad = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
        cs = static_cast<float>(std::cos(rad));
        sn = static_cast<float>(std::sin(rad));
    }
    // Clockwise with y up: (x, y) -> (x cos + y sin, -x sin + y cos).
    Affine m;
    m.a = cs * scale_x_;
    m.b = -sn * scale_x_;
    m.c = sn * scale_y_;
    m.d = cs * scale_y_;
    float ax = -anchor_.x * content_size_.width;
    float ay = -anchor_.y * content_size_.height;
    m.tx = position_.x + m.a * ax + m.c * ay;
    m.ty = position_.y + m.b * ax + m.d * ay;
    return m;
}

Affine Node::node_to_world_transform() const {
    Affine t = node_to_parent_transform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->node_to_parent_transform() * t;
    return t;
}

Rect Node::bounding_box() const {
    return node_to_parent_transform().apply_to_rect(content_size_);
}

// --- children ------------------------------------------------------------------------------

namespace {
// Where a child of z-order z arriving now goes: after every child with z' <= z.
std::vector<std::unique_ptr<Node>>::iterator insertion_point(std::vector<std::unique_ptr<Node>>& v,
                                                             int z) {
    return std::upper_bound(v.begin(), v.end(), z, [](int zz, const std::unique_ptr<Node>& c) {
        return zz < c->local_z_order();
    });
}
}  // namespace

Node* Node::add_child(std::unique_ptr<Node> child, int z) {
    if (!child) return nullptr;
    if (child.get() == this || child->parent_) {
        // Owned elsewhere already: refuse, and leave it to its owner.
        (void)child.release();
        return nullptr;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_order_ = z;
    raw->impl_->arrival = impl_->next_arrival++;
    impl_->children.insert(insertion_point(impl_->children, z), std::move(child));
    if (raw->impl_->subtree_fresh) Impl::mark_up(this, &Impl::subtree_fresh);
    if (raw->impl_->subtree_timers) Impl::mark_up(this, &Impl::subtree_timers);
    return raw;
}

void Node::remove_child(Node* child) {
    if (!child || child->parent_ != this) return;
    auto& v = impl_->children;
    auto it = std::find_if(v.begin(), v.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == v.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    v.erase(it);
    owned->parent_ = nullptr;
    // Destroy now unless a walk runs over this node or above it; then the topmost walking
    // node keeps it until that walk ends.
    Node* keeper = nullptr;
    for (Node* n = this; n; n = n->parent_)
        if (n->impl_->walk > 0) keeper = n;
    // A child walked on its own (not from above) is kept by its former parent.
    if (!keeper && owned->impl_->walk > 0) keeper = this;
    if (keeper) keeper->impl_->graveyard.push_back(std::move(owned));
}

void Node::remove_from_parent() {
    if (parent_) parent_->remove_child(this);
}

void Node::set_local_z_order(int z) {
    if (!parent_) {
        z_order_ = z;
        return;
    }
    auto& v = parent_->impl_->children;
    auto it = std::find_if(v.begin(), v.end(),
                           [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
    if (it == v.end()) {
        z_order_ = z;
        return;
    }
    std::unique_ptr<Node> self = std::move(*it);
    v.erase(it);
    z_order_ = z;
    impl_->arrival = parent_->impl_->next_arrival++;
    v.insert(insertion_point(v, z), std::move(self));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(impl_->children.size());
    for (const auto& c : impl_->children) out.push_back(c.get());
    return out;
}

std::size_t Node::child_count() const {
    return impl_->children.size();
}

// --- walk guard ----------------------------------------------------------------------------

void Node::begin_walk() {
    ++impl_->walk;
}

void Node::end_walk() {
    if (impl_->walk <= 0) return;
    if (--impl_->walk == 0 && !impl_->graveyard.empty()) {
        // Destroying may remove further nodes; they land here again only if a walk restarts.
        std::vector<std::unique_ptr<Node>> dead;
        dead.swap(impl_->graveyard);
        dead.clear();
    }
}

std::weak_ptr<const void> Node::liveness() const {
    return impl_->alive;
}

// --- drawing -------------------------------------------------------------------------------

void Node::emit_draw(std::vector<DrawItem>&, const Affine&) const {}

void Node::collect_draw(std::vector<DrawItem>& out, const Affine& parent_world) const {
    if (!visible_) return;
    Affine world = parent_world * node_to_parent_transform();
    const auto& v = impl_->children;
    std::size_t i = 0;
    for (; i < v.size() && v[i]->z_order_ < 0; ++i) v[i]->collect_draw(out, world);
    emit_draw(out, world);
    for (; i < v.size(); ++i) v[i]->collect_draw(out, world);
}

void Node::collect_nodes(std::vector<Node*>& out) {
    const auto& v = impl_->children;
    std::size_t i = 0;
    for (; i < v.size() && v[i]->z_order_ < 0; ++i) v[i]->collect_nodes(out);
    out.push_back(this);
    for (; i < v.size(); ++i) v[i]->collect_nodes(out);
}

}  // namespace engine
