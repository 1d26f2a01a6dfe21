#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "core/save/EngineValueJson.h"
#include "platform/system/Culture.h"
#include "platform/system/DateTime.h"
#include "platform/system/JsonGlue.h"

namespace Brackenfold::VuvodFramework {

// A read or write whose value does not convert to the requested type. Callers ask for the type a variable
// was defined with, so this marks a programming error (or a value text that was edited by hand).
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The pairing of types cannot be converted at all (a colour from an integer text).
class InvalidCastError : public ConversionError {
public:
    using ConversionError::ConversionError;
};
// A text that does not parse as the requested type.
class ValueFormatError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

namespace detail {
// Every C++ text type: std::string, std::string_view, string literals and other character arrays, and
// character pointers. All of them are the String kind and are stored as their text.
template <typename T>
concept TextType = std::is_same_v<std::remove_cvref_t<T>, std::string> || std::is_same_v<std::remove_cvref_t<T>, std::string_view> ||
                   std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>;

template <TextType T>
std::string TextOf(const T& v) {
    if constexpr (std::is_pointer_v<T>) return v ? std::string(v) : std::string();
    else return std::string(std::string_view(v));
}
}  // namespace detail

// A value of one of the plain data types of the type tags; monostate is "no value".
using PersistentValue = std::variant<std::monostate, int32_t, float, std::string, bool, platform::DateTime, double>;

// The type tags of persistent variables and the text forms of their values.
struct PersistentTypeData {
    enum class TypeData : int32_t { Int = 0, Float = 1, String = 2, Bool = 3, DateTime = 4, Double = 5, Null = 99 };

    // The tag of a type, decided by the static type alone; every text type is String.
    template <typename T>
    static constexpr TypeData TagOf() {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, int32_t>) return TypeData::Int;
        else if constexpr (std::is_same_v<U, float>) return TypeData::Float;
        else if constexpr (detail::TextType<T>) return TypeData::String;
        else if constexpr (std::is_same_v<U, bool>) return TypeData::Bool;
        else if constexpr (std::is_same_v<U, platform::DateTime>) return TypeData::DateTime;
        else if constexpr (std::is_same_v<U, double>) return TypeData::Double;
        else return TypeData::Null;
    }
    template <typename T>
    static constexpr TypeData GetEnumFromType(const T& = T{}) { return TagOf<T>(); }

    // The data type of a tag (Null gives text); null for a value outside the table.
    static const std::type_info* GetTypeFromEnum(TypeData tag);
    static bool IsKnown(TypeData tag);
    // "Int", "Float", ... as the enumeration names them; the number for a value outside the table.
    static std::string Name(TypeData tag);
    static std::optional<TypeData> FromName(std::string_view name);

    // The culture every value text is written and read in: invariant numbers, short date "yyyy-MM-dd",
    // long time "HH:mm:ss.fffffff", full pattern "yyyy-MM-ddTHH:mm:ss.fffffff".
    static const platform::CultureInfo& SaveCulture();

    // The text written for a plain value (monostate gives an empty text).
    static std::string ToText(const PersistentValue& value);
    static std::string ToText(int32_t v);
    static std::string ToText(float v);
    static std::string ToText(double v);
    static std::string ToText(bool v);
    static std::string ToText(const platform::DateTime& v);
    static std::string ToText(const std::string& v) { return v; }
    // Every other text type (an exact match, so a literal never reads as a boolean).
    template <detail::TextType T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, std::string>)
    static std::string ToText(const T& v) {
        return detail::TextOf(v);
    }

    // Reads a text as one plain type; nothing when it does not parse (or, for float and double, when the
    // number is not finite).
    template <typename T>
    static std::optional<T> Parse(std::string_view text);

    // Whether a stored text reads back as the tag's data type (a Null text must be empty or JSON).
    static bool TextFitsTag(std::string_view text, TypeData tag);

    // The write conversion of a plain value into a variable's data type: the converted value's text, or
    // nothing when the pairing cannot be converted (a date into a number, a number outside the 32-bit range
    // into an integer). A text that does not parse as the target type throws ValueFormatError.
    static std::optional<std::string> ConvertForTag(const PersistentValue& value, TypeData tag);
};

