// Node: touch listeners and the list of listening nodes in drawing order.
#include "engine/node.h"
#include "engine/node_impl.h"
#include "engine/touch.h"

namespace engine {

void Node::add_touch_listener(TouchListener listener) {
    impl_->shared_listeners.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

bool Node::has_touch_listener() const {
    return !impl_->shared_listeners.empty();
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
