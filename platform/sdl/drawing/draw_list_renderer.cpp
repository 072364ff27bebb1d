// Drawing of sprites, labels and radial indicators from the draw list.
#include "platform/sdl/drawing/draw_list_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/drawing/texture_cache.h"

namespace platform {

CopyPlacement place_copy(const engine::Affine& m, engine::Size content) {
    CopyPlacement p;
    // Texture (u, v), v down, is content (u, h - v): its u axis maps to (a, b), its v axis to
    // (-c, -d). Rotation and x scale come from the u axis, the y scale from the v axis seen in
    // the rotated frame; a negative y scale is a vertical flip.
    float sx = std::hypot(m.a, m.b);
    if (sx == 0 || content.width <= 0 || content.height <= 0) return p;
    double theta = std::atan2(static_cast<double>(m.b), static_cast<double>(m.a));
    float s = static_cast<float>(std::sin(theta));
    float c = static_cast<float>(std::cos(theta));
    float sy = m.c * s - m.d * c;
    if (sy == 0) return p;
    engine::Vec2 centre = m.apply({content.width / 2, content.height / 2});
    p.w = sx * content.width;
    p.h = std::fabs(sy) * content.height;
    p.x = centre.x - p.w / 2;
    p.y = centre.y - p.h / 2;
    p.angle = theta * 180.0 / std::numbers::pi;
    p.flip_vertical = sy < 0;
    p.empty = false;
    return p;
}

CopyPlacement on_whole_pixels(CopyPlacement p) {
    if (p.empty) return p;
    const SDL_FRect r = on_whole_pixels(SDL_FRect{p.x, p.y, p.w, p.h});
    p.x = r.x, p.y = r.y, p.w = r.w, p.h = r.h;
    return p;
}

namespace {

bool upright(const CopyPlacement& p) {
    return p.angle == 0 && !p.flip_vertical;
}

// The pixels a copy may touch: its rectangle turned about its centre.
// A copy at whole pixels and exactly the texture's size: every pixel is one texel, so the
// copy needs no filtering (nearest gives the same pixels as linear, for less work).
bool pixel_for_pixel(const CopyPlacement& p, int width, int height) {
    return upright(p) && p.w == static_cast<float>(width) && p.h == static_cast<float>(height) &&
           p.x == std::floor(p.x) && p.y == std::floor(p.y);
}

PixelBox copy_box(const CopyPlacement& p) {
    return turned_box(p.x, p.y, p.w, p.h, p.angle);
}

// SDL's OpenGL renderers apply a scale mode at once, binding the texture outside the queue of
// draws and behind the renderer's back: a copy queued before it whose texture the renderer
// believes still bound would sample this one instead (the cached bottom's whole-screen copy
// drawn with the texture of the card that appears over it). So the mode is set only when it
// changes, and the draws queued so far are made first.
void set_scale_mode(SDL_Renderer* r, SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode) return;
    SDL_RenderFlush(r);
    SDL_SetTextureScaleMode(texture, mode);
}

}  // namespace

void DrawListRenderer::prepare(TextureCache& textures, const engine::Affine& to_pixel,
                               const std::vector<engine::DrawItem>& items) {
    prepared_.assign(items.size(), Prepared{});
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::DrawItem& item = items[i];
        Prepared& p = prepared_[i];
        if (!item.name) continue;
        const engine::Affine m = to_pixel * item.transform;
        switch (item.kind) {
            case engine::DrawItem::Kind::Image:
                p.copy = on_whole_pixels(place_copy(m, item.size));
                if (p.copy.empty) break;
                p.image = textures.image(*item.name);
                p.drawn = p.image.texture != nullptr;
                p.box = copy_box(p.copy);
                break;
            case engine::DrawItem::Kind::Text:
                p.copy = place_copy(m, item.size);
                if (!p.copy.empty) p.text_pixels_per_unit = p.copy.w / item.size.width;
                p.copy = on_whole_pixels(p.copy);
                p.drawn = !p.copy.empty && item.font;
                if (p.drawn) p.box = copy_box(p.copy);
                break;
            case engine::DrawItem::Kind::RadialImage: {
                if (item.fan.size() < 3 || item.size.width <= 0 || item.size.height <= 0) break;
                p.image = textures.image(*item.name);
                p.drawn = p.image.texture != nullptr;
                float min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
                for (const engine::Vec2& q : item.fan) {
                    engine::Vec2 px = m.apply(q);
                    min_x = std::min(min_x, px.x);
                    max_x = std::max(max_x, px.x);
                    min_y = std::min(min_y, px.y);
                    max_y = std::max(max_y, px.y);
                }
                p.box = may_touch(min_x, min_y, max_x, max_y);
                break;
            }
        }
    }
}

void DrawListRenderer::cull(const PixelBox& clip) {
    occlusion_.reset(clip);
    for (std::size_t i = prepared_.size(); i-- > 0;) {
        Prepared& p = prepared_[i];
        if (!p.drawn) continue;
        if (occlusion_.hidden(p.box)) {
            p.drawn = false;
            ++skipped_;
            continue;
        }
        if (p.image.opaque && !p.copy.empty && upright(p.copy))
            occlusion_.add_cover(surely_covered(p.copy.x, p.copy.y, p.copy.w, p.copy.h));
    }
}

