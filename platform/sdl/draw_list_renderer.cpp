// Drawing of sprites, labels and radial indicators from the draw list.
#include "platform/sdl/draw_list_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/texture_cache.h"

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
    p.angle = theta * 180.0 / M_PI;
    p.flip_vertical = sy < 0;
    p.empty = false;
    return p;
}

namespace {

void copy(SDL_Renderer* r, SDL_Texture* t, const CopyPlacement& p) {
    SDL_FRect dst{p.x, p.y, p.w, p.h};
    if (p.angle == 0 && !p.flip_vertical) {
        SDL_RenderCopyF(r, t, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(r, t, nullptr, &dst, p.angle, nullptr,
                          p.flip_vertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

}  // namespace

void DrawListRenderer::draw(SDL_Renderer* r, TextureCache& textures, const ViewMapping& mapping,
                            const std::vector<engine::DrawItem>& items) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    PixelRect vp = mapping.viewport();
    if (vp.w <= 0 || vp.h <= 0) return;
    SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetClipRect(r, &clip);
    const engine::Affine to_pixel = mapping.design_to_pixel();

    for (const engine::DrawItem& item : items) {
        if (!item.name) continue;
        const engine::Affine m = to_pixel * item.transform;
        switch (item.kind) {
            case engine::DrawItem::Kind::Image: {
                CopyPlacement p = place_copy(m, item.size);
                if (p.empty) break;
                if (SDL_Texture* t = textures.image(*item.name)) copy(r, t, p);
                break;
            }
            case engine::DrawItem::Kind::Text: {
                CopyPlacement p = place_copy(m, item.size);
                if (p.empty || !item.font) break;
                // Rendered at the size it shows in pixels, so text stays sharp in big windows.
                float pixels_per_unit = p.w / item.size.width;
                float size = std::max(1.0f, std::round(item.font_size * pixels_per_unit));
                if (SDL_Texture* t = textures.text(*item.name, *item.font, size, item.color))
                    copy(r, t, p);
                break;
            }
            case engine::DrawItem::Kind::RadialImage: {
                if (item.fan.size() < 3 || item.size.width <= 0 || item.size.height <= 0) break;
                SDL_Texture* t = textures.image(*item.name);
                if (!t) break;
                vertices_.clear();
                indices_.clear();
                for (const engine::Vec2& q : item.fan) {
                    engine::Vec2 px = m.apply(q);
                    SDL_Vertex v{};
                    v.position = {px.x, px.y};
                    v.color = {255, 255, 255, 255};
                    v.tex_coord = {q.x / item.size.width, 1.0f - q.y / item.size.height};
                    vertices_.push_back(v);
                }
                for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
                    indices_.push_back(0);
                    indices_.push_back(i);
                    indices_.push_back(i + 1);
                }
                SDL_RenderGeometry(r, t, vertices_.data(), static_cast<int>(vertices_.size()),
                                   indices_.data(), static_cast<int>(indices_.size()));
                break;
            }
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace platform
