// fontconfig lookup of a font family. The configuration (every font directory scanned) is
// loaded once, on the first lookup, and kept for the rest of the run.
#include "platform/sdl/text/font_finder.h"

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

class LoadedConfig {
  public:
    LoadedConfig() : config_(FcInitLoadConfigAndFonts()) {}
    ~LoadedConfig() {
        if (config_) FcConfigDestroy(config_);
    }
    LoadedConfig(const LoadedConfig&) = delete;
    LoadedConfig& operator=(const LoadedConfig&) = delete;
    FcConfig* get() const { return config_; }

  private:
    FcConfig* config_ = nullptr;
};

FcConfig* loaded_config() {
    static LoadedConfig config;
    return config.get();
}

}  // namespace

void load_font_list() {
    loaded_config();
}

std::optional<std::string> find_font_file(const std::string& family) {
    FcConfig* config = loaded_config();
    if (!config) return std::nullopt;
    std::optional<std::string> file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern) {
        // Outline fonts only: SDL_ttf cannot open bitmap fonts.
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (match) {
            FcChar8* path = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    return file;
}

}  // namespace platform
