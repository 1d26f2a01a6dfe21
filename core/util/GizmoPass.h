#pragma once
#include <vector>

#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"

namespace ZQV_Framework {

struct GizmoLine {
    platform::Vector3 from;
    platform::Vector3 to;
    platform::Color color;
};

// The editor's marker pass, headless: lines drawn in the current marker colour are recorded for the pass
// under way. Begin() starts a new pass.
class GizmoPass {
public:
    static platform::Color color();
    static void SetColor(platform::Color color);
    static void DrawLine(platform::Vector3 from, platform::Vector3 to);
    static void DrawRay(platform::Vector3 from, platform::Vector3 direction);
    static const std::vector<GizmoLine>& Lines();
    // Clears the recorded lines and resets the colour to white.
    static void Begin();
};

}  // namespace ZQV_Framework
