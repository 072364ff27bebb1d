// What a frame draws, in order, as the platform renderer consumes it. The engine never draws
// itself: it hands the platform a list of items with their content-to-scene transforms.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct DrawItem {
    enum class Kind { Image, Text, RadialImage };
    Kind kind = Kind::Image;
    // Image and RadialImage: the image name; Text: the text. Valid until the tree changes.
    const std::string* name = nullptr;
    Affine transform;  // content space (origin bottom left of the content) -> scene space
    Size size;         // content size
    // Text only.
    const std::string* font = nullptr;
    float font_size = 0;
    Color3 color;
    // RadialImage only: the swept part as a triangle fan in content coordinates
    // (first point the centre of the fan); empty at 0 %.
    std::vector<Vec2> fan;
};

}  // namespace engine
