#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace ZQV_Framework {

// The result of sending an event to the engine's analytics service.
enum class AnalyticsResult { Ok, NotInitialized, AnalyticsDisabled, TooManyItems, SizeLimitReached, TooManyRequests, InvalidData, UnsupportedPlatform };
std::string_view ToString(AnalyticsResult result);

// The engine's own analytics service. None is installed by default: the service reads as disabled.
class EngineAnalyticsService {
public:
    virtual ~EngineAnalyticsService() = default;
    virtual bool Enabled() const = 0;
    virtual AnalyticsResult CustomEvent(std::string_view name) = 0;

    static void Set(std::shared_ptr<EngineAnalyticsService> service);
    static std::shared_ptr<EngineAnalyticsService> Current();
};

class AnalyticsHelper {
public:
    // When the service is enabled: sends the event without parameters and logs "<name> - <result>".
    static void CustomEvent(std::string_view customEventName);
};

}  // namespace ZQV_Framework
