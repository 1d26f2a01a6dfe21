/*
 * Keeps the marker lines and the current colour in one state shared by the whole process, with no
 * lock of its own.
 */
#include "core/util/GizmoPass.h"

namespace ZQV_Framework {
namespace {
struct PassState {
    platform::Color color = platform::Color::white();
    std::vector<GizmoLine> lines;
};
PassState& Pass() {
    static PassState state;
    return state;
}
}  // namespace

platform::Color GizmoPass::color() { return Pass().color; }
void GizmoPass::SetColor(platform::Color color) { Pass().color = color; }
// The line stores the colour of this moment; a later SetColor does not change it.
void GizmoPass::DrawLine(platform::Vector3 from, platform::Vector3 to) { Pass().lines.push_back({from, to, Pass().color}); }
void GizmoPass::DrawRay(platform::Vector3 from, platform::Vector3 direction) { DrawLine(from, from + direction); }
const std::vector<GizmoLine>& GizmoPass::Lines() { return Pass().lines; }
// Lines() hands out a reference to the live list, so this also empties what an earlier caller
// still holds.
void GizmoPass::Begin() { Pass() = PassState{}; }

}  // namespace ZQV_Framework
