#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "platform/sdk/StandIn.h"
#include "platform/sdk/Task.h"

namespace platform::sdk {

// One remote-configuration value: a text, an integer, a floating-point number or a flag.
struct ConfigValue {
    enum class Source { Static, Default, Remote };
    std::variant<std::string, int64_t, double, bool> value{std::string()};
    Source source = Source::Static;

    std::string AsString() const;
    int64_t AsLong() const;
    double AsDouble() const;
    bool AsBool() const;
};

// The mobile backend's remote configuration: in-app defaults, fetched values that tests script, and the
// activation that makes fetched values win over defaults. Answers arrive on a worker thread.
class BackendRemoteConfig : public StandIn {
public:
    using Values = std::map<std::string, std::variant<std::string, int64_t, double, bool>>;
    static BackendRemoteConfig& Get();

    void SetDefaults(Values defaults, std::function<void(const TaskResult<bool>&)> onDone);
    void FetchAndActivate(std::function<void(const TaskResult<bool>&)> onDone);
    // The active value: fetched and activated, else the default, else an empty static value.
    ConfigValue GetValue(const std::string& key) const;
    Values Defaults() const;

    // ---- for tests ----: what the next fetch brings (answers scripted under "SetDefaults", "Fetch").
    void SetRemoteValues(Values values);

    void Reset() override;

private:
    BackendRemoteConfig() : StandIn("BackendRemoteConfig") {}
    mutable std::mutex _mutex;
    Values _defaults, _remote, _active;
};

}  // namespace platform::sdk
