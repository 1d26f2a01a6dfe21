/*
 * Once a PlayerSessionInfo exists, a start-up coroutine fills the quest lists from the catalog
 * group, logs content problems, initializes the quests, and then resets or loads the daily ones by
 * comparing the session's play day with the saved one. From then on a DayChanged listener saves
 * the new day and resets them again. The saved day's variable and the catalog group both have to
 * be set before the coroutine gets past its wait.
 */
#include "progression/quests/QuestsController.h"

#include <map>

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "progression/quests/QuestDescriptionData.h"
#include "progression/statistics/PlayerSessionInfo.h"
#include "progression/statistics/StatisticsController.h"

namespace Fennmoor::Nookhaven::Quests {
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;

NH_REGISTER_COMPONENT(QuestsController);

void QuestsController::InitializeSingleton() {
    SetAsPersistentSingleton();
    StartCoroutine(StartRoutine());
}

VariableBase* QuestsController::CurrentDaySave() {
    // Looked up on first use and kept, so the id has to be set before then; a lookup that gives
    // null is tried again on the next call.
    if (!_currentDaySave) _currentDaySave = SaveManager::GetPersistentVariableBase(_currentDayVar);
    return _currentDaySave;
}

int32_t QuestsController::CurrentDay() {
    auto* variable = CurrentDaySave();
    // 0 is below the play day's starting value of 1, so without the variable start-up sees a new
    // day.
    return variable ? variable->GetValue<int32_t>() : 0;
}

void QuestsController::SetCurrentDay(int32_t value) {
    if (auto* variable = CurrentDaySave()) variable->SetValue(value);
}

void QuestsController::SetQuestsCatalog(IProductCatalogGroup* catalog) {
    _questsCatalog = platform::InterfaceRef<IProductCatalogGroup>::FromObject(dynamic_cast<platform::Object*>(catalog));
}

platform::Routine QuestsController::StartRoutine() {
    co_await platform::WaitWhile{[] { return !PlayerSessionInfo::IsInstanceAvailable(); }};

    const auto catalogs = _questsCatalog ? _questsCatalog->Catalogs() : std::vector<ProductsCatalogData*>{};
    auto take = [&](size_t index, std::vector<QuestDescriptionData*>& into) {
        // A group with too few catalogs, or a null entry, leaves the list empty.
        if (index >= catalogs.size() || !catalogs[index]) return;
        for (ICatalogable* product : catalogs[index]->Products())
            if (auto* quest = dynamic_cast<QuestDescriptionData*>(product)) into.push_back(quest);
    };
    take(0, _dailyQuests);
    take(1, _achievements);
    _allQuests = _dailyQuests;
    _allQuests.insert(_allQuests.end(), _achievements.begin(), _achievements.end());
    CheckContent();
    for (QuestDescriptionData* quest : _allQuests) quest->Initialize();

    // First run: play day 1 less saved day 0 is 1, so the daily quests reset. A later start on day
    // 1 gives 0, and they load their records instead.
    if (PlayerSessionInfo::CurrentDay() - CurrentDay() > 0) {
        SetCurrentDay(PlayerSessionInfo::CurrentDay());
        ResetDailyQuests();
    } else {
        for (QuestDescriptionData* quest : _dailyQuests) quest->LoadSaveData();
    }
    for (QuestDescriptionData* quest : _achievements) quest->LoadSaveData();

    _isInitialized = true;
    // Subscribed last, when the lists and records are ready. A day change raised earlier is not
    // lost: the comparison above reads the stored counter.
    Listen(PlayerSessionInfo::DayChanged, [this](int32_t day) { OnDayChanged(day); });
}

void QuestsController::OnDayChanged(int32_t) {
    platform::Log::Info("[QuestsController] Play day " + std::to_string(PlayerSessionInfo::CurrentDay()) + " began: the daily quests start again.");
    SetCurrentDay(PlayerSessionInfo::CurrentDay());
    ResetDailyQuests();
}

void QuestsController::ResetDailyQuests() {
    for (QuestDescriptionData* quest : _dailyQuests) quest->ResetProgress();
}

void QuestsController::CheckContent() const {
    if (!SaveManager::ExistPersistentVariable(_currentDayVar))
        platform::Log::Error("[QuestsController] The saved play day \"" + _currentDayVar + "\" is not defined; the daily quests reset at every start.");
    std::map<std::string, int> uses;
    std::string missing;
    for (QuestDescriptionData* quest : _allQuests) {
        // Tested for exactly 2, so a statistic shared by three quests is still logged once.
        if (++uses[quest->StatName()] == 2)
            platform::Log::Error("[QuestsController] Two quests follow the statistic \"" + quest->StatName() + "\" and so share one saved record.");
        if (!SaveManager::ExistPersistentVariable(QuestDescriptionData::Collection, quest->StatName()))
            missing += (missing.empty() ? "" : ", ") + quest->StatName();
    }
    if (!missing.empty())
        platform::Log::Error(std::string("[QuestsController] These quests have no saved record in \"") + QuestDescriptionData::Collection +
                             "\", so their claims are not kept: " + missing + ".");
}

void QuestsController::Deserialize(platform::SceneReader& r) {
    SceneSingleton::Deserialize(r);
    r.Read("_currentDayVar", _currentDayVar);
    r.ReadInterface("_questsCatalog", _questsCatalog);
}

}  // namespace Fennmoor::Nookhaven::Quests
