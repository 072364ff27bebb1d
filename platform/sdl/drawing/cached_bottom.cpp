// The frame's bottom run composed in a texture.
#include "platform/sdl/drawing/cached_bottom.h"

namespace platform {

namespace {
// A run ends at textured triangles (the radial indicator moves on most frames it is seen).
bool cacheable(const DrawCall& c) {
    return c.index_count == 0;
}
}  // namespace

CachedBottom::~CachedBottom() {
    reset();
}

void CachedBottom::reset() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = height_ = 0;
    composed_.clear();
    last_ = {};
}

std::size_t CachedBottom::stable_run(const FramePlan& plan) const {
    if (plan.textures != last_.textures || !(plan.viewport == last_.viewport)) return 0;
    std::size_t n = 0;
    while (n < plan.calls.size() && n < last_.calls.size() && cacheable(plan.calls[n]) &&
           plan.calls[n] == last_.calls[n])
        ++n;
    return n;
}

bool CachedBottom::holds_start_of(const FramePlan& plan) const {
    if (composed_.empty() || !texture_ || composed_textures_ != plan.textures ||
        !(composed_viewport_ == plan.viewport) || composed_.size() > plan.calls.size())
        return false;
    for (std::size_t i = 0; i < composed_.size(); ++i)
        if (!(composed_[i] == plan.calls[i])) return false;
    return true;
}

bool CachedBottom::ready_for(SDL_Renderer* r, const FramePlan&) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (texture_ && (w != width_ || h != height_)) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_) {
        SDL_RendererInfo info{};
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (SDL_GetRendererInfo(r, &info) == 0 && info.num_texture_formats > 0)
            format = info.texture_formats[0];
        texture_ = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture_) return false;  // no render targets here: every frame drawn whole
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        width_ = w;
        height_ = h;
    }
    return true;
}

void CachedBottom::copy(SDL_Renderer* r) const {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderCopy(r, texture_, nullptr, nullptr);
}

void CachedBottom::keep(const FramePlan& plan) {
    last_.viewport = plan.viewport;
    last_.textures = plan.textures;
    last_.calls = plan.calls;
}

}  // namespace platform
