// SDL2_ttf measuring and rendering.
#include "platform/sdl/text/ttf_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/text/font_finder.h"

namespace platform {

namespace {
// Measures and draws single lines of text, with sizes rounded to whole points and never below 1:
// 15.5 becomes 16, 0.3 becomes 1. Measuring goes through font_for, which keeps an open font for
// each family and size. Drawing goes through font_to_draw, which reuses a measured font of that
// exact size and otherwise resizes one spare font per family. Both get the file from file_for, and
// both remember failures as null fonts.
int points_of(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}
}  // namespace

TtfText::TtfText() {
    ready_ = TTF_Init() == 0;
    if (!ready_) std::fprintf(stderr, "parlour: text is unavailable: %s\n", TTF_GetError());
}

TtfText::~TtfText() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    for (auto& [family, r] : resizable_)
        if (r.font) TTF_CloseFont(r.font);
    // Comes after the fonts are closed, since closing one needs the library still running. Skipped
    // when TTF_Init failed, as there is then nothing to undo.
    if (ready_) TTF_Quit();
}

std::size_t TtfText::open_fonts() const {
    std::size_t n = 0;
    // Both maps also hold null entries for failed openings, so their sizes alone would count too
    // many.
    for (const auto& [key, font] : fonts_) n += font != nullptr;
    for (const auto& [family, r] : resizable_) n += r.font != nullptr;
    return n;
}

const std::string& TtfText::file_for(const std::string& family) {
    auto it = files_.find(family);
    if (it == files_.end()) it = files_.emplace(family, find_font_file(family).value_or("")).first;
    return it->second;
}

void TtfText::report_missing(const std::string& family, const std::string& file) {
    // The insert succeeds only the first time a family is seen, so a missing family asked for at
    // ten sizes gives one line, not ten.
    if (reported_.insert(family).second)
        std::fprintf(stderr, "parlour: no font for \"%s\"%s%s; its labels stay empty\n",
                     family.c_str(), file.empty() ? "" : " in ", file.c_str());
}

TTF_Font* TtfText::font_for(const std::string& family, int points) {
    if (!ready_) return nullptr;
    auto key = std::make_pair(family, points);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;

    const std::string& file = file_for(family);
    TTF_Font* font = nullptr;
    if (!file.empty()) font = TTF_OpenFont(file.c_str(), points);
    if (!font) report_missing(family, file);
    // A null is stored as well, so a failed opening is not tried again at each measure.
    fonts_.emplace(key, font);
    return font;
}

TTF_Font* TtfText::font_to_draw(const std::string& family, int points) {
    if (!ready_) return nullptr;
    auto it = fonts_.find({family, points});
    // May be a stored null: a size that could not be opened for measuring is not drawn either.
    if (it != fonts_.end()) return it->second;
    // A size no label is measured at: the family's resizable font, opened on the first such
    // size. Setting a size gives the same glyphs as opening the font at that size.
    auto r = resizable_.find(family);
    if (r == resizable_.end()) {
        Resizable fresh;
        const std::string& file = file_for(family);
        if (!file.empty()) fresh.font = TTF_OpenFont(file.c_str(), points);
        fresh.points = points;
        if (!fresh.font) report_missing(family, file);
        r = resizable_.emplace(family, fresh).first;
    }
    if (!r->second.font) return nullptr;
    if (r->second.points != points) {
        // The font is shared by the family's other sizes, so the pointer returned is good for this
        // size only until the next call. On failure the recorded size stays as it was, and the
        // next call tries again.
        if (TTF_SetFontSize(r->second.font, points) != 0) return nullptr;
        r->second.points = points;
    }
    return r->second.font;
}

engine::Size TtfText::measure(const std::string& text, const std::string& font, float size) {
    TTF_Font* f = font_for(font, points_of(size));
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
    TTF_Font* f = font_to_draw(font, points_of(size));
    if (!f) return nullptr;
    SDL_Color c{color.r, color.g, color.b, 255};
    return TTF_RenderUTF8_Blended(f, text.c_str(), c);
}

}  // namespace platform
