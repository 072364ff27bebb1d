// Plain geometry of the design space: points, sizes, rectangles and 2D affine transforms.
// Design space: 768 x 1024, origin bottom left, y up; rotations in degrees, clockwise.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Size {
    float width = 0;
    float height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Axis-aligned rectangle; (x, y) is the bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float min_x() const { return x; }
    float min_y() const { return y; }
    float max_x() const { return x + width; }
    float max_y() const { return y + height; }
    // Inclusive on every edge, so a zero-size box still holds its own point.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool intersects(const Rect& o) const {
        return x < o.max_x() && o.x < max_x() && y < o.max_y() && o.y < max_y();
    }
};

struct Color3 {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    friend bool operator==(const Color3&, const Color3&) = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (*this) after (inner): first inner, then this.
    Affine operator*(const Affine& in) const {
        return {a * in.a + c * in.b,  b * in.a + d * in.b,  a * in.c + c * in.d,
                b * in.c + d * in.d,  a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
    }
    // Axis-aligned box of the rectangle (0,0)-(w,h) after this transform.
    Rect apply_to_rect(Size s) const {
        Vec2 p[4] = {apply({0, 0}), apply({s.width, 0}), apply({0, s.height}),
                     apply({s.width, s.height})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