template <> std::optional<int32_t> PersistentTypeData::Parse<int32_t>(std::string_view text);
template <> std::optional<float> PersistentTypeData::Parse<float>(std::string_view text);
template <> std::optional<double> PersistentTypeData::Parse<double>(std::string_view text);
template <> std::optional<bool> PersistentTypeData::Parse<bool>(std::string_view text);
template <> std::optional<platform::DateTime> PersistentTypeData::Parse<platform::DateTime>(std::string_view text);
template <> std::optional<std::string> PersistentTypeData::Parse<std::string>(std::string_view text);

using TypeData = PersistentTypeData::TypeData;

namespace detail {

template <typename T>
inline constexpr bool IsPlainType = PersistentTypeData::TagOf<T>() != TypeData::Null;

// A plain value as the variant; records are not plain.
template <typename T>
PersistentValue AsPlain(const T& v) {
    if constexpr (TextType<T>) return PersistentValue(std::in_place_type<std::string>, TextOf(v));
    else if constexpr (IsPlainType<T>) return PersistentValue(std::in_place_type<std::remove_cvref_t<T>>, v);
    else return PersistentValue{};
}

[[noreturn]] void ThrowJsonError(std::string_view text, std::string_view what);

// The JSON text of a record, as the engine writes records (an object of its fields). Record types give
// nlohmann their to_json and from_json (the engine's values have theirs in EngineValueJson.h).
// Fields keep their declaration order where the type's to_json supports the ordered JSON type.
template <typename T, typename Ordered = nlohmann::ordered_json, typename J = nlohmann::json>
std::string RecordToJson(const T& value) {
    if constexpr (std::is_constructible_v<Ordered, const T&>) {
        Ordered j = value;
        return j.dump(-1, ' ', false, Ordered::error_handler_t::replace);
    } else {
        J j = value;
        return j.dump(-1, ' ', false, J::error_handler_t::replace);
    }
}

template <typename T, typename J = nlohmann::json>
T RecordFromJson(std::string_view text) {
    try {
        if (auto deep = platform::JsonDepthError(text)) throw std::runtime_error(*deep);
        return J::parse(text).template get<T>();
    } catch (const std::exception& e) {
        ThrowJsonError(text, e.what());
    }
}

}  // namespace detail

// The typed read of a variable's text (null: no text at all): a Null tag reads records from JSON (an empty or
// missing text gives the zero value); plain types convert the text by their parse rules, text is returned as
// it is.
template <typename T>
T ReadPersistentText(const std::string* text, TypeData tag) {
    static_assert(!detail::TextType<T> || std::is_same_v<T, std::string>, "read text as std::string");
    if (tag == TypeData::Null) {
        if (!text || text->empty()) return T{};
        if constexpr (!detail::IsPlainType<T>) return detail::RecordFromJson<T>(*text);
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return text ? *text : std::string();
    } else if constexpr (detail::IsPlainType<T>) {
        if (!text) throw InvalidCastError("A missing value text cannot be read as " + PersistentTypeData::Name(PersistentTypeData::TagOf<T>()) + ".");
        if (auto v = PersistentTypeData::Parse<T>(*text)) return *v;
        throw ValueFormatError("The text \"" + *text + "\" does not read as " + PersistentTypeData::Name(PersistentTypeData::TagOf<T>()) + ".");
    } else {
        throw InvalidCastError("A value of type " + PersistentTypeData::Name(tag) + " cannot be read as a record.");
    }
}
template <typename T>
T ReadPersistentText(const std::optional<std::string>& text, TypeData tag) {
    return ReadPersistentText<T>(text ? &*text : nullptr, tag);
}
template <typename T>
T ReadPersistentText(const std::string& text, TypeData tag) {
    return ReadPersistentText<T>(&text, tag);
}

}  // namespace Brackenfold::VuvodFramework
