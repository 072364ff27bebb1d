// SDL2_ttf measuring and rendering.
#include "platform/sdl/ttf_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/font_finder.h"

namespace platform {

// Measures and draws single lines of text, both with the font that font_for gives, so a label is
// drawn with the same font it was measured with at that size. font_for rounds the size to whole
// points, finds the family's file once and keeps each font open until the destructor runs.
// Failures are kept too, as an empty file name or a null font.
TtfText::TtfText() {
    ready_ = TTF_Init() == 0;
    if (!ready_) std::fprintf(stderr, "parlour: text is unavailable: %s\n", TTF_GetError());
}

TtfText::~TtfText() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    // Only after the fonts are closed, which needs the library still running, and only if TTF_Init
    // succeeded.
    if (ready_) TTF_Quit();
}

TTF_Font* TtfText::font_for(const std::string& family, float size) {
    if (!ready_) return nullptr;
    // Nearby sizes share a font: 15.6 and 16.4 both give 16. Anything that rounds below 1 is
    // raised to 1.
    int points = std::max(1, static_cast<int>(std::lround(size)));
    auto key = std::make_pair(family, points);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;

    auto file_it = files_.find(family);
    if (file_it == files_.end())
        file_it = files_.emplace(family, find_font_file(family).value_or("")).first;
    TTF_Font* font = nullptr;
    if (!file_it->second.empty()) font = TTF_OpenFont(file_it->second.c_str(), points);
    // The family is marked as reported only when an opening fails, and the message appears only on
    // the first such failure, whatever the size.
    if (!font && reported_.insert(family).second)
        std::fprintf(stderr, "parlour: no font for \"%s\"%s%s; its labels stay empty\n",
                     family.c_str(), file_it->second.empty() ? "" : " in ",
                     file_it->second.c_str());
    fonts_.emplace(key, font);
    return font;
}

engine::Size TtfText::measure(const std::string& text, const std::string& font, float size) {
    TTF_Font* f = font_for(font, size);
    if (!f) return {};
    int w = 0, h = 0;
    // Empty text has no width but keeps the height of a line.
    if (text.empty()) return {0, static_cast<float>(TTF_FontHeight(f))};
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Surface* TtfText::render(const std::string& text, const std::string& font, float size,
                             engine::Color3 color) {
    if (text.empty()) return nullptr;
    TTF_Font* f = font_for(font, size);
    if (!f) return nullptr;
    SDL_Color c{color.r, color.g, color.b, 255};
    return TTF_RenderUTF8_Blended(f, text.c_str(), c);
}

}  // namespace platform
