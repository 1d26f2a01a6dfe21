/*
 * Sends named events through a replaceable service held in one shared slot and logs each result.
 * Set fills the slot, InstallPlatformService fills it with an adapter to the platform's analytics,
 * and CustomEvent reads it anew for each event. With an empty slot or a disabled service the event
 * is dropped with no log line.
 */
#include "core/util/AnalyticsHelper.h"

#include "platform/system/Format.h"
#include "platform/system/Log.h"

namespace ZQV_Framework {
namespace {
std::shared_ptr<EngineAnalyticsService>& Slot() {
    static std::shared_ptr<EngineAnalyticsService> service;
    return service;
}

// The engine's analytics of the platform behind the helper's seam.
class PlatformEngineAnalytics : public EngineAnalyticsService {
public:
    bool Enabled() const override { return platform::sdk::EngineAnalytics::Get().Enabled(); }
    AnalyticsResult CustomEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        return platform::sdk::EngineAnalytics::Get().CustomEvent(name, parameters);
    }
};
}  // namespace

void EngineAnalyticsService::Set(std::shared_ptr<EngineAnalyticsService> service) { Slot() = std::move(service); }

std::shared_ptr<EngineAnalyticsService> EngineAnalyticsService::Current() { return Slot(); }

void EngineAnalyticsService::InstallPlatformService() { Set(std::make_shared<PlatformEngineAnalytics>()); }

void AnalyticsHelper::CustomEvent(std::string_view customEventName, const AnalyticsParameters& parameters) {
    // This shared copy keeps the service alive through the call even if Set replaces it meanwhile.
    auto service = EngineAnalyticsService::Current();
    if (!service || !service->Enabled()) return;
    AnalyticsResult result = service->CustomEvent(customEventName, parameters);
    platform::Log::Info(platform::Format("{0} - {1}", customEventName, ToString(result)));
}

}  // namespace ZQV_Framework
