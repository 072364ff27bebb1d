// Loading and caching of image and text textures.
#include "platform/sdl/drawing/texture_cache.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/images/decoded_image.h"
#include "platform/sdl/images/image_preloader.h"
#include "platform/sdl/text/ttf_text.h"

namespace platform {

namespace {
// Labels whose text changes every frame would otherwise grow the cache without end.
constexpr std::size_t kMaxTextTextures = 512;
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string image_folder, TtfText* text,
                           ImagePreloader* ahead)
    : renderer_(renderer), folder_(std::move(image_folder)), ttf_(text), ahead_(ahead) {}

TextureCache::~TextureCache() {
    for (auto& [name, t] : images_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_)
        if (t) SDL_DestroyTexture(t);
}

void TextureCache::follow_scale(float scale) {
    const int density = densities_.for_scale(scale);
    if (density == density_) return;
    density_ = density;
    for (auto& [name, t] : images_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    images_.clear();
    made_from_.clear();
    ++generation_;
}

ImageTexture TextureCache::image(const std::string& name) {
    auto it = images_.find(name);
    if (it != images_.end()) return it->second;
    // What the preloader decodes is of the density it was given; at another, it is of no use.
    const bool ahead_fits = ahead_ && ahead_->density() == density_;
    std::optional<DecodedImage> ahead = ahead_fits ? ahead_->take(name) : std::nullopt;
    return make_texture(name, ahead ? std::move(*ahead)
                                    : decode_image(densities_.image_path(folder_, density_, name)));
}

bool TextureCache::make_next_ready() {
    if (!ahead_) return false;
    std::optional<std::pair<std::string, DecodedImage>> next = ahead_->take_ready();
    if (!next) return false;
    if (ahead_->density() != density_) return true;
    auto made = images_.find(next->first);
    if (made == images_.end()) {
        make_texture(next->first, std::move(next->second));
    } else if (made_from_[next->first] != next->second.file &&
               next->second.file == densities_.image_path(folder_, density_, next->first)) {
        // Its file replaced: the new pixels take the old texture's place, or, when they cannot
        // be decoded, the old texture stays (said once).
        if (!next->second.surface) {
            std::fprintf(stderr, "parlour: \"%s\" cannot be decoded (%s); it is drawn as before\n",
                         next->second.file.c_str(), next->second.error.c_str());
            made_from_[next->first] = next->second.file;
            return true;
        }
        if (made->second.texture) SDL_DestroyTexture(made->second.texture);
        images_.erase(made);
        make_texture(next->first, std::move(next->second));
        ++generation_;
    }
    return true;
}

std::vector<std::string> TextureCache::outdated_images() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : made_from_)
        if (file != densities_.image_path(folder_, density_, name)) names.push_back(name);
    return names;
}

ImageTexture TextureCache::make_texture(const std::string& name, DecodedImage image) {
    ImageTexture t;
    const std::string file = image.file;
    // A denser copy that cannot be decoded: the 1x file, which the start-up check read whole.
    const std::string one_x = join_path(folder_, name);
    if (!image.surface && density_ > 1 && densities_.image_path(folder_, density_, name) != one_x) {
        std::fprintf(stderr,
                     "parlour: the %dx copy of \"%s\" in %s cannot be decoded (%s); it is "
                     "drawn from its 1x file\n",
                     density_, name.c_str(), folder_.c_str(), image.error.c_str());
        image = decode_image(one_x);
    }
    if (image.surface) t.texture = SDL_CreateTextureFromSurface(renderer_, image.surface.get());
    if (t.texture) {
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        t.opaque = image.opaque;
        t.width = image.surface->w;
        t.height = image.surface->h;
    } else if (image.missing) {
        // Not there yet (a page still fetching it): it draws nothing until it is.
        if (waiting_.insert(name).second)
            std::fprintf(stderr,
                         "parlour: image \"%s\" is not in %s yet; it draws nothing until it is\n",
                         name.c_str(), folder_.c_str());
        return t;
    } else {
        std::fprintf(stderr, "parlour: cannot load image \"%s\" from %s (%s); it draws nothing\n",
                     name.c_str(), folder_.c_str(),
                     image.surface ? SDL_GetError() : image.error.c_str());
    }
    images_.emplace(name, t);
    made_from_[name] = file;
    return t;
}

SDL_Texture* TextureCache::text(const std::string& text, const std::string& font, float size,
                                engine::Color3 color) {
    if (text.empty() || !ttf_) return nullptr;
    unsigned rgb = (unsigned{color.r} << 16) | (unsigned{color.g} << 8) | unsigned{color.b};
    TextKey key{text, font, static_cast<int>(std::lround(size * 16)), rgb};
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    if (texts_.size() >= kMaxTextTextures) {
        for (auto& [k, t] : texts_)
            if (t) SDL_DestroyTexture(t);
        texts_.clear();
        ++generation_;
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
