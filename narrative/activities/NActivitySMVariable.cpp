/*
 * Evaluates one condition on a saved variable. Validate() finds the variable by GUID, takes the
 * type from its definition, parses both its text and the compared text as that type, and hands the
 * two values to the comparison the operator asks for. The static helpers hold no state. Each step
 * that cannot be completed logs an error and makes the condition false, so a broken rule does not
 * pass.
 */
#include "narrative/activities/NActivitySMVariable.h"

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/DateTime.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

using VuvodFramework::PersistentTypeData;
using VuvodFramework::SaveManager;
using VuvodFramework::VariableBase;

namespace {

void Fail(const std::string& why) { platform::Log::Error("[NActivitySMVariable] " + why + " The condition fails."); }

// Both values hold T (they were read as the same type).
template <typename T>
const T* Get(const NActivitySMVariable::Value& v) {
    return std::get_if<T>(&v);
}

// False when either value holds something other than T, so op runs only on two values of the same
// type.
template <typename T, typename Op>
bool Compare(const NActivitySMVariable::Value& a, const NActivitySMVariable::Value& b, Op op) {
    const T* x = Get<T>(a);
    const T* y = Get<T>(b);
    return x && y && op(*x, *y);
}

}  // namespace

VariableBase* NActivitySMVariable::GetSaveManagerVariable(std::string_view guid) {
    if (guid.empty()) return nullptr;
    return SaveManager::GetPersistentVariableBase(guid);
}

VariableBase* NActivitySMVariable::GetSaveManagerVariable(std::string_view guid, TypeData& type) {
    VariableBase* v = GetSaveManagerVariable(guid);
    // The tag is written on both paths, so a caller's earlier value never survives a failed
    // lookup.
    type = v ? v->IdType() : TypeData::Null;
    return v;
}

