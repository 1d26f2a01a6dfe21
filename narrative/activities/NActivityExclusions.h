#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "narrative/activities/NActivityInventoryItem.h"
#include "narrative/activities/NActivitySMVariable.h"
#include "narrative/dates/NDateModifier.h"
#include "narrative/dates/NDateModifierPreset.h"
#include "narrative/dates/NDateRange.h"
#include "narrative/dates/NTimeInterval.h"
#include "progression/tutorial/TutorialKeys.h"

namespace Brackenfold::NarrativeEngine {

class NActivityData;

// The rules that decide whether an activity may appear now (the game clock's time): a forced unlock, a
// recurring date window, a wait for an appear date, the saved appear-date range, a time-of-day window,
// inventory items and conditions on saved variables, tested in that order.
class NActivityExclusions {
public:
    using NDateModifierReferenceMode = NDateModifierReference::ReferenceMode;
    enum class AvailabilityMode : int32_t { Always = 0, WaitForAppearDateSet = 1 };

    NActivityData* activityData = nullptr;
    bool prioritizeWhenDateModifierIsInRange = false;
    NDateModifierReferenceMode dateModifierMode = NDateModifierReferenceMode::Instance;
    // The preset's resource path, used in Preset mode; it loads at its first use.
    std::string dateModifierPreset;
    NDateModifier dateModifier;
    // Admits nothing while it has no elements, so an activity without one never appears unless forced.
    NTimeInterval timeInterval;
    AvailabilityMode availabilityMode = AvailabilityMode::Always;
    std::vector<NActivitySMVariable> requiredSMVariables;
    std::vector<NActivitySMVariable> optionalSMVariables;
    std::vector<NActivityConsumableInventoryItem> consumableItems;
    std::vector<NActivityInventoryItem> excludedItems;
    std::vector<NActivityRequiredInventoryItem> requiredItems;

    explicit NActivityExclusions(NActivityData* owner = nullptr) : activityData(owner) {}
    virtual ~NActivityExclusions() = default;

    virtual bool IsUnlocked() const;
    bool IsUnlockedByForce() const;
    bool AppearDateSet() const;
    // The owner's stored appear-date range (all dates when none is stored).
    NDateRange AppearDateRange() const;
    // Stores the range for the owner as recently changed, and saves.
    void SetAppearDateRange(const NDateRange& range) const;
    bool HasConsumableItems() const { return !consumableItems.empty(); }
    bool HasItemsExclusions() const { return !consumableItems.empty() || !excludedItems.empty() || !requiredItems.empty(); }
    bool IsUnlockedBasedOnItems() const;
    bool IsUnlockedBasedOnSaveManagerVariables() const;
    bool IsUnlockedByOptionalVariables() const;

    NActivityData* ActivityData() const { return activityData; }
    const std::vector<NActivitySMVariable>& RequiredSMVariables() const { return requiredSMVariables; }
    const std::vector<NActivitySMVariable>& OptionalSMVariables() const { return optionalSMVariables; }
    const std::vector<NActivityConsumableInventoryItem>& ConsumableItems() const { return consumableItems; }
    const std::vector<NActivityInventoryItem>& ExcludedItems() const { return excludedItems; }
    const std::vector<NActivityRequiredInventoryItem>& RequiredItems() const { return requiredItems; }
    bool PrioritizeWhenDateModifierIsInRange() const { return prioritizeWhenDateModifierIsInRange; }
    NDateModifierReferenceMode DateModifierModeType() const { return dateModifierMode; }
    // The preset (loaded at the first call), or null when none is named or it is missing.
    NDateModifierPreset* DateModifierPreset() const;
    const NDateModifier& DateModifier() const { return dateModifier; }
    const NTimeInterval& TimeInterval() const { return timeInterval; }

    void Read(const platform::AssetReader& reader);

private:
    bool DateWindowHolds() const;
    mutable platform::Ref<NDateModifierPreset> _preset;
    mutable bool _presetTried = false;
};

// Activities that appear with a tutorial block's state: {"activities": [paths], "tutorialKey": n, "executionType": 0..2}.
class NTutorialActivityMember {
public:
    enum class NTutorialActivityMemberExecutionType : int32_t { Finished = 0, Triggered = 1, TriggeredAndFinished = 2 };

