/*
 * Offers the shapes of AdvancedDebug for the marker pass, without its duration and depth-test
 * parameters. Colour and axis defaults are resolved by forwarding to fuller overloads, and both
 * the matrix templates and the transform overloads end in the private LocalCubeIn. The two label
 * calls accept their arguments and do nothing.
 */
#pragma once
#include <string_view>

#include "core/util/AdvancedDebug.h"

namespace ZQV_Framework {

// Wire shapes drawn into the editor's marker pass (GizmoPass). Each operation sets its colour, draws, and
// gives the pass back the colour it had.
class AdvancedGizmos {
public:
    using Vector3 = platform::Vector3;
    using Color = platform::Color;

    // `size` is the full length of a stroke, so 2 reaches 1 to each side.
    static void Point(Vector3 position, Color color, float size = 1);
    static void Point(Vector3 position, float size = 1);

    static void Bounds(const BoxBounds& bounds, Color color);
    static void Bounds(const BoxBounds& bounds);

    static void LocalCube(const platform::Transform* transform, Vector3 size, Color color, Vector3 center = Vector3::zero());
    static void LocalCube(const platform::Transform* transform, Vector3 size, Vector3 center = Vector3::zero());
    // A Transform pointer has no MultiplyPoint3x4 and so fails the concept, which leaves it to the
    // overloads above.
    template <AffineSpace M>
    static void LocalCube(const M& space, Vector3 size, Color color, Vector3 center = Vector3::zero()) {
        // `space` is captured by reference, so the callback must not outlive this call.
        LocalCubeIn([&space](Vector3 p) { return static_cast<Vector3>(space.MultiplyPoint3x4(p)); }, size, color, center);
    }
    template <AffineSpace M>
    static void LocalCube(const M& space, Vector3 size, Vector3 center = Vector3::zero()) {
        LocalCube(space, size, Color::white(), center);
    }

    // A zero colour is drawn white; a zero `up` means the world up.
    static void Circle(Vector3 position, Vector3 up, Color color, float radius = 1);
    static void Circle(Vector3 position, Color color, float radius = 1);
    static void Circle(Vector3 position, Vector3 up, float radius = 1);
    static void Circle(Vector3 position, float radius = 1);

    static void Cylinder(Vector3 start, Vector3 end, Color color, float radius = 1);
    static void Cylinder(Vector3 start, Vector3 end, float radius = 1);

    // The length of `direction` is the cone's height and `angle` its half-angle in degrees: length
    // 2 at 45 gives a base radius of 2.
    static void Cone(Vector3 position, Vector3 direction, Color color, float angle = 45);
    static void Cone(Vector3 position, Vector3 direction, float angle = 45);
    static void Cone(Vector3 position, Color color, float angle = 45);
    static void Cone(Vector3 position, float angle = 45);

    static void Arrow(Vector3 position, Vector3 direction, Color color);
    static void Arrow(Vector3 position, Vector3 direction);

    // The rounded ends are inside the given length: 4 with radius 1 leaves straight sides of 2.
    static void Capsule(Vector3 start, Vector3 end, Color color, float radius = 1);
    static void Capsule(Vector3 start, Vector3 end, float radius = 1);

    // Labels are not drawn by the headless marker pass.
    static void TextPoint(Vector3 position, std::string_view text) {}
    static void BracketIndicator(Vector3 startPosition, Vector3 endPosition, std::string_view text, Color color,
                                 float spacing = 1, float arrowSize = 2) {}

private:
    static void LocalCubeIn(const std::function<Vector3(Vector3)>& toWorld, Vector3 size, Color color, Vector3 center);
};

}  // namespace ZQV_Framework
