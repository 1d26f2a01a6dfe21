#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/util/VuvodRandom.h"

namespace Brackenfold::NarrativeEngine {

class NActivityData;
class NSceneData;

// Decides which activities a narrative scene shows on a load. From the scene's unlocked activities and the
// forced ("overwritten") ids it runs, in this order: tutorial short-circuit, date priority, show probability, one
// activity per character group, shuffle, one activity per character, required and excluded activities, and the
// scene's VIP characters. Every draw but the VIP backup's comes from the hourly "Activities" stream, one per
// candidate that is not always shown, one per character group of two or more and one per shuffled entry, so
// the same stream position and saved state give the same selection. Each stage records what it kept and
// removed in the scene controller's State. A filter serves one selection.
class NActivitiesFilter {
public:
    // One entry of the pipeline: an activity and the entries of the activities it overwrites. Entries are told
    // apart by identity: two entries made for one activity are different entries.
    struct Activity {
        NActivityData* data = nullptr;
        std::vector<std::shared_ptr<Activity>> linkedData;
        bool HasLinkedData() const { return !linkedData.empty(); }
    };
    using Entry = std::shared_ptr<Activity>;
    using Entries = std::vector<Entry>;
    using ActivityList = std::vector<NActivityData*>;
    using IdList = std::optional<std::vector<int32_t>>;

    // The forced entries come from `overwrittenActivitiesIds` (with `checkUnlockedItems`, only those whose item
    // rules hold) followed by the scene's saved priority ids; an id the database lacks is skipped with a warning.
    NActivitiesFilter(NSceneData* sceneData, IdList overwrittenActivitiesIds, bool checkUnlockedItems);

    // The full pipeline; none for a scene without activities (logged).
    std::optional<ActivityList> AutomaticFilter(bool onlyLoadOverwrittenActivities);
    // The forced activities applied to `activitiesData` with no random stage: the activities to show, and in
    // `removedActivities` those taken out (shown ones the forced ids name among them, to be made again).
    ActivityList Filter(const ActivityList& activitiesData, ActivityList& removedActivities);

    // ---- the stages: each removes from the candidates, appends to `removed` and records its result ----
    Entries GetUnlockedActivities();
    // The first forced entry, then candidate, with an active tutorial member: that activity and the member's
    // activities in `activities`; false when there is none.
    bool FilterCandidatesByTutorialActivities(const Entries& candidates, ActivityList& activities);
    void FilterCandidatesByPrioritizedActivitiesFromDate(Entries& candidates, Entries& removed);
    void FilterCandidatesByShowProbability(Entries& candidates, Entries& removed);
    void FilterCandidatesByCharacterGroupType(Entries& candidates, Entries& removed);
    // The forced entries first, then the candidates in drawn order, each followed by its linked entries.
    Entries ShuffleCandidates(const Entries& candidates);
    void FilterCandidatesBySameCharacters(Entries& candidates, Entries& removed);
    void FilterCandidatesByShowableCandidates(Entries& candidates, Entries& removed);
    void VerifyRequiredCharacters(Entries& candidates);

    // One entry for an activity that overwrites nothing; otherwise the entry with one linked entry per
    // overwritten activity, followed by one more entry per overwritten activity.
    static Entries GetActivityWithOverwritten(NActivityData* activityData);

    // The forced entries (empty when there are none).
    const Entries& OverwrittenActivities() const { return overwrittenActivities; }
    // The entries that may stand in for a character, by the character's name, in the order first met.
    const std::vector<std::pair<std::string, Entries>>& BackupCharacterActivities() const { return backupCharacterActivities; }

private:
    Entries FilterOverwrittenActivities(const IdList& ids, bool checkUnlockedItems);
    // The "Activities" stream, set up by the seed check when no load has done it yet.
    VuvodRandom::Block& Stream();

    NSceneData* sceneData = nullptr;
    Entries overwrittenActivities;
    IdList overwrittenActivitiesIds;
    std::vector<std::pair<std::string, Entries>> backupCharacterActivities;
    std::shared_ptr<VuvodRandom::Block> _stream;
};

}  // namespace Brackenfold::NarrativeEngine
