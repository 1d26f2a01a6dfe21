/*
 * Rotations as quaternions: built from an axis and angle, Euler angles or a viewing direction,
 * then combined, applied, compared and blended. Angles are degrees at the interface and radians
 * inside. Products, vector rotation and comparison assume unit length and do not restore it,
 * whereas blending and basis conversion normalise their results. A quaternion and its negation are
 * the same rotation, which comparison, Angle() and the blend all allow for.
 */
#include "platform/render2d/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979f;
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    // fmod keeps the sign of its input, so -30 needs the extra turn to become 330.
    if (a < 0) a += 360.0f;
    // Rounding can leave a zero angle just under a full turn, or at 360 itself after the addition
    // above; both read as 0.
    if (a >= 359.9995f) a = 0;
    return a;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about up gives (0, 0.7071, 0, 0.7071).
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xd, float yd, float zd) {
    // z first, then x, then y.
    return AngleAxis(yd, Vector3::up()) * AngleAxis(xd, Vector3::right()) * AngleAxis(zd, Vector3::forward());
}

// Not commutative: in a * b, b turns the vector first and a second.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives q * v * inverse(q) with two cross products, for unit q only. A quarter turn about z on (1,
// 0, 0) has t = (0, 1.4142, 0); the w term adds (0, 1, 0), the last cross adds (-1, 0, 0), leaving
// (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 q(x, y, z);
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

bool Quaternion::operator==(const Quaternion& o) const {
    float dot = x * o.x + y * o.y + z * o.z + w * o.w;
    // Rotations less than about 0.16 degrees apart count as equal.
    return dot > 0.999999f || dot < -0.999999f;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line and only their
        // combination is known. y takes it all and z is 0: Euler(90, 50, 20) reads back as about
        // (90, 30, 0).
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

namespace {
// The shortest-path spherical interpolation; t is taken as given.
Quaternion SlerpBy(const Quaternion& a, const Quaternion& b0, float t) {
    Quaternion b = b0;
    float dot = Quaternion::Dot(a, b);
    // Negating b keeps its rotation but puts it on the nearer side, so the blend takes the short
    // way round.
    if (dot < 0) { b = {-b.x, -b.y, -b.z, -b.w}; dot = -dot; }
    float wa, wb;
    // For nearly equal rotations the sine below approaches zero, so plain linear weights replace
    // the division; the normalisation afterwards restores the length.
    if (dot > 0.9995f) { wa = 1 - t; wb = t; }
    else {
        float th = std::acos(dot), s = std::sin(th);
        wa = std::sin((1 - t) * th) / s;
        wb = std::sin(t * th) / s;
    }
    Quaternion r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float m = std::sqrt(Quaternion::Dot(r, r));
    // Written as a negation so that a NaN length also ends in identity.
    if (!(m > 1e-12f)) return Quaternion::identity();
    return {r.x / m, r.y / m, r.z / m, r.w / m};
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The rotation of the orthonormal basis (right, up, forward) as columns.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch takes its root from a component that is well away from zero, since s is four
    // times that component and divides the others. A half turn about up has trace -1, reaches the
    // u.y branch with s = 4 and gives y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
        q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
    }
    float m = std::sqrt(Quaternion::Dot(q, q));
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}
}  // namespace

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpBy(a, b, std::clamp(t, 0.0f, 1.0f)); }

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) { return SlerpBy(a, b, t); }

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (!Finite(forward) || forward.sqrMagnitude() < 1e-12f) return identity();
    Vector3 f = forward / forward.magnitude();
    // up need be neither unit nor perpendicular to f. A zero, unusable or parallel up leaves r
    // near zero, which selects the fallback below.
    Vector3 r = Finite(up) ? Vector3::Cross(up, f) : Vector3::zero();
    if (r.sqrMagnitude() < 1e-12f) {
        // No usable up: the shortest arc from the forward axis to f.
        Vector3 axis = Vector3::Cross(Vector3::forward(), f);
        // Along the forward axis the cross product gives no axis: the same direction needs no
        // turn, and the opposite one takes a half turn about y.
        if (axis.sqrMagnitude() < 1e-12f) return f.z > 0 ? identity() : Quaternion(0, 1, 0, 0);
        float angle = std::acos(std::clamp(f.z, -1.0f, 1.0f)) * kRad2Deg;
        return AngleAxis(angle, axis);
    }
    r = r / r.magnitude();
    return FromBasis(r, Vector3::Cross(f, r), f);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q alike, so the result stays between 0 and 180 degrees.
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return std::acos(std::min(dot, 1.0f)) * 2.0f * kRad2Deg;
}

}  // namespace platform
