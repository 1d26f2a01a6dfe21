#pragma once
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk {

// One call the game made on a stand-in, with its arguments as text.
struct SdkCall {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const SdkCall&) const = default;
};

// Every call made on a stand-in, in order, for tests to inspect. Thread-safe: some calls come from the
// services' own threads.
class CallLog {
public:
    void Record(std::string name, std::vector<std::string> args = {});
    std::vector<SdkCall> Calls() const;
    std::vector<SdkCall> Calls(std::string_view name) const;
    // The names of every call, in order.
    std::vector<std::string> Names() const;
    size_t Count(std::string_view name) const;
    std::optional<SdkCall> Last(std::string_view name) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<SdkCall> _calls;
};

}  // namespace platform::sdk
