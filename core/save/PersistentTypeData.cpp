/*
 * Converts the values of persistent variables to and from the text in which they are stored,
 * guided by a type tag. Writing goes through the tag conversion, which brings a value to the
 * variable's type and then to text; reading goes through the parsers, one for each plain type.
 * Both directions share one fixed culture for dates, so stored text does not depend on the
 * player's locale. A pairing that cannot be converted gives an empty result, while text that fails
 * to parse during a write throws.
 */
#include "core/save/PersistentTypeData.h"

#include <cmath>
#include <limits>

#include "platform/system/Convert.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/NumberFormat.h"

namespace Brackenfold::VuvodFramework {

using platform::DateTime;

namespace {
// Serves both directions, tag to name and name to tag. A new tag needs a row here as well as a
// case in the switches below.
constexpr std::pair<TypeData, const char*> kNames[] = {
    {TypeData::Int, "Int"},       {TypeData::Float, "Float"},       {TypeData::String, "String"}, {TypeData::Bool, "Bool"},
    {TypeData::DateTime, "DateTime"}, {TypeData::Double, "Double"}, {TypeData::Null, "Null"},
};

// Rounds first and checks the range afterwards: 2.6 gives "3", and 2147483648.0 gives nothing.
std::optional<std::string> ToIntText(double v) {
    double r = platform::RoundHalfEven(v);
    // NaN needs its own test because both comparisons are false for it. Casting a value outside
    // the range to int32_t would be undefined behaviour.
    if (std::isnan(r) || r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return PersistentTypeData::ToText(static_cast<int32_t>(r));
}

// A text converted to a plain target type, or ValueFormatError.
template <typename T>
T ParseOrThrow(const std::string& text) {
    if (auto v = PersistentTypeData::Parse<T>(text)) return *v;
    throw ValueFormatError("The text \"" + text + "\" does not read as " + PersistentTypeData::Name(PersistentTypeData::TagOf<T>()) + ".");
}
}  // namespace

const std::type_info* PersistentTypeData::GetTypeFromEnum(TypeData tag) {
    switch (tag) {
        case TypeData::Int: return &typeid(int32_t);
        case TypeData::Float: return &typeid(float);
        case TypeData::String: return &typeid(std::string);
        case TypeData::Bool: return &typeid(bool);
        case TypeData::DateTime: return &typeid(DateTime);
        case TypeData::Double: return &typeid(double);
        case TypeData::Null: return &typeid(std::string);
    }
    // An enumeration variable can hold a number without a name, for instance one cast from stored
    // data. With 42, no case matches and control arrives here.
    return nullptr;
}

// Relies on the switch above, so a tag added there becomes known without a second list.
bool PersistentTypeData::IsKnown(TypeData tag) { return GetTypeFromEnum(tag) != nullptr; }

std::string PersistentTypeData::Name(TypeData tag) {
    for (auto& [t, n] : kNames)
        if (t == tag) return n;
    return platform::ToString(static_cast<int>(tag));
}

// Matches letter case exactly, so "int" is not found. The number that Name gives for an unlisted
// tag is not read back either.
std::optional<TypeData> PersistentTypeData::FromName(std::string_view name) {
    for (auto& [t, n] : kNames)
        if (name == n) return t;
    return std::nullopt;
}

// Built on first use and kept for the life of the program, so the returned reference stays valid.
// Existing saves hold dates written with these patterns, so changing them affects whether old text
// can still be read.
const platform::CultureInfo& PersistentTypeData::SaveCulture() {
    static const platform::CultureInfo culture = [] {
        platform::CultureInfo c = platform::CultureInfo::Invariant();
        c.ShortDatePattern = "yyyy-MM-dd";
        c.LongTimePattern = "HH:mm:ss.fffffff";
        c.FullDateTimePattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
        return c;
    }();
    return culture;
}

std::string PersistentTypeData::ToText(int32_t v) { return platform::ToString(static_cast<int64_t>(v)); }
std::string PersistentTypeData::ToText(float v) { return platform::ToString(v); }
std::string PersistentTypeData::ToText(double v) { return platform::ToString(v); }
std::string PersistentTypeData::ToText(bool v) { return platform::ToString(v); }
// Uses the same culture as the date parser below; the two must stay together for a date to survive
// being saved and loaded.
std::string PersistentTypeData::ToText(const DateTime& v) { return v.ToString("G", SaveCulture()); }

std::string PersistentTypeData::ToText(const PersistentValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            // Needed because an empty alternative would otherwise convert back to the variant and
            // call this same overload without end.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return {};
            else return ToText(v);
        },
        value);
}

