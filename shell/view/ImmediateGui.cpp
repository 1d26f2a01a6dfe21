/*
 * Records debug drawing instead of rendering it. The setters and pivot helpers change one shared
 * state, and DrawTexture appends a record holding a copy of the matrix and colour then in force.
 * Set these before drawing, because later changes do not touch earlier records.
 */
#include "shell/view/ImmediateGui.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render2d/Quaternion.h"
#include "platform/render2d/Texture2D.h"

using platform::Matrix4x4;
using platform::Vector3;

namespace {
struct State {
    Matrix4x4 matrix = Matrix4x4::identity();
    platform::Color color = platform::Color::white();
    platform::Color contentColor = platform::Color::white();
    std::vector<ImmediateGui::DrawCall> draws;
};
// Built on first use, so it is ready even when called during static initialization.
State& state() {
    static State s;
    return s;
}

// The transform that applies `local` about `pivot`.
Matrix4x4 AboutPivot(platform::Vector2 pivot, const platform::Quaternion& rotation, Vector3 scale) {
    // The right-hand factor applies first: it moves the pivot to the origin, then the left one
    // scales, rotates and moves back. With the pivot at x = 10 and a scale of 2, x = 15 goes to 5,
    // 10 and then 20.
    const Vector3 p{pivot.x, pivot.y, 0};
    return Matrix4x4::TRS(p, rotation, scale) * Matrix4x4::TRS(p * -1.0f, platform::Quaternion::identity(), Vector3::one());
}
}  // namespace

const Matrix4x4& ImmediateGui::matrix() { return state().matrix; }
void ImmediateGui::SetMatrix(const Matrix4x4& m) { state().matrix = m; }
platform::Color ImmediateGui::color() { return state().color; }
void ImmediateGui::SetColor(platform::Color c) { state().color = c; }
platform::Color ImmediateGui::contentColor() { return state().contentColor; }
void ImmediateGui::SetContentColor(platform::Color c) { state().contentColor = c; }

void ImmediateGui::ScaleAroundPivot(platform::Vector2 scale, platform::Vector2 pivot) {
    state().matrix = AboutPivot(pivot, platform::Quaternion::identity(), {scale.x, scale.y, 1}) * state().matrix;
}

void ImmediateGui::RotateAroundPivot(float angle, platform::Vector2 pivot) {
    state().matrix = AboutPivot(pivot, platform::Quaternion::Euler(0, 0, angle), Vector3::one()) * state().matrix;
}

void ImmediateGui::DrawTexture(platform::Rect position, platform::Texture2D* texture) {
    state().draws.push_back({position, texture, state().matrix, state().color});
}

// Returns the live list: a later DrawTexture may reallocate it, so do not hold references to its
// elements across draws.
const std::vector<ImmediateGui::DrawCall>& ImmediateGui::drawCalls() { return state().draws; }

void ImmediateGui::Reset() { state() = State{}; }

