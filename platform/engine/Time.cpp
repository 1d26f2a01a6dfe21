/*
 * Answers time queries from the single TimeState held by the Engine, so a setter here takes effect
 * for the next reader. The state is kept in doubles, and the float getters narrow it only on
 * return.
 */
#include "platform/engine/Time.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace platform {
namespace {
TimeState& T() { return Engine::Get().TimeData(); }
}

// Inside a fixed step this reads the fixed clock, so the same call gives a different time there
// than in the rest of the frame.
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::deltaTime() { return static_cast<float>(T().inFixedStep ? T().fixedDeltaTime : T().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
void Time::SetTimeScale(float s) { T().timeScale = s < 0 ? 0 : s; }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float s) {
    // Kept to the microsecond the caller meant: 0.1f is 0.100000001, which would put every fixed step
    // a hair after the frame that should run it.
    double step = std::nearbyint(static_cast<double>(s) * 1e6) / 1e6;
    // The floor keeps the step above zero: 0, a negative value or 0.00005 all become 0.0001.
    T().fixedDeltaTime = step > 0.0001 ? step : 0.0001;
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float v) { T().maximumDeltaTime = v; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
// Counts from the last single load, and uses the frame's time even inside a fixed step.
float Time::timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }
int64_t Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace platform
