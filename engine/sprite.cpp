// Sprite: one image by name, sized by the image service.
#include "engine/sprite.h"

#include "engine/draw_list.h"

namespace engine {

// Creation asks the image service for a size once and keeps it as the content size, which drawing
// later reads to decide whether to add an item.
std::unique_ptr<Sprite> Sprite::create(const std::string& image, ImageService* images) {
    auto sprite = std::make_unique<Sprite>();
    sprite->image_ = image;
    if (images) {
        if (std::optional<Size> size = images->image_size(image)) sprite->set_content_size(*size);
    }
    return sprite;
}

void Sprite::emit_draw(std::vector<DrawItem>& out, const Affine& world) const {
    Size s = content_size();
    if (s.width <= 0 || s.height <= 0) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Image;
    // Points at this sprite's own string, so the sprite must outlive any use of the item's name.
    item.name = &image_;
    item.transform = world;
    item.size = s;
    out.push_back(std::move(item));
}

}  // namespace engine
