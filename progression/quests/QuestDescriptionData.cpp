/*
 * Measures a quest's progress against the target of its current level, pays the reward on a claim
 * and keeps the outcome in a small saved record. Progress is read on demand from the statistics or
 * the target data, while the subscription made on initialising just tells listeners that it may
 * have moved. The record in memory is filled by loading and changed by claiming and resetting,
 * which both save it. After such a change the shared quest change is noted first and the quest's
 * own event raised later, so listeners find the new state.
 */
#include "progression/quests/QuestDescriptionData.h"
#include "platform/system/JsonGlue.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/rewards/RewardsManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"
#include "progression/quests/QuestTargetData.h"
#include "progression/statistics/PlayerSessionInfo.h"
#include "progression/statistics/StatisticsController.h"
#include "shell/popups/AnalyticsSink.h"

namespace Fennmoor::Nookhaven::Quests {
using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::VuvodFramework::SaveManager;

NH_REGISTER_ASSET(QuestDescriptionData);

// ---- the saved record ----

std::string QuestSaveData::ToJson() const {
    // The ordered type writes the keys in the order they are set here, so equal records give equal
    // text.
    nlohmann::ordered_json j;
    j["IsClaimed"] = IsClaimed;
    j["CurrentLevel"] = CurrentLevel;
    return j.dump();
}

bool QuestSaveData::FromJson(const std::string& text, QuestSaveData& out) {
    const auto j = platform::ParseJsonOrDiscarded(text);
    if (!j.is_object()) return false;
    // Parsed into a local record, so a failure halfway leaves the caller's record untouched. A
    // missing key keeps its default, but a key of the wrong type rejects the whole text.
    QuestSaveData read;
    if (auto it = j.find("IsClaimed"); it != j.end()) {
        if (!it->is_boolean()) return false;
        read.IsClaimed = it->get<bool>();
    }
    if (auto it = j.find("CurrentLevel"); it != j.end()) {
        if (!it->is_number_integer()) return false;
        // Read as 64 bits before the range check, so that a level such as 3000000000 is refused
        // and not cut down to some other number.
        const auto level = it->get<int64_t>();
        if (level < 0 || level > std::numeric_limits<int32_t>::max()) return false;
        read.CurrentLevel = static_cast<int32_t>(level);
    }
    out = read;
    return true;
}

// ---- progress ----

double QuestDescriptionData::Limit() {
    // Without a limit the largest double stands in, so comparisons need no special case. A dynamic
    // limit with no asset set counts as 0.
    if (!_hasLimit) return std::numeric_limits<double>::max();
    if (_useDynamicLimit) return _dynamicLimit ? static_cast<double>(_dynamicLimit->GetTargetLimit()) : 0;
    return _limit;
}

double QuestDescriptionData::GetLevelTarget(int32_t level) {
    double value = 0;
    if (_isIncremental) {
        const double perLevel = _target * static_cast<double>(_incrementPerLevel);
        // The target is a running total over the levels. With a target of 10 and an increment of
        // 0.5, the steps are 10, 15 and 20, so levels 0, 1 and 2 end at 10, 25 and 45. For level
        // -1 the loop does not run and the result is 0, the starting point of level 0. A limit of
        // 40 would cut the 45 to 40.
        for (int32_t i = 0; i <= level; ++i) value += _target + std::ceil(perLevel * i);
    } else {
        if (level < 0) return 0;
        value = _useDynamicTarget && _questTargetData ? _questTargetData->GetTarget() : _target;
    }
    return _hasLimit ? std::min(value, Limit()) : value;
}

double QuestDescriptionData::GetProgress() {
    if (_useDynamicTarget && _questTargetData) return _questTargetData->GetProgress();
    return StatisticsController::Instance()->GetPersistentStatisticValue(_statName);
}

namespace {
// The helper a quest of static target and limit reads its progress through, when it reads only the save.
const PersistentStatsHelper* SaveReadingHelper() {
    if (StatisticsController* stats = StatisticsController::Instance())
        if (PersistentStatsHelper* h = stats->PersistentHelper(); h && h->ReadsOnlyTheSave()) return h;
    return nullptr;
}
}  // namespace

bool QuestDescriptionData::FollowsChanges() const { return !_useDynamicTarget && !_useDynamicLimit && SaveReadingHelper(); }

double QuestDescriptionData::ProgressNormilized() {
    using Brackenfold::VuvodFramework::SaveController;
    // A static target and limit leave the value to the saved statistic and the level alone.
    const PersistentStatsHelper* helper = !_useDynamicTarget && !_useDynamicLimit ? SaveReadingHelper() : nullptr;
    // The kept value holds only while the helper, both save versions and the level are the same.
    // Dynamic targets and limits can move without touching these, so they leave the helper null
    // and are computed anew.
    if (helper && _keptProgress.helper == helper && _keptProgress.values == SaveController::ValuesVersion() &&
        _keptProgress.definitions == SaveController::DefinitionsVersion() && _keptProgress.level == _saveData.CurrentLevel)
        return _keptProgress.value;
    const double progress = GetProgress();
    const double target = Target();
    // Progress counts from the previous level's target: at level 1, between 10 and 25, a progress
    // of 16 gives 6 / 15 = 0.4. The result is not clamped and can pass 1.
    const double previous = GetLevelTarget(_saveData.CurrentLevel - 1);
    // A zero span: any progress past it is ready, none is not (the quotient's infinity or not-a-number).
    const double value = target == previous ? (progress > target ? 1 : 0) : (progress - previous) / (target - previous);
    if (helper) _keptProgress = {helper, SaveController::ValuesVersion(), SaveController::DefinitionsVersion(), _saveData.CurrentLevel, value};
    return value;
}

// ---- life ----

void QuestDescriptionData::Initialize() {
    // Target data and limit come first, because subscribing can raise the quest's update at once
    // and a listener may then ask for progress or limit.
    if (_questTargetData) _questTargetData->Initialize(this);
    if (_dynamicLimit) _dynamicLimit->Initialize();
    // The old subscription ends before the new one is made, so initialising again never leaves two
    // delivering to this quest.
    _statSubscription.Reset();
    _statSubscription = StatisticsController::Instance()->SubscribeToStatistic(
        _statName, [this](const std::string& name, double amount) { OnStatUpdated(name, amount); });
}

void QuestDescriptionData::OnStatUpdated(const std::string&, double) { QuestUpdated.Raise(this); }

void QuestDescriptionData::LoadSaveData() {
    const std::string text = SaveManager::GetPersistentVariable<std::string>(Collection, _statName, std::string());
    // Reset before parsing: a failed parse does not touch the record, so the quest then starts
    // from these defaults. Blank text counts as no record and logs nothing.
    _saveData = QuestSaveData{};
    if (text.find_first_not_of(" \t\r\n") != std::string::npos && !QuestSaveData::FromJson(text, _saveData)) {
        // The unreadable text is put aside now, since the next save overwrites the variable it
        // came from.
        const std::string aside = platform::Preferences::KeepAside(std::string(Collection) + "_" + _statName + "_unreadable", text);
        platform::Log::Error("[QuestDescriptionData] The saved record of \"" + _statName + "\" is not a quest record; it starts afresh (the text is kept as \"" +
                             aside + "\").");
    }
    // A claimed persistent quest opens again when its progress is below the limit, for example
    // when 100 was reached and the limit has since grown to 150. This changes the record in
    // memory; the next save stores it.
    if (_isPersistent && _saveData.IsClaimed && GetProgress() < Limit()) _saveData.IsClaimed = false;
    View::IQuest::NoteChange();
    QuestLoaded.Raise(this);
}

void QuestDescriptionData::Save() const { SaveManager::SetPersistentVariable(Collection, _statName, _saveData.ToJson()); }

void QuestDescriptionData::ResetProgress() {
    // The statistic goes back first, so the reset event is raised with both progress and record
    // already fresh and saved.
    StatisticsController::Instance()->ResetPersistentStatistic(_statName);
    _saveData = QuestSaveData{};
    View::IQuest::NoteChange();
    Save();
    QuestResetted.Raise(this);
}

bool QuestDescriptionData::ClaimQuest(platform::Vector2 position) {
    if (_saveData.IsClaimed || ProgressNormilized() < 1) {
        platform::Log::Warning("[QuestDescriptionData] \"" + _statName + "\" is " + (_saveData.IsClaimed ? "claimed already" : "not finished") +
                               "; nothing is paid.");
        return false;
    }
    // The new record is stored first, so a claim is never paid twice.
    if (_isIncremental) {
        // An incremental quest closes only when both the progress and the current target are at
        // the limit. With targets 10, 25 and 40 and a limit of 40, a claim at level 1 with
        // progress 40 just moves on to level 2; the next claim closes the quest. Each claim thus
        // pays one level, even when progress has run ahead.
        if (GetProgress() >= Limit() && Target() >= Limit())
            _saveData.IsClaimed = true;
        else
            ++_saveData.CurrentLevel;
    } else {
        _saveData.IsClaimed = true;
    }
    View::IQuest::NoteChange();
    Save();
    RewardsManager::Instance()->ClaimReward(_rewardableData.RewardData(), position, true, 1);
    QuestClaimed.Raise(this);
    // The claim changed the level, and with it the target, or closed the quest, so listeners are
    // told to take it in afresh.
    if (_isIncremental) QuestLoaded.Raise(this);

    const int playerLevel = EconomyManager::IsInstanceAvailable() ? EconomyManager::Instance()->Progression().CurrentLevel() + 1 : 1;
    // The level is sent as it stands after the claim: the first claim of an incremental quest
    // reports 1 unless that claim closed it.
    AnalyticsSink::SendEvent("QuestClaimed", {{"QuestName", _statName},
                                              {"QuestLevel", _saveData.CurrentLevel},
                                              {"PlayerLevel", playerLevel},
                                              {"UserDay", PlayerSessionInfo::CurrentDay()},
                                              {"UserSession", PlayerSessionInfo::CurrentSession()}});
    return true;
}

void QuestDescriptionData::Add() { StatisticsController::Instance()->ReportPersistentStatistic(_statName, 1); }

void QuestDescriptionData::Read(const platform::AssetReader& r) {
    r.Read("_questDescription", _questDescription);
    r.Read("_isPersistent", _isPersistent);
    r.Read("_statName", _statName);
    r.Read("_useDynamicTarget", _useDynamicTarget);
    r.ReadAsset("_questTargetData", _questTargetData);
    r.Read("_target", _target);
    r.Read("_isIncremental", _isIncremental);
    r.Read("_incrementPerLevel", _incrementPerLevel);
    r.Read("_hasLimit", _hasLimit);
    r.Read("_useDynamicLimit", _useDynamicLimit);
    r.Read("_limit", _limit);
    r.ReadAsset("_dynamicLimit", _dynamicLimit);
    r.ReadRecord("_nameData", [this](const platform::AssetReader& n) { _nameData.Read(n); });
    r.ReadRecord("_rewardableData", [this](const platform::AssetReader& d) { _rewardableData.Read(d); });
    // The kept progress is not keyed by the target and limit settings just read, so it has to be
    // dropped here or the old value would still match.
    _keptProgress = {};
    View::IQuest::NoteChange();
}

}  // namespace Fennmoor::Nookhaven::Quests