    std::vector<NActivityData*> activities;
    TutorialKeys tutorialKey = TutorialKeys::None;
    NTutorialActivityMemberExecutionType executionType = NTutorialActivityMemberExecutionType::TriggeredAndFinished;

    // Whether the block of the key is in the state the member asks for; a key without a block fails (logged).
    bool GetState() const;
    const std::vector<NActivityData*>& Activities() const { return activities; }
    TutorialKeys TutorialKey() const { return tutorialKey; }
    NTutorialActivityMemberExecutionType ExecutionType() const { return executionType; }

    void Read(const platform::AssetReader& reader);
};

// The narrative rules: what the selection of a scene reads (show probability, priorities, appear mode,
// tutorial membership) and the activities this one needs, replaces or may not appear with.
class NNarrativeActivityExclusions : public NActivityExclusions {
public:
    enum class ActivityPriorityRemoveTrigger : int32_t { Appearing = 0, Interaction = 1, DoNotRemove = 10 };
    enum class ActivityAppearMode : int32_t { Default = 0, OnlyShowThis = 1 };
    using ActivityList = std::vector<NActivityData*>;

    bool alwaysShow = true;
    int32_t showProbability = 0;
    bool prioritizeWhenAppearDateChange = false;
    ActivityPriorityRemoveTrigger priorityRemoveTrigger = ActivityPriorityRemoveTrigger::Appearing;
    ActivityAppearMode appearMode = ActivityAppearMode::Default;
    std::vector<NTutorialActivityMember> tutorialMembers;
    ActivityList overwrittenActivities;
    ActivityList excludedActivities;
    ActivityList requiredActivities;
    ActivityList optionalRequiredActivities;

    using NActivityExclusions::NActivityExclusions;

    bool AlwaysShow() const { return alwaysShow; }
    int32_t ShowProbability() const { return showProbability; }
    bool PrioritizeWhenAppearDateChange() const { return prioritizeWhenAppearDateChange; }
    ActivityPriorityRemoveTrigger PriorityRemoveTriggerType() const { return priorityRemoveTrigger; }
    ActivityAppearMode AppearModeType() const { return appearMode; }
    const std::vector<NTutorialActivityMember>& TutorialMembers() const { return tutorialMembers; }
    const ActivityList& OverwrittenActivities() const { return overwrittenActivities; }
    const ActivityList& ExcludedActivities() const { return excludedActivities; }
    const ActivityList& RequiredActivities() const { return requiredActivities; }
    const ActivityList& OptionalRequiredActivities() const { return optionalRequiredActivities; }
    bool HasTutorialMembers() const { return !tutorialMembers.empty(); }
    bool HasOverwrittenActivities() const { return !overwrittenActivities.empty(); }
    bool HasExcludedActivities() const { return !excludedActivities.empty(); }
    bool HasRequiredActivities() const { return !requiredActivities.empty(); }
    bool HasOptionalRequiredActivities() const { return !optionalRequiredActivities.empty(); }
    bool HasActivityExclusions() const { return HasExcludedActivities() || HasRequiredActivities(); }

    // The appear-date store's recently-changed flag of the owner (false without a stored date); setting it
    // saves when it changes.
    bool AppearDateRecentlyChanged() const;
    void SetAppearDateRecentlyChanged(bool value) const;

    // Whether the owner can appear with the activities it needs among the candidates; `allRequiredActivities`
    // starts with the owner, followed by the activities pulled in with it. Required activities are checked
    // at their own level only (what they need in turn is checked when they are checked).
    bool CheckRequiredActivities(const ActivityList& candidates, const ActivityList& excluded, ActivityList& allRequiredActivities) const;
    // The activity's required activities, in list order.
    static ActivityList GetAllRequiredActivitiesRecursively(const NActivityData* activity);
    // False when an activity excluded by the owner (or by what it requires) is one of `requiredActivities`;
    // otherwise true, with the excluded candidates in `allExcludedActivities`.
    bool CheckExcludedActivities(const ActivityList& candidates, const ActivityList& requiredActivities, ActivityList& allExcludedActivities) const;
    // The owner's excluded activities, then those of each activity it requires, duplicates kept.
    static ActivityList GetAllExcludedActivitiesRecursively(const NActivityData* activity);
    // The activities of the first tutorial member whose state holds; false when none holds.
    bool CheckForTutorialMembers(ActivityList& requiredActivities) const;

    void Read(const platform::AssetReader& reader);
};

}  // namespace Brackenfold::NarrativeEngine
