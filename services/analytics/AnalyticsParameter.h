#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/sdk/BackendAnalytics.h"

namespace Brackenfold::CentrilizedManager {

// One parameter of an analytics event: a name and a value that is a text, a 64-bit integer, a 64-bit
// floating-point number or a flag. Its text is the same on every device, whatever the culture: doubles in
// their shortest round-trip form ("1.5", never "1,5"), flags as "True" or "False".
struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double, bool>;

    std::string name;
    Value value{std::string()};

    AnalyticsParameter() = default;
    AnalyticsParameter(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}
    AnalyticsParameter(std::string name, const char* text) : name(std::move(name)), value(std::string(text ? text : "")) {}
    AnalyticsParameter(std::string name, double number) : name(std::move(name)), value(number) {}
    AnalyticsParameter(std::string name, float number) : name(std::move(name)), value(static_cast<double>(number)) {}
    template <std::integral T>
    AnalyticsParameter(std::string name, T number) : name(std::move(name)) {
        if constexpr (std::is_same_v<T, bool>) value = number;
        else value = static_cast<int64_t>(number);
    }
    // A parameter of the lower layers' form (the shell's analytics port).
    AnalyticsParameter(const platform::sdk::EventParameter& parameter);  // NOLINT: converts on purpose

    std::string ValueText() const;
    // The backend's form: texts and numbers as they are, a flag as its text.
    platform::sdk::EventParameter ToBackend() const;

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace Brackenfold::CentrilizedManager
