/*
 * Loads the quest definitions on first use and answers lookups and random draws from that shared
 * list. Each query goes through AllQuests, which leaves out references that no longer hold an
 * asset. Reset empties the state, so the next query loads again.
 */
#include "progression/tracker/QuestDatabase.h"

#include <algorithm>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "progression/tracker/QuestData.h"

namespace Brackenfold::VuvodFramework::Quests {

namespace {
struct Loaded {
    bool done = false;
    std::vector<platform::Ref<QuestData>> quests;
};
Loaded& State() {
    static Loaded s;
    return s;
}
}  // namespace

std::vector<QuestData*> QuestDatabase::AllQuests() {
    Loaded& s = State();
    if (!s.done) {
        // A flag, not an empty list, marks the loading as done, so a folder without quests is not
        // loaded again at each query.
        s.done = true;
        for (QuestData* q : platform::Resources::LoadAll<QuestData>(Folder)) s.quests.emplace_back(q);
    }
    std::vector<QuestData*> out;
    for (const auto& q : s.quests)
        if (q) out.push_back(q.Get());
    return out;
}

QuestData* QuestDatabase::GetQuestById(const Quest& quest) {
    for (QuestData* q : AllQuests())
        if (q->questId == quest) return q;
    return nullptr;
}

QuestData* QuestDatabase::GetQuestByName(std::string_view name) {
    // The name is compared with the title, not with the name inside questId, and the first match
    // wins.
    for (QuestData* q : AllQuests())
        if (q->title == name) return q;
    return nullptr;
}

std::vector<QuestData*> QuestDatabase::GetRandomRepeatableQuests(int amount, const std::vector<Quest>& questsToExclude) {
    std::vector<QuestData*> candidates;
    for (QuestData* q : AllQuests()) {
        if (q->type != QuestType::Repeatable) continue;
        if (std::find(questsToExclude.begin(), questsToExclude.end(), q->questId) != questsToExclude.end()) continue;
        candidates.push_back(q);
    }
    // Asking for too many only warns, because the loop below also stops when the candidates run
    // out.
    if (amount > static_cast<int>(candidates.size()))
        platform::Log::Warning("[QuestDatabase] " + std::to_string(amount) + " repeatable quests were asked for and " +
                               std::to_string(candidates.size()) + " can be drawn; all of them are given.");
    std::vector<QuestData*> result;
    for (int i = 0; i < amount && !candidates.empty(); ++i) {
        const int index = platform::Random::Range(0, static_cast<int32_t>(candidates.size()));
        result.push_back(candidates[static_cast<size_t>(index)]);
        // A drawn quest leaves the pool, so it cannot be drawn twice: two out of three candidates
        // means a draw from 3, then one from 2.
        candidates.erase(candidates.begin() + index);
    }
    return result;
}

void QuestDatabase::Reset() { State() = Loaded{}; }

}  // namespace Brackenfold::VuvodFramework::Quests
