/*
 * Turns shapes into straight segments and circles and hands them to the caller's Pen, keeping
 * nothing between calls. Cylinders, cones and capsules get their sideways directions from Frame,
 * which itself rests on Slerp turning an axis halfway towards its opposite. Boxes go through
 * Corners first and then the edge helpers, which rely on its corner numbering. CircleChords draws
 * through pen.line alone, so a pen's own circle can be built on it without calling itself.
 */
#include "core/util/WireShapes.h"

#include <algorithm>
#include <cmath>

namespace ZQV_Framework::WireShapes {
namespace {

constexpr float Deg2Rad = 3.1415927f / 180.0f;
constexpr int CircleChordCount = 90;  // 4 degrees each
constexpr int ArcChordCount = 25;

// A unit vector perpendicular to the unit vector n, always the same for the same n.
Vector3 Perpendicular(Vector3 n) {
    // The helper must not be nearly parallel to n, or the cross product would shrink towards zero.
    // For n = (0, 0, 1) the test fails and right() is used instead of forward().
    Vector3 helper = std::fabs(n.z) < 0.9f ? Vector3::forward() : Vector3::right();
    return Normalise(Vector3::Cross(n, helper));
}

// Rodrigues' rotation of v about the unit axis k.
Vector3 Rotate(Vector3 v, Vector3 k, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return v * c + Vector3::Cross(k, v) * s + k * (Vector3::Dot(k, v) * (1.0f - c));
}

void Ray(const Pen& pen, Vector3 from, Vector3 direction, Color color) { pen.line(from, from + direction, color); }

// From a + p towards a + q, in ArcChordCount chords.
void QuarterArc(const Pen& pen, Vector3 a, Vector3 p, Vector3 q, Color color) {
    // Neighbouring chords share an end because both use the same fraction. When p and q are
    // perpendicular, 25 chords of 3.6 degrees each cover the quarter turn.
    for (int i = 1; i <= ArcChordCount; ++i)
        pen.line(a + Slerp(p, q, static_cast<float>(i - 1) / ArcChordCount), a + Slerp(p, q, static_cast<float>(i) / ArcChordCount),
                 color);
}

// The 12 edges of a box given its corners; corner index bits: 1 = high x, 2 = high y, 4 = high z.
void FaceEdges(const Pen& pen, const Vector3 (&c)[8], int y, Color color) {
    // y is an index bit, not a height: 0 walks the low face through corners 0, 1, 5, 4 and 2 walks
    // the high face through 2, 3, 7, 6.
    pen.line(c[y | 0], c[y | 1], color);
    pen.line(c[y | 1], c[y | 5], color);
    pen.line(c[y | 5], c[y | 4], color);
    pen.line(c[y | 4], c[y | 0], color);
}
void VerticalEdges(const Pen& pen, const Vector3 (&c)[8], Color color) {
    // Setting bit 2 moves from a low corner to the one straight above it, so 5 is joined to 7.
    for (int i : {0, 1, 5, 4}) pen.line(c[i], c[i | 2], color);
}
void Corners(Vector3 low, Vector3 high, Vector3 (&c)[8]) {
    for (int i = 0; i < 8; ++i) c[i] = {(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z};
}

}  // namespace

Vector3 Normalise(Vector3 v) {
    float m = v.magnitude();
    return m > 1e-5f ? v / m : Vector3::zero();
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float la = a.magnitude(), lb = b.magnitude();
    // A vector this short has no usable direction to turn, so the two are blended linearly
    // instead.
    if (la <= 1e-5f || lb <= 1e-5f) return Vector3::LerpUnclamped(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
    // hence the clamp.
    float angle = std::acos(std::clamp(Vector3::Dot(na, nb), -1.0f, 1.0f));
    Vector3 direction = na;
    if (angle > 1e-5f) {
        Vector3 axis = Vector3::Cross(na, nb);
        // Opposite vectors have a zero cross product and so no axis of their own. Perpendicular
        // picks a repeatable one, which Frame depends on.
        axis = axis.magnitude() > 1e-5f ? Normalise(axis) : Perpendicular(na);
        direction = Rotate(na, axis, angle * t);
    }
    // Direction and length are blended separately: lengths 2 and 4 at t = 0.5 give length 3.
    return direction * (la + (lb - la) * t);
}

void Frame(Vector3 axis, Vector3& forward, Vector3& right) {
    float k = axis.magnitude();
    // Halfway through the 180 degree turn from axis to -axis is a right angle, and since both ends
    // have length k, so has the result. A zero axis gives zero for both forward and right.
    forward = Slerp(axis, -axis, 0.5f);
    right = Normalise(Vector3::Cross(axis, forward)) * k;
}

// Alpha counts too, so opaque black (0, 0, 0, 1) sums to 1 and is not zero.
bool IsZero(Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

Color WhiteIfZero(Color c) { return IsZero(c) ? Color::white() : c; }

void Point(const Pen& pen, Vector3 position, Color color, float scale) {
    // Each line is centred on the position and scale is its full length: scale 2 runs from +1 to
    // -1 along each axis.
    for (Vector3 e : {Vector3::up(), Vector3::right(), Vector3::forward()})
        Ray(pen, position + e * (scale * 0.5f), -e * scale, color);
}

void Bounds(const Pen& pen, const BoxBounds& bounds, Color color) {
    Vector3 c[8];
    Corners(bounds.center - bounds.extents, bounds.center + bounds.extents, c);
    FaceEdges(pen, c, 2, color);
    VerticalEdges(pen, c, color);
    FaceEdges(pen, c, 0, color);
}

void LocalCube(const Pen& pen, const std::function<Vector3(Vector3)>& toWorld, Vector3 size, Vector3 center, Color color) {
    Vector3 c[8];
    // size holds full edge lengths, hence the halving, whereas BoxBounds already stores half
    // sizes.
    Corners(center - size * 0.5f, center + size * 0.5f, c);
    // The corners are moved before any edge is drawn, so a rotation in toWorld tilts the whole
    // box.
    for (Vector3& corner : c) corner = toWorld(corner);
    FaceEdges(pen, c, 0, color);
    FaceEdges(pen, c, 2, color);
    VerticalEdges(pen, c, color);
}

void CircleChords(const Pen& pen, Vector3 position, Vector3 up, Color color, float radius) {
    // The caller's up need not be a unit vector. Scaling it to the radius makes Frame return
    // vectors of that length, ready to use as offsets.
    Vector3 u = Normalise(up) * radius;
    Vector3 f, r;
    Frame(u, f, r);
    r = Normalise(r) * radius;
    auto at = [&](int step) {
        // The 4 degrees here and CircleChordCount must multiply to 360; otherwise the last chord
        // would not meet the first.
        float theta = static_cast<float>(step * 4) * Deg2Rad;
        return position + r * std::cos(theta) + f * std::sin(theta);
    };
    Vector3 last = at(0);
    for (int i = 1; i <= CircleChordCount; ++i) {
        Vector3 next = at(i);
        pen.line(last, next, color);
        last = next;
    }
}

// Three circles in the coordinate planes through p, each of 36 chords of 10 degrees. They use
// pen.line, so a zero colour is passed on as it is.
void WireSphere(const Pen& pen, Vector3 p, Color color, float radius) {
    auto yz = [&](float t) { return Vector3(p.x, p.y + radius * std::sin(t), p.z + radius * std::cos(t)); };
    auto xz = [&](float t) { return Vector3(p.x + radius * std::cos(t), p.y, p.z + radius * std::sin(t)); };
    auto xy = [&](float t) { return Vector3(p.x + radius * std::cos(t), p.y + radius * std::sin(t), p.z); };
    for (int i = 1; i <= 36; ++i) {
        float t0 = static_cast<float>((i - 1) * 10) * Deg2Rad, t1 = static_cast<float>(i * 10) * Deg2Rad;
        pen.line(yz(t0), yz(t1), color);
        pen.line(xz(t0), xz(t1), color);
        pen.line(xy(t0), xy(t1), color);
    }
}

void Cylinder(const Pen& pen, Vector3 start, Vector3 end, Color color, float radius) {
    // With u as long as the radius, f and r reach from the axis exactly to the surface. They serve
    // below for the four side lines and for the crossed diameters on both ends.
    Vector3 u = Normalise(end - start) * radius;
    Vector3 f, r;
    Frame(u, f, r);
    pen.circle(start, u, color, radius);
    pen.circle(end, -u, color, radius);
    pen.circle((start + end) * 0.5f, u, color, radius);
    pen.line(start + r, end + r, color);
    pen.line(start - r, end - r, color);
    pen.line(start + f, end + f, color);
    pen.line(start - f, end - f, color);
    pen.line(start - r, start + r, color);
    pen.line(start - f, start + f, color);
    pen.line(end - r, end + r, color);
    pen.line(end - f, end + f, color);
}

// direction gives both the axis and the height, and angle is measured in degrees from the axis to
// the side, so the full opening is twice as wide.
void Cone(const Pen& pen, Vector3 position, Vector3 direction, Color color, float angle) {
    float length = direction.magnitude();
    Vector3 n = Normalise(direction);
    Vector3 u, r;
    Frame(direction, u, r);
    r = Normalise(r) * length;
    // The targets lie 90 degrees from the axis, so angle / 90 is the share of that turn: 45
    // degrees gives 0.5. Wider angles stop at the perpendicular.
    float fraction = std::min(angle / 90.0f, 1.0f);
    for (Vector3 target : {u, -u, r, -r}) {
        Vector3 edge = Normalise(Slerp(direction, target, fraction));
        // Long enough to reach the plane through position + direction, across the axis.
        float along = Vector3::Dot(edge, n);
        // An edge across the axis never reaches the base plane, so it gets length 0 instead of a
        // division by almost zero. At 45 degrees along is about 0.707, making the edge about 1.414
        // times the height.
        float edgeLength = std::fabs(along) < 1e-5f ? 0.0f : length / along;
        Ray(pen, position, edge * edgeLength, color);
    }
    float radius = length * std::tan(angle * Deg2Rad);
    pen.circle(position + direction, n, color, radius);
    // Halfway along the axis the cone is half as wide.
    pen.circle(position + direction * 0.5f, n, color, radius * 0.5f);
}

void Arrow(const Pen& pen, Vector3 position, Vector3 direction, Color color, float headFraction) {
    Ray(pen, position, direction, color);
    // The head's tip sits at the arrow's end and it opens back towards the start. A direction of
    // length 4 with headFraction 0.25 gives a head 1 long.
    Cone(pen, position + direction, -direction * headFraction, color, 15.0f);
}

namespace {
// u runs along the axis from start to end, f and r run sideways, and all three are as long as the
// radius. a and b are the centres of the round caps at the start and end.
struct CapsuleFrame {
    Vector3 u, f, r, a, b;
};
CapsuleFrame MakeCapsule(Vector3 start, Vector3 end, float radius) {
    CapsuleFrame c;
    c.u = Normalise(end - start) * radius;
    Frame(c.u, c.f, c.r);
    Vector3 centre = (start + end) * 0.5f;
    // start and end are the outermost tips, so the caps take one radius from each half: a distance
    // of 4 with radius 0.5 leaves 1.5. Under two radii it is 0, both centres coincide and the
    // shape becomes a sphere.
    float h = std::max((start - end).magnitude() * 0.5f - radius, 0.0f);
    c.a = centre + Normalise(start - centre) * h;
    c.b = centre + Normalise(end - centre) * h;
    return c;
}
}  // namespace

void Capsule(const Pen& pen, Vector3 start, Vector3 end, Color color, float radius) {
    CapsuleFrame c = MakeCapsule(start, end, radius);
    pen.circle(c.a, c.u, color, radius);
    pen.circle(c.b, -c.u, color, radius);
    for (Vector3 side : {c.r, -c.r, c.f, -c.f}) pen.line(c.a + side, c.b + side, color);
    // u points from start to end, so the cap at a bends towards -u and the one at b towards u.
    // Swapping the signs would fold the caps inwards.
    for (Vector3 side : {c.r, -c.r, c.f, -c.f}) QuarterArc(pen, c.a, side, -c.u, color);
    for (Vector3 side : {c.r, -c.r, c.f, -c.f}) QuarterArc(pen, c.b, side, c.u, color);
}

// The outline in the plane of u and r: two sides and four quarter arcs, with neither the circles
// nor the f sides of Capsule.
void Capsule2D(const Pen& pen, Vector3 start, Vector3 end, Color color, float radius) {
    CapsuleFrame c = MakeCapsule(start, end, radius);
    for (Vector3 side : {c.r, -c.r}) pen.line(c.a + side, c.b + side, color);
    for (Vector3 side : {c.r, -c.r}) QuarterArc(pen, c.a, side, -c.u, color);
    for (Vector3 side : {c.r, -c.r}) QuarterArc(pen, c.b, side, c.u, color);
}

}  // namespace ZQV_Framework::WireShapes
