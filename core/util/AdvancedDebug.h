#pragma once
#include <concepts>

#include "core/util/WireShapes.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Transform;
}

namespace ZQV_Framework {

// A 4x4 matrix used as an affine map from local points to world points.
template <typename M>
concept AffineSpace = requires(const M& m, platform::Vector3 v) {
    { m.MultiplyPoint3x4(v) } -> std::convertible_to<platform::Vector3>;
};

// Wire shapes drawn into the engine's timed debug-line overlay (DebugLineOverlay). `duration` is in
// seconds (0 is one frame); `depthTest` hides a line behind geometry. Overloads without a colour draw
// white; overloads without an up or direction use the world up.
class AdvancedDebug {
public:
    using Vector3 = platform::Vector3;
    using Color = platform::Color;

    // Three strokes of length `scale` along the world axes. A zero colour is drawn white.
    static void Point(Vector3 position, Color color, float scale = 1, float duration = 0, bool depthTest = true);
    static void Point(Vector3 position, float scale = 1, float duration = 0, bool depthTest = true);

    static void Bounds(const BoxBounds& bounds, Color color, float duration = 0, bool depthTest = true);
    static void Bounds(const BoxBounds& bounds, float duration = 0, bool depthTest = true);

    // The box center +- size/2 in the transform's local space.
    static void LocalCube(const platform::Transform* transform, Vector3 size, Color color, Vector3 center = Vector3::zero(),
                          float duration = 0, bool depthTest = true);
    static void LocalCube(const platform::Transform* transform, Vector3 size, Vector3 center = Vector3::zero(),
                          float duration = 0, bool depthTest = true);
    // The same in the space of a matrix. A zero colour is drawn white.
    template <AffineSpace M>
    static void LocalCube(const M& space, Vector3 size, Color color, Vector3 center = Vector3::zero(), float duration = 0,
                          bool depthTest = true) {
        LocalCubeIn([&space](Vector3 p) { return static_cast<Vector3>(space.MultiplyPoint3x4(p)); }, size, color, center,
                    duration, depthTest);
    }
    template <AffineSpace M>
    static void LocalCube(const M& space, Vector3 size, Vector3 center = Vector3::zero(), float duration = 0,
                          bool depthTest = true) {
        LocalCube(space, size, Color::white(), center, duration, depthTest);
    }

    // A circle in the plane perpendicular to `up`. A zero colour is drawn white.
    static void Circle(Vector3 position, Vector3 up, Color color, float radius = 1, float duration = 0, bool depthTest = true);
    static void Circle(Vector3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true);
    static void Circle(Vector3 position, Vector3 up, float radius = 1, float duration = 0, bool depthTest = true);
    static void Circle(Vector3 position, float radius = 1, float duration = 0, bool depthTest = true);

    // Circles in the planes YZ, XZ and XY.
    static void WireSphere(Vector3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true);
    static void WireSphere(Vector3 position, float radius = 1, float duration = 0, bool depthTest = true);

    static void Cylinder(Vector3 start, Vector3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);
    static void Cylinder(Vector3 start, Vector3 end, float radius = 1, float duration = 0, bool depthTest = true);

    // Apex at `position`, axis `direction` (its length is the cone's), half-angle `angle` in degrees.
    static void Cone(Vector3 position, Vector3 direction, Color color, float angle = 45, float duration = 0, bool depthTest = true);
    static void Cone(Vector3 position, Vector3 direction, float angle = 45, float duration = 0, bool depthTest = true);
    static void Cone(Vector3 position, Color color, float angle = 45, float duration = 0, bool depthTest = true);
    static void Cone(Vector3 position, float angle = 45, float duration = 0, bool depthTest = true);

    static void Arrow(Vector3 position, Vector3 direction, Color color, float duration = 0, bool depthTest = true);
    static void Arrow(Vector3 position, Vector3 direction, float duration = 0, bool depthTest = true);

    // Rounded ends touch `start` and `end`.
    static void Capsule(Vector3 start, Vector3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);
    static void Capsule(Vector3 start, Vector3 end, float radius = 1, float duration = 0, bool depthTest = true);
    // The capsule's outline in one plane.
    static void DebugCapsule2D(Vector3 start, Vector3 end, Color color, float radius = 1, float duration = 0,
                               bool depthTest = true);

private:
    static void LocalCubeIn(const std::function<Vector3(Vector3)>& toWorld, Vector3 size, Color color, Vector3 center,
                            float duration, bool depthTest);
};

}  // namespace ZQV_Framework
