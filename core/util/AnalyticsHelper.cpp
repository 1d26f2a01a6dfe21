#include "core/util/AnalyticsHelper.h"

#include "platform/system/Format.h"
#include "platform/system/Log.h"

namespace ZQV_Framework {
namespace {
std::shared_ptr<EngineAnalyticsService>& Slot() {
    static std::shared_ptr<EngineAnalyticsService> service;
    return service;
}
}  // namespace

std::string_view ToString(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok: return "Ok";
        case AnalyticsResult::NotInitialized: return "NotInitialized";
        case AnalyticsResult::AnalyticsDisabled: return "AnalyticsDisabled";
        case AnalyticsResult::TooManyItems: return "TooManyItems";
        case AnalyticsResult::SizeLimitReached: return "SizeLimitReached";
        case AnalyticsResult::TooManyRequests: return "TooManyRequests";
        case AnalyticsResult::InvalidData: return "InvalidData";
        case AnalyticsResult::UnsupportedPlatform: return "UnsupportedPlatform";
    }
    return "Unknown";
}

void EngineAnalyticsService::Set(std::shared_ptr<EngineAnalyticsService> service) { Slot() = std::move(service); }

std::shared_ptr<EngineAnalyticsService> EngineAnalyticsService::Current() { return Slot(); }

void AnalyticsHelper::CustomEvent(std::string_view customEventName) {
    auto service = EngineAnalyticsService::Current();
    if (!service || !service->Enabled()) return;
    AnalyticsResult result = service->CustomEvent(customEventName);
    platform::Log::Info(platform::Format("{0} - {1}", customEventName, ToString(result)));
}

}  // namespace ZQV_Framework
