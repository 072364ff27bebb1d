// Text with SDL2_ttf: the engine's text measure, and the rendering of one line of text into a
// surface for the texture cache. Fonts are found by family name through fontconfig and opened
// once per (family, size).
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/services.h"

struct _TTF_Font;
struct SDL_Surface;

namespace platform {

class TtfText : public engine::TextMeasure {
  public:
    TtfText();
    ~TtfText() override;
    TtfText(const TtfText&) = delete;
    TtfText& operator=(const TtfText&) = delete;

    engine::Size measure(const std::string& text, const std::string& font, float size) override;
    // The text drawn in the colour, anti-aliased, on a transparent background; null for an
    // empty text or when no font can be had. The caller frees the surface.
    SDL_Surface* render(const std::string& text, const std::string& font, float size,
                        engine::Color3 color);

  private:
    _TTF_Font* font_for(const std::string& family, float size);
    bool ready_ = false;
    std::map<std::string, std::string> files_;  // family -> file ("" when none)
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::set<std::string> reported_;
};

}  // namespace platform
