/*
 * Keeps one running all-time total per quest and measures active quests against it. An active
 * entry stores the total it started from, so completion is worked out on demand by subtraction,
 * and a change to the total shows at once in both active lists. Lookups are linear scans that
 * compare quests. The JSON functions at the end write the lists in a fixed key order and read them
 * back leniently.
 */
#include "progression/tracker/TrackedQuestsData.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace Brackenfold::VuvodFramework::Quests {

namespace {

// The value arrives in 64 bits, so a sum of two 32-bit numbers cannot wrap before it is clamped:
// 2147483647 + 5 comes back as 2147483647.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

template <typename Entry>
Entry* Find(std::vector<Entry>& list, const Quest& quest) {
    // The first match wins, so a later duplicate in a loaded list has no effect. The pointer
    // returned points into the vector, and an append to that list can invalidate it.
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.questId == quest; });
    return it == list.end() ? nullptr : &*it;
}
template <typename Entry>
const Entry* Find(const std::vector<Entry>& list, const Quest& quest) {
    // The cast selects the overload above, which does not modify the list; without it this
    // function would call itself forever.
    return Find(const_cast<std::vector<Entry>&>(list), quest);
}

// A member read when present; absent members keep their defaults.
template <typename T>
void Member(const nlohmann::json& j, const char* name, T& out) {
    // On a value that is not an object, find gives end(), so the defaults stay. A member that is
    // present with the wrong type, such as a string for a number, throws.
    if (auto it = j.find(name); it != j.end()) it->get_to(out);
}

}  // namespace

ActiveQuest* TrackedQuestsData::GetRepeatableActiveQuest(const Quest& quest) { return Find(repeatableQuests, quest); }
ActiveQuest* TrackedQuestsData::GetMilestoneActiveQuest(const Quest& quest) { return Find(milestoneQuests, quest); }

TrackedQuest& TrackedQuestsData::GetTrackedQuest(const Quest& quest) {
    if (TrackedQuest* t = Find(allQuests, quest)) return *t;
    // The reference lasts until the list next grows: asking for another, unknown quest may
    // reallocate the vector.
    return allQuests.emplace_back(quest, 0);
}

void TrackedQuestsData::IncreaseProgress(const Quest& quest, int32_t amount) {
    if (TrackedQuest* t = Find(allQuests, quest)) t->allTimeProgress = Saturate(int64_t{t->allTimeProgress} + amount);
    else allQuests.emplace_back(quest, amount);
}

void TrackedQuestsData::SetProgress(const Quest& quest, int32_t value) {
    if (TrackedQuest* t = Find(allQuests, quest)) t->allTimeProgress = value;
    else allQuests.emplace_back(quest, value);
}

int32_t TrackedQuestsData::AllTimeProgress(const Quest& quest) const {
    const TrackedQuest* t = Find(allQuests, quest);
    return t ? t->allTimeProgress : 0;
}

bool TrackedQuestsData::IsComplete(const ActiveQuest& entry) const {
    // With a total of 12, a start of 5 and a goal of 7, 12 - 5 >= 7 is complete. The subtraction
    // is done in 64 bits so that extreme values cannot overflow. A quest without a total counts as
    // 0.
    return int64_t{AllTimeProgress(entry.questId)} - entry.progressOnStart >= entry.goal;
}

bool TrackedQuestsData::IsRepeatableActiveQuestComplete(const Quest& quest) const {
    const ActiveQuest* e = Find(repeatableQuests, quest);
    return e && IsComplete(*e);
}

bool TrackedQuestsData::IsMilestoneQuestComplete(const Quest& quest) const {
    const ActiveQuest* e = Find(milestoneQuests, quest);
    return e && IsComplete(*e);
}

void to_json(nlohmann::ordered_json& j, const ActiveQuest& v) {
    // ordered_json keeps keys in insertion order, so the order of these assignments is the order
    // in the save.
    j = nlohmann::ordered_json::object();
    j["questId"] = v.questId;
    j["progressOnStart"] = v.progressOnStart;
    j["isRedeemed"] = v.isRedeemed;
    j["goal"] = v.goal;
}
void from_json(const nlohmann::json& j, ActiveQuest& v) {
    Member(j, "questId", v.questId);
    Member(j, "progressOnStart", v.progressOnStart);
    Member(j, "isRedeemed", v.isRedeemed);
    Member(j, "goal", v.goal);
}

void to_json(nlohmann::ordered_json& j, const TrackedQuest& v) {
    j = nlohmann::ordered_json::object();
    j["questId"] = v.questId;
    j["allTimeProgress"] = v.allTimeProgress;
}
void from_json(const nlohmann::json& j, TrackedQuest& v) {
    Member(j, "questId", v.questId);
    Member(j, "allTimeProgress", v.allTimeProgress);
}

void to_json(nlohmann::ordered_json& j, const TrackedQuestsData& v) {
    j = nlohmann::ordered_json::object();
    j["repeatableQuests"] = v.repeatableQuests;
    j["milestoneQuests"] = v.milestoneQuests;
    j["allQuests"] = v.allQuests;
}
void from_json(const nlohmann::json& j, TrackedQuestsData& v) {
    // A list that is present replaces the one in v, while an absent one leaves v's old entries;
    // pass a fresh object to get only what was saved.
    Member(j, "repeatableQuests", v.repeatableQuests);
    Member(j, "milestoneQuests", v.milestoneQuests);
    Member(j, "allQuests", v.allQuests);
}

}  // namespace Brackenfold::VuvodFramework::Quests
