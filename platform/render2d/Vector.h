/*
 * Small value types for positions, directions and grid cells, with their arithmetic inline and
 * mostly constexpr. The float types compare with a tolerance, while the integer ones compare
 * exactly and can be ordered. Vector2 and Vector3 convert into each other implicitly, and integer
 * points convert to their float counterparts, so mixed expressions compile without casts. The
 * arithmetic operators are members, so the left operand decides the result: a Vector2 plus a
 * Vector3 drops z, while a Vector3 plus a Vector2 keeps it.
 */
#pragma once
#include <cmath>
#include <compare>
#include <cstdint>
#include <string>

namespace platform {

// Declared ahead because Vector2 has a constructor from it, while Vector3 in turn needs the
// complete Vector2.
struct Vector3;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Only declared here, as the members of Vector3 are not known yet; the body follows after
    // Vector3. It is implicit and drops z.
    constexpr Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // Needs no square root, so it is the cheaper choice for comparing lengths.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector of length 1e-5 or less gives zero rather than a division by almost nothing, so the
    // result has length 1 or 0.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t is clamped to 0..1, so the result stays between a and b. From (0, 0) to (10, 0) with t =
    // 1.5 this gives (10, 0), where LerpUnclamped gives (15, 0).
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Steps at most maxDelta along the line and never overshoots: from (0, 0) to (3, 4) with
    // maxDelta 1 the distance is 5 and the result (0.6, 0.8). With 5 or more it returns the target
    // itself, free of rounding. A negative maxDelta moves away from the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        // m == 0 matters for a negative maxDelta, where the first test fails and d / m would
        // divide by zero.
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Approximate equality, as the engine's vector comparison.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    std::string ToString() const;
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, with z = 0: a Vector2 passed where a Vector3 is expected lands on the z = 0 plane.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both, and swapping the arguments flips its sign. right() x
    // up() = (0, 0, 1), which is forward().
    static Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Follows the same rules as Vector2::MoveTowards, with z counted in the distance.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Equal when less than about 1e-5 apart, since the squared distance is compared with 1e-10.
    // This is not transitive: a may equal b and b equal c while a differs from c, so such vectors
    // do not suit hashed or sorted keys.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    std::string ToString() const;
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Stands here because it reads the members of Vector3, which is complete only from this point.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // The same tolerance as the other float vectors, with w counted too.
    bool operator==(Vector4 o) const {
        Vector4 d = *this - o;
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
    }
};

// Integer points: grid cells and pixel coordinates.
struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Orders by x first, then y, so (1, 9) comes before (2, 0). It agrees with the exact ==, which
    // lets points serve as keys of sorted containers.
    constexpr auto operator<=>(const Vector2Int&) const = default;
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    // Rounds down, also below zero: -0.5 becomes -1, where a plain cast would give 0 and merge the
    // cells on both sides of the origin. The values must fit an int.
    static Vector3Int FloorToInt(Vector3 v) {
        return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)), static_cast<int>(std::floor(v.z))};
    }
    // Both points convert to Vector3 first, so the subtraction is done in floats and cannot
    // overflow an int.
    static float Distance(Vector3Int a, Vector3Int b) { return Vector3::Distance(a, b); }
    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
    constexpr auto operator<=>(const Vector3Int&) const = default;
    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    std::string ToString() const;
};

// Lets Vector3Int be the key of unordered containers. Equality is exact, so equal keys give equal
// hashes.
struct Vector3IntHash {
    size_t operator()(const Vector3Int& v) const {
        // Goes through uint32_t so that a negative coordinate is not sign-extended into the upper
        // half of a 64-bit size_t.
        size_t h = static_cast<size_t>(static_cast<uint32_t>(v.x));
        // Multiplication binds tighter than ^: the hash so far is scrambled, then the next
        // coordinate mixed in. This makes the order count, so (0, 1, 0) and (0, 0, 1) hash
        // differently.
        h = h * 0x9E3779B1u ^ static_cast<uint32_t>(v.y);
        return h * 0x85EBCA77u ^ static_cast<uint32_t>(v.z);
    }
};

}  // namespace platform
