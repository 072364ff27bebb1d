// Label: one line of text, sized by the text service.
#include "engine/label.h"

#include "engine/draw_list.h"

namespace engine {

// The font, size and measure are stored before set_string runs, because measuring the text reads
// them; emit_draw later passes on the content size found there.
std::unique_ptr<Label> Label::create(const std::string& text, const std::string& font,
                                     float font_size, TextMeasure* measure, HAlign h, VAlign v) {
    auto label = std::make_unique<Label>();
    label->font_ = font;
    label->font_size_ = font_size;
    label->measure_ = measure;
    label->h_align_ = h;
    label->v_align_ = v;
    label->set_string(text);
    return label;
}

void Label::set_string(const std::string& text) {
    text_ = text;
    // Without a text service the size is zero, but non-empty text is still drawn.
    set_content_size(measure_ ? measure_->measure(text_, font_, font_size_) : Size{});
}

void Label::emit_draw(std::vector<DrawItem>& out, const Affine& world) const {
    if (text_.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    // The item only borrows text_ and font_, so it must not be used after the label changes its
    // text or is destroyed.
    item.name = &text_;
    item.transform = world;
    item.size = content_size();
    item.font = &font_;
    item.font_size = font_size_;
    item.color = color_;
    out.push_back(std::move(item));
}

}  // namespace engine
