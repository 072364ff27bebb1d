// Director::Claim: a listener asked about or holding the current touch, with its node's liveness
// token, so that it is skipped once its node is gone or has left the running scene. Private to the
// director's sources.
#pragma once

#include <memory>

#include "engine/director.h"
#include "engine/node.h"

namespace engine {

struct Director::Claim {
    std::weak_ptr<const void> alive;
    Node* node = nullptr;  // valid while `alive` has not expired
    std::shared_ptr<TouchListener> listener;
};

}  // namespace engine
