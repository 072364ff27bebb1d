// fontconfig lookup of a font family.
#include "platform/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// Loads a configuration of its own for each call and destroys it before returning. fontconfig
// answers with the closest font it has, so a family that isn't installed usually yields another
// font's file; nullopt means that no configuration, pattern or match with a file was had.
std::optional<std::string> find_font_file(const std::string& family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<std::string> file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern) {
        // Outline fonts only: SDL_ttf cannot open bitmap fonts.
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // Both substitutions must come before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (match) {
            FcChar8* path = nullptr;
            // The path belongs to `match`, so it is copied before that is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return file;
}

}  // namespace platform
