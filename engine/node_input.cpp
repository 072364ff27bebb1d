// Node: touch listeners and the list of listening nodes in drawing order.
#include "engine/node.h"
#include "engine/node_impl.h"
#include "engine/touch.h"

namespace engine {

void Node::add_touch_listener(TouchListener listener) {
    auto shared = std::make_shared<TouchListener>(std::move(listener));
    impl_->shared_listeners.push_back(shared);
    // The read-only view forwards to the shared listener, so both see the same callbacks.
    std::weak_ptr<TouchListener> weak = shared;
    TouchListener view;
    if (shared->on_began)
        view.on_began = [weak](const Touch& t) {
            auto l = weak.lock();
            return l && l->on_began ? l->on_began(t) : false;
        };
    if (shared->on_moved)
        view.on_moved = [weak](const Touch& t) {
            if (auto l = weak.lock(); l && l->on_moved) l->on_moved(t);
        };
    if (shared->on_ended)
        view.on_ended = [weak](const Touch& t) {
            if (auto l = weak.lock(); l && l->on_ended) l->on_ended(t);
        };
    impl_->listeners.push_back(std::move(view));
}

bool Node::has_touch_listener() const {
    return !impl_->shared_listeners.empty();
}

const std::vector<TouchListener>& Node::touch_listeners() const {
    return impl_->listeners;
}

const std::vector<std::shared_ptr<TouchListener>>& Node::touch_listener_handles() const {
    return impl_->shared_listeners;
}

void Node::collect_touch_nodes(std::vector<Node*>& out) {
    std::vector<Node*> all;
    collect_nodes(all);
    for (Node* n : all)
        if (n->has_touch_listener()) out.push_back(n);
}

}  // namespace engine
