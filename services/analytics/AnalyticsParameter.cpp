/*
 * Converts an event parameter between the services' form, which can hold a flag, and the backend's
 * form, where a flag travels as its text.
 */
#include "services/analytics/AnalyticsParameter.h"

#include "platform/system/NumberFormat.h"

namespace Brackenfold::CentrilizedManager {

AnalyticsParameter::AnalyticsParameter(const platform::sdk::EventParameter& parameter) : name(parameter.name) {
    std::visit([this](const auto& v) { value = v; }, parameter.value);
}

std::string AnalyticsParameter::ValueText() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* d = std::get_if<double>(&value)) return platform::ToString(*d, "R");
    if (auto* b = std::get_if<bool>(&value)) return platform::ToString(*b);
    return platform::ToString(std::get<int64_t>(value));
}

platform::sdk::EventParameter AnalyticsParameter::ToBackend() const {
    // Handled before the visitor: a true flag goes out as the text "True".
    if (std::holds_alternative<bool>(value)) return {name, ValueText()};
    platform::sdk::EventParameter out{name, std::string()};
    std::visit(
        [&out](const auto& v) {
            // The visitor is compiled for each alternative, bool included, so this condition keeps
            // a flag from being converted to one of the backend's value types.
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, bool>) out.value = v;
        },
        value);
    return out;
}

}  // namespace Brackenfold::CentrilizedManager
