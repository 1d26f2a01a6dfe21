/*
 * Records analytics calls twice: as text arguments in the StandIn record, and as typed state under
 * _mutex that the getters return by copy. Events and user properties are appended in call order,
 * while the user id, collection flag and session timeout keep just the latest value. Record is
 * called before the lock is taken.
 */
#include "platform/sdk/BackendAnalytics.h"

#include "platform/system/NumberFormat.h"

namespace platform::sdk {

std::string EventParameter::ValueText() const {
    // Text is returned unchanged and doubles go through the platform's ToString; what remains is
    // the integer alternative.
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* d = std::get_if<double>(&value)) return ToString(*d);
    return std::to_string(std::get<int64_t>(value));
}

BackendAnalytics& BackendAnalytics::Get() {
    static BackendAnalytics instance;
    return instance;
}

void BackendAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Record("SetAnalyticsCollectionEnabled", {enabled ? "True" : "False"});
    std::lock_guard lock(_mutex);
    _collectionEnabled = enabled;
}

void BackendAnalytics::LogEvent(const std::string& name, std::vector<EventParameter> parameters) {
    std::vector<std::string> args{name};
    // The text form is built before the parameters are moved into _events below. An event "win"
    // with an integer parameter "level" of 3 is recorded as "win", "level=3".
    for (const auto& p : parameters) args.push_back(p.name + "=" + p.ValueText());
    Record("LogEvent", std::move(args));
    std::lock_guard lock(_mutex);
    // Events are stored whatever the collection flag says.
    _events.push_back(LoggedEvent{name, std::move(parameters)});
}

void BackendAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", {name, value});
    std::lock_guard lock(_mutex);
    // Appending instead of replacing keeps the whole history, including repeated names.
    _properties.emplace_back(name, value);
}

void BackendAnalytics::SetUserId(const std::string& userId) {
    Record("SetUserId", {userId});
    std::lock_guard lock(_mutex);
    _userId = userId;
}

void BackendAnalytics::SetSessionTimeout(double seconds) {
    Record("SetSessionTimeout", {ToString(seconds)});
    std::lock_guard lock(_mutex);
    _sessionTimeout = seconds;
}

std::vector<LoggedEvent> BackendAnalytics::Events() const {
    std::lock_guard lock(_mutex);
    return _events;
}

std::vector<std::string> BackendAnalytics::EventNames() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (const auto& e : _events) out.push_back(e.name);
    return out;
}

std::vector<std::pair<std::string, std::string>> BackendAnalytics::UserPropertiesSet() const {
    std::lock_guard lock(_mutex);
    return _properties;
}

std::optional<std::string> BackendAnalytics::UserProperty(const std::string& name) const {
    std::lock_guard lock(_mutex);
    // Searching from the newest entry makes the last value win: after "tier" is set to "a" and
    // then "b", this returns "b", while UserPropertiesSet lists both.
    for (auto it = _properties.rbegin(); it != _properties.rend(); ++it)
        if (it->first == name) return it->second;
    return std::nullopt;
}

std::optional<std::string> BackendAnalytics::UserId() const {
    std::lock_guard lock(_mutex);
    return _userId;
}

bool BackendAnalytics::CollectionEnabled() const {
    std::lock_guard lock(_mutex);
    return _collectionEnabled;
}

double BackendAnalytics::SessionTimeoutSeconds() const {
    std::lock_guard lock(_mutex);
    return _sessionTimeout;
}

void BackendAnalytics::Reset() {
    StandIn::Reset();
    std::lock_guard lock(_mutex);
    _events.clear();
    _properties.clear();
    _userId.reset();
    // Collection goes back to enabled and the timeout to 1800 seconds, which is 30 minutes.
    _collectionEnabled = true;
    _sessionTimeout = 1800;
}

}  // namespace platform::sdk
