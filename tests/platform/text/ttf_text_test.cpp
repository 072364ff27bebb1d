// Text without reopening fonts: a label drawn at every size its scale animation passes adds
// one font to those it is measured with, not one per size, and what it draws at each size is
// exactly what a font opened at that size draws.
#include "platform/sdl/text/ttf_text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/text/font_finder.h"

namespace {

bool same_surface(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                        static_cast<char*>(b->pixels) + y * b->pitch,
                        a->w * a->format->BytesPerPixel) != 0)
            return false;
    return true;
}

TEST(TtfText, AShrinkingLabelOpensNoFontPerSizeAndDrawsAsAFontOpenedAtThatSize) {
    platform::TtfText text;
    std::optional<std::string> file = platform::find_font_file("Verdana");
    if (!file) GTEST_SKIP() << "no fonts installed";
    text.measure("40", "Verdana", 30);
    text.measure("Play", "Verdana", 24);
    ASSERT_EQ(text.open_fonts(), 2u);
    for (int size = 30; size >= 1; --size) {
        SCOPED_TRACE(size);
        SDL_Surface* ours = text.render("40", "Verdana", float(size), {10, 20, 30});
        TTF_Font* fresh = TTF_OpenFont(file->c_str(), size);
        ASSERT_TRUE(fresh);
        SDL_Surface* reference = TTF_RenderUTF8_Blended(fresh, "40", SDL_Color{10, 20, 30, 255});
        EXPECT_TRUE(same_surface(ours, reference));
        SDL_FreeSurface(reference);
        SDL_FreeSurface(ours);
        TTF_CloseFont(fresh);
    }
    EXPECT_EQ(text.open_fonts(), 3u) << "the measured sizes and one font to draw other sizes";
    // Back at a measured size, then at one drawn before: still no new font.
    SDL_FreeSurface(text.render("40", "Verdana", 24, {0, 0, 0}));
    SDL_FreeSurface(text.render("40", "Verdana", 17, {0, 0, 0}));
    EXPECT_EQ(text.open_fonts(), 3u);
}

}  // namespace
