#pragma once
#include <vector>

#include "platform/engine/Object.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Matrix4x4.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Texture2D;
}

// The immediate-mode GUI of debugging aids, headless: a transform matrix and a colour that drawing reads,
// and the list of what was drawn (with the matrix and colour at the time), which each world starts empty.
class ImmediateGui {
public:
    struct DrawCall {
        platform::Rect position;
        platform::Ref<platform::Texture2D> texture;
        platform::Matrix4x4 matrix;
        platform::Color color;
    };

    static const platform::Matrix4x4& matrix();
    static void SetMatrix(const platform::Matrix4x4& m);
    // The tint of everything drawn.
    static platform::Color color();
    static void SetColor(platform::Color c);
    // The tint of content (texts and textures); the default line colour.
    static platform::Color contentColor();
    static void SetContentColor(platform::Color c);

    // Prepends a scale about a point of the GUI space to the matrix.
    static void ScaleAroundPivot(platform::Vector2 scale, platform::Vector2 pivot);
    // Prepends a rotation (degrees, about the z axis) about a point of the GUI space to the matrix.
    static void RotateAroundPivot(float angle, platform::Vector2 pivot);
    static void DrawTexture(platform::Rect position, platform::Texture2D* texture);

    static const std::vector<DrawCall>& drawCalls();
    // Back to the identity matrix, white colours and no draws.
    static void Reset();
};
