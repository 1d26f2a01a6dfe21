#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Invariant-culture number text, as the managed runtime writes and reads it.
// General format: 15 significant digits for doubles, 7 for floats ("1.5", "1E+15", "0.3" for 0.1 + 0.2).
// Formats: standard "G[n]", "F[n]", "N[n]", "D[n]", "E[n]", "P[n]", "R", "X[n]", and custom patterns
// ("0.##", "###,###", "#,##0", "00", "0.0%"). Rounding is half away from zero on the decimal digits.
std::string ToString(double value);
std::string ToString(double value, std::string_view format);
std::string ToString(float value);
std::string ToString(float value, std::string_view format);
std::string ToString(int64_t value);
std::string ToString(int64_t value, std::string_view format);
inline std::string ToString(int value) { return ToString(static_cast<int64_t>(value)); }
inline std::string ToString(int value, std::string_view format) { return ToString(static_cast<int64_t>(value), format); }
std::string ToString(bool value);  // "True" / "False"

// Invariant parsing: surrounding white space, a sign, digits, a decimal point, an exponent and group
// separators for floating values; "Infinity", "-Infinity", "NaN". Out of range fails.
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
// "True"/"False" in any letter case, surrounding white space allowed.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace platform
