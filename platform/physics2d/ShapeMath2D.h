#pragma once
#include <algorithm>
#include <cmath>

#include "platform/physics2d/Collider2D.h"

namespace platform::shapes {

// Whether a point lies in the shape, edges included.
inline bool Contains(const Shape2D& s, Vector2 p) {
    Vector2 d = p - s.center;
    if (s.kind == Shape2D::Kind::Circle) return d.sqrMagnitude() <= s.radius * s.radius;
    return std::fabs(d.x) <= s.half.x && std::fabs(d.y) <= s.half.y;
}

// Whether two shapes overlap; shapes that only touch along an edge do not.
inline bool Overlap(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Box && b.kind == K::Box)
        return std::fabs(a.center.x - b.center.x) < a.half.x + b.half.x && std::fabs(a.center.y - b.center.y) < a.half.y + b.half.y;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        float r = a.radius + b.radius;
        return (a.center - b.center).sqrMagnitude() < r * r;
    }
    const Shape2D& box = a.kind == K::Box ? a : b;
    const Shape2D& circle = a.kind == K::Box ? b : a;
    Vector2 lo = box.center - box.half, hi = box.center + box.half;
    Vector2 closest{std::clamp(circle.center.x, lo.x, hi.x), std::clamp(circle.center.y, lo.y, hi.y)};
    return (circle.center - closest).sqrMagnitude() < circle.radius * circle.radius;
}

}  // namespace platform::shapes
