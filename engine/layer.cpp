// Layer and Scene: the input-taking node screens derive from, and the root of a tree.
#include "engine/layer.h"

namespace engine {

bool Layer::init() {
    return true;
}

void Layer::on_key_released(KeyCode) {}

std::unique_ptr<Scene> Scene::create() {
    return std::make_unique<Scene>();
}

}  // namespace engine