std::optional<NActivitySMVariable::Value> NActivitySMVariable::GetParsedValue(TypeData type, std::string_view text) {
    switch (type) {
        case TypeData::Int:
            if (auto v = PersistentTypeData::Parse<int32_t>(text)) return Value(*v);
            return std::nullopt;
        case TypeData::Float:
            if (auto v = PersistentTypeData::Parse<float>(text)) return Value(*v);
            return std::nullopt;
        // Text is taken as it stands, so a String cannot fail to parse, not even an empty one.
        case TypeData::String: return Value(std::string(text));
        case TypeData::Bool:
            if (auto v = PersistentTypeData::Parse<bool>(text)) return Value(*v);
            return std::nullopt;
        case TypeData::DateTime: {
            // Day first, as the rules are authored; the 24-hour form too, so "05/03/2024 13:00:00" is 5 March.
            for (std::string_view format : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss"})
                if (auto v = platform::DateTime::TryParseExact(text, format)) return Value(*v);
            // Tried last, so a text that fits a day-first form is not read in another order:
            // "05/03/2024" is 5 March before this line is reached.
            if (auto v = PersistentTypeData::Parse<platform::DateTime>(text)) return Value(*v);
            return std::nullopt;
        }
        // An engaged optional with an empty value, not nullopt: Validate() does not report it as
        // unreadable and leaves the result to the comparisons.
        default: return Value{};
    }
}

bool NActivitySMVariable::EqualsComparision(TypeData type, const Value& value, const Value& compared) {
    auto eq = [](const auto& a, const auto& b) { return a == b; };
    switch (type) {
        case TypeData::Int: return Compare<int32_t>(value, compared, eq);
        // Exact equality with no tolerance, on parsed values: "0.1" and "0.10" are equal as Float,
        // though they differ as String.
        case TypeData::Float: return Compare<float>(value, compared, eq);
        case TypeData::String: return Compare<std::string>(value, compared, eq);
        case TypeData::Bool: return Compare<bool>(value, compared, eq);
        case TypeData::DateTime: return Compare<platform::DateTime>(value, compared, eq);
        default: return false;
    }
}

bool NActivitySMVariable::LessThanComparision(TypeData type, const Value& value, const Value& compared) {
    auto lt = [](const auto& a, const auto& b) { return a < b; };
    switch (type) {
        case TypeData::Int: return Compare<int32_t>(value, compared, lt);
        case TypeData::Float: return Compare<float>(value, compared, lt);
        case TypeData::DateTime: return Compare<platform::DateTime>(value, compared, lt);
        // String and Bool have no order here, so LessThan on them is false whatever the values
        // are.
        default: return false;
    }
}

bool NActivitySMVariable::GreaterThanComparision(TypeData type, const Value& value, const Value& compared) {
    auto gt = [](const auto& a, const auto& b) { return a > b; };
    switch (type) {
        case TypeData::Int: return Compare<int32_t>(value, compared, gt);
        case TypeData::Float: return Compare<float>(value, compared, gt);
        case TypeData::DateTime: return Compare<platform::DateTime>(value, compared, gt);
        default: return false;
    }
}

bool NActivitySMVariable::Validate() const {
    TypeData type = TypeData::Null;
    const VariableBase* variable = GetSaveManagerVariable(variableGUID, type);
    if (!variable) {
        Fail("The save defines no variable \"" + variableGUID + "\" for this condition.");
        return false;
    }
    const std::string text = variable->Value();
    // Parsing comes before any comparison because the save hands out text: as Int, "12" is greater
    // than "9", while by text order it would come first.
    const std::optional<Value> value = GetParsedValue(type, text);
    if (!value) {
        Fail("The value \"" + text + "\" of " + variable->FullPath() + " does not read as " + PersistentTypeData::Name(type) + ".");
        return false;
    }

    // The constant is the default; in Variable mode it is replaced below by the other variable's
    // current text, and comparedValue plays no part.
    std::string comparedText = comparedValue;
    if (comparisonMode == NActivitySMVariableComparisonMode::Variable) {
        TypeData comparedType = TypeData::Null;
        const VariableBase* other = GetSaveManagerVariable(comparedVariableGUID, comparedType);
        // The types must match exactly, with no conversion: an Int against a Float fails even for
        // 1 and 1.0. An Int against a variable the save lacks ends here too, since the missing one
        // has the tag Null.
        if (comparedType != type) {
            platform::Log::Error("[NActivitySMVariable] " + platform::Format("Cannot compare {0} type with {1} type.", PersistentTypeData::Name(type),
                                                  PersistentTypeData::Name(comparedType)));
            return false;
        }
        comparedText = other->Value();
    }
    // Parsed with the type of the first variable, so a constant needs no type of its own: "5" is a
    // number against an Int and plain text against a String.
    const std::optional<Value> compared = GetParsedValue(type, comparedText);
    if (!compared) {
        Fail("The compared value \"" + comparedText + "\" does not read as " + PersistentTypeData::Name(type) + ".");
        return false;
    }

    switch (compareOperator) {
        case VariableCompareOperator::Equals: return EqualsComparision(type, *value, *compared);
        case VariableCompareOperator::NotEquals: return !EqualsComparision(type, *value, *compared);
        case VariableCompareOperator::LessThan: return LessThanComparision(type, *value, *compared);
        case VariableCompareOperator::GreaterThan: return GreaterThanComparision(type, *value, *compared);
        case VariableCompareOperator::LessThanOrEquals:
            // Built from the two simpler tests. For String and Bool the order part is false, so
            // the "or equals" operators hold only on equality: "a" against "b" fails, "a" against
            // "a" holds.
            return LessThanComparision(type, *value, *compared) || EqualsComparision(type, *value, *compared);
        case VariableCompareOperator::GreaterThanOrEquals:
            return GreaterThanComparision(type, *value, *compared) || EqualsComparision(type, *value, *compared);
    }
    // Reached when the operator's number lies outside 0..5, which the asset data could supply;
    // such a condition fails without a message.
    return false;
}

void NActivitySMVariable::Read(const platform::AssetReader& reader) {
    reader.Read("variableGUID", variableGUID);
    reader.Read("compareOperator", compareOperator);
    reader.Read("comparisonMode", comparisonMode);
    reader.Read("comparedVariableGUID", comparedVariableGUID);
    reader.Read("comparedValue", comparedValue);
}

}  // namespace Brackenfold::NarrativeEngine