void DrawListRenderer::plan(TextureCache& textures, const engine::Affine& to_pixel,
                            const std::vector<engine::DrawItem>& items, const SDL_Rect& clip,
                            const std::vector<SDL_Rect>& bars) {
    const std::size_t backdrops_from =
        bars.empty() || backdrops_.empty() ? items.size() : backdrops_.first_shown(items, textures);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::DrawItem& item = items[i];
        const Prepared& p = prepared_[i];
        if (i >= backdrops_from)
            for (const BarCopy& c : backdrops_.copies(item, textures, to_pixel, bars)) {
                DrawCall call;
                call.texture = c.texture;
                call.blend = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
                call.dst = c.dst;
                call.clip = c.clip;
                plan_.calls.push_back(call);
            }
        if (!p.drawn) continue;
        DrawCall call;
        call.clip = clip;
        call.dst = {p.copy.x, p.copy.y, p.copy.w, p.copy.h};
        call.angle = p.copy.angle;
        call.flip_vertical = p.copy.flip_vertical;
        switch (item.kind) {
            case engine::DrawItem::Kind::Image:
                call.texture = p.image.texture;
                // An opaque image drawn unblended gives the same pixels, for less work.
                if (p.image.opaque && upright(p.copy)) call.blend = SDL_BLENDMODE_NONE;
                if (pixel_for_pixel(p.copy, p.image.width, p.image.height))
                    call.scale = SDL_ScaleModeNearest;
                break;
            case engine::DrawItem::Kind::Text: {
                // Rendered at the size it shows in pixels, so text stays sharp in big windows.
                float size = std::max(1.0f, std::round(item.font_size * p.text_pixels_per_unit));
                call.texture = textures.text(*item.name, *item.font, size, item.color);
                int w = 0, h = 0;
                if (call.texture && SDL_QueryTexture(call.texture, nullptr, nullptr, &w, &h) == 0 &&
                    pixel_for_pixel(p.copy, w, h))
                    call.scale = SDL_ScaleModeNearest;
                break;
            }
            case engine::DrawItem::Kind::RadialImage: {
                call.texture = p.image.texture;
                const engine::Affine m = to_pixel * item.transform;
                call.first_vertex = static_cast<int>(plan_.vertices.size());
                call.first_index = static_cast<int>(plan_.indices.size());
                for (const engine::Vec2& q : item.fan) {
                    engine::Vec2 px = m.apply(q);
                    SDL_Vertex v{};
                    v.position = {px.x, px.y};
                    v.color = {255, 255, 255, 255};
                    v.tex_coord = {q.x / item.size.width, 1.0f - q.y / item.size.height};
                    plan_.vertices.push_back(v);
                }
                call.vertex_count = static_cast<int>(item.fan.size());
                for (int k = 1; k + 1 < call.vertex_count; ++k) {
                    plan_.indices.push_back(0);
                    plan_.indices.push_back(k);
                    plan_.indices.push_back(k + 1);
                }
                call.index_count = static_cast<int>(plan_.indices.size()) - call.first_index;
                break;
            }
        }
        if (call.texture) plan_.calls.push_back(call);
    }
}

void DrawListRenderer::issue(SDL_Renderer* r, const std::vector<std::size_t>& which) const {
    SDL_Rect clip{};
    for (std::size_t i : which) {
        const DrawCall& c = plan_.calls[i];
        if (!(clip == c.clip)) {
            clip = c.clip;
            SDL_RenderSetClipRect(r, &clip);
        }
        SDL_SetTextureBlendMode(c.texture, c.blend);
        set_scale_mode(r, c.texture, c.scale);
        if (c.index_count > 0) {
            SDL_RenderGeometry(r, c.texture, plan_.vertices.data() + c.first_vertex, c.vertex_count,
                               plan_.indices.data() + c.first_index, c.index_count);
        } else if (c.angle == 0 && !c.flip_vertical) {
            SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
        } else {
            SDL_RenderCopyExF(r, c.texture, nullptr, &c.dst, c.angle, nullptr,
                              c.flip_vertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        }
    }
}

void DrawListRenderer::plan_frame(TextureCache& textures, const ViewMapping& mapping,
                                  const std::vector<engine::DrawItem>& items) {
    skipped_ = 0;
    plan_.clear();
    plan_.textures = textures.generation();
    PixelRect vp = mapping.viewport();
    if (vp.w <= 0 || vp.h <= 0) return;
    plan_.viewport = vp;
    const engine::Affine to_pixel = mapping.design_to_pixel();
    prepare(textures, to_pixel, items);
    cull({vp.x, vp.y, vp.x + vp.w, vp.y + vp.h});
    plan(textures, to_pixel, items, {vp.x, vp.y, vp.w, vp.h},
         bars_around(vp, mapping.drawable_width(), mapping.drawable_height()));
}

void DrawListRenderer::set_cache_bottom(bool on) {
    cache_bottom_ = on;
    if (!on) bottom_.reset();
}

void DrawListRenderer::issue_frame(SDL_Renderer* r) {
    SDL_RenderSetClipRect(r, nullptr);
    const PixelRect& vp = plan_.viewport;
    static const std::vector<std::size_t> none;
    const std::vector<std::size_t>* held = &none;
    if (cache_bottom_ && vp.w > 0 && vp.h > 0)
        held = &bottom_.draw_bottom(
            r, plan_, [&](const std::vector<std::size_t>& which) { issue(r, which); });
    if (held->empty()) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    if (vp.w <= 0 || vp.h <= 0) return;
    // The calls the cached bottom does not hold, in their order.
    rest_.clear();
    for (std::size_t i = 0, k = 0; i < plan_.calls.size(); ++i) {
        if (k < held->size() && (*held)[k] == i)
            ++k;
        else
            rest_.push_back(i);
    }
    issue(r, rest_);
    SDL_RenderSetClipRect(r, nullptr);
}

void DrawListRenderer::draw(SDL_Renderer* r, TextureCache& textures, const ViewMapping& mapping,
                            const std::vector<engine::DrawItem>& items) {
    plan_frame(textures, mapping, items);
    issue_frame(r);
}

}  // namespace platform
