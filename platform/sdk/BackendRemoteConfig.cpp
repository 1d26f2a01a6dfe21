/*
 * Holds three sets of configuration values: defaults, the remote values a test prepares, and the
 * active ones. FetchAndActivate copies the remote set over the active one when a successful answer
 * is delivered, and GetValue looks in the active set before the defaults. Values keep the type
 * they were given, and ConfigValue converts them when read. The mutex guards the three sets.
 */
#include "platform/sdk/BackendRemoteConfig.h"

#include "platform/system/NumberFormat.h"

namespace platform::sdk {
namespace {
std::string ValueText(const BackendRemoteConfig::Values::mapped_type& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int64_t>(&v)) return ToString(*i);
    if (auto* d = std::get_if<double>(&v)) return ToString(*d);
    // Flag is the only alternative left at this point, so std::get cannot throw.
    return std::get<bool>(v) ? "true" : "false";
}
}  // namespace

std::string ConfigValue::AsString() const { return ValueText(value); }

int64_t ConfigValue::AsLong() const {
    if (auto* i = std::get_if<int64_t>(&value)) return *i;
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* d = std::get_if<double>(&value)) return static_cast<int64_t>(*d);
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    // Text that does not parse as an integer reads as 0 instead of raising an error.
    return TryParseLong(std::get<std::string>(value)).value_or(0);
}

double ConfigValue::AsDouble() const {
    // Integers beyond 2^53 in size may be rounded, as a double cannot hold them all exactly.
    if (auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    return TryParseDouble(std::get<std::string>(value)).value_or(0);
}

bool ConfigValue::AsBool() const {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* i = std::get_if<int64_t>(&value)) return *i != 0;
    if (auto* d = std::get_if<double>(&value)) return *d != 0;
    const std::string& s = std::get<std::string>(value);
    // Only these exact spellings are true. The text "2" is therefore false, although the integer 2
    // is true.
    return s == "true" || s == "True" || s == "1";
}

BackendRemoteConfig& BackendRemoteConfig::Get() {
    static BackendRemoteConfig instance;
    return instance;
}

void BackendRemoteConfig::SetDefaults(Values defaults, std::function<void(const TaskResult<bool>&)> onDone) {
    std::vector<std::string> args;
    // Built before the map is moved from below. The entries come out in key order, for example
    // "retries=3".
    for (const auto& [k, v] : defaults) args.push_back(k + "=" + ValueText(v));
    Record("SetDefaults", std::move(args));
    Answer a = Answers().Next("SetDefaults");
    if (a.success) {
        std::lock_guard lock(_mutex);
        // Replaces the whole set at call time, so the new defaults can be read before onDone
        // arrives. A failed answer keeps the old ones.
        _defaults = std::move(defaults);
    }
    if (onDone)
        Deliver("SetDefaults", CallbackThread::Worker, [onDone = std::move(onDone), r = ToTaskResult(a, true)] { onDone(r); },
                a.delaySeconds);
}

void BackendRemoteConfig::FetchAndActivate(std::function<void(const TaskResult<bool>&)> onDone) {
    Record("FetchAndActivate");
    Answer a = Answers().Next("Fetch");
    Deliver("FetchAndActivate", CallbackThread::Worker, [this, onDone = std::move(onDone), r = ToTaskResult(a, true)] {
        if (r.IsCompleted()) {
            std::lock_guard lock(_mutex);
            // Read at delivery, so SetRemoteValues still counts if called while the fetch is
            // pending. The active set is replaced, not merged: a key gone from the remote values
            // falls back to its default.
            _active = _remote;
        }
        if (onDone) onDone(r);
    }, a.delaySeconds);
}

ConfigValue BackendRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(_mutex);
    if (auto it = _active.find(key); it != _active.end()) return ConfigValue{it->second, ConfigValue::Source::Remote};
    if (auto it = _defaults.find(key); it != _defaults.end()) return ConfigValue{it->second, ConfigValue::Source::Default};
    return ConfigValue{};
}

BackendRemoteConfig::Values BackendRemoteConfig::Defaults() const {
    std::lock_guard lock(_mutex);
    return _defaults;
}

void BackendRemoteConfig::SetRemoteValues(Values values) {
    std::lock_guard lock(_mutex);
    // Has no effect on GetValue until a fetch completes.
    _remote = std::move(values);
}

void BackendRemoteConfig::Reset() {
    StandIn::Reset();
    std::lock_guard lock(_mutex);
    _defaults.clear();
    _remote.clear();
    _active.clear();
}

}  // namespace platform::sdk
