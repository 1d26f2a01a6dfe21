/*
 * Decides whether an activity may appear and which other activities must come with it or stay
 * away. The base rules answer IsUnlocked() from the current time, the inventory and saved
 * variables, and a forced activity passes without them. The narrative rules add checks against
 * lists of candidate activities, following required activities from one rule set to the next
 * through their activity pointers. Appear dates and their changed flags are kept outside these
 * objects, under the activity's id.
 */
#include "narrative/activities/NActivityExclusions.h"

#include <algorithm>

#include "core/inventory/InventoryItemData.h"
#include "core/time/NTimeManager.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityExclusionsManager.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "progression/tutorial/TutorialManager.h"

namespace Brackenfold::NarrativeEngine {

using TimeManager::NTimeManager;
using ActivityList = NNarrativeActivityExclusions::ActivityList;

namespace {

// Compares pointers, so two activities match only when they are the same object, not when their
// ids are equal.
bool Holds(const ActivityList& list, const NActivityData* activity) { return std::find(list.begin(), list.end(), activity) != list.end(); }

void ReadActivities(const platform::AssetReader& reader, std::string_view key, ActivityList& out) { reader.ReadAssets(key, out); }

}  // namespace

// ---- the unlock test ----

NDateModifierPreset* NActivityExclusions::DateModifierPreset() const {
    // A path is tried once and its result kept, even a null one, so later tests don't repeat a
    // failed load. An empty path doesn't use up the try: a path filled in afterwards is still
    // loaded.
    if (!_preset && !_presetTried && !dateModifierPreset.empty()) {
        _presetTried = true;
        _preset = platform::Resources::Load<NDateModifierPreset>(dateModifierPreset);
    }
    return _preset.Get();
}

bool NActivityExclusions::DateWindowHolds() const {
    if (dateModifierMode == NDateModifierReferenceMode::Preset) {
        const NDateModifierPreset* preset = DateModifierPreset();
        // A missing preset keeps the activity locked instead of dropping the date rule, and the
        // error is logged at each test that gets here.
        if (!preset) {
            platform::Log::Error("[NActivityExclusions] The activity " + (activityData ? activityData->FullDataName() : std::string("(none)")) +
                                 " has Date Modifier Mode set to Preset but there's no preset assigned. Please asign one or change "
                                 "the mode to Instance.");
            return false;
        }
        return preset->TimeInRange(NTimeManager::CurrentTime());
    }
    return dateModifier.TimeInRange(NTimeManager::CurrentTime());
}

// Every rule must hold, and the first that fails ends the test. Force comes first because it
// overrides all the others, including a missing preset or an unset appear date.
bool NActivityExclusions::IsUnlocked() const {
    if (IsUnlockedByForce()) return true;
    if (!DateWindowHolds()) return false;
    // Rules without an activity can't have a date set, so in this mode they stay locked.
    if (availabilityMode == AvailabilityMode::WaitForAppearDateSet && !AppearDateSet()) return false;
    if (activityData) {
        const int64_t now = NTimeManager::CurrentTime().Ticks();
        const NDateRange range = AppearDateRange();
        // Both ends count as inside: a time equal to the start or the end tick passes.
        if (now < range.StartDate().Ticks() || now > range.EndDate().Ticks()) return false;
        // With an activity the interval is tested even when its list is empty. Rules without an
        // activity skip the test for an empty list, and have no appear range to check.
        if (!timeInterval.TimeInRange(NTimeManager::CurrentTime())) return false;
    } else if (!timeInterval.Intervals().empty() && !timeInterval.TimeInRange(NTimeManager::CurrentTime())) {
        return false;
    }
    if (!IsUnlockedBasedOnItems()) return false;
    if (!IsUnlockedBasedOnSaveManagerVariables()) return false;
    return IsUnlockedByOptionalVariables();
}

bool NActivityExclusions::IsUnlockedByForce() const { return activityData && NActivityExclusionsManager::IsForced(activityData); }

bool NActivityExclusions::AppearDateSet() const { return activityData && NActivitiesAppearDates::IsDateSet(activityData->Id()); }

NDateRange NActivityExclusions::AppearDateRange() const {
    return activityData ? NActivitiesAppearDates::GetDate(activityData->Id()) : NDateRange::Default();
}

// Can be const because the range goes to the date store, not into this object; without an activity
// there is no id to store it under, and the call does nothing.
void NActivityExclusions::SetAppearDateRange(const NDateRange& range) const {
    if (activityData) NActivitiesAppearDates::AddDate(activityData->Id(), range, true);
}

bool NActivityExclusions::IsUnlockedBasedOnItems() const {
    using Mode = NActivityRequiredInventoryItem::Mode;
    for (const NActivityRequiredInventoryItem& required : requiredItems) {
        VuvodFramework::Inventory::InventoryItemData* item = required.ItemData();
        // A required item that can't be found locks the activity, while an excluded item that
        // can't be found is ignored below.
        if (!item) return false;
        const int32_t amount = item->GetAmount();
        // Stays false for a mode the switch doesn't list. The comparisons are strict: with a
        // quantity of 3, Equals needs 3, GreaterThan at least 4 and SmallerThan at most 2. Default
        // ignores the quantity.
        bool met = false;
        switch (required.ModeType()) {
            case Mode::Default: met = item->IsUnlocked(); break;
            case Mode::Equals: met = amount == required.Quantity(); break;
            case Mode::GreaterThan: met = amount > required.Quantity(); break;
            case Mode::SmallerThan: met = amount < required.Quantity(); break;
        }
        if (!met) return false;
    }
    for (const NActivityInventoryItem& excluded : excludedItems) {
        VuvodFramework::Inventory::InventoryItemData* item = excluded.ItemData();
        if (item && item->IsUnlocked()) return false;
    }
    return true;
}

bool NActivityExclusions::IsUnlockedBasedOnSaveManagerVariables() const {
    // An empty list passes, since all_of is true when there is nothing to test.
    return std::all_of(requiredSMVariables.begin(), requiredSMVariables.end(), [](const NActivitySMVariable& v) { return v.Validate(); });
}

bool NActivityExclusions::IsUnlockedByOptionalVariables() const {
    // Needed because any_of is false for an empty list, which would lock every activity that has
    // no optional variables.
    if (optionalSMVariables.empty()) return true;
    return std::any_of(optionalSMVariables.begin(), optionalSMVariables.end(), [](const NActivitySMVariable& v) { return v.Validate(); });
}

void NActivityExclusions::Read(const platform::AssetReader& reader) {
    reader.Read("prioritizeWhenDateModifierIsInRange", prioritizeWhenDateModifierIsInRange);
    reader.Read("dateModifierMode", dateModifierMode);
    reader.Read("dateModifierPreset", dateModifierPreset);
    reader.ReadRecord("dateModifier", [this](const platform::AssetReader& r) { dateModifier.Read(r); });
    reader.ReadRecord("timeInterval", [this](const platform::AssetReader& r) { timeInterval.Read(r); });
    reader.Read("availabilityMode", availabilityMode);
    reader.ReadRecords("requiredSMVariables", requiredSMVariables);
    reader.ReadRecords("optionalSMVariables", optionalSMVariables);
    reader.ReadRecords("consumableItems", consumableItems);
    reader.ReadRecords("excludedItems", excludedItems);
    reader.ReadRecords("requiredItems", requiredItems);
}

// ---- tutorial members ----

bool NTutorialActivityMember::GetState() const {
    // An unknown key counts as not reached, whatever the execution type.
    if (!TutorialManager::GetBlock(tutorialKey)) return false;  // logged by the manager
    const bool triggered = TutorialManager::Triggered(tutorialKey);
    const bool finished = TutorialManager::Finished(tutorialKey);
    switch (executionType) {
        case NTutorialActivityMemberExecutionType::Finished: return finished;
        case NTutorialActivityMemberExecutionType::Triggered: return triggered;
        case NTutorialActivityMemberExecutionType::TriggeredAndFinished: return triggered && finished;
    }
    return false;
}

void NTutorialActivityMember::Read(const platform::AssetReader& reader) {
    ReadActivities(reader, "activities", activities);
    reader.Read("tutorialKey", tutorialKey);
    reader.Read("executionType", executionType);
}

// ---- the narrative rules ----

bool NNarrativeActivityExclusions::AppearDateRecentlyChanged() const {
    return activityData && NActivitiesAppearDates::GetRecentlyChangedState(activityData->Id());
}

void NNarrativeActivityExclusions::SetAppearDateRecentlyChanged(bool value) const {
    if (activityData) NActivitiesAppearDates::SetRecentlyChangedState(activityData->Id(), value, true);
}

// Gathers this activity and what it needs into allRequiredActivities, depth first. All required
// activities must be candidates and pass the same check; of the optional ones, one is enough. The
// activity the check starts from is not itself looked up among the candidates. After a false
// result the list may hold part of the chain, so the caller must not use it.
bool NNarrativeActivityExclusions::CheckRequiredActivities(const ActivityList& candidates, const ActivityList& excluded,
                                                           ActivityList& allRequiredActivities) const {
    if (Holds(excluded, activityData)) return false;
    // Added before its requirements are followed, which ends cycles: if A requires B and B
    // requires A, the check of B finds A already listed and skips it.
    allRequiredActivities.push_back(activityData);
    if (!HasRequiredActivities() && !HasOptionalRequiredActivities()) return true;

    for (NActivityData* required : requiredActivities) {
        if (!required || Holds(allRequiredActivities, required)) continue;
        if (!Holds(candidates, required)) return false;
        if (!required->ExclusionDependencies().CheckRequiredActivities(candidates, excluded, allRequiredActivities)) return false;
    }
    if (!HasOptionalRequiredActivities()) return true;

    for (NActivityData* optional : optionalRequiredActivities) {
        if (!optional) continue;
        // An option already gathered by another branch meets the rule without adding anything.
        if (Holds(allRequiredActivities, optional)) return true;
        if (!Holds(candidates, optional)) continue;
        // Each option works on a copy, so one that fails halfway leaves none of its entries behind
        // for the next. With options {X, Y}, if X fails on its own requirement, Y starts from the
        // same list X did.
        ActivityList attempt = allRequiredActivities;
        if (optional->ExclusionDependencies().CheckRequiredActivities(candidates, excluded, attempt)) {
            allRequiredActivities = std::move(attempt);
            return true;
        }
    }
    return false;
}

// Returns a copy of the direct required list; the requirements of those activities are not
// followed.
ActivityList NNarrativeActivityExclusions::GetAllRequiredActivitiesRecursively(const NActivityData* activity) {
    return activity ? activity->ExclusionDependencies().RequiredActivities() : ActivityList{};
}

// Joins the activity's own exclusions with those of its direct required activities. If A excludes
// X and requires B, and B excludes Y, the result is {X, Y}. An activity excluded by both appears
// twice.
ActivityList NNarrativeActivityExclusions::GetAllExcludedActivitiesRecursively(const NActivityData* activity) {
    if (!activity) return {};
    ActivityList all = activity->ExclusionDependencies().ExcludedActivities();
    for (const NActivityData* required : GetAllRequiredActivitiesRecursively(activity)) {
        if (!required) continue;
        const ActivityList& theirs = required->ExclusionDependencies().ExcludedActivities();
        all.insert(all.end(), theirs.begin(), theirs.end());
    }
    return all;
}

// Fails when something excluded is also required. Otherwise the output holds the excluded
// activities that are among the candidates: with exclusions {X, Y} and candidates {A, X}, it is
// {X}. On failure it keeps what was gathered up to the conflict.
bool NNarrativeActivityExclusions::CheckExcludedActivities(const ActivityList& candidates, const ActivityList& requiredActivities,
                                                           ActivityList& allExcludedActivities) const {
    allExcludedActivities.clear();
    for (NActivityData* excluded : GetAllExcludedActivitiesRecursively(activityData)) {
        if (Holds(requiredActivities, excluded)) return false;
        if (Holds(candidates, excluded)) allExcludedActivities.push_back(excluded);
    }
    return true;
}

// The first member in list order whose state holds decides alone; later members are not merged in.
// A false result leaves the list empty, and a true one can too, if that member names no
// activities.
bool NNarrativeActivityExclusions::CheckForTutorialMembers(ActivityList& requiredActivities) const {
    requiredActivities.clear();
    for (const NTutorialActivityMember& member : tutorialMembers) {
        if (member.GetState()) {
            requiredActivities = member.Activities();
            return true;
        }
    }
    return false;
}

void NNarrativeActivityExclusions::Read(const platform::AssetReader& reader) {
    // The base rules and the narrative ones are read from the same record, so their keys share one
    // set of names.
    NActivityExclusions::Read(reader);
    reader.Read("alwaysShow", alwaysShow);
    reader.Read("showProbability", showProbability);
    reader.Read("prioritizeWhenAppearDateChange", prioritizeWhenAppearDateChange);
    reader.Read("priorityRemoveTrigger", priorityRemoveTrigger);
    reader.Read("appearMode", appearMode);
    reader.ReadRecords("tutorialMembers", tutorialMembers);
    ReadActivities(reader, "overwrittenActivities", overwrittenActivities);
    ReadActivities(reader, "excludedActivities", excludedActivities);
    ReadActivities(reader, "requiredActivities", requiredActivities);
    ReadActivities(reader, "optionalRequiredActivities", optionalRequiredActivities);
}

}  // namespace Brackenfold::NarrativeEngine
