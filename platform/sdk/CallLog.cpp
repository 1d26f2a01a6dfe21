/*
 * Every method takes the same mutex around a single vector, so recording from several threads at
 * once cannot corrupt the history or show a half-added call. Queries return copies, which stay
 * valid after the lock is released and after later calls to Record or Clear.
 */
#include "platform/sdk/CallLog.h"

namespace platform::sdk {

void CallLog::Record(std::string name, std::vector<std::string> args) {
    std::lock_guard lock(_mutex);
    _calls.push_back(SdkCall{std::move(name), std::move(args)});
}

std::vector<SdkCall> CallLog::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<SdkCall> CallLog::Calls(std::string_view name) const {
    std::lock_guard lock(_mutex);
    std::vector<SdkCall> out;
    for (const auto& c : _calls)
        if (c.name == name) out.push_back(c);
    return out;
}

std::vector<std::string> CallLog::Names() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (const auto& c : _calls) out.push_back(c.name);
    return out;
}

size_t CallLog::Count(std::string_view name) const {
    std::lock_guard lock(_mutex);
    size_t n = 0;
    for (const auto& c : _calls) n += c.name == name ? 1 : 0;
    return n;
}

// Searches from the newest call backwards: after A, B, A, asking for A gives the third call.
std::optional<SdkCall> CallLog::Last(std::string_view name) const {
    std::lock_guard lock(_mutex);
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
        if (it->name == name) return *it;
    return std::nullopt;
}

void CallLog::Clear() {
    std::lock_guard lock(_mutex);
    _calls.clear();
}

}  // namespace platform::sdk
