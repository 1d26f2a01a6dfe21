/*
 * Decides whether a named value satisfies authored conditions. NDateConditions passes the name and
 * value to its groups and holds when one of them does. A group consults its boolean condition only
 * when the matching flag bit is set, and that condition turns the value into a boolean before
 * comparing. The Read methods fill the same structure from an asset, level by level.
 */
#include "narrative/dates/NDateConditions.h"

#include <algorithm>
#include <type_traits>

#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace Brackenfold::NarrativeEngine {

namespace {

// A value as a boolean: numbers are true unless zero, texts must be "True" or "False" (any case).
bool AsBoolean(const ConditionValue& value, std::string_view conditionName) {
    return std::visit(
        [conditionName](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            // No value counts as false without a log line, so a condition whose active is false
            // holds against it.
            if constexpr (std::is_same_v<T, std::monostate>) {
                return false;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::string>) {
                // A text such as "yes" does not parse: it is logged and counts as false, which
                // still satisfies a condition that asks for false.
                if (auto b = platform::TryParseBool(v)) return *b;
                platform::Log::Error("[NBooleanCondition] The value \"" + v + "\" given for the condition \"" +
                                     std::string(conditionName) + "\" is not a boolean; it counts as false.");
                return false;
            } else if constexpr (std::is_same_v<T, platform::DateTime>) {
                platform::Log::Error("[NBooleanCondition] A date was given for the condition \"" + std::string(conditionName) +
                                     "\", which compares booleans; it counts as false.");
                return false;
            } else {
                // What remains are the number types, so 2 is true and 0 is false.
                return v != 0;
            }
        },
        value);
}

}  // namespace

bool NBooleanCondition::CompareValue(std::string_view configName, const ConditionValue& value) const {
    // Tested before the conversion, so a value meant for another condition is never logged as
    // unsuitable.
    if (condition.conditionName != configName) return false;
    return AsBoolean(value, configName) == condition.active;
}

void NBooleanCondition::Read(const platform::AssetReader& reader) {
    reader.ReadRecord("condition", [this](const platform::AssetReader& r) {
        r.Read("conditionName", condition.conditionName);
        r.Read("active", condition.active);
    });
}

bool NDateConditionsGroup::CompareValue(std::string_view configName, const ConditionValue& value) const {
    const bool boolean = (static_cast<int32_t>(conditionFlags) & static_cast<int32_t>(NDateConditionsFlags::Boolean)) != 0;
    // With the bit clear the group holds for every name and value, and through the OR so does the
    // whole NDateConditions.
    return !boolean || internalBoolean.CompareValue(configName, value);
}

void NDateConditionsGroup::Read(const platform::AssetReader& reader) {
    reader.Read("conditionFlags", conditionFlags);
    reader.ReadRecord("internalBoolean", [this](const platform::AssetReader& r) { internalBoolean.Read(r); });
}

bool NDateConditions::CompareValue(std::string_view configName, const ConditionValue& value) const {
    return groups.empty() || std::any_of(groups.begin(), groups.end(), [&](const NDateConditionsGroup& g) {
               return g.CompareValue(configName, value);
           });
}

std::vector<ObjectCondition> NDateConditions::GetConditions() const {
    std::vector<ObjectCondition> all;
    // Conditions are listed in group order, repeats included, without looking at conditionFlags.
    // Each call returns a temporary list, so moving out of it leaves the group unchanged.
    for (const NDateConditionsGroup& group : groups)
        for (ObjectCondition& c : group.GetConditions()) all.push_back(std::move(c));
    return all;
}

void NDateConditions::Read(const platform::AssetReader& reader) { reader.ReadRecords("groups", groups); }

}  // namespace Brackenfold::NarrativeEngine
