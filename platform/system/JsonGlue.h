#pragma once
// JSON glue over nlohmann/json. Include only where JSON is read or written (it is a heavy header).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;
// For stored texts whose member order is part of their format.
using OrderedJson = nlohmann::ordered_json;

// Member lookup ignoring the letter case of the key (an exact match wins). Null when absent.
const Json* FindMember(const Json& object, std::string_view key);
const OrderedJson* FindMember(const OrderedJson& object, std::string_view key);

// Parses without throwing; nothing on malformed text (errorOut gets the reason).
std::optional<Json> TryParseJson(std::string_view text, std::string* errorOut = nullptr);
std::optional<OrderedJson> TryParseOrderedJson(std::string_view text, std::string* errorOut = nullptr);

// Typed reads with defaults: a member of the wrong type reads as the default.
template <typename T, typename J>
T Read(const J& object, std::string_view key, T fallback = T{}) {
    const J* m = FindMember(object, key);
    if (!m || m->is_null()) return fallback;
    try {
        return m->template get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

// The engine's record form: a record's fields as one JSON object. A record type provides nlohmann's
// to_json/from_json (or NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT). Missing members keep their
// current values on read; malformed text leaves the record unchanged and returns false.
template <typename T>
std::string ToJsonRecord(const T& record) {
    return Json(record).dump();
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
