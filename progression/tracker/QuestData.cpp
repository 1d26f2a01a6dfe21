/*
 * Fills a quest definition from its asset field by field; ReadMember leaves its target alone when
 * the data is absent, so the type stays Repeatable unless one is given.
 */
#include "progression/tracker/QuestData.h"

#include "platform/engine/AssetReader.h"

namespace Brackenfold::VuvodFramework::Quests {

NH_REGISTER_ASSET(QuestData);

void QuestData::Read(const platform::AssetReader& r) {
    ReadMember(r, "questId", questId);
    ReadMember(r, "questType", type);
    r.Read("title", title);
    r.Read("description", description);
    r.Read("goal", goal);
    r.Read("reward", reward);
    r.Read("rewardAmount", rewardAmount);
    r.Read("experienceGained", experienceGained);
}

}  // namespace Brackenfold::VuvodFramework::Quests
