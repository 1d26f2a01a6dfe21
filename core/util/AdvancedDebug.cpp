/*
 * Draws wire shapes as debug lines that last for a given duration, with or without a depth test.
 * Each shape has one full overload that hands a pen from PenFor to the matching WireShapes
 * function, which does the geometry; the shorter overloads fill in white or the world's up
 * direction and forward to it. The pen sends its lines to DebugLineOverlay and its circles back
 * through AdvancedDebug::Circle. Nothing is kept here between calls.
 */
#include "core/util/AdvancedDebug.h"

#include "core/util/DebugLineOverlay.h"
#include "platform/engine/GameObject.h"

namespace ZQV_Framework {
namespace {

using platform::Color;
using platform::Vector3;

// Binds duration and depthTest by value into two callbacks, one for lines and one for circles, so
// the shape code needs to know neither. The circle callback goes through the full Circle overload,
// so circles drawn with the pen also get the WhiteIfZero treatment of their color.
WireShapes::Pen PenFor(float duration, bool depthTest) {
    return {
        [=](Vector3 a, Vector3 b, Color c) { DebugLineOverlay::DrawLine(a, b, c, duration, depthTest); },
        [=](Vector3 p, Vector3 up, Color c, float r) { AdvancedDebug::Circle(p, up, c, r, duration, depthTest); },
    };
}

// Stands in for the up vector of Circle and the direction of Cone when the caller gives none.
constexpr Vector3 WorldUp = Vector3::up();

}  // namespace

void AdvancedDebug::Point(Vector3 position, Color color, float scale, float duration, bool depthTest) {
    WireShapes::Point(PenFor(duration, depthTest), position, WireShapes::WhiteIfZero(color), scale);
}
void AdvancedDebug::Point(Vector3 position, float scale, float duration, bool depthTest) {
    Point(position, Color::white(), scale, duration, depthTest);
}

void AdvancedDebug::Bounds(const BoxBounds& bounds, Color color, float duration, bool depthTest) {
    // The color goes on as given, without the WhiteIfZero step that Point applies.
    WireShapes::Bounds(PenFor(duration, depthTest), bounds, color);
}
void AdvancedDebug::Bounds(const BoxBounds& bounds, float duration, bool depthTest) {
    Bounds(bounds, Color::white(), duration, depthTest);
}

void AdvancedDebug::LocalCube(const platform::Transform* transform, Vector3 size, Color color, Vector3 center,
                              float duration, bool depthTest) {
    // The transform is captured as a raw pointer and dereferenced for each corner that is mapped,
    // so it must not be null. Note the argument order: WireShapes::LocalCube takes size, center,
    // color, while this method takes size, color, center.
    WireShapes::LocalCube(PenFor(duration, depthTest), [transform](Vector3 p) { return transform->TransformPoint(p); },
                          size, center, color);
}
void AdvancedDebug::LocalCube(const platform::Transform* transform, Vector3 size, Vector3 center, float duration,
                              bool depthTest) {
    LocalCube(transform, size, Color::white(), center, duration, depthTest);
}
void AdvancedDebug::LocalCubeIn(const std::function<Vector3(Vector3)>& toWorld, Vector3 size, Color color, Vector3 center,
                                float duration, bool depthTest) {
    // Does the same as LocalCube with any mapping to world space in place of a transform, and here
    // the color does pass through WhiteIfZero.
    WireShapes::LocalCube(PenFor(duration, depthTest), toWorld, size, center, WireShapes::WhiteIfZero(color));
}

void AdvancedDebug::Circle(Vector3 position, Vector3 up, Color color, float radius, float duration, bool depthTest) {
    WireShapes::CircleChords(PenFor(duration, depthTest), position, up, WireShapes::WhiteIfZero(color), radius);
}
// The type of the second argument selects the overload: a Vector3 is the up vector, a Color keeps
// world up, and a plain number is the radius. Circle(p, 2, ...) therefore draws a white circle of
// radius 2 around the world's up axis.
void AdvancedDebug::Circle(Vector3 position, Color color, float radius, float duration, bool depthTest) {
    Circle(position, WorldUp, color, radius, duration, depthTest);
}
void AdvancedDebug::Circle(Vector3 position, Vector3 up, float radius, float duration, bool depthTest) {
    Circle(position, up, Color::white(), radius, duration, depthTest);
}
void AdvancedDebug::Circle(Vector3 position, float radius, float duration, bool depthTest) {
    Circle(position, WorldUp, Color::white(), radius, duration, depthTest);
}

void AdvancedDebug::WireSphere(Vector3 position, Color color, float radius, float duration, bool depthTest) {
    WireShapes::WireSphere(PenFor(duration, depthTest), position, color, radius);
}
void AdvancedDebug::WireSphere(Vector3 position, float radius, float duration, bool depthTest) {
    WireSphere(position, Color::white(), radius, duration, depthTest);
}

void AdvancedDebug::Cylinder(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest) {
    WireShapes::Cylinder(PenFor(duration, depthTest), start, end, color, radius);
}
void AdvancedDebug::Cylinder(Vector3 start, Vector3 end, float radius, float duration, bool depthTest) {
    Cylinder(start, end, Color::white(), radius, duration, depthTest);
}

void AdvancedDebug::Cone(Vector3 position, Vector3 direction, Color color, float angle, float duration, bool depthTest) {
    WireShapes::Cone(PenFor(duration, depthTest), position, direction, color, angle);
}
void AdvancedDebug::Cone(Vector3 position, Vector3 direction, float angle, float duration, bool depthTest) {
    Cone(position, direction, Color::white(), angle, duration, depthTest);
}
void AdvancedDebug::Cone(Vector3 position, Color color, float angle, float duration, bool depthTest) {
    Cone(position, WorldUp, color, angle, duration, depthTest);
}
// Both the direction and the color are filled in here, so the first number after the position is
// the angle and the next one the duration.
void AdvancedDebug::Cone(Vector3 position, float angle, float duration, bool depthTest) {
    Cone(position, WorldUp, Color::white(), angle, duration, depthTest);
}

void AdvancedDebug::Arrow(Vector3 position, Vector3 direction, Color color, float duration, bool depthTest) {
    // The last argument is fixed here for both Arrow overloads; callers cannot set it.
    WireShapes::Arrow(PenFor(duration, depthTest), position, direction, color, 0.25f);
}
void AdvancedDebug::Arrow(Vector3 position, Vector3 direction, float duration, bool depthTest) {
    Arrow(position, direction, Color::white(), duration, depthTest);
}

void AdvancedDebug::Capsule(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest) {
    WireShapes::Capsule(PenFor(duration, depthTest), start, end, color, radius);
}
void AdvancedDebug::Capsule(Vector3 start, Vector3 end, float radius, float duration, bool depthTest) {
    Capsule(start, end, Color::white(), radius, duration, depthTest);
}

void AdvancedDebug::DebugCapsule2D(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest) {
    // Takes the same arguments as Capsule but hands them to WireShapes::Capsule2D, with the color
    // passed on as given.
    WireShapes::Capsule2D(PenFor(duration, depthTest), start, end, color, radius);
}

}  // namespace ZQV_Framework
