#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Asset.h"
#include "progression/tracker/Quest.h"

namespace Brackenfold::VuvodFramework::Quests {

// One quest definition, under "Data/Quests". The tracker reads its identity, type, title and goal; the
// reward fields are for the game that uses it.
// Content: {"type": "QuestData", "questId": 7 or {"id": 7, "name": "Visitors"}, "questType": 0 (or
// {"id", "name"}), "title", "description", "goal", "reward": 0 soft, 1 hard, 2 other, "rewardAmount",
// "experienceGained"}. ("questType", since "type" names the asset's kind.)
class QuestData : public platform::Asset {
public:
    Quest questId;
    QuestType type = QuestType::Repeatable;
    std::string title;
    std::string description;
    int32_t goal = 0;
    QuestReward reward = QuestReward::SoftCurrency;
    int32_t rewardAmount = 0;
    int32_t experienceGained = 0;

    void Read(const platform::AssetReader& r) override;
};

}  // namespace Brackenfold::VuvodFramework::Quests
