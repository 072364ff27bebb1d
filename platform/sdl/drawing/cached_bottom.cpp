// The frame's still bottom composed in a texture.
#include "platform/sdl/drawing/cached_bottom.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kSteadyFrames = 8;
// Textured triangles stay out (the radial indicator moves on most frames it is seen).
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
    held_.clear();
    last_candidate_.clear();
    steady_frames_ = 0;
    last_ = {};
}

namespace {

// The pixels a call may touch: its rectangle (turned about its centre) or its triangles'
// bounds, within its clip.
PixelBox touched(const FramePlan& plan, const DrawCall& c) {
    PixelBox box;
    if (c.index_count > 0) {
        float min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
        for (int v = c.first_vertex; v < c.first_vertex + c.vertex_count; ++v) {
            const SDL_FPoint& p = plan.vertices[static_cast<std::size_t>(v)].position;
            min_x = std::min(min_x, p.x);
            max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y);
            max_y = std::max(max_y, p.y);
        }
        box = may_touch(min_x, min_y, max_x, max_y);
    } else {
        box = turned_box(c.dst.x, c.dst.y, c.dst.w, c.dst.h, c.angle);
    }
    return {std::max(box.left, c.clip.x), std::max(box.top, c.clip.y),
            std::min(box.right, c.clip.x + c.clip.w), std::min(box.bottom, c.clip.y + c.clip.h)};
}

bool overlap(const PixelBox& a, const PixelBox& b) {
    return !a.empty() && !b.empty() && a.left < b.right && b.left < a.right && a.top < b.bottom &&
           b.top < a.bottom;
}

bool overlaps_any(const std::vector<PixelBox>& boxes, const PixelBox& b) {
    for (const PixelBox& a : boxes)
        if (overlap(a, b)) return true;
    return false;
}

}  // namespace

void CachedBottom::measure(const FramePlan& plan) {
    boxes_.clear();
    for (const DrawCall& c : plan.calls) boxes_.push_back(touched(plan, c));
}

bool CachedBottom::serves(const FramePlan& plan, std::vector<std::size_t>& held) const {
    held.clear();
    if (composed_.empty() || !texture_ || composed_textures_ != plan.textures ||
        !(composed_viewport_ == plan.viewport))
        return false;
    // Each composed call found in the frame in its order, with none of the calls between
    // them that the texture does not hold drawn over it before it.
    std::vector<PixelBox> others;
    std::size_t k = 0;
    for (std::size_t i = 0; i < plan.calls.size(); ++i) {
        const DrawCall& c = plan.calls[i];
        if (k < composed_.size() && c == composed_[k]) {
            if (overlaps_any(others, boxes_[i])) return false;
            held.push_back(i);
            ++k;
        } else {
            others.push_back(boxes_[i]);
        }
    }
    if (k == composed_.size()) return true;
    held.clear();
    return false;
}

void CachedBottom::still_bottom(const FramePlan& plan, std::vector<std::size_t>& bottom) const {
    bottom.clear();
    if (plan.textures != last_.textures || !(plan.viewport == last_.viewport)) return;
    // Still: a call the frame before made at the same place in its list, counted from the
    // start or, past the first difference, from the end (calls added or gone in between).
    const std::size_t n = plan.calls.size(), m = last_.calls.size();
    std::size_t head = 0;
    while (head < n && head < m && plan.calls[head] == last_.calls[head]) ++head;
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head &&
           plan.calls[n - 1 - tail] == last_.calls[m - 1 - tail])
        ++tail;
    std::vector<PixelBox> others;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawCall& c = plan.calls[i];
        const bool still = i < head || i >= n - tail;
        const PixelBox& box = boxes_[i];
        if (still && cacheable(c) && !overlaps_any(others, box))
            bottom.push_back(i);
        else
            others.push_back(box);
    }
}

bool CachedBottom::count_steady(const FramePlan& plan) {
    bool same = candidate_.size() == last_candidate_.size();
    for (std::size_t k = 0; same && k < candidate_.size(); ++k)
        same = plan.calls[candidate_[k]] == last_candidate_[k];
    steady_frames_ = same ? steady_frames_ + 1 : 0;
    last_candidate_.clear();
    for (std::size_t i : candidate_) last_candidate_.push_back(plan.calls[i]);
    return steady_frames_ >= kSteadyFrames;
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
