// Label: one line of text in a named font, size and colour; size from the text service.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

// A text node whose content size follows its string. The font, its size and the alignments are
// fixed in create(), while text and colour can change later.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Node {
public:
    static std::unique_ptr<Label> create(const std::string& text, const std::string& font,
                                         float font_size, TextMeasure* measure,
                                         HAlign h = HAlign::Center, VAlign v = VAlign::Top);
    void set_string(const std::string& text);  // re-measures the content size
    const std::string& string() const { return text_; }
    // No new measurement is needed, since the size depends on text, font and font size alone.
    void set_color(Color3 color) { color_ = color; }
    Color3 color() const { return color_; }
    const std::string& font() const { return font_; }
    float font_size() const { return font_size_; }
    HAlign h_align() const { return h_align_; }
    VAlign v_align() const { return v_align_; }

protected:
    void emit_draw(std::vector<DrawItem>& out, const Affine& world) const override;

private:
    std::string text_;
    std::string font_;
    float font_size_ = 0;
    Color3 color_{255, 255, 255};
    HAlign h_align_ = HAlign::Center;
    VAlign v_align_ = VAlign::Top;
    // Not owned. It is kept because each set_string call measures again, so it must live at least
    // until the last such call; null gives a zero content size.
    TextMeasure* measure_ = nullptr;
};

}  // namespace engine
