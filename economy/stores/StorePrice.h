#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Brackenfold::VuvodFramework {

// Prices of the store model are doubles; where one is shown or stored as a 32-bit whole number it is cut
// here, and only here. Truncates toward zero; values beyond the 32-bit range (infinities included)
// saturate at its limits. NaN has no whole value: the price is unavailable.
inline std::optional<int32_t> TruncatePrice(double price) {
    if (std::isnan(price)) return std::nullopt;
    if (price >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (price <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(price);
}

// The whole price as a double; NaN stays NaN (unavailable).
inline double TruncatedPrice(double price) {
    auto whole = TruncatePrice(price);
    return whole ? static_cast<double>(*whole) : std::numeric_limits<double>::quiet_NaN();
}

// A price list a purchase may take: every price a number and none below zero.
inline bool IsPayablePrice(double price) { return !std::isnan(price) && price >= 0; }

}  // namespace Brackenfold::VuvodFramework