// The general template has no body, so each readable type needs its own specialization, declared
// in the header too.
template <> std::optional<int32_t> PersistentTypeData::Parse<int32_t>(std::string_view t) { return platform::TryParseInt(t); }
// A stored number must be finite: "NaN" or "Infinity" in a wallet would be taken and written back.
template <> std::optional<float> PersistentTypeData::Parse<float>(std::string_view t) {
    auto v = platform::TryParseFloat(t);
    return v && std::isfinite(*v) ? v : std::nullopt;
}
template <> std::optional<double> PersistentTypeData::Parse<double>(std::string_view t) {
    auto v = platform::TryParseDouble(t);
    return v && std::isfinite(*v) ? v : std::nullopt;
}
template <> std::optional<bool> PersistentTypeData::Parse<bool>(std::string_view t) { return platform::TryParseBool(t); }
template <> std::optional<DateTime> PersistentTypeData::Parse<DateTime>(std::string_view t) {
    return DateTime::TryParse(t, SaveCulture());
}
// Accepts whatever it is given, empty text included.
template <> std::optional<std::string> PersistentTypeData::Parse<std::string>(std::string_view t) { return std::string(t); }

// Tests by really parsing, so it agrees with what a later read accepts. The migration asks here
// before it stores raw text.
bool PersistentTypeData::TextFitsTag(std::string_view text, TypeData tag) {
    switch (tag) {
        case TypeData::Int: return Parse<int32_t>(text).has_value();
        case TypeData::Float: return Parse<float>(text).has_value();
        case TypeData::Double: return Parse<double>(text).has_value();
        case TypeData::Bool: return Parse<bool>(text).has_value();
        case TypeData::DateTime: return Parse<DateTime>(text).has_value();
        case TypeData::String: return true;
        // Empty text passes because a record read turns it into a zero value. For other text only
        // the JSON syntax is checked, not whether its fields suit a record.
        case TypeData::Null: return text.empty() || platform::TryParseJson(text).has_value();
    }
    return false;
}

// Has three outcomes: 2.6 for an Int gives "3", a date for an Int gives nothing, and the text
// "abc" for an Int throws.
std::optional<std::string> PersistentTypeData::ConvertForTag(const PersistentValue& value, TypeData tag) {
    // Comes first, so that a missing value is reported as not convertible instead of becoming
    // empty text for a String.
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    // These two tags take any value's text as it is; for Null it is not checked to be JSON.
    if (tag == TypeData::String || tag == TypeData::Null) return ToText(value);

    // Numbers and booleans as a double, for the numeric targets.
    std::optional<double> number;
    // Stays empty for text and dates. An int32_t or a float fits into a double exactly, so nothing
    // is lost on the way.
    if (auto* i = std::get_if<int32_t>(&value)) number = *i;
    else if (auto* f = std::get_if<float>(&value)) number = *f;
    else if (auto* d = std::get_if<double>(&value)) number = *d;
    else if (auto* b = std::get_if<bool>(&value)) number = *b ? 1.0 : 0.0;
    const std::string* text = std::get_if<std::string>(&value);
    const bool isDate = std::holds_alternative<DateTime>(value);

    switch (tag) {
        case TypeData::Int:
            // Text is parsed and written again, so what is stored has this class's own form. It
            // does not pass through the rounding, which applies to number values only.
            if (text) return ToText(ParseOrThrow<int32_t>(*text));
            if (number) return ToIntText(*number);
            return std::nullopt;
        case TypeData::Float:
            if (text) return ToText(ParseOrThrow<float>(*text));
            if (number) return ToText(static_cast<float>(*number));
            return std::nullopt;
        case TypeData::Double:
            if (text) return ToText(ParseOrThrow<double>(*text));
            if (auto* f = std::get_if<float>(&value)) return ToText(static_cast<double>(*f));
            if (number) return ToText(*number);
            return std::nullopt;
        case TypeData::Bool:
            if (text) return ToText(ParseOrThrow<bool>(*text));
            // Zero is false and other numbers are true, negative ones included.
            if (number) return ToText(*number != 0.0);
            return std::nullopt;
        case TypeData::DateTime:
            if (text) return ToText(ParseOrThrow<DateTime>(*text));
            if (isDate) return ToText(std::get<DateTime>(value));
            // A number or a boolean has no reading as a date, so the pairing is refused without
            // throwing.
            return std::nullopt;
        // String and Null returned earlier, so what arrives here is a tag outside the table.
        default: return std::nullopt;
    }
}

namespace detail {
// Goes through the float's short text to avoid stray digits: 0.1f widened directly is
// 0.10000000149011612, while its text "0.1" parses to the double 0.1. Infinity and NaN skip the
// detour, and plain widening is the fallback.
double FloatForJson(float value) {
    if (!std::isfinite(value)) return value;
    return platform::TryParseDouble(platform::ToString(value, "R")).value_or(static_cast<double>(value));
}

// Must not return: the record reader calls it as the last step of its catch block and has no value
// to give after it.
void ThrowJsonError(std::string_view text, std::string_view what) {
    throw ValueFormatError("The text \"" + std::string(text) + "\" does not read as the requested record: " + std::string(what));
}
}  // namespace detail

}  // namespace Brackenfold::VuvodFramework
