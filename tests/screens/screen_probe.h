// Looks into a screen's children by what they show, so tests can tap buttons where they are
// and read the images, labels and indicators the player sees.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/radial_progress.h"
#include "engine/sprite.h"

namespace parlour::testing {

// The nth child sprite (0-based, drawing order) showing the image, or null.
inline engine::Sprite* sprite_named(engine::Node* screen, std::string_view image, int nth = 0) {
    if (!screen) return nullptr;
    for (engine::Node* child : screen->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->image_name() == image && nth-- == 0) return sprite;
    }
    return nullptr;
}

// The first child of type T, or null.
template <class T>
T* child_of_type(engine::Node* screen) {
    if (!screen) return nullptr;
    for (engine::Node* child : screen->children())
        if (auto* t = dynamic_cast<T*>(child)) return t;
    return nullptr;
}

// What each child shows, in drawing order: the image name, "progress:<image>" for a radial
// indicator, "label:<text>" for a label.
inline std::vector<std::string> child_contents(engine::Node* screen) {
    std::vector<std::string> out;
    if (!screen) return out;
    for (engine::Node* child : screen->children()) {
        if (auto* s = dynamic_cast<engine::Sprite*>(child))
            out.push_back(s->image_name());
        else if (auto* p = dynamic_cast<engine::RadialProgress*>(child))
            out.push_back("progress:" + p->image_name());
        else if (auto* l = dynamic_cast<engine::Label*>(child))
            out.push_back("label:" + l->string());
        else
            out.push_back("?");
    }
    return out;
}

}  // namespace parlour::testing
