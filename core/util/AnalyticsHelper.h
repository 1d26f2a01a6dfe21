#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/EngineAnalytics.h"

namespace ZQV_Framework {

// The result of sending an event to the engine's analytics service (the platform's).
using platform::sdk::AnalyticsParameters;
using platform::sdk::AnalyticsResult;
using platform::sdk::ToString;

// The engine's own analytics service as the helper sees it. The core's install fills it with the
// platform's service (platform/sdk/EngineAnalytics); with none set the service reads as disabled.
class EngineAnalyticsService {
public:
    virtual ~EngineAnalyticsService() = default;
    virtual bool Enabled() const = 0;
    virtual AnalyticsResult CustomEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;

    static void Set(std::shared_ptr<EngineAnalyticsService> service);
    static std::shared_ptr<EngineAnalyticsService> Current();
    // Fills the seam with the platform's engine analytics (from InstallCore).
    static void InstallPlatformService();
};

class AnalyticsHelper {
public:
    // When the service is enabled: sends the event with its parameters (none by default) and logs
    // "<name> - <result>".
    static void CustomEvent(std::string_view customEventName, const AnalyticsParameters& parameters = {});
};

}  // namespace ZQV_Framework
