#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistentTypeData.h"

namespace platform {
class AssetReader;
}

namespace Brackenfold::NarrativeEngine {

// The kinds of condition, as bits.
enum class NDateConditionsFlags : int32_t { None = 0, Boolean = 1 };

// A value a condition is compared with: a plain value of the save's types (none reads as false).
using ConditionValue = VuvodFramework::PersistentValue;

struct BoolCondition {
    std::string conditionName;
    bool active = false;
};

// A condition in neutral form: its name and the value it asks for.
struct ObjectCondition {
    std::string conditionName;
    ConditionValue value;
};

class NModifierConditions {
public:
    virtual ~NModifierConditions() = default;
    virtual NDateConditionsFlags Type() const = 0;
    virtual bool CompareValue(std::string_view configName, const ConditionValue& value) const = 0;
    virtual ObjectCondition GetCondition() const = 0;
};

// Holds when its name is the one asked about and the value, as a boolean, equals `active`.
class NBooleanCondition : public NModifierConditions {
public:
    BoolCondition condition;

    NDateConditionsFlags Type() const override { return NDateConditionsFlags::Boolean; }
    // A value that does not read as a boolean (a text other than "True" or "False", a date) is logged and
    // reads as false.
    bool CompareValue(std::string_view configName, const ConditionValue& value) const override;
    ObjectCondition GetCondition() const override { return {condition.conditionName, ConditionValue(condition.active)}; }

    void Read(const platform::AssetReader& reader);
};

class NDateConditionsGroup {
public:
    NDateConditionsFlags conditionFlags = NDateConditionsFlags::None;
    NBooleanCondition internalBoolean;

    // The boolean condition must hold when its bit is set; without it the group holds.
    bool CompareValue(std::string_view configName, const ConditionValue& value) const;
    std::vector<ObjectCondition> GetConditions() const { return {internalBoolean.GetCondition()}; }

    void Read(const platform::AssetReader& reader);
};

// An OR of condition groups: no groups holds.
class NDateConditions {
public:
    std::vector<NDateConditionsGroup> groups;

    bool CompareValue(std::string_view configName, const ConditionValue& value) const;
    std::vector<ObjectCondition> GetConditions() const;

    void Read(const platform::AssetReader& reader);
};

}  // namespace Brackenfold::NarrativeEngine
