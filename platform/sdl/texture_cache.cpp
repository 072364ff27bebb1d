// Loading and caching of image and text textures.
#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

#include "platform/sdl/file_image_sizes.h"
#include "platform/sdl/ttf_text.h"

namespace platform {

namespace {
// Labels whose text changes every frame would otherwise grow the cache without end.
constexpr std::size_t kMaxTextTextures = 512;
}  // namespace

// The renderer and the text object are borrowed and must outlive the calls that use them; the text
// object may be null, and then text() gives null. The cache owns its textures and must be
// destroyed before the renderer, which takes its textures with it when it goes.
TextureCache::TextureCache(SDL_Renderer* renderer, std::string image_folder, TtfText* text)
    : renderer_(renderer), folder_(std::move(image_folder)), ttf_(text) {}

TextureCache::~TextureCache() {
    for (auto& [name, t] : images_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, t] : texts_)
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* TextureCache::image(const std::string& name) {
    auto it = images_.find(name);
    if (it != images_.end()) return it->second;
    std::string path = join_path(folder_, name);
    SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
    if (t) {
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    } else {
        std::fprintf(stderr, "parlour: cannot load image \"%s\" from %s (%s); it draws nothing\n",
                     name.c_str(), folder_.c_str(), IMG_GetError());
    }
    // A failed load is stored as null, which is what keeps the file from being read, and the
    // message printed, again.
    images_.emplace(name, t);
    return t;
}

SDL_Texture* TextureCache::text(const std::string& text, const std::string& font, float size,
                                engine::Color3 color) {
    if (text.empty() || !ttf_) return nullptr;
    // One number for the colour: red 255, green 128, blue 0 gives 0xFF8000.
    unsigned rgb = (unsigned{color.r} << 16) | (unsigned{color.g} << 8) | unsigned{color.b};
    // Sizes are compared in sixteenths: 24.0 and 24.03 both give 384 and share a texture, while
    // 24.05 gives 385.
    TextKey key{text, font, static_cast<int>(std::lround(size * 16)), rgb};
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    // A full cache is emptied whole, so a pointer returned earlier may be dead after any later
    // call that adds a text. Callers should fetch the texture again for each draw.
    if (texts_.size() >= kMaxTextTextures) {
        for (auto& [k, t] : texts_)
            if (t) SDL_DestroyTexture(t);
        texts_.clear();
    }
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = ttf_->render(text, font, size, color)) {
        t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (t) {
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
    }
    texts_.emplace(std::move(key), t);
    return t;
}

}  // namespace platform
