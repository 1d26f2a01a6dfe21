#pragma once
#include "platform/engine/Object.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Texture2D;
}

// Lines for immediate-mode debugging overlays: a 1 x 1 texture stretched from one point to another.
// A rectangle stands for the line along its diagonal, from its minimum corner to its maximum corner.
// Without a colour the line takes the GUI's content colour; without a width it is 1 wide.
class Drawing {
public:
    static inline platform::Ref<platform::Texture2D> lineTex;

    static void DrawLine(platform::Rect rect);
    static void DrawLine(platform::Rect rect, platform::Color color);
    static void DrawLine(platform::Rect rect, float width);
    static void DrawLine(platform::Rect rect, platform::Color color, float width);
    static void DrawLine(platform::Vector2 pointA, platform::Vector2 pointB);
    static void DrawLine(platform::Vector2 pointA, platform::Vector2 pointB, platform::Color color);
    static void DrawLine(platform::Vector2 pointA, platform::Vector2 pointB, float width);
    static void DrawLine(platform::Vector2 pointA, platform::Vector2 pointB, platform::Color color, float width);
};
