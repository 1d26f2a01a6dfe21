#include "platform/dialogue/Variable.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/system/Convert.h"
#include "platform/system/NumberFormat.h"

namespace platform::dialogue {

VariableType TypeOf(const VariableValue& value) { return static_cast<VariableType>(value.index()); }

std::optional<VariableValue> ConvertTo(const VariableValue& value, VariableType type) {
    if (TypeOf(value) == type) return value;
    switch (type) {
        case VariableType::Boolean:
            if (auto* s = std::get_if<std::string>(&value))
                if (auto b = TryParseBool(*s)) return VariableValue(*b);
            return std::nullopt;
        case VariableType::Integer:
            if (auto* f = std::get_if<float>(&value)) return VariableValue(ToInt32(*f));
            if (auto* s = std::get_if<std::string>(&value))
                if (auto i = TryParseInt(*s)) return VariableValue(*i);
            return std::nullopt;
        case VariableType::Float:
            if (auto* i = std::get_if<int>(&value)) return VariableValue(static_cast<float>(*i));
            if (auto* s = std::get_if<std::string>(&value))
                if (auto f = TryParseFloat(*s)) return VariableValue(*f);
            return std::nullopt;
        case VariableType::String: return VariableValue(ValueText(value));
        case VariableType::DateTime:
            if (auto* s = std::get_if<std::string>(&value))
                if (auto d = DateTime::TryParse(*s)) return VariableValue(*d);
            return std::nullopt;
    }
    return std::nullopt;
}

std::string ValueText(const VariableValue& value) {
    switch (TypeOf(value)) {
        case VariableType::Boolean: return ToString(std::get<bool>(value));
        case VariableType::Integer: return ToString(std::get<int>(value));
        case VariableType::Float: return ToString(std::get<float>(value));
        case VariableType::String: return std::get<std::string>(value);
        case VariableType::DateTime: return std::get<DateTime>(value).ToString();
    }
    return {};
}

std::optional<VariableValue> ValueFromJson(const nlohmann::json& j, VariableType type) {
    VariableValue raw;
    if (j.is_boolean()) raw = j.get<bool>();
    else if (j.is_number_integer()) {
        if (j.is_number_unsigned()) raw = ToInt32(static_cast<double>(j.get<uint64_t>()));
        else raw = ToInt32(static_cast<double>(j.get<int64_t>()));
        if (type == VariableType::Float) return VariableValue(static_cast<float>(j.get<double>()));
    } else if (j.is_number()) {
        double d = j.get<double>();
        if (type == VariableType::Integer) return VariableValue(ToInt32(d));
        raw = static_cast<float>(d);
    } else if (j.is_string()) raw = j.get<std::string>();
    else return std::nullopt;
    return ConvertTo(raw, type);
}

std::optional<VariableType> ParseVariableType(std::string_view name) {
    if (name == "Boolean" || name == "Bool") return VariableType::Boolean;
    if (name == "Integer" || name == "Int") return VariableType::Integer;
    if (name == "Float") return VariableType::Float;
    if (name == "String") return VariableType::String;
    if (name == "DateTime") return VariableType::DateTime;
    return std::nullopt;
}

const char* VariableTypeName(VariableType type) {
    switch (type) {
        case VariableType::Boolean: return "Boolean";
        case VariableType::Integer: return "Integer";
        case VariableType::Float: return "Float";
        case VariableType::String: return "String";
        case VariableType::DateTime: return "DateTime";
    }
    return "?";
}

namespace {
std::map<std::string, VariableValue, std::less<>>& Globals() {
    static std::map<std::string, VariableValue, std::less<>> globals;
    return globals;
}
}  // namespace

const VariableValue* GlobalVariables::Find(std::string_view key) {
    auto it = Globals().find(key);
    return it == Globals().end() ? nullptr : &it->second;
}
const VariableValue& GlobalVariables::GetOrAdd(const std::string& key, const VariableValue& initial) {
    return Globals().try_emplace(key, initial).first->second;
}
void GlobalVariables::Set(const std::string& key, VariableValue value) { Globals()[key] = std::move(value); }
void GlobalVariables::Clear() { Globals().clear(); }

}  // namespace platform::dialogue
