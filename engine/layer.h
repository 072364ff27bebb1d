// Layer: a node that takes input. Screens derive from it and override init (their set-up),
// and may switch key input on to get every key release.
#pragma once

#include <memory>

#include "engine/node.h"
#include "engine/touch.h"

namespace engine {

class Layer : public Node {
public:
    // The engine's base layer initialisation; screens call it first in their set-up.
    virtual bool init();
    // The per-layer key switch: once on, on_key_released runs for every key release.
    void set_keyboard_enabled(bool enabled) { keyboard_enabled_ = enabled; }
    bool keyboard_enabled() const { return keyboard_enabled_; }
    virtual void on_key_released(KeyCode key);

private:
    bool keyboard_enabled_ = false;
};

class Scene : public Node {
public:
    static std::unique_ptr<Scene> create();
};

}  // namespace engine
