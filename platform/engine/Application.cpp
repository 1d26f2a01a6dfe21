#include "platform/engine/Application.h"

#include "platform/Install.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {
constexpr int kPlatformDefault = -1;
int gTargetFrameRate = kPlatformDefault;
}  // namespace

int Application::targetFrameRate() { return gTargetFrameRate; }

void Application::SetTargetFrameRate(int value) { gTargetFrameRate = value; }

double Application::TargetFrameSeconds(double platformStep) {
    return gTargetFrameRate > 0 ? 1.0 / gTargetFrameRate : platformStep;
}

void InstallApplication() {
    Engine::RegisterWorldSetup("Application", [](Engine&) { Application::SetTargetFrameRate(kPlatformDefault); });
}

}  // namespace platform
