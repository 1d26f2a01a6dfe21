#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/StandIn.h"

namespace platform::sdk {

// Whether the mobile backend's libraries are usable on this device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

// The mobile backend's start-up: the dependency check that must pass before analytics, messaging,
// remote configuration, the realtime database or authentication are used (those are BackendAnalytics,
// BackendMessaging, BackendRemoteConfig, BackendDatabase and BackendAuth). Like the real backend it
// answers on a worker thread.
class Backend : public StandIn {
public:
    static Backend& Get();

    // Answers once with the scripted status (default Available), on a worker thread.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone);

    // Tests: the status the next checks answer, and after how long.
    void ScriptDependencyStatus(DependencyStatus status, double delaySeconds = 0);

    void Reset() override;

private:
    Backend() : StandIn("Backend") {}
    DependencyStatus _status = DependencyStatus::Available;
    double _delay = 0;
};

}  // namespace platform::sdk
