/*
 * Reads date windows from assets and answers date questions from one of two sources: the modifier
 * held in place or the one inside a named preset. TimeInRange and TimeRemaining go through
 * ModifierInUse, which asks ModifierPreset for the asset in Preset mode. The outcome of the first
 * load attempt is kept, so the path has to be in place before the first query. The searches for
 * start and end dates do not touch the preset and return fixed limits in that mode.
 */
#include "narrative/dates/NDateModifierPreset.h"

#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

using platform::DateTime;

NH_REGISTER_ASSET(NDateModifierPreset);

void NDateModifierPreset::Read(const platform::AssetReader& reader) {
    reader.ReadRecord("dateModifier", [this](const platform::AssetReader& r) { dateModifier.Read(r); });
}

void NDateModifierReference::Read(const platform::AssetReader& reader) {
    reader.Read("mode", mode);
    reader.ReadRecord("modifierInstance", [this](const platform::AssetReader& r) { modifierInstance.Read(r); });
    reader.Read("modifierPreset", modifierPreset);
    reader.Read("extraConditions", extraConditions);
    reader.ReadRecord("conditions", [this](const platform::AssetReader& r) { conditions.Read(r); });
}

NDateModifierPreset* NDateModifierReference::ModifierPreset() const {
    if (!_preset && !_presetTried) {
        // Marked before the load and whatever its outcome, so a missing preset costs one attempt
        // and not one per query.
        _presetTried = true;
        if (!modifierPreset.empty()) _preset = platform::Resources::Load<NDateModifierPreset>(modifierPreset);
        if (!_preset && mode == ReferenceMode::Preset)
            platform::Log::Error("[NDateModifierReference] The preset \"" + modifierPreset +
                                 "\" of a date window in Preset mode cannot be loaded; the window admits no date.");
    }
    return _preset.Get();
}

const NDateModifier* NDateModifierReference::ModifierInUse() const {
    if (mode != ReferenceMode::Preset) return &modifierInstance;
    NDateModifierPreset* preset = ModifierPreset();
    return preset ? &preset->dateModifier : nullptr;
}

bool NDateModifierReference::TimeInRange(DateTime date) const {
    const NDateModifier* modifier = ModifierInUse();
    return modifier && modifier->TimeInRange(date);
}

DateTime NDateModifierReference::TimeRemaining(DateTime date) const {
    const NDateModifier* modifier = ModifierInUse();
    // With no modifier to ask, the given date comes back unchanged.
    return modifier ? modifier->TimeRemaining(date) : date;
}

void NDateModifierReference::SetModifierGroups(std::vector<NDateModifierGroup> groups) {
    if (mode != ReferenceMode::Preset) {
        modifierInstance.SetGroups(std::move(groups));
        return;
    }
    // Writes into the loaded preset object and leaves modifierInstance alone; with no preset the
    // groups are dropped.
    if (NDateModifierPreset* preset = ModifierPreset()) preset->dateModifier.SetGroups(std::move(groups));
}

DateTime NDateModifierReference::FindNearestEndDate() const {
    // As the largest date, this cannot displace an earlier one when a caller takes a minimum.
    return mode == ReferenceMode::Preset ? DateTime::MaxValue() : modifierInstance.FindNearestEndDate();
}

DateTime NDateModifierReference::FindLatestEndDate() const {
    return mode == ReferenceMode::Preset ? DateTime::MinValue() : modifierInstance.FindLatestEndDate();
}

DateTime NDateModifierReference::FindStartDate() const {
    return mode == ReferenceMode::Preset ? DateTime::MinValue() : modifierInstance.GetStartDate();
}

}  // namespace Brackenfold::NarrativeEngine
