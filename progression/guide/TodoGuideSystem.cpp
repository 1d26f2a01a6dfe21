/*
 * Leads the player through an ordered list of tasks, one at a time. After a start delay
 * LoadNextTask picks the first unclaimed task, resets its statistic and attaches listeners for its
 * kind. Statistic reports, unlocks and wallet changes then reach those listeners, which raise the
 * availability and completion events. Completion pays nothing by itself: ClaimTaskReward checks
 * the state again, records the claim, pays and loads the next task. The claims live in the tasks'
 * items, so the position in the list is found anew on each load and not stored here.
 */
#include "progression/guide/TodoGuideSystem.h"

#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/products/UnlockData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/ZoneData.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "progression/guide/TaskData.h"
#include "progression/statistics/StatisticsController.h"

namespace Fennmoor::Nookhaven::Guide {

NH_REGISTER_COMPONENT(TodoGuideSystem);

namespace {
StaffTeamController* StaffTeam() {
    // Tested before Instance() is used, as the guide persists and may be asked while there is no
    // hotel. Callers take null as no staff and a cost of 0.
    if (!HotelController::IsInstanceAvailable()) return nullptr;
    auto* workers = HotelController::Instance()->WorkersController();
    return workers ? workers->StaffTeamController() : nullptr;
}

double Held(CurrencyType currency) {
    auto* economy = EconomyManager::Instance();
    switch (currency) {
        case CurrencyType::SoftCurrency: return economy->SoftCurrency();
        case CurrencyType::HardCurrency: return economy->HardCurrency();
        case CurrencyType::AdTicket: return economy->AdTicket();
        default: return 0;
    }
}

// The unlock record of the task's product, for the buying kinds.
Data::UnlockData* RequiredUnlock(const TaskData& task) {
    // RecruitStaff falls to the default on purpose: it has no single product to unlock and is
    // judged by its statistic and the team's staff count.
    switch (task.TaskRequired()) {
        case TaskType::BuyFurniture:
            if (auto* skin = task.RequiredSkin()) return &skin->UnlockData();
            return nullptr;
        case TaskType::HireManager: return task.RequiredManager() ? &task.RequiredManager()->UnlockData() : nullptr;
        case TaskType::BuyRecipe: return task.RequiredRecipe() ? &task.RequiredRecipe()->UnlockData() : nullptr;
        case TaskType::BuyZone: return task.RequiredZone() ? &task.RequiredZone()->UnlockData() : nullptr;
        default: return nullptr;
    }
}
}  // namespace

void TodoGuideSystem::InitializeSingleton() {
    SetAsPersistentSingleton();
    // Until the delay has passed there is no current task, and the getters answer with their empty
    // values.
    StartCoroutine(FirstTask());
}

platform::Routine TodoGuideSystem::FirstTask() {
    co_await platform::WaitForSeconds{FirstTaskDelay};
    LoadNextTask();
}

View::ITodoTask* TodoGuideSystem::CurrentTask() const { return _currentTask.Get(); }

void TodoGuideSystem::LoadNextTask() {
    // Dropped first, so that nothing the former task listened to can raise events for the next
    // one.
    _taskListeners.DropAll();
    _currentTask = nullptr;
    // List order is play order. Claimed tasks and null entries are passed over, and if none is
    // left the current task stays null.
    for (TaskData* task : _tasks)
        if (task && !task->IsClaimed()) {
            _currentTask = task;
            break;
        }
    if (TaskData* task = _currentTask.Get()) {
        // The reset must come before the subscription. Otherwise 5 invites made earlier would at
        // once complete a task that asks for 2.
        StatisticsController::Instance()->ResetStatistic(View::TaskTypeName(task->TaskRequired()));
        SubscribeListeners();
    }
    // Raised last, when the listeners are in place, so events raised while subscribing arrive
    // before it. Null tells the views that the list is finished.
    TaskUpdated.Raise(_currentTask.Get());
}

void TodoGuideSystem::SubscribeListeners() {
    // Dereferenced unchecked: the caller must have set a current task.
    TaskData& task = *_currentTask;
    auto* statistics = StatisticsController::Instance();
    auto followStatistic = [&](const std::string& name) {
        // The stored listener captures only `this`. It outlives this call, so it must not hold
        // references to the locals that the outer lambda captures.
        _taskListeners.Add(statistics->SubscribeToStatistic(name, [this](const std::string& stat, double amount) { OnStatUpdated(stat, amount); }));
    };
    auto followWallet = [&] {
        _taskListeners.Listen(EconomyManager::Instance()->CurrencyChanged, [this](double amount) { OnCurrencyChanged(amount); });
    };
    switch (task.TaskRequired()) {
        case TaskType::InviteGuests:
        case TaskType::CollectGoldDrops:
        case TaskType::TakeOrders:
        case TaskType::WatchAds: followStatistic(View::TaskTypeName(task.TaskRequired())); break;
        case TaskType::BuyFurniture:
        case TaskType::BuyZone:
        case TaskType::HireManager:
        case TaskType::BuyRecipe: {
            Data::UnlockData* unlock = RequiredUnlock(task);
            // With the product already unlocked there is nothing to wait for;
            // IsCurrentTaskCompleted reads the unlock state directly.
            if (!unlock || unlock->IsUnlocked()) break;
            // A non-null unlock record was reached through the manager or recipe, so both can be
            // dereferenced below without a check.
            if (task.TaskRequired() == TaskType::HireManager)
                _taskListeners.Listen(task.RequiredManager()->CharacterUnlocked, [this](CharacterData&) {
                    if (_currentTask) TaskCompleted.Raise(_currentTask.Get());
                });
            else if (task.TaskRequired() == TaskType::BuyRecipe)
                _taskListeners.Listen(task.RequiredRecipe()->RecipeUnlocked, [this](RecipeData*) {
                    if (_currentTask) TaskCompleted.Raise(_currentTask.Get());
                });
            else
                _taskListeners.Listen(unlock->UnlockStateChanged, [this](Data::UnlockData& data) {
                    // This event reports changes of state, not just unlocks, hence the extra test.
                    if (_currentTask && data.IsUnlocked()) TaskCompleted.Raise(_currentTask.Get());
                });
            followWallet();
            // The wallet event fires only on a change, so this call announces right away whether
            // the player can already afford the task. The 0 is ignored.
            OnCurrencyChanged(0);
            break;
        }
        case TaskType::RecruitStaff: {
            auto* team = StaffTeam();
            // One unlocked staff member is enough to count as done, so no listeners are needed.
            if (team && team->GetUnlockedStaffCount() > 0) break;
            followWallet();
            followStatistic("RecruitStaff");
            OnCurrencyChanged(0);
            break;
        }
    }
}

void TodoGuideSystem::OnStatUpdated(const std::string& stat, double amount) {
    TaskData* task = _currentTask.Get();
    if (!task || stat != View::TaskTypeName(task->TaskRequired())) return;
    // `amount` is the running total, not the last step. Reports past the target raise both events
    // again: with a target of 2, the totals 2 and 3 each raise a completion, so subscribers must
    // cope with repeats.
    if (amount >= task->RequiredAmount()) {
        TaskCompletionAvailableChanged.Raise(task, true);
        TaskCompleted.Raise(task);
    } else {
        TaskCompletionAvailableChanged.Raise(task, false);
    }
}

void TodoGuideSystem::OnCurrencyChanged(double) {
    // The changed amount is of no use here, as it does not say which currency moved; affordability
    // is worked out afresh.
    if (TaskData* task = _currentTask.Get()) TaskCompletionAvailableChanged.Raise(task, IsCurrentTaskAvailableToComplete());
}

bool TodoGuideSystem::IsCurrentTaskCompleted() {
    TaskData* task = _currentTask.Get();
    if (!task) return false;
    switch (task->TaskRequired()) {
        case TaskType::InviteGuests:
        case TaskType::CollectGoldDrops:
        case TaskType::TakeOrders:
        case TaskType::WatchAds:
            return StatisticsController::Instance()->GetStatisticValue(View::TaskTypeName(task->TaskRequired())) >= task->RequiredAmount();
        case TaskType::RecruitStaff: {
            auto* team = StaffTeam();
            // Either condition is enough. Without a hotel the team is null and the statistic alone
            // decides.
            return StatisticsController::Instance()->GetStatisticValue("RecruitStaff") >= task->RequiredAmount() ||
                   (team && team->GetUnlockedStaffCount() > 0);
        }
        default: {
            Data::UnlockData* unlock = RequiredUnlock(*task);
            return unlock && unlock->IsUnlocked();
        }
    }
}

CurrencyType TodoGuideSystem::RequiredCurrency(const TaskData& task) const {
    // The product's own currency wins. The fallback matters for RecruitStaff without a manager,
    // which is then paid in hard currency.
    if (auto* purchase = task.RequiredPurchase()) return purchase->CurrencyType();
    return task.TaskRequired() == TaskType::RecruitStaff ? CurrencyType::HardCurrency : CurrencyType::SoftCurrency;
}

CurrencyType TodoGuideSystem::GetCurrentTaskRequiredCurrency() {
    TaskData* task = _currentTask.Get();
    if (!task || task->RequiresFixedAmount()) return CurrencyType::SoftCurrency;
    return RequiredCurrency(*task);
}

double TodoGuideSystem::GetCurrentTaskTarget() {
    TaskData* task = _currentTask.Get();
    if (!task) return 0;
    // Statistic kinds aim at a count, the others at a price, so the target and
    // GetCurrentTaskProgress must branch alike to stay comparable.
    if (task->RequiresFixedAmount()) return task->RequiredAmount();
    if (task->TaskRequired() == TaskType::RecruitStaff) {
        auto* team = StaffTeam();
        return team ? team->StaffCost() : 0;
    }
    auto* purchase = task->RequiredPurchase();
    return purchase ? purchase->Price() : 0;
}

double TodoGuideSystem::GetCurrentTaskProgress() {
    TaskData* task = _currentTask.Get();
    if (!task) return 0;
    if (task->RequiresFixedAmount()) return StatisticsController::Instance()->GetStatisticValue(View::TaskTypeName(task->TaskRequired()));
    // Progress towards a purchase is the wallet itself, not capped at the target: holding 350 for
    // a price of 200 gives 350, and spending lowers it again.
    return Held(RequiredCurrency(*task));
}

bool TodoGuideSystem::IsCurrentTaskAvailableToComplete() {
    TaskData* task = _currentTask.Get();
    // Available means affordable, not bought, so it has no meaning for statistic kinds;
    // OnStatUpdated raises their availability itself.
    if (!task || task->RequiresFixedAmount()) return false;
    return EconomyManager::Instance()->HasEnoughCurrency(GetCurrentTaskTarget(), RequiredCurrency(*task));
}

bool TodoGuideSystem::ClaimTaskReward(platform::Vector2 position) {
    TaskData* task = _currentTask.Get();
    if (!task || task->IsClaimed() || !IsCurrentTaskCompleted()) {
        platform::Log::Warning(std::string("[TodoGuideSystem] ") + (task ? "The task \"" + task->Name() + "\" is not completed" : "There is no task") +
                               "; nothing is paid.");
        return false;
    }
    // The claim is recorded before the payment, so a handler that reacts to the payment by
    // claiming again meets the IsClaimed check above. It must also precede LoadNextTask, which
    // would otherwise pick the same task again.
    const double amount = task->RewardAmount();
    task->Claim();
    RewardsManager::Instance()->ClaimReward(amount, task->RewardType(), position, 1);
    LoadNextTask();
    return true;
}

void TodoGuideSystem::Deserialize(platform::SceneReader& r) {
    SceneSingleton::Deserialize(r);
    // The order in the scene is the order in which the guide walks the tasks.
    r.ReadAssets("_tasks", _tasks);
}

}  // namespace Fennmoor::Nookhaven::Guide
