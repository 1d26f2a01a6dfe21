/*
 * Turns each marker shape into line and circle calls made by WireShapes through the two callbacks
 * of Pen. The line callback sets the pass colour and draws; the circle callback goes back through
 * AdvancedGizmos::Circle. A ColorScope around the drawing restores the pass colour at the end, and
 * the overloads without a colour, up or direction reach that scope through the fuller overload
 * they forward to.
 */
#include "core/util/AdvancedGizmos.h"

#include "core/util/GizmoPass.h"
#include "platform/engine/GameObject.h"

namespace ZQV_Framework {
namespace {

using platform::Color;
using platform::Vector3;

// Gives the pass back the colour it had when the operation began.
class ColorScope {
public:
    ColorScope() : _saved(GizmoPass::color()) {}
    ~ColorScope() { GizmoPass::SetColor(_saved); }

private:
    Color _saved;
};

WireShapes::Pen Pen() {
    return {
        [](Vector3 a, Vector3 b, Color c) {
            // Set for each line, because a circle drawn in between hands back the colour from
            // before it.
            GizmoPass::SetColor(c);
            GizmoPass::DrawLine(a, b);
        },
        [](Vector3 p, Vector3 up, Color c, float r) { AdvancedGizmos::Circle(p, up, c, r); },
    };
}

constexpr Vector3 WorldUp = Vector3::up();

}  // namespace

void AdvancedGizmos::Point(Vector3 position, Color color, float size) {
    ColorScope scope;
    WireShapes::Point(Pen(), position, color, size);
}
void AdvancedGizmos::Point(Vector3 position, float size) { Point(position, Color::white(), size); }

void AdvancedGizmos::Bounds(const BoxBounds& bounds, Color color) {
    ColorScope scope;
    WireShapes::Bounds(Pen(), bounds, color);
}
void AdvancedGizmos::Bounds(const BoxBounds& bounds) { Bounds(bounds, Color::white()); }

// No scope here, since LocalCubeIn opens one; `transform` is read for the corners during the call
// and must point to a live object.
void AdvancedGizmos::LocalCube(const platform::Transform* transform, Vector3 size, Color color, Vector3 center) {
    LocalCubeIn([transform](Vector3 p) { return transform->TransformPoint(p); }, size, color, center);
}
void AdvancedGizmos::LocalCube(const platform::Transform* transform, Vector3 size, Vector3 center) {
    LocalCube(transform, size, Color::white(), center);
}
void AdvancedGizmos::LocalCubeIn(const std::function<Vector3(Vector3)>& toWorld, Vector3 size, Color color, Vector3 center) {
    ColorScope scope;
    // WireShapes takes the centre before the colour, the reverse of the order here.
    WireShapes::LocalCube(Pen(), toWorld, size, center, color);
}

void AdvancedGizmos::Circle(Vector3 position, Vector3 up, Color color, float radius) {
    ColorScope scope;
    // A squared length under 1e-10 is a length under 0.00001; without this a zero `up` would
    // collapse the circle to its centre.
    if (up.sqrMagnitude() < 1e-10f) up = WorldUp;
    // Whitening here also reaches circles drawn by the pen: a cylinder in a zero colour gets white
    // circles and lines of zero colour.
    WireShapes::CircleChords(Pen(), position, up, WireShapes::WhiteIfZero(color), radius);
}
void AdvancedGizmos::Circle(Vector3 position, Color color, float radius) { Circle(position, WorldUp, color, radius); }
void AdvancedGizmos::Circle(Vector3 position, Vector3 up, float radius) { Circle(position, up, Color::white(), radius); }
void AdvancedGizmos::Circle(Vector3 position, float radius) { Circle(position, WorldUp, Color::white(), radius); }

void AdvancedGizmos::Cylinder(Vector3 start, Vector3 end, Color color, float radius) {
    ColorScope scope;
    WireShapes::Cylinder(Pen(), start, end, color, radius);
}
void AdvancedGizmos::Cylinder(Vector3 start, Vector3 end, float radius) { Cylinder(start, end, Color::white(), radius); }

void AdvancedGizmos::Cone(Vector3 position, Vector3 direction, Color color, float angle) {
    ColorScope scope;
    WireShapes::Cone(Pen(), position, direction, color, angle);
}
void AdvancedGizmos::Cone(Vector3 position, Vector3 direction, float angle) { Cone(position, direction, Color::white(), angle); }
void AdvancedGizmos::Cone(Vector3 position, Color color, float angle) { Cone(position, WorldUp, color, angle); }
void AdvancedGizmos::Cone(Vector3 position, float angle) { Cone(position, WorldUp, Color::white(), angle); }

void AdvancedGizmos::Arrow(Vector3 position, Vector3 direction, Color color) {
    ColorScope scope;
    // The head takes this share of the shaft: length 3 gives 0.999, so its base lies 2.001 from
    // the start.
    WireShapes::Arrow(Pen(), position, direction, color, 0.333f);
}
void AdvancedGizmos::Arrow(Vector3 position, Vector3 direction) { Arrow(position, direction, Color::white()); }

void AdvancedGizmos::Capsule(Vector3 start, Vector3 end, Color color, float radius) {
    ColorScope scope;
    WireShapes::Capsule(Pen(), start, end, color, radius);
}
void AdvancedGizmos::Capsule(Vector3 start, Vector3 end, float radius) { Capsule(start, end, Color::white(), radius); }

}  // namespace ZQV_Framework
