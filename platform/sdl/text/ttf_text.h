// Text with SDL2_ttf: the engine's text measure, and the rendering of one line of text into a
// surface for the texture cache. Fonts are found by family name through fontconfig. A font is
// opened once per (family, size) a label is measured at; text drawn at any other size (a label
// whose scale animates, a window of another size) comes from one more font per family, set to
// each size in turn, so no animation opens fonts.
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

    // Fonts open now (for the tests: animations must not add to them).
    std::size_t open_fonts() const;

  private:
    _TTF_Font* font_for(const std::string& family, int points);
    _TTF_Font* font_to_draw(const std::string& family, int points);
    const std::string& file_for(const std::string& family);
    void report_missing(const std::string& family, const std::string& file);
    bool ready_ = false;
    std::map<std::string, std::string> files_;  // family -> file ("" when none)
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    struct Resizable {
        _TTF_Font* font = nullptr;
        int points = 0;
    };
    std::map<std::string, Resizable> resizable_;  // family -> the font set to each drawn size
    std::set<std::string> reported_;
};

}  // namespace platform
