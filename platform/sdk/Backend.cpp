/*
 * Plays the backend's dependency check: a test scripts a status and a delay, and each check passes
 * them to Deliver, which runs the callback on a worker thread.
 */
#include "platform/sdk/Backend.h"

namespace platform::sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, which then reads as the general failure.
    return "UnavailableOther";
}

Backend& Backend::Get() {
    static Backend instance;
    return instance;
}

void Backend::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    Record("CheckAndFixDependencies");
    // Without a callback the call is still recorded, but nothing is scheduled.
    if (!onDone) return;
    // The status is copied at request time, so a later ScriptDependencyStatus or Reset does not
    // change an answer already under way.
    DependencyStatus status = _status;
    Deliver("DependencyCheck", CallbackThread::Worker, [onDone = std::move(onDone), status] { onDone(status); }, _delay);
}

void Backend::ScriptDependencyStatus(DependencyStatus status, double delaySeconds) {
    _status = status;
    _delay = delaySeconds;
}

void Backend::Reset() {
    StandIn::Reset();
    _status = DependencyStatus::Available;
    _delay = 0;
}

}  // namespace platform::sdk
