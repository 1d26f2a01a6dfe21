/*
 * Stores debug lines in one static list, stamped with the frame and time at which they were drawn.
 * A frame service runs Expire in the input phase to drop the old ones.
 */
#include "core/util/DebugLineOverlay.h"

#include "core/Install.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace ZQV_Framework {
namespace {

std::vector<DebugLine>& Store() {
    static std::vector<DebugLine> lines;
    return lines;
}

// Both tests must hold. The frame test keeps a zero-duration line through its own frame; the time
// test keeps a 0.5 second line drawn at 2.0 until 2.5.
void Expire() {
    const int64_t frame = platform::Time::frameCount();
    const double now = platform::Time::timeAsDouble();
    std::erase_if(Store(), [&](const DebugLine& l) { return l.frame < frame && now >= l.time + l.duration; });
}

}  // namespace

void InstallDebugLineOverlay() {
    platform::FrameServices::Install({"debug lines", platform::FramePhase::Input, 20, &Expire, [] { Store().clear(); }});
}

void DebugLineOverlay::DrawLine(platform::Vector3 start, platform::Vector3 end, platform::Color color, float duration,
                                bool depthTest) {
    Store().push_back({start, end, color, duration, depthTest, platform::Time::frameCount(), platform::Time::timeAsDouble()});
}

void DebugLineOverlay::DrawRay(platform::Vector3 start, platform::Vector3 direction, platform::Color color,
                               float duration, bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

// This is the live list, so later drawing, clearing or expiry changes what the caller sees.
const std::vector<DebugLine>& DebugLineOverlay::Lines() { return Store(); }

void DebugLineOverlay::Clear() { Store().clear(); }

}  // namespace ZQV_Framework
