// Comparing two frames' plans.
#include "platform/sdl/drawing/frame_plan.h"

#include <algorithm>

namespace platform {

namespace {
// SDL_Vertex is a plain C struct with no equality of its own, so the vertex lists need this where
// calls and indices can use ==.
bool same_vertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}
}  // namespace

bool same_picture(const FramePlan& a, const FramePlan& b) {
    // The generation must match because equal texture pointers in the calls may name different
    // textures; vertex lists of unequal length compare as different.
    return a.textures == b.textures && a.viewport.x == b.viewport.x &&
           a.viewport.y == b.viewport.y && a.viewport.w == b.viewport.w &&
           a.viewport.h == b.viewport.h && a.calls == b.calls && a.indices == b.indices &&
           std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(),
                      same_vertex);
}

}  // namespace platform
