// Loading and caching of image and text textures.
#include "platform/sdl/drawing/texture_cache.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "platform/sdl/drawing/free_memory.h"
#include "platform/sdl/drawing/surface_texture.h"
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
    : renderer_(renderer), folder_(std::move(image_folder)), ttf_(text), ahead_(ahead) {
    // Textures and pixels are let go as the screens change: their memory goes back with them.
    give_back_large_blocks();
}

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
    if (ahead_) {
        for (const auto& [name, t] : images_) stale_.insert(name);
        ahead_->set_density(density);
        want_ahead();
        return;
    }
    for (auto& [name, t] : images_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    images_.clear();
    made_from_.clear();
    ++generation_;
}

std::vector<std::string> TextureCache::still_wanted() const {
    std::vector<std::string> wanted;
    for (const std::string& name : keep_.empty() && ahead_ ? ahead_->names() : keep_)
        if (!images_.count(name) || stale_.count(name)) wanted.push_back(name);
    return wanted;
}

void TextureCache::want_ahead() {
    std::vector<std::string> wanted = still_wanted();
    wanted_ = {wanted.begin(), wanted.end()};
    ahead_->want(wanted);
}

void TextureCache::remake_outdated() {
    if (!ahead_) return;
    for (const std::string& name : outdated_images()) stale_.insert(name);
    want_ahead();
}

void TextureCache::keep_only(const std::vector<std::string>& names) {
    keep_ = names;
    const std::set<std::string> kept(names.begin(), names.end());
    bool freed = false;
    for (auto it = images_.begin(); it != images_.end();) {
        // An image that could not be loaded holds no texture; it stays, said once.
        if (kept.count(it->first) || !it->second.texture) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        stale_.erase(it->first);
        made_from_.erase(it->first);
        it = images_.erase(it);
        freed = true;
    }
    // Text textures are made as a screen draws its words: the screens before this one's go.
    for (auto& [key, t] : texts_)
        if (t) SDL_DestroyTexture(t);
    if (!texts_.empty()) freed = true;
    texts_.clear();
    // A new texture may take a freed one's address: a frame planned before is another picture.
    if (freed) ++generation_;
    if (ahead_) want_ahead();
    if (freed) give_back_free_memory();
}

std::size_t TextureCache::image_bytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, t] : images_)
        if (t.texture) bytes += std::size_t(t.width) * std::size_t(t.height) * 4;
    return bytes;
}

ImageTexture TextureCache::image(const std::string& name) {
    auto it = images_.find(name);
    if (it != images_.end()) {
        if (!stale_.count(name)) return it->second;
        // Of another density: it draws until its new texture is made ahead, if one is coming.
        if (wanted_.count(name)) return it->second;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        images_.erase(it);
        stale_.erase(name);
        made_from_.erase(name);
        ++generation_;
    }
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
    auto old = images_.find(next->first);
    if (old != images_.end()) {
        // Only a texture of another density or file than the one read now is made again.
        if (!stale_.count(next->first)) return true;
        stale_.erase(next->first);
        // The new file cannot be decoded: the old texture stays (said once).
        if (!next->second.surface && old->second.texture) {
            std::fprintf(stderr, "parlour: \"%s\" cannot be decoded (%s); it is drawn as before\n",
                         next->second.file.c_str(), next->second.error.c_str());
            made_from_[next->first] = next->second.file;
            return true;
        }
        if (old->second.texture) SDL_DestroyTexture(old->second.texture);
        images_.erase(old);
        ++generation_;
    }
    make_texture(next->first, std::move(next->second));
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
    if (image.surface) t.texture = texture_from_surface(renderer_, image.surface.get());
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
