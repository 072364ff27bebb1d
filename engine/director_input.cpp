// Director: touch and key dispatch between frames.
//
// One touch at a time: a touch that begins while another is held abandons that one. A touch
// that begins outside the design rectangle is ignored with its moves and end. In the
// background (time stopped) no touch or key reaches the game. Listeners are snapshotted topmost
// first (reverse drawing order, hidden nodes included) before any is called, so a listener added
// during the dispatch does not see the touch; a listener whose node has been destroyed or taken out
// of the scene is skipped. The scene's walk guard is held throughout, so nothing a handler removes
// is destroyed before the dispatch ends.
#include <algorithm>

#include "engine/director.h"
#include "engine/director_claim.h"
#include "engine/layer.h"

namespace engine {

namespace {
// Holds a node's walk guard for a scope.
class WalkScope {
  public:
    explicit WalkScope(Node* n) : n_(n) {
        if (n_) n_->begin_walk();
    }
    ~WalkScope() {
        if (n_) n_->end_walk();
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

  private:
    Node* n_;
};

// The node still exists and still hangs in the scene (a node removed during a dispatch lives
// on until the dispatch ends, but is not asked any more).
bool reachable(const std::weak_ptr<const void>& alive, const Node* node, const Node* scene) {
    if (alive.expired() || !scene) return false;
    const Node* n = node;
    while (n->parent()) n = n->parent();
    return n == scene;
}
}  // namespace

void Director::touch_began(Vec2 scene_point) {
    if (!animating_) return;
    // One touch at a time: a new touch abandons one still held (its listeners get no end).
    touch_active_ = true;
    claims_.clear();
    Size win = win_size();
    bool inside = scene_point.x >= 0 && scene_point.x <= win.width && scene_point.y >= 0 &&
                  scene_point.y <= win.height;
    if (!inside || !running_) return;

    Touch touch;
    touch.scene_location = scene_point;
    touch.view_location = convert_to_ui(scene_point);

    std::vector<Node*> nodes;
    running_->collect_touch_nodes(nodes);
    std::vector<std::unique_ptr<Claim>> asked;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const auto& handles = (*it)->touch_listener_handles();
        for (auto h = handles.rbegin(); h != handles.rend(); ++h)
            asked.push_back(std::make_unique<Claim>(Claim{(*it)->liveness(), *it, *h}));
    }

    WalkScope guard(running_.get());
    for (auto& c : asked) {
        if (!reachable(c->alive, c->node, running_.get()) || !c->listener->on_began) continue;
        if (c->listener->on_began(touch)) claims_.push_back(std::move(c));
    }
}

void Director::touch_moved(Vec2 scene_point) {
    if (!animating_ || !touch_active_ || claims_.empty()) return;
    Touch touch;
    touch.scene_location = scene_point;
    touch.view_location = convert_to_ui(scene_point);
    WalkScope guard(running_.get());
    for (std::size_t i = 0; i < claims_.size(); ++i) {
        Claim& c = *claims_[i];
        if (reachable(c.alive, c.node, running_.get()) && c.listener->on_moved)
            c.listener->on_moved(touch);
    }
}

void Director::touch_ended(Vec2 scene_point) {
    if (!animating_ || !touch_active_) return;
    touch_active_ = false;
    std::vector<std::unique_ptr<Claim>> ending;
    ending.swap(claims_);
    Touch touch;
    touch.scene_location = scene_point;
    touch.view_location = convert_to_ui(scene_point);
    WalkScope guard(running_.get());
    for (auto& c : ending)
        if (reachable(c->alive, c->node, running_.get()) && c->listener->on_ended)
            c->listener->on_ended(touch);
}

void Director::key_released(KeyCode key) {
    if (!animating_ || !running_) return;
    std::vector<Node*> nodes;
    running_->collect_nodes(nodes);
    struct Target {
        std::weak_ptr<const void> alive;
        Layer* layer;
    };
    std::vector<Target> targets;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto* layer = dynamic_cast<Layer*>(*it);
        if (layer && layer->keyboard_enabled()) targets.push_back({layer->liveness(), layer});
    }
    WalkScope guard(running_.get());
    for (const Target& t : targets)
        if (reachable(t.alive, t.layer, running_.get())) t.layer->on_key_released(key);
}

}  // namespace engine
