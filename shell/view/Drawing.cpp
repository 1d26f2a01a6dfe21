/*
 * Draws a line by stretching and turning a one-pixel texture through the GUI matrix. The short
 * overloads fill in the content colour and a width of 1, and a Rect stands for the diagonal from
 * its min to its max; all of them end in the last overload.
 */
#include "shell/view/Drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render2d/Texture2D.h"
#include "shell/view/ImmediateGui.h"

using platform::Color;
using platform::Rect;
using platform::Vector2;

void Drawing::DrawLine(Rect rect) { DrawLine(rect, ImmediateGui::contentColor(), 1.0f); }
void Drawing::DrawLine(Rect rect, Color color) { DrawLine(rect, color, 1.0f); }
void Drawing::DrawLine(Rect rect, float width) { DrawLine(rect, ImmediateGui::contentColor(), width); }
void Drawing::DrawLine(Rect rect, Color color, float width) { DrawLine(rect.min(), rect.max(), color, width); }
void Drawing::DrawLine(Vector2 pointA, Vector2 pointB) { DrawLine(pointA, pointB, ImmediateGui::contentColor(), 1.0f); }
void Drawing::DrawLine(Vector2 pointA, Vector2 pointB, Color color) { DrawLine(pointA, pointB, color, 1.0f); }
void Drawing::DrawLine(Vector2 pointA, Vector2 pointB, float width) { DrawLine(pointA, pointB, ImmediateGui::contentColor(), width); }

void Drawing::DrawLine(Vector2 pointA, Vector2 pointB, Color color, float width) {
    // Matrix and colour are shared GUI state, so both are put back at the end for whatever is
    // drawn next.
    const platform::Matrix4x4 savedMatrix = ImmediateGui::matrix();
    const Color savedColor = ImmediateGui::color();
    if (!lineTex) lineTex = platform::Texture2D::Create(1, 1, "lineTex");
    ImmediateGui::SetColor(color);

    const Vector2 d = pointB - pointA;
    const float length = d.magnitude();
    float angle = 0;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. The length
    // test avoids dividing by zero.
    if (length >= 1e-15f) angle = std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    // acos yields only 0 to 180 degrees, so the sign comes from y: from (0, 0) to (3, -4) the
    // ratio is 0.6 and the angle about -53.
    if (pointB.y < pointA.y) angle = -angle;

    // The half-pixel offset is the texture's middle, so the width grows evenly to both sides.
    ImmediateGui::ScaleAroundPivot({length, width}, {pointA.x, pointA.y + 0.5f});
    ImmediateGui::RotateAroundPivot(angle, pointA);
    ImmediateGui::DrawTexture(Rect(pointA.x, pointA.y, 1, 1), lineTex.Get());

    ImmediateGui::SetMatrix(savedMatrix);
    ImmediateGui::SetColor(savedColor);
}
