// Textures of one renderer: one per image name for the whole run, and text textures cached by
// (text, font, size, colour). An image that fails to load draws nothing and is reported once.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class TtfText;

class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, std::string image_folder, TtfText* text);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image's texture, loaded on first use with linear filtering; null when it cannot be
    // decoded (one line on stderr naming it, the first time).
    SDL_Texture* image(const std::string& name);
    // The text's texture; null for empty text or when no font can be had.
    SDL_Texture* text(const std::string& text, const std::string& font, float size,
                      engine::Color3 color);
    std::size_t image_count() const { return images_.size(); }

  private:
    using TextKey = std::tuple<std::string, std::string, int, unsigned>;
    SDL_Renderer* renderer_ = nullptr;
    std::string folder_;
    TtfText* ttf_ = nullptr;
    std::map<std::string, SDL_Texture*> images_;
    std::map<TextKey, SDL_Texture*> texts_;
};

}  // namespace platform
