// Sprite: a node that draws one image by name; its content size is the image's size.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

class Sprite : public Node {
public:
    // Content size from the image service; an image it cannot size gives a 0 x 0 sprite
    // (it draws nothing and its box is a point). Never fails.
    static std::unique_ptr<Sprite> create(const std::string& image, ImageService* images);
    const std::string& image_name() const { return image_; }

protected:
    void emit_draw(std::vector<DrawItem>& out, const Affine& world) const override;

private:
    std::string image_;
};

}  // namespace engine
