// Layer: a node that takes input. Screens derive from it and override init (their set-up),
// may switch key input on to get every key release, and name the touch targets they test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/touch.h"
#include "engine/touch_target.h"

namespace engine {

class Layer : public Node {
  public:
    // The engine's base layer initialisation; screens call it first in their set-up.
    virtual bool init();
    // The per-layer key switch: once on, on_key_released runs for every key release.
    void set_keyboard_enabled(bool enabled) { keyboard_enabled_ = enabled; }
    bool keyboard_enabled() const { return keyboard_enabled_; }
    virtual void on_key_released(KeyCode key);
    // Appends the live touch targets of this layer (those its touch handler would take now),
    // in reading order. The director asks every visible layer of the running scene.
    virtual void name_touch_targets(TouchTargets& out) const { (void)out; }

  private:
    bool keyboard_enabled_ = false;
};

class Scene : public Node {
  public:
    static std::unique_ptr<Scene> create();
    // The images a host keeps ready while this scene runs, in the order it wants them: those
    // the scene may draw in its whole life, then those the scenes it leads to draw. Empty: not
    // named (a host keeps every image it has).
    void set_art(std::vector<std::string> images) { art_ = std::move(images); }
    const std::vector<std::string>& art() const { return art_; }

  private:
    std::vector<std::string> art_;
};

}  // namespace engine
