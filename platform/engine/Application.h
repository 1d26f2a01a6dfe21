#pragma once

namespace platform {

// The running application as the game sees it.
class Application {
public:
    // The frames per second the game asks for; -1 (or anything not above 0) leaves the platform's own
    // pace. A real-time run paces its frames to it; a simulated run keeps its fixed step. Each new world
    // starts at -1.
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);
    // The seconds of one frame at the target rate, or `platformStep` while no target is set.
    static double TargetFrameSeconds(double platformStep);
};

}  // namespace platform
