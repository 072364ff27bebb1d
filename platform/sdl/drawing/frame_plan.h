// What one frame puts on the screen, as the renderer plans it after culling: the viewport and
// the calls in order, with the radial indicators' vertices and indices. Two frames with equal
// plans show the same picture, however differently their scenes stand behind them (an item
// that moved far outside the picture, a pulse nobody can see), so a host shows a new frame
// only when its plan differs from the one on the screen.
#pragma once

#include <SDL_render.h>

#include <vector>

#include "platform/sdl/input/view_mapping.h"

namespace platform {

inline bool operator==(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
inline bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// One SDL2 call a frame's drawing makes: a copy of a texture (`index_count` 0) or, for the
// radial indicator, textured triangles from the frame's vertex and index lists.
struct DrawCall {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_FRect dst{};
    double angle = 0;
    bool flip_vertical = false;
    int first_vertex = 0, vertex_count = 0, first_index = 0, index_count = 0;
    SDL_Rect clip{};  // the design rectangle, or for a backdrop one bar
    bool operator==(const DrawCall&) const = default;
};

struct FramePlan {
    PixelRect viewport;
    std::vector<DrawCall> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The texture cache's generation when planned: a texture freed and another made at its
    // address looks the same to a pointer.
    unsigned textures = 0;
    void clear() {
        viewport = {};
        calls.clear();
        vertices.clear();
        indices.clear();
    }
};

// Whether the two plans put the same pixels on the screen.
bool same_picture(const FramePlan& a, const FramePlan& b);

}  // namespace platform
