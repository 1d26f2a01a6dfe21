#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/PersistentTypeData.h"

namespace platform {
class AssetReader;
}
namespace Brackenfold::VuvodFramework {
class VariableBase;
}

namespace Brackenfold::NarrativeEngine {

// One condition of an activity's or a scene's rules on a saved variable: the variable's value against a
// constant text or against another variable of the same type.
// {"variableGUID": .., "compareOperator": 0..5, "comparisonMode": 0|1, "comparedVariableGUID": .., "comparedValue": ".."}
class NActivitySMVariable {
public:
    enum class VariableCompareOperator : int32_t {
        Equals = 0, NotEquals = 1, LessThan = 2, GreaterThan = 3, LessThanOrEquals = 4, GreaterThanOrEquals = 5
    };
    enum class NActivitySMVariableComparisonMode : int32_t { Constant = 0, Variable = 1 };
    using TypeData = VuvodFramework::TypeData;
    using Value = VuvodFramework::PersistentValue;

    static constexpr std::array<VariableCompareOperator, 6> AllCompareOperators{
        VariableCompareOperator::Equals, VariableCompareOperator::NotEquals, VariableCompareOperator::LessThan,
        VariableCompareOperator::GreaterThan, VariableCompareOperator::LessThanOrEquals, VariableCompareOperator::GreaterThanOrEquals};

    std::string variableGUID;
    VariableCompareOperator compareOperator = VariableCompareOperator::Equals;
    NActivitySMVariableComparisonMode comparisonMode = NActivitySMVariableComparisonMode::Constant;
    std::string comparedVariableGUID;
    std::string comparedValue;

    // Whether the condition holds. A variable the save does not define, a value that does not read as its
    // type and two variables of different types fail it, logged.
    bool Validate() const;

    // The variable's definition, or null (also for an empty GUID text); `type` gets its tag, Null without one.
    VuvodFramework::VariableBase* GetSaveManagerVariable() const { return GetSaveManagerVariable(variableGUID); }
    static VuvodFramework::VariableBase* GetSaveManagerVariable(std::string_view guid);
    static VuvodFramework::VariableBase* GetSaveManagerVariable(std::string_view guid, TypeData& type);

    // The text read as the type: Int, Float, String, Bool ("True"/"False" in any case) and DateTime
    // ("dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss", then the save's general form). Other
    // types have no parsed form (an empty value); nothing when the text does not read.
    static std::optional<Value> GetParsedValue(TypeData type, std::string_view text);
    // Equality for Int, Float (single precision), String (ordinal), Bool and DateTime; order for Int, Float
    // and DateTime. Every other type compares false.
    static bool EqualsComparision(TypeData type, const Value& value, const Value& compared);
    static bool LessThanComparision(TypeData type, const Value& value, const Value& compared);
    static bool GreaterThanComparision(TypeData type, const Value& value, const Value& compared);

    void Read(const platform::AssetReader& reader);
};

}  // namespace Brackenfold::NarrativeEngine
