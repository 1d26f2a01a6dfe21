#include "platform/engine/Application.h"

#include <vector>

#include "platform/Install.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameServices.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {
constexpr int kPlatformDefault = -1;
int gTargetFrameRate = kPlatformDefault;
RuntimePlatform gPlatform = RuntimePlatform::Android;

// A memory request and the frame it was made in; it is done in a later one.
struct Pending {
    std::shared_ptr<AsyncOperation> operation;
    int64_t frame = 0;
};
std::vector<Pending>& PendingRequests() {
    static std::vector<Pending> pending;
    return pending;
}

std::shared_ptr<AsyncOperation> Request() {
    auto op = std::make_shared<AsyncOperation>();
    PendingRequests().push_back({op, Time::frameCount()});
    return op;
}

void CompleteDueRequests() {
    const int64_t frame = Time::frameCount();
    std::vector<Pending> due;
    std::erase_if(PendingRequests(), [&](Pending& p) {
        if (p.frame >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due) p.operation->Complete();  // in request order
}
}  // namespace

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Other: return "Other";
    }
    return "Other";
}

int Application::targetFrameRate() { return gTargetFrameRate; }

void Application::SetTargetFrameRate(int value) { gTargetFrameRate = value; }

double Application::TargetFrameSeconds(double platformStep) {
    return gTargetFrameRate > 0 ? 1.0 / gTargetFrameRate : platformStep;
}

RuntimePlatform Application::platform() { return gPlatform; }

void Application::SetPlatform(RuntimePlatform value) { gPlatform = value; }

void Application::Quit() { Engine::Get().Quit(); }

std::shared_ptr<AsyncOperation> Application::UnloadUnusedAssets() { return Request(); }

std::shared_ptr<AsyncOperation> Application::CollectGarbage() { return Request(); }

int Application::PendingMemoryRequests() { return static_cast<int>(PendingRequests().size()); }

void InstallApplication() {
    Engine::RegisterWorldSetup("Application", [](Engine&) {
        Application::SetTargetFrameRate(kPlatformDefault);
        Application::SetPlatform(RuntimePlatform::Android);
    });
    FrameServices::Install({"application", FramePhase::SceneLoads, 5, CompleteDueRequests, [] { PendingRequests().clear(); }});
}

}  // namespace platform
