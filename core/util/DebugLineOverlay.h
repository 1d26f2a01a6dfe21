#pragma once
#include <cstdint>
#include <vector>

#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"

namespace ZQV_Framework {

// One line of the debug overlay.
struct DebugLine {
    platform::Vector3 start;
    platform::Vector3 end;
    platform::Color color;
    float duration = 0;     // seconds it stays; 0 is one frame
    bool depthTest = true;  // hidden by geometry in front of it
    int64_t frame = 0;      // the engine frame it was drawn in
    double time = 0;        // the scaled time it was drawn at
};

// The engine's timed debug-line overlay, headless: lines are kept with their colour, lifetime and depth
// switch until they expire, so tests and debug views read what was drawn. A line expires at the start of
// the first later frame at which its duration has passed.
class DebugLineOverlay {
public:
    static void DrawLine(platform::Vector3 start, platform::Vector3 end, platform::Color color = platform::Color::white(),
                         float duration = 0, bool depthTest = true);
    // A line from `start` to `start + direction`.
    static void DrawRay(platform::Vector3 start, platform::Vector3 direction,
                        platform::Color color = platform::Color::white(), float duration = 0, bool depthTest = true);
    // The lines alive now, in drawing order.
    static const std::vector<DebugLine>& Lines();
    static void Clear();
};

}  // namespace ZQV_Framework
