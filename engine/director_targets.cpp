// Director: the live touch targets of the running scene, gathered from its visible layers.
#include "engine/director.h"

namespace engine {

namespace {
void gather(const Node* node, TouchTargets& out) {
    if (!node->is_visible()) return;
    if (auto* layer = dynamic_cast<const Layer*>(node)) layer->name_touch_targets(out);
    for (const Node* child : node->children()) gather(child, out);
}
}  // namespace

TouchTargets Director::live_touch_targets() const {
    TouchTargets out;
    if (running_) gather(running_.get(), out);
    return out;
}

}  // namespace engine
