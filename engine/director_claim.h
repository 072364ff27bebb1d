// Director::Claim: a listener that claimed the current touch, held with its node's liveness
// token so that it is skipped once its node is gone. Private to the director's sources.
#pragma once

#include <memory>

#include "engine/director.h"
#include "engine/node.h"

namespace engine {

struct Director::Claim {
    std::weak_ptr<const void> alive;
    std::shared_ptr<TouchListener> listener;
};

}  // namespace engine
