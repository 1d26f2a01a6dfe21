#pragma once
#include <functional>

#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"

namespace ZQV_Framework {

// A box by centre and half sizes.
struct BoxBounds {
    platform::Vector3 center;
    platform::Vector3 extents;
};

// Wire shapes made of straight lines, shared by the debug overlay and the marker pass. Each drawer
// supplies its line and its own circle (circles turn a zero colour white, lines keep it).
namespace WireShapes {

using platform::Color;
using platform::Vector3;

struct Pen {
    std::function<void(Vector3 from, Vector3 to, Color color)> line;
    std::function<void(Vector3 position, Vector3 up, Color color, float radius)> circle;
};

// v / |v| when |v| > 1e-5, else zero.
Vector3 Normalise(Vector3 v);
// Rotates a towards b by the fraction t of the angle between them (t limited to [0, 1]) while the length
// goes from |a| to |b|. Between opposite vectors it turns about a fixed perpendicular.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
// The frame of an axis of length k: forward (perpendicular, length k) and right (length k).
void Frame(Vector3 axis, Vector3& forward, Vector3& right);
// r² + g² + b² + a² below 1e-10.
bool IsZero(Color c);
Color WhiteIfZero(Color c);

void Point(const Pen& pen, Vector3 position, Color color, float scale);
void Bounds(const Pen& pen, const BoxBounds& bounds, Color color);
void LocalCube(const Pen& pen, const std::function<Vector3(Vector3)>& toWorld, Vector3 size, Vector3 center, Color color);
// 90 chords of 4 degrees, through pen.line.
void CircleChords(const Pen& pen, Vector3 position, Vector3 up, Color color, float radius);
void WireSphere(const Pen& pen, Vector3 position, Color color, float radius);
void Cylinder(const Pen& pen, Vector3 start, Vector3 end, Color color, float radius);
void Cone(const Pen& pen, Vector3 position, Vector3 direction, Color color, float angle);
void Arrow(const Pen& pen, Vector3 position, Vector3 direction, Color color, float headFraction);
void Capsule(const Pen& pen, Vector3 start, Vector3 end, Color color, float radius);
void Capsule2D(const Pen& pen, Vector3 start, Vector3 end, Color color, float radius);

}  // namespace WireShapes
}  // namespace ZQV_Framework
