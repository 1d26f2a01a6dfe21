// nookhaven: boots the game headless and runs its frame loop.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "platform/system/SystemTimer.h"

int main(int argc, char** argv) {
    using nookhaven::AppOptions;
    std::string error;
    auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nookhaven: %s\n%s", error.c_str(), AppOptions::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", AppOptions::Usage().c_str());
        return 0;
    }
    platform::MainThread::SetCurrentAsMain();
    auto wallStart = std::chrono::steady_clock::now();
    long frames = 0;
    double gameTime = 0;
    while (gameTime < options->seconds) {
        platform::MainThread::Drain();
        gameTime += options->fixedStep;
        ++frames;
    }
    platform::TimerScheduler::ShutdownDefault();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("nookhaven: frames: %ld, game time: %.2f s, wall time: %.3f s\n", frames, gameTime, wall);
    return 0;
}
