#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/StandIn.h"

namespace platform::sdk {

// The result of sending an event to the engine's analytics service.
enum class AnalyticsResult { Ok, NotInitialized, AnalyticsDisabled, TooManyItems, SizeLimitReached, TooManyRequests, InvalidData, UnsupportedPlatform };
std::string_view ToString(AnalyticsResult result);

// A custom event's parameters, by name, in the order given (the values as text).
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;
struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
    bool operator==(const AnalyticsEvent&) const = default;
};

// The engine's own analytics service: three switches (analytics, device statistics, performance
// reporting; all on until the game switches them), the limit on user tracking (which can only be switched
// on), and custom events, recorded while analytics is on. Calls may come from any thread.
class EngineAnalytics : public StandIn {
public:
    static EngineAnalytics& Get();

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool DeviceStatsEnabled() const;
    void SetDeviceStatsEnabled(bool enabled);
    bool PerformanceReportingEnabled() const;
    void SetPerformanceReportingEnabled(bool enabled);
    // Limits user tracking for the rest of the run; there is no call that lifts it.
    void LimitUserTracking();
    bool UserTrackingLimited() const;

    // Ok and recorded, with its parameters, while analytics is on; AnalyticsDisabled (nothing recorded)
    // while it is off. An empty name is InvalidData.
    AnalyticsResult CustomEvent(std::string_view name, const AnalyticsParameters& parameters = {});

    // ---- for tests ----
    // The recorded events' names, and the events with their parameters.
    std::vector<std::string> CustomEvents() const;
    std::vector<AnalyticsEvent> CustomEventRecords() const;

    void Reset() override;

private:
    EngineAnalytics() : StandIn("EngineAnalytics") {}
    mutable std::mutex _mutex;
    bool _enabled = true;
    bool _deviceStats = true;
    bool _performanceReporting = true;
    bool _limitUserTracking = false;
    std::vector<AnalyticsEvent> _events;
};

}  // namespace platform::sdk
