#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "narrative/dates/NDateConditions.h"
#include "narrative/dates/NDateModifier.h"
#include "platform/engine/Asset.h"

namespace Brackenfold::NarrativeEngine {

// A date window authored once and shared by the references that name it (under "DateModifierPresets/").
class NDateModifierPreset : public platform::Asset {
public:
    static constexpr std::string_view DataFolderName = "DateModifierPresets";
    static constexpr std::string_view DataFolderFullPathInResources = DataFolderName;
    static std::string DataFolderFullPath() { return "Assets/Resources/" + std::string(DataFolderFullPathInResources); }

    NDateModifier dateModifier;

    NDateModifier& DateModifier() { return dateModifier; }
    const NDateModifier& DateModifier() const { return dateModifier; }
    bool TimeInRange(platform::DateTime date) const { return dateModifier.TimeInRange(date); }
    platform::DateTime TimeRemaining(platform::DateTime date) const { return dateModifier.TimeRemaining(date); }

    void Read(const platform::AssetReader& reader) override;
};

// A date window given in place (Instance) or by a preset (Preset), with optional extra conditions.
class NDateModifierReference {
public:
    enum class ReferenceMode { Instance = 0, Preset = 1 };

    ReferenceMode mode = ReferenceMode::Instance;
    NDateModifier modifierInstance;
    // The preset's resource path; the preset loads at its first use.
    std::string modifierPreset;
    bool extraConditions = false;
    NDateConditions conditions;

    ReferenceMode Mode() const { return mode; }
    NDateModifier& ModifierInstance() { return modifierInstance; }
    // The preset, loaded by its path at the first call; null when it names none or is missing (logged once in
    // Preset mode).
    NDateModifierPreset* ModifierPreset() const;
    NDateConditions& Conditions() { return conditions; }
    void SetModifierInstance(NDateModifier modifier) { modifierInstance = std::move(modifier); }
    // Sets the groups of the window in use (the preset's in Preset mode: shared by its every reference).
    void SetModifierGroups(std::vector<NDateModifierGroup> groups);

    // In Preset mode a missing preset admits no date.
    bool TimeInRange(platform::DateTime date) const;
    // Always on the instance, whatever the mode.
    int32_t GetModifierGroupIndexInRange(platform::DateTime date) const { return modifierInstance.GetModifierGroupIndexInRange(date); }
    platform::DateTime TimeRemaining(platform::DateTime date) const;
    bool CompareCondition(std::string_view configName, const ConditionValue& value) const {
        return conditions.CompareValue(configName, value);
    }
    std::vector<ObjectCondition> GetConditions() const { return conditions.GetConditions(); }
    // The instance's searches; in Preset mode the largest, the smallest and the smallest date.
    platform::DateTime FindNearestEndDate() const;
    platform::DateTime FindLatestEndDate() const;
    platform::DateTime FindStartDate() const;

    void Read(const platform::AssetReader& reader);

private:
    // The modifier in use: the instance, or the preset's (null when missing).
    const NDateModifier* ModifierInUse() const;
    mutable platform::Ref<NDateModifierPreset> _preset;
    mutable bool _presetTried = false;
};

}  // namespace Brackenfold::NarrativeEngine
