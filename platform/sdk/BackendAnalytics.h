#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/StandIn.h"

namespace platform::sdk {

// One parameter of a backend analytics event: a text, a 64-bit floating-point number or a 64-bit integer.
struct EventParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;

    // The value as text (numbers in invariant form).
    std::string ValueText() const;
    bool operator==(const EventParameter&) const = default;
};

struct LoggedEvent {
    std::string name;
    std::vector<EventParameter> parameters;
};

// The mobile backend's analytics: events, user properties, the user id and the collection switches.
// Calls are fire-and-forget; everything is kept for tests.
class BackendAnalytics : public StandIn {
public:
    // The backend's standard event, parameter and user-property names.
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventJoinGroup = "join_group";
    static constexpr const char* ParameterGroupId = "group_id";
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

    static BackendAnalytics& Get();

    void SetAnalyticsCollectionEnabled(bool enabled);
    void LogEvent(const std::string& name, std::vector<EventParameter> parameters = {});
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& userId);
    void SetSessionTimeout(double seconds);

    // ---- for tests ----
    std::vector<LoggedEvent> Events() const;
    std::vector<std::string> EventNames() const;
    // Every user property set, in order (a property set twice appears twice).
    std::vector<std::pair<std::string, std::string>> UserPropertiesSet() const;
    std::optional<std::string> UserProperty(const std::string& name) const;
    std::optional<std::string> UserId() const;
    bool CollectionEnabled() const;
    double SessionTimeoutSeconds() const;

    void Reset() override;

private:
    BackendAnalytics() : StandIn("BackendAnalytics") {}
    mutable std::mutex _mutex;
    std::vector<LoggedEvent> _events;
    std::vector<std::pair<std::string, std::string>> _properties;
    std::optional<std::string> _userId;
    bool _collectionEnabled = true;
    double _sessionTimeout = 1800;
};

}  // namespace platform::sdk
