#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/save/PersistentVariable.h"
#include "platform/engine/Component.h"
#include "platform/system/Event.h"
#include "progression/tracker/TrackedQuestsData.h"

namespace Brackenfold::VuvodFramework::Quests {

// The quest tracker: every quest's all-time progress, the active repeatables (each measured from the
// progress it had when it became active) and the active milestones (measured from zero), kept in the save
// variable "Quests"/"TrackedQuests" and read and written back by every operation; completions and progress
// are announced through the static events. The game places it in a scene and drives it; it does nothing by
// itself. Main thread only.
//
// A stored record that does not read is taken as empty (logged once) and left as it is until the first
// change, which keeps the loaded save aside before it replaces it.
//
// Scene data: {"type": "QuestManager"}.
class QuestManager : public platform::Behaviour {
public:
    static constexpr std::string_view TrackedQuestsGuid = "55b5d14c-a040-4688-b69f-983cd55e35a8";
    static constexpr std::string_view TotalQuestsFinishedGuid = "a3ab1c68-1a0a-4dc3-bf80-6b4d3bc77013";

    using QuestDelegate = platform::Event<const Quest&>;
    static QuestDelegate& OnRepeatableQuestComplete();
    static QuestDelegate& OnRepeatableQuestProgressed();
    static QuestDelegate& OnMilestoneQuestComplete();
    static QuestDelegate& OnMilestoneQuestProgressed();

    // The stored record (an empty one is stored first when there is none).
    TrackedQuestsData GetTrackedQuestsData();
    void SetTrackedQuestsData(const TrackedQuestsData& data);
    // Quests completed so far: each unredeemed active repeatable counts once on the change that completes it.
    static int32_t TotalQuestsFinished();
    static void SetTotalQuestsFinished(int32_t value);

    std::optional<ActiveQuest> GetRepeatableActiveQuest(const Quest& quest);
    // The quest's all-time entry (at 0 when it has none yet; nothing is stored by reading it).
    TrackedQuest GetTrackedQuest(const Quest& quest);
    std::vector<ActiveQuest> GetAllRepeatableActiveQuests();
    std::vector<ActiveQuest> GetMilestoneActiveQuests();

    bool IsRepeatableActiveQuestRedeemable(const Quest& quest);
    bool IsMilestoneActiveQuestRedeemable(const Quest& quest);
    // True for an empty list.
    bool AreAllRepeatableActiveQuestsCompleted();
    bool AreAllMilestoneActiveQuestsCompleted();
    bool AreAllRepeatableActiveQuestsRedeemed();
    bool AreAllMilestoneActiveQuestsRedeemed();

    // Adds to the all-time progress; announces progress of unredeemed active entries, then the completion
    // of a complete repeatable (else of a complete milestone), on every update while it stays complete.
    void UpdateQuestProgress(const Quest& quest, int32_t progressToAdd);
    // Sets the all-time progress; announces a complete repeatable, else the repeatable's progress.
    void OverrideQuestProgress(const Quest& quest, int32_t progressToSet);
    // Announces the first complete, unredeemed repeatable, else the first such milestone; at most one.
    void CheckActiveQuestsStatus();
    // The active repeatables become these quests, from their current progress. False, changing nothing,
    // when a quest has no definition.
    bool StartCustomActiveQuests(const std::vector<Quest>& quests);
    // Keeps the active entries of `questsToPreserve` (new entries for those without one) and fills up to
    // `amount` with random repeatables neither excluded nor kept. False, changing nothing, when a quest to keep has
    // neither an entry nor a definition.
    bool GenerateNewRepeatableQuests(int amount, const std::vector<Quest>& questsToPreserve = {},
                                     const std::vector<Quest>& questsToExclude = {});
    // The active milestones become these quests: existing entries kept, new ones from zero with the goal of
    // `overrideGoals` at the same index, else the definition's. False, changing nothing, when a new entry
    // needs a definition that does not exist.
    bool GenerateActiveMilestoneQuests(const std::vector<Quest>& milestonesToTrack, const std::vector<int32_t>* overrideGoals = nullptr);
    // Marks the quest's entry redeemed (and removes it when asked). False, logged, when it has none.
    bool FinishRepeatableActiveQuest(const Quest& quest, bool removeFromActiveQuests);
    bool FinishMilestoneActiveQuest(const Quest& quest, bool removeFromActiveQuests);
    void ClearMilestoneActiveQuest();

    // Drops the listeners of the static events (each world starts without them).
    static void ResetEvents();

private:
    bool Finish(std::vector<ActiveQuest> TrackedQuestsData::*list, const Quest& quest, bool remove, std::string_view kind);
    // A new repeatable entry from the quest's current progress, or none without a definition.
    static std::optional<ActiveQuest> NewRepeatableEntry(TrackedQuestsData& data, const Quest& quest);

    PersistentVariable<TrackedQuestsData> _trackedQuestsData{TrackedQuestsGuid, "Quests", "TrackedQuests", TrackedQuestsData{}};
    // The stored text that did not read, until the first write replaces it.
    std::optional<std::string> _unreadable;
};

}  // namespace Brackenfold::VuvodFramework::Quests
