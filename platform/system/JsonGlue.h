#pragma once
// JSON glue over nlohmann/json. Include only where JSON is read or written (it is a heavy header).
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/system/Convert.h"

namespace platform {

using Json = nlohmann::json;
// For stored texts whose member order is part of their format.
using OrderedJson = nlohmann::ordered_json;

// Member lookup ignoring the letter case of the key (an exact match wins). Null when absent.
const Json* FindMember(const Json& object, std::string_view key);
const OrderedJson* FindMember(const OrderedJson& object, std::string_view key);

// The deepest nesting of arrays and objects any reader accepts: its readers walk a document recursively,
// so deeper input (outside text: content, saves, replies) is refused before it is parsed.
inline constexpr int kMaxJsonDepth = 128;
// Why `text` may not be parsed (it nests deeper than kMaxJsonDepth), or nothing. A linear scan.
std::optional<std::string> JsonDepthError(std::string_view text);
// nlohmann's non-throwing parse within the depth limit: a discarded value for malformed text and for
// text nested too deeply (logged).
Json ParseJsonOrDiscarded(std::string_view text);
OrderedJson ParseOrderedJsonOrDiscarded(std::string_view text);
// nlohmann's throwing parse within the depth limit: text nested too deeply throws std::runtime_error.
Json ParseJsonOrThrow(std::string_view text);

// Parses without throwing, within the depth limit; nothing on malformed or too deeply nested text
// (errorOut gets the reason).
std::optional<Json> TryParseJson(std::string_view text, std::string* errorOut = nullptr);
std::optional<OrderedJson> TryParseOrderedJson(std::string_view text, std::string* errorOut = nullptr);

// Appends `text` as a quoted JSON string, byte for byte as nlohmann's dump(-1, ' ', false, replace)
// writes it: control characters escaped, other UTF-8 as it stands, and a text that is not UTF-8 left to
// nlohmann itself, which writes U+FFFD for its bad bytes. For writers that build their text directly.
void AppendJsonString(std::string& out, std::string_view text);

// A JSON number as the arithmetic type T; nothing for anything else (booleans and texts too). A value
// beyond T's range saturates at T's limits (1e300 reads as INT_MAX), or gives nothing when `exact`; an
// exact integral read also refuses fractions.
template <typename T, typename J>
std::optional<T> NumberAs(const J& v, bool exact = false) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if (!v.is_number()) return std::nullopt;
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        if (v.is_number_float()) {
            const double d = v.template get<double>();
            if (exact) return std::nullopt;
            return SaturatingCast<T>(d);
        }
        if (v.is_number_unsigned()) {
            const uint64_t u = v.template get<uint64_t>();
            if (std::in_range<T>(u)) return static_cast<T>(u);
            return exact ? std::nullopt : std::optional<T>(Limits::max());
        }
        const int64_t i = v.template get<int64_t>();
        if (std::in_range<T>(i)) return static_cast<T>(i);
        if (exact) return std::nullopt;
        return i < 0 ? Limits::lowest() : Limits::max();
    } else {
        const double d = v.template get<double>();
        if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(Limits::max())) return static_cast<T>(d);
        if (exact || std::isnan(d)) return std::nullopt;
        return d < 0 ? Limits::lowest() : Limits::max();
    }
}

// A number as float, saturating at float's range; `fallback` for anything that is not a number.
template <typename J>
float ToFloat(const J& v, float fallback = 0) {
    return NumberAs<float>(v).value_or(fallback);
}

// Typed reads with defaults: a member of the wrong type reads as the default; numbers saturate at the
// limits of T (NumberAs).
template <typename T, typename J>
T Read(const J& object, std::string_view key, T fallback = T{}) {
    const J* m = FindMember(object, key);
    if (!m || m->is_null()) return fallback;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        return NumberAs<T>(*m).value_or(fallback);
    } else {
        try {
            return m->template get<T>();
        } catch (const nlohmann::json::exception&) {
            return fallback;
        }
    }
}

// The engine's record form: a record's fields as one JSON object. A record type provides nlohmann's
// to_json/from_json (or NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT). Missing members keep their
// current values on read; malformed text leaves the record unchanged and returns false.
template <typename T>
std::string ToJsonRecord(const T& record) {
    return Json(record).dump(-1, ' ', false, Json::error_handler_t::replace);  // text that is not UTF-8 becomes U+FFFD
}
template <typename T>
bool FromJsonOverwrite(std::string_view text, T& record) {
    auto j = TryParseJson(text);
    if (!j || !j->is_object()) return false;
    try {
        Json merged = Json(record);
        merged.update(*j);
        record = merged.template get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace platform
