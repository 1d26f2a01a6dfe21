/*
 * Keeps the analytics switches, the tracking limit and the list of accepted custom events behind
 * one mutex. Setters and CustomEvent record the call first and then touch the state, so the call
 * log shows what was attempted while the event list shows what was accepted. Of the switches, only
 * the analytics one decides whether an event is kept. Reset brings back the same values a fresh
 * instance has.
 */
#include "platform/sdk/EngineAnalytics.h"

namespace platform::sdk {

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
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

EngineAnalytics& EngineAnalytics::Get() {
    static EngineAnalytics instance;
    return instance;
}

bool EngineAnalytics::Enabled() const {
    std::lock_guard lock(_mutex);
    return _enabled;
}

void EngineAnalytics::SetEnabled(bool enabled) {
    Record("SetEnabled", {enabled ? "true" : "false"});
    std::lock_guard lock(_mutex);
    _enabled = enabled;
}

bool EngineAnalytics::DeviceStatsEnabled() const {
    std::lock_guard lock(_mutex);
    return _deviceStats;
}

void EngineAnalytics::SetDeviceStatsEnabled(bool enabled) {
    Record("SetDeviceStatsEnabled", {enabled ? "true" : "false"});
    std::lock_guard lock(_mutex);
    _deviceStats = enabled;
}

bool EngineAnalytics::PerformanceReportingEnabled() const {
    std::lock_guard lock(_mutex);
    return _performanceReporting;
}

void EngineAnalytics::SetPerformanceReportingEnabled(bool enabled) {
    Record("SetPerformanceReportingEnabled", {enabled ? "true" : "false"});
    std::lock_guard lock(_mutex);
    _performanceReporting = enabled;
}

void EngineAnalytics::LimitUserTracking() {
    Record("LimitUserTracking");
    std::lock_guard lock(_mutex);
    // Nothing but Reset sets this back to false.
    _limitUserTracking = true;
}

bool EngineAnalytics::UserTrackingLimited() const {
    std::lock_guard lock(_mutex);
    return _limitUserTracking;
}

AnalyticsResult EngineAnalytics::CustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::vector<std::string> args{std::string(name)};
    // Parameters are logged as text after the event name: {"Game Name", "Puddleby"} becomes "Game
    // Name=Puddleby".
    for (const auto& [key, value] : parameters) args.push_back(key + "=" + value);
    // Comes before the checks below, so refused events appear in the call log as well.
    Record("CustomEvent", std::move(args));
    std::lock_guard lock(_mutex);
    // The switch is tested before the name, so an empty name while analytics is off gives
    // AnalyticsDisabled, not InvalidData.
    if (!_enabled) return AnalyticsResult::AnalyticsDisabled;
    if (name.empty()) return AnalyticsResult::InvalidData;
    _events.push_back({std::string(name), parameters});
    return AnalyticsResult::Ok;
}

std::vector<std::string> EngineAnalytics::CustomEvents() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const AnalyticsEvent& e : _events) names.push_back(e.name);
    return names;
}

std::vector<AnalyticsEvent> EngineAnalytics::CustomEventRecords() const {
    std::lock_guard lock(_mutex);
    return _events;
}

void EngineAnalytics::Reset() {
    StandIn::Reset();
    std::lock_guard lock(_mutex);
    // Must match the member initializers in the header, or a new world would start differently
    // from the first one.
    _enabled = _deviceStats = _performanceReporting = true;
    _limitUserTracking = false;
    _events.clear();
}

}  // namespace platform::sdk
