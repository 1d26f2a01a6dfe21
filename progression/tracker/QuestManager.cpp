/*
 * Works on the quest record without caching it: an operation reads the record from the save
 * variable into a local value, changes that value and writes it back whole. Progress updates write
 * first and raise their events afterwards, so listeners that read the manager already see the new
 * state. Operations that choose the active quests build the new list aside and put it in place
 * only once no quest in it has failed. The event set and the count of finished quests are shared
 * by all managers.
 */
#include "progression/tracker/QuestManager.h"

#include <algorithm>
#include <string>

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"
#include "progression/tracker/QuestData.h"
#include "progression/tracker/QuestDatabase.h"

namespace Brackenfold::VuvodFramework::Quests {

NH_REGISTER_COMPONENT(QuestManager);

namespace {

// The listeners belong to no single manager instance, so they are dropped through ResetEvents and
// not together with the component.
struct Events {
    QuestManager::QuestDelegate repeatableComplete, repeatableProgressed, milestoneComplete, milestoneProgressed;
};
Events& E() {
    static Events e;
    return e;
}

// Built at the first call, not during static initialization, and needs no manager instance, which
// lets the static accessors read and write the total.
const PersistentVariable<int32_t>& TotalFinished() {
    static const PersistentVariable<int32_t> v(QuestManager::TotalQuestsFinishedGuid, "Quests", "TotalQuestsFinished", 0);
    return v;
}

// Names a quest in log lines: ID 2 with the name CollectTips becomes "CollectTips" (2), quotes
// included.
std::string Describe(const Quest& quest) { return "\"" + quest.Name() + "\" (" + std::to_string(quest.ID()) + ")"; }

}  // namespace

QuestManager::QuestDelegate& QuestManager::OnRepeatableQuestComplete() { return E().repeatableComplete; }
QuestManager::QuestDelegate& QuestManager::OnRepeatableQuestProgressed() { return E().repeatableProgressed; }
QuestManager::QuestDelegate& QuestManager::OnMilestoneQuestComplete() { return E().milestoneComplete; }
QuestManager::QuestDelegate& QuestManager::OnMilestoneQuestProgressed() { return E().milestoneProgressed; }

void QuestManager::ResetEvents() {
    E().repeatableComplete.Clear();
    E().repeatableProgressed.Clear();
    E().milestoneComplete.Clear();
    E().milestoneProgressed.Clear();
}

// ---- the stored record ----

TrackedQuestsData QuestManager::GetTrackedQuestsData() {
    VariableBase* body = _trackedQuestsData.Body();
    // Checked before the text is used. A variable of another type gives an empty record and is not
    // written to here.
    if (!body || body->IdType() != TypeData::Null) {
        platform::Log::Error("[QuestManager] The save variable Quests:TrackedQuests (" + std::string(TrackedQuestsGuid) +
                             ") is not defined as a record; quest progress is not kept.");
        return {};
    }
    const std::string text = body->Value();
    // Empty text means nothing has been stored yet, so this one kind of read also writes: the
    // empty record goes into the save at once.
    if (text.empty()) {
        TrackedQuestsData fresh;
        _trackedQuestsData.SetValue(fresh);
        return fresh;
    }
    try {
        TrackedQuestsData data = detail::RecordFromJson<TrackedQuestsData>(text);
        // The text can become readable again by other means than a write from here, such as
        // loading another save. Without this reset the next write would still keep a save aside.
        _unreadable.reset();
        return data;
    } catch (const ConversionError& e) {
        // Comparing with the remembered text logs the same bad record once, however often it is
        // read, while a different bad text is logged anew.
        if (_unreadable != text)
            platform::Log::Error("[QuestManager] The stored quest record does not read; it counts as empty and is kept until the "
                                 "next change: " + std::string(e.what()));
        _unreadable = text;
        return {};
    }
}

// Depends on an earlier GetTrackedQuestsData call to have noticed an unreadable record. The
// operations below that write all read first, so their first write after a failed read takes this
// branch.
void QuestManager::SetTrackedQuestsData(const TrackedQuestsData& data) {
    if (_unreadable) {
        // Has to happen before SetValue overwrites the text. The result is optional, and the
        // warning names the kept save only when there is one.
        const auto aside = SaveManager::KeepLoadedSaveAside();
        platform::Log::Warning("[QuestManager] The stored quest record that did not read is replaced" +
                               (aside ? "; the loaded save was kept as \"" + *aside + "\"" : std::string()) + ".");
        _unreadable.reset();
    }
    _trackedQuestsData.SetValue(data);
}

int32_t QuestManager::TotalQuestsFinished() { return TotalFinished().Value(); }
void QuestManager::SetTotalQuestsFinished(int32_t value) { TotalFinished().SetValue(value); }

// ---- reads ----

std::optional<ActiveQuest> QuestManager::GetRepeatableActiveQuest(const Quest& quest) {
    // The entry found is a pointer into this local record, so it is returned as a copy. Changing
    // the result does not change the stored entry.
    TrackedQuestsData data = GetTrackedQuestsData();
    if (ActiveQuest* e = data.GetRepeatableActiveQuest(quest)) return *e;
    return std::nullopt;
}

TrackedQuest QuestManager::GetTrackedQuest(const Quest& quest) {
    TrackedQuestsData data = GetTrackedQuestsData();
    return data.GetTrackedQuest(quest);
}

std::vector<ActiveQuest> QuestManager::GetAllRepeatableActiveQuests() { return GetTrackedQuestsData().repeatableQuests; }
std::vector<ActiveQuest> QuestManager::GetMilestoneActiveQuests() { return GetTrackedQuestsData().milestoneQuests; }

bool QuestManager::IsRepeatableActiveQuestRedeemable(const Quest& quest) {
    TrackedQuestsData data = GetTrackedQuestsData();
    // The pointer may be null when the quest is not active, which counts as not redeemable.
    const ActiveQuest* e = data.GetRepeatableActiveQuest(quest);
    return e && data.IsComplete(*e) && !e->isRedeemed;
}

bool QuestManager::IsMilestoneActiveQuestRedeemable(const Quest& quest) {
    TrackedQuestsData data = GetTrackedQuestsData();
    const ActiveQuest* e = data.GetMilestoneActiveQuest(quest);
    return e && data.IsComplete(*e) && !e->isRedeemed;
}

bool QuestManager::AreAllRepeatableActiveQuestsCompleted() {
    // Completion is asked of the whole record because an entry holds only its start and goal,
    // while the progress lives in the all-time list.
    TrackedQuestsData data = GetTrackedQuestsData();
    return std::all_of(data.repeatableQuests.begin(), data.repeatableQuests.end(), [&](const ActiveQuest& e) { return data.IsComplete(e); });
}

bool QuestManager::AreAllMilestoneActiveQuestsCompleted() {
    TrackedQuestsData data = GetTrackedQuestsData();
    return std::all_of(data.milestoneQuests.begin(), data.milestoneQuests.end(), [&](const ActiveQuest& e) { return data.IsComplete(e); });
}

bool QuestManager::AreAllRepeatableActiveQuestsRedeemed() {
    // Held in a named variable because the getter returns a new vector at each call: begin and end
    // must come from the same one. The redeemed flag is in the entry itself, so the list alone is
    // enough.
    const auto list = GetAllRepeatableActiveQuests();
    return std::all_of(list.begin(), list.end(), [](const ActiveQuest& e) { return e.isRedeemed; });
}

bool QuestManager::AreAllMilestoneActiveQuestsRedeemed() {
    const auto list = GetMilestoneActiveQuests();
    return std::all_of(list.begin(), list.end(), [](const ActiveQuest& e) { return e.isRedeemed; });
}

// ---- progress ----

namespace {
// Whether the quest has an unredeemed active repeatable that is complete.
bool UnredeemedComplete(TrackedQuestsData& data, const Quest& quest) {
    // Evaluated before and after a change by the progress methods: going from false to true is
    // what counts as one finished quest. A redeemed entry gives false both times and so does not
    // count.
    const ActiveQuest* e = data.GetRepeatableActiveQuest(quest);
    return e && !e->isRedeemed && data.IsComplete(*e);
}
}  // namespace

void QuestManager::UpdateQuestProgress(const Quest& quest, int32_t progressToAdd) {
    TrackedQuestsData data = GetTrackedQuestsData();
    // Must be taken before the progress changes. With goal 3 and a start of 0, going from 2 to 3
    // turns false into true and counts; going from 3 to 4 finds it already true.
    const bool wasComplete = UnredeemedComplete(data, quest);
    data.IncreaseProgress(quest, progressToAdd);
    SetTrackedQuestsData(data);

    // These checks use the local record, so a listener that changes the active quests does not
    // alter which events follow for this update.
    if (const ActiveQuest* e = data.GetRepeatableActiveQuest(quest); e && !e->isRedeemed) OnRepeatableQuestProgressed().Raise(quest);
    if (const ActiveQuest* e = data.GetMilestoneActiveQuest(quest); e && !e->isRedeemed) OnMilestoneQuestProgressed().Raise(quest);

    // Redemption is not looked at here, so a redeemed repeatable is still announced as complete. A
    // quest complete in both lists gets only the repeatable event.
    if (data.IsRepeatableActiveQuestComplete(quest)) {
        // Counted before the event is raised, so a completion listener reads the new total.
        if (!wasComplete && UnredeemedComplete(data, quest)) SetTotalQuestsFinished(TotalQuestsFinished() + 1);
        OnRepeatableQuestComplete().Raise(quest);
    } else if (data.IsMilestoneQuestComplete(quest)) {
        OnMilestoneQuestComplete().Raise(quest);
    }
}

void QuestManager::OverrideQuestProgress(const Quest& quest, int32_t progressToSet) {
    TrackedQuestsData data = GetTrackedQuestsData();
    // Same before-and-after comparison as in UpdateQuestProgress. For an entry started at 7 with
    // goal 3, setting 9 gives 2 of 3 and does not count, and setting 10 completes it.
    const bool wasComplete = UnredeemedComplete(data, quest);
    data.SetProgress(quest, progressToSet);
    SetTrackedQuestsData(data);

    if (data.IsRepeatableActiveQuestComplete(quest)) {
        if (!wasComplete && UnredeemedComplete(data, quest)) SetTotalQuestsFinished(TotalQuestsFinished() + 1);
        OnRepeatableQuestComplete().Raise(quest);
    } else {
        OnRepeatableQuestProgressed().Raise(quest);
    }
}

void QuestManager::CheckActiveQuestsStatus() {
    TrackedQuestsData data = GetTrackedQuestsData();
    // List order decides which quest is announced. The return leaves after one event, and the loop
    // runs over a local copy, so a listener may replace the active list.
    for (const ActiveQuest& e : data.repeatableQuests)
        if (!e.isRedeemed && data.IsComplete(e)) return OnRepeatableQuestComplete().Raise(e.questId);
    for (const ActiveQuest& e : data.milestoneQuests)
        if (!e.isRedeemed && data.IsComplete(e)) return OnMilestoneQuestComplete().Raise(e.questId);
}

// ---- choosing active quests ----

std::optional<ActiveQuest> QuestManager::NewRepeatableEntry(TrackedQuestsData& data, const Quest& quest) {
    const QuestData* definition = QuestDatabase::GetQuestById(quest);
    if (!definition) return std::nullopt;
    // The current all-time progress becomes the starting point, so earlier progress does not count
    // toward the goal.
    return ActiveQuest(quest, data.GetTrackedQuest(quest).allTimeProgress, definition->goal);
}

bool QuestManager::StartCustomActiveQuests(const std::vector<Quest>& quests) {
    TrackedQuestsData data = GetTrackedQuestsData();
    // Collected aside so that a missing definition later in the list can return without having
    // touched the record.
    std::vector<ActiveQuest> entries;
    for (const Quest& quest : quests) {
        auto entry = NewRepeatableEntry(data, quest);
        if (!entry) {
            platform::Log::Error("[QuestManager] The quest " + Describe(quest) + " has no definition in " + std::string(QuestDatabase::Folder) +
                                 "; the active repeatable quests are left as they were.");
            return false;
        }
        entries.push_back(*entry);
    }
    data.repeatableQuests = std::move(entries);
    SetTrackedQuestsData(data);
    return true;
}

bool QuestManager::GenerateNewRepeatableQuests(int amount, const std::vector<Quest>& questsToPreserve, const std::vector<Quest>& questsToExclude) {
    TrackedQuestsData data = GetTrackedQuestsData();
    std::vector<ActiveQuest> kept;
    for (const Quest& quest : questsToPreserve) {
        // An existing entry is copied with its start, goal and redeemed flag, and needs no
        // definition. Only a quest without an entry is looked up.
        if (const ActiveQuest* existing = data.GetRepeatableActiveQuest(quest)) {
            kept.push_back(*existing);
        } else if (auto entry = NewRepeatableEntry(data, quest)) {
            kept.push_back(*entry);
        } else {
            platform::Log::Error("[QuestManager] The quest " + Describe(quest) + " to keep has no definition in " +
                                 std::string(QuestDatabase::Folder) + "; the active repeatable quests are left as they were.");
            return false;
        }
    }
    // The kept quests are not drawn again: a second entry of a quest could never be reached.
    std::vector<Quest> excluded = questsToExclude;
    for (const ActiveQuest& e : kept) excluded.push_back(e.questId);
    // Kept quests are not cut down to the amount: with an amount of 1 and two kept quests the
    // difference is -1, clamped to 0, and both stay.
    const int toDraw = std::max(0, amount - static_cast<int>(kept.size()));
    for (QuestData* definition : QuestDatabase::GetRandomRepeatableQuests(toDraw, excluded))
        kept.emplace_back(definition->questId, data.GetTrackedQuest(definition->questId).allTimeProgress, definition->goal);
    data.repeatableQuests = std::move(kept);
    SetTrackedQuestsData(data);
    return true;
}

bool QuestManager::GenerateActiveMilestoneQuests(const std::vector<Quest>& milestonesToTrack, const std::vector<int32_t>* overrideGoals) {
    TrackedQuestsData data = GetTrackedQuestsData();
    std::vector<ActiveQuest> entries;
    for (size_t i = 0; i < milestonesToTrack.size(); ++i) {
        const Quest& quest = milestonesToTrack[i];
        // An existing entry wins over an override goal at its index, so calling this again does
        // not change the goal or redeemed state of a milestone already active.
        if (const ActiveQuest* existing = data.GetMilestoneActiveQuest(quest)) {
            entries.push_back(*existing);
            continue;
        }
        // The index is the position in milestonesToTrack, not among the new entries. With two
        // goals for three milestones the third falls through to its definition.
        if (overrideGoals && i < overrideGoals->size()) {
            entries.emplace_back(quest, 0, (*overrideGoals)[i]);
            continue;
        }
        const QuestData* definition = QuestDatabase::GetQuestById(quest);
        if (!definition) {
            platform::Log::Error("[QuestManager] The milestone " + Describe(quest) + " has no definition in " +
                                 std::string(QuestDatabase::Folder) + "; the active milestones are left as they were.");
            return false;
        }
        entries.emplace_back(quest, 0, definition->goal);
    }
    data.milestoneQuests = std::move(entries);
    SetTrackedQuestsData(data);
    return true;
}

// ---- redeeming ----

bool QuestManager::Finish(std::vector<ActiveQuest> TrackedQuestsData::*list, const Quest& quest, bool remove, std::string_view kind) {
    // The member pointer picks the list inside the local copy, so one body serves repeatables and
    // milestones, and the change reaches the save only through the write at the end.
    TrackedQuestsData data = GetTrackedQuestsData();
    std::vector<ActiveQuest>& entries = data.*list;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const ActiveQuest& e) { return e.questId == quest; });
    if (it == entries.end()) {
        platform::Log::Error("[QuestManager] The quest " + Describe(quest) + " is not an active " + std::string(kind) + "; nothing is finished.");
        return false;
    }
    it->isRedeemed = true;
    // Erasing invalidates the iterator, so the entry is marked first. With removal the mark goes
    // away together with the entry.
    if (remove) entries.erase(it);
    SetTrackedQuestsData(data);
    return true;
}

bool QuestManager::FinishRepeatableActiveQuest(const Quest& quest, bool removeFromActiveQuests) {
    return Finish(&TrackedQuestsData::repeatableQuests, quest, removeFromActiveQuests, "repeatable quest");
}

bool QuestManager::FinishMilestoneActiveQuest(const Quest& quest, bool removeFromActiveQuests) {
    return Finish(&TrackedQuestsData::milestoneQuests, quest, removeFromActiveQuests, "milestone");
}

void QuestManager::ClearMilestoneActiveQuest() {
    TrackedQuestsData data = GetTrackedQuestsData();
    // The all-time progress stays. A milestone tracked again later is measured from zero and so
    // starts with what was already reached.
    data.milestoneQuests.clear();
    SetTrackedQuestsData(data);
}

}  // namespace Brackenfold::VuvodFramework::Quests
