/*
 * Runs the managers' skills as a timed cycle and keeps the list of managers at work. Awake
 * initializes the characters, subscribes to each manager and builds its skill component; later
 * changes of use arrive in OnManagerUseChanged. A polling coroutine passes active managers with a
 * timed skill to CheckSkillStatus, which compares timestamps kept on the manager with the current
 * level's times and calls StartSkill or StopSkill. The coroutine lives as long as _activeManagers
 * has entries, so a change to that list must be followed by CheckSkillRunner.
 */
#include "hotel/staff/WorkersController.h"

#include <algorithm>

#include "core/patterns/EventBus.h"
#include "economy/characters/CharacterData.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/zones/ProductsCatalogData.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/staff/SkillExecutor.h"
#include "hotel/staff/StaffTeamController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(WorkersController);

using Patterns::EventBus::EventBus;

namespace {
// The current level's skill timing: duration and cooldown in seconds, 0 without level data.
std::pair<float, float> SkillTimes(CharacterData* manager) {
    auto* level = manager->UpgradeData().GetCurrentLevelData();
    // Two zeros also mark a skill without a cycle: EnableManager starts it at once and
    // SkillsRunner then leaves it alone.
    if (!level) return {0.f, 0.f};
    return {level->SkillData().Duration(), level->SkillData().CoolDown()};
}
double SecondsSince(platform::DateTime utc) { return (platform::DeviceClock::UtcNow() - utc).TotalSeconds(); }
}  // namespace

std::vector<CharacterData*> WorkersController::Catalog(size_t index) const {
    std::vector<CharacterData*> out;
    if (!_workers) return out;
    auto catalogs = _workers->Catalogs();
    // A missing catalog gives an empty list, so callers can loop over the result without a check
    // of their own.
    if (index >= catalogs.size() || !catalogs[index]) return out;
    for (ICatalogable* item : catalogs[index]->Products())
        if (auto* character = dynamic_cast<CharacterData*>(item)) out.push_back(character);
    return out;
}

void WorkersController::Awake() {
    if (!_workers) platform::Log::Error("[WorkersController] No workers catalog is set; the inn has no managers or staff.");
    if (_workers)
        for (ProductsCatalogData* catalog : _workers->Catalogs()) {
            // This pass covers all catalogs before the loop below reads a manager's unlock and use
            // state.
            if (!catalog) continue;
            for (ICatalogable* item : catalog->Products())
                if (auto* character = dynamic_cast<CharacterData*>(item)) character->Initialize();
        }
    for (CharacterData* manager : Catalog(0)) {
        Listen(manager->CharacterUnlocked, [this](CharacterData& m) { ManagerUnlocked(m); });
        Listen(manager->UseStateChanged, [this](CharacterData& m) { OnManagerUseChanged(m); });
        // The component must exist before EnableManager, which may start the skill at once; in the
        // other order the manager would be marked as executing with no component started.
        CreateSkillExecutor(manager);
        if (manager->UnlockData().IsUnlocked() && manager->UseData().IsInUse()) EnableManager(manager);
    }
    // A group with managers alone is accepted silently; the error is for a staff catalog that has
    // no team to take it.
    if (_workers && _workers->Catalogs().size() > 1) {
        if (_staffTeamController) _staffTeamController->Initialize(_workers->Catalogs()[1]);
        else platform::Log::Error("[WorkersController] No staff team is set; the staff are not put to work.");
    }
    CheckSkillRunner();
}


SkillExecutor* WorkersController::SkillOf(const CharacterData* manager) const {
    auto it = _skills.find(manager);
    return it == _skills.end() ? nullptr : it->second.Get();
}

void WorkersController::CreateSkillExecutor(CharacterData* manager) {
    platform::GameObjectTemplate* prefab = manager->SkillExecutor();
    // A manager without a template gets no entry in _skills. StartSkill and StopSkill then still
    // change its status and times, with no component to run.
    if (!prefab) return;
    platform::GameObject* instance = platform::Instantiate(prefab, transform(), false);
    auto* executor = instance ? instance->GetComponent<SkillExecutor>() : nullptr;
    if (!executor) {
        platform::Log::Error("[WorkersController] The skill template of " + manager->Name() + " holds no skill executor.");
        return;
    }
    executor->Initialize(manager);
    _skills[manager] = platform::Ref<SkillExecutor>(executor);
}

void WorkersController::EnableManager(CharacterData* manager) {
    const auto [duration, coolDown] = SkillTimes(manager);
    // With times of 0 and 0 nothing would ever start the skill later, so it starts here. With 30
    // and 60 seconds the start is left to CheckSkillStatus, unless all skills are forced.
    if ((duration == 0 && coolDown == 0) || _forceExecuteAll) StartSkill(manager);
    // Duplicates are not looked for here, so the caller must know that the manager is not yet
    // active, as OnManagerUseChanged does.
    _activeManagers.push_back(manager);
    ManagerEnabled.Raise(*manager);
}

