// Sprites go through SDL_RenderCopyExF: the decomposed rectangle, angle and flip must put the
// texture's corners exactly where the node's full transform puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/geometry.h"
#include "platform/sdl/drawing/draw_list_renderer.h"

namespace {

using engine::Affine;
using engine::Size;
using engine::Vec2;

// Content -> scene for a node: translate(pos) * rotate(clockwise deg) * scale * translate(-anchor).
Affine node(Vec2 pos, float deg, float sx, float sy, Vec2 anchor_px) {
    float r =
        -deg * std::numbers::pi_v<float> / 180.0f;  // clockwise on screen = negative in y-up space
    float c = std::cos(r), s = std::sin(r);
    Affine t{1, 0, 0, 1, pos.x, pos.y};
    Affine rot{c, s, -s, c, 0, 0};
    Affine sc{sx, 0, 0, sy, 0, 0};
    Affine an{1, 0, 0, 1, -anchor_px.x, -anchor_px.y};
    return t * rot * sc * an;
}

// Where SDL puts texture corner (u, v) (v down) for a placement.
Vec2 sdl_corner(const platform::CopyPlacement& p, Size tex, float u, float v) {
    float lx = u / tex.width * p.w - p.w / 2;
    float ly = v / tex.height * p.h - p.h / 2;
    if (p.flip_vertical) ly = -ly;
    double a = p.angle * std::numbers::pi / 180.0;
    float c = float(std::cos(a)), s = float(std::sin(a));
    return {p.x + p.w / 2 + c * lx - s * ly, p.y + p.h / 2 + s * lx + c * ly};
}

TEST(PlaceCopy, PutsTextureCornersWhereTheTransformSays) {
    const Affine to_pixel{0.75f, 0, 0, -0.75f, 40, 768};  // a window at scale 0.75 with bars
    const Size tex{120, 180};
    struct Case {
        const char* what;
        Affine world;
    };
    const Case kCases[] = {
        {"centred, unscaled", node({384, 512}, 0, 1, 1, {60, 90})},
        {"anchor bottom left, non-uniform scale", node({100, 900}, 0, 2, 0.5f, {0, 0})},
        {"rotated 30 degrees clockwise", node({384, 512}, 30, 1, 1, {60, 90})},
        {"rotated 90 with x and y scale", node({200, 300}, 90, 1.5f, 0.4f, {60, 90})},
        {"negative y scale (flip)", node({384, 512}, 0, 1, -1, {60, 90})},
        {"negative x scale, rotated", node({384, 512}, -45, -1, 1, {60, 90})},
        {"parent scaled and rotated",
         node({300, 300}, 10, 2, 2, {0, 0}) * node({50, 50}, 20, 1, 1, {60, 90})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Affine m = to_pixel * c.world;
        platform::CopyPlacement p = platform::place_copy(m, tex);
        ASSERT_FALSE(p.empty);
        for (Vec2 uv : {Vec2{0, 0}, Vec2{120, 0}, Vec2{0, 180}, Vec2{120, 180}}) {
            Vec2 want = m.apply({uv.x, tex.height - uv.y});  // content is y up
            Vec2 got = sdl_corner(p, tex, uv.x, uv.y);
            EXPECT_NEAR(got.x, want.x, 0.01f);
            EXPECT_NEAR(got.y, want.y, 0.01f);
        }
    }
}

TEST(PlaceCopy, ZeroScaleDrawsNothing) {
    EXPECT_TRUE(platform::place_copy(node({1, 1}, 0, 0, 1, {0, 0}), {10, 10}).empty);
    EXPECT_TRUE(platform::place_copy(node({1, 1}, 0, 1, 0, {0, 0}), {10, 10}).empty);
    EXPECT_TRUE(platform::place_copy(Affine{}, {0, 0}).empty);
}

}  // namespace
