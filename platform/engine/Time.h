#pragma once
#include <cstdint>

namespace platform {

// The frame loop's clocks. Scaled time stops at time scale 0; unscaled and real time do not.
class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();  // the fixed step inside FixedUpdate
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float fixedTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad();
    static int64_t frameCount();
    static bool inFixedTimeStep();
};

struct TimeState {
    double time = 0;
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double maximumDeltaTime = 1.0 / 3.0;
    double realtime = 0;
    double levelLoadTime = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace platform