void WorkersController::StartSkill(CharacterData* manager) {
    manager->SetLastTimeSkillStarted(platform::DeviceClock::UtcNow());
    if (SkillExecutor* executor = SkillOf(manager)) executor->StartExecution();
    // The status follows the start time and the component, so code reacting to Executing finds
    // both in place.
    manager->SetSkillStatus(SkillStatus::Executing);
    EventBus::Instance().PublishEvent(this, Events::Gameplay::WorkerManagerSkillActivated(manager));
}

void WorkersController::StopSkill(CharacterData* manager, bool countProgress) {
    // Without countProgress the old finish time stays, so a cooldown that is already running is
    // not begun anew.
    if (countProgress) {
        manager->SetLastTimeSkillFinished(platform::DeviceClock::UtcNow());
        manager->UpgradeData().SetCurrentProgress(manager->UpgradeData().CurrentProgress() + 1);
    }
    if (SkillExecutor* executor = SkillOf(manager)) executor->StopExecution();
    manager->SetSkillStatus(SkillStatus::Cooling);
}

void WorkersController::CheckSkillStatus(CharacterData* manager) {
    const auto [duration, coolDown] = SkillTimes(manager);
    switch (manager->SkillStatus()) {
        case SkillStatus::Cooling:
            // With a cooldown of 60 seconds and a finish at 10:00:00, the skill starts at the
            // first check from 10:01:00 on.
            if (SecondsSince(manager->LastTimeSkillFinished()) >= coolDown) StartSkill(manager);
            break;
        case SkillStatus::Executing:
            // A duration of 0 with a cooldown above 0 means the skill, once started, is not ended
            // by time; the same holds while all skills are forced.
            if (!_forceExecuteAll && duration > 0 && SecondsSince(manager->LastTimeSkillStarted()) >= duration)
                StopSkill(manager, true);
            break;
        case SkillStatus::None:
            // A manager seen for the first time begins with a full cooldown, not with its skill.
            manager->SetSkillStatus(SkillStatus::Cooling);
            manager->SetLastTimeSkillFinished(platform::DeviceClock::UtcNow());
            break;
    }
}

void WorkersController::CheckSkillRunner() {
    if (!_activeManagers.empty()) {
        // The check keeps a second manager from starting a second loop over the same list.
        if (!_skillsRunner.Running()) _skillsRunner = StartCoroutine(SkillsRunner());
        return;
    }
    if (_skillsRunner.Valid()) StopCoroutine(_skillsRunner);
    _skillsRunner = {};
}

platform::Routine WorkersController::SkillsRunner() {
    // Waiting for the end of the frame lets Awake and the code around it finish before the first
    // status check.
    co_await platform::WaitForEndOfFrame{};
    while (true) {
        // A copy: a skill's start or stop may change who is active.
        const std::vector<CharacterData*> managers = _activeManagers;
        for (CharacterData* manager : managers) {
            // Times are read again on each pass, so an upgrade in the middle of a phase counts
            // from the next check.
            const auto [duration, coolDown] = SkillTimes(manager);
            if (duration > 0 || coolDown > 0) CheckSkillStatus(manager);
        }
        co_await platform::WaitForSeconds{0.5f};
    }
}

void WorkersController::ManagerUnlocked(CharacterData& manager) {
    EventBus::Instance().PublishEvent(this, Events::Gameplay::WorkerUnlocked(&manager));
}

void WorkersController::OnManagerUseChanged(CharacterData& manager) {
    auto active = std::find(_activeManagers.begin(), _activeManagers.end(), &manager);
    if (!manager.UseData().IsInUse()) {
        // Erased before StopSkill, whose status change may run listeners; the iterator would be
        // invalid if they altered the list.
        if (active != _activeManagers.end()) _activeManagers.erase(active);
        // An interrupted execution counts as a finished one. A manager removed 40 seconds into a
        // 60 second cooldown keeps its finish time, so 30 seconds later, at 70, its skill is due
        // at the first check.
        StopSkill(&manager, manager.SkillStatus() == SkillStatus::Executing);
    } else if (active == _activeManagers.end()) {
        EnableManager(&manager);
    }
    CheckSkillRunner();
}

void WorkersController::UnlockManager(CharacterData* manager) {
    if (!manager) return;
    // Unlocked comes first, because WorkerManagerHolder shows the figure on a use change only if
    // the manager is already unlocked.
    manager->SetUnlocked();
    manager->SetUsing(true, true);
    ProgressionServices::ReportPersistentStatistic("AchievementHireStaff", 1);
}

void WorkersController::UnlockManager(const std::string& id) {
    for (CharacterData* manager : Catalog(0)) {
        // The first match ends the search even if it is unlocked already, so the hiring statistic
        // is not reported again for it.
        if (manager->UnlockData().InventoryItemName() != id) continue;
        if (!manager->UnlockData().IsUnlocked()) UnlockManager(manager);
        return;
    }
}

void WorkersController::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_workers", _workers);
    reader.ReadRef("_staffTeamController", _staffTeamController);
    reader.Read("_forceExecuteAll", _forceExecuteAll);
}

}  // namespace Fennmoor::Nookhaven
