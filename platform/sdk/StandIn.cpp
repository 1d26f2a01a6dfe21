#include "platform/sdk/StandIn.h"

#include "platform/Install.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace platform::sdk {
namespace {
std::mutex gRegistryMutex;
std::vector<StandIn*>& Registry() {
    static std::vector<StandIn*> all;
    return all;
}

// Every new world starts with fresh stand-ins and delivers their due callbacks once per frame, before
// Update, so a scripted answer reaches the game in the frame its delay ends.
}  // namespace

void InstallSdkCallbacks() {
    FrameServices::Install({"sdk callbacks", FramePhase::BeforeUpdate, 10, [] { Callbacks::DeliverDue(); }, [] {
                                Callbacks::Clear();
                                StandIn::ResetAll();
                            }});
}

StandIn::StandIn(std::string serviceName) : _serviceName(std::move(serviceName)) {
    std::lock_guard lock(gRegistryMutex);
    Registry().push_back(this);
}

StandIn::~StandIn() {
    std::lock_guard lock(gRegistryMutex);
    std::erase(Registry(), this);
}

void StandIn::Reset() {
    _calls.Clear();
    _answers.Clear();
}

void StandIn::ResetAll() {
    std::vector<StandIn*> all;
    {
        std::lock_guard lock(gRegistryMutex);
        all = Registry();
    }
    for (StandIn* s : all) s->Reset();
}

void StandIn::Deliver(std::string_view name, CallbackThread thread, std::function<void()> callback, double delaySeconds) {
    Callbacks::Enqueue(_serviceName + "." + std::string(name), thread, std::move(callback), delaySeconds);
}

}  // namespace platform::sdk
