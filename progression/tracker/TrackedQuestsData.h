#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "progression/tracker/Quest.h"

namespace Brackenfold::VuvodFramework::Quests {

// A quest chosen to be played: measured from `progressOnStart` (the all-time progress it had when it
// became active; 0 for a milestone) up to `goal`.
struct ActiveQuest {
    Quest questId;
    int32_t progressOnStart = 0;
    bool isRedeemed = false;
    int32_t goal = 0;

    ActiveQuest() = default;
    ActiveQuest(const Quest& quest, int32_t currentProgress, int32_t goal_) : questId(quest), progressOnStart(currentProgress), goal(goal_) {}
};

// A quest's progress over the whole game.
struct TrackedQuest {
    Quest questId;
    int32_t allTimeProgress = 0;

    TrackedQuest() = default;
    TrackedQuest(const Quest& quest, int32_t progress) : questId(quest), allTimeProgress(progress) {}
};

// The tracker's saved record: the active repeatables, the active milestones and every quest's all-time
// progress. Saved as {"repeatableQuests": [...], "milestoneQuests": [...], "allQuests": [...]}, each entry
// with its members in declared order and its quest as {"id", "name"}.
struct TrackedQuestsData {
    std::vector<ActiveQuest> repeatableQuests;
    std::vector<ActiveQuest> milestoneQuests;
    std::vector<TrackedQuest> allQuests;

    // The first entry of that list with the quest, or null.
    ActiveQuest* GetRepeatableActiveQuest(const Quest& quest);
    ActiveQuest* GetMilestoneActiveQuest(const Quest& quest);
    // The all-time entry, appended at 0 when there is none.
    TrackedQuest& GetTrackedQuest(const Quest& quest);
    // Progress is added and kept in 32 bits, saturating.
    void IncreaseProgress(const Quest& quest, int32_t amount);
    void SetProgress(const Quest& quest, int32_t value);
    // The quest has an entry in that list and its progress since the entry's start reached the goal (the
    // redeemed flag is not looked at). Reading the all-time progress adds no entry.
    bool IsRepeatableActiveQuestComplete(const Quest& quest) const;
    bool IsMilestoneQuestComplete(const Quest& quest) const;
    bool IsComplete(const ActiveQuest& entry) const;
    int32_t AllTimeProgress(const Quest& quest) const;
};

void to_json(nlohmann::ordered_json& j, const ActiveQuest& v);
void from_json(const nlohmann::json& j, ActiveQuest& v);
void to_json(nlohmann::ordered_json& j, const TrackedQuest& v);
void from_json(const nlohmann::json& j, TrackedQuest& v);
void to_json(nlohmann::ordered_json& j, const TrackedQuestsData& v);
void from_json(const nlohmann::json& j, TrackedQuestsData& v);

}  // namespace Brackenfold::VuvodFramework::Quests
