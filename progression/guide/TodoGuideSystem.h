#pragma once
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "economy/products/CurrencyType.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Listeners.h"
#include "screens/progression/ITodoGuide.h"

namespace Fennmoor::Nookhaven::Guide {

class TaskData;

// The to-do guide: walks a new player through its ordered tasks one at a time. It makes the first unclaimed
// task current a second after it is created, follows its progress (a session statistic, which it resets
// then, the product's unlock, or the wallet) and tells the views when the task can be done or is done. Only
// a claim moves it on: it records the claim, pays the reward and takes the next task. A persistent scene
// singleton.
//
// Scene data: {"type": "TodoGuideSystem", "_tasks": [task paths in guide order]}.
class TodoGuideSystem : public Framework::Utilities::Patterns::SceneSingleton<TodoGuideSystem>, public View::ITodoGuide {
public:
    static constexpr float FirstTaskDelay = 1;

    TaskData* Task() const { return _currentTask.Get(); }
    View::ITodoTask* CurrentTask() const override;
    const std::vector<TaskData*>& Tasks() const { return _tasks; }
    void SetTasks(std::vector<TaskData*> tasks) { _tasks = std::move(tasks); }

    // Refuses (false, nothing paid) when there is no current task or it is not completed.
    bool ClaimTaskReward(platform::Vector2 position) override;
    bool IsCurrentTaskCompleted() override;
    bool IsCurrentTaskAvailableToComplete() override;
    double GetCurrentTaskTarget() override;
    double GetCurrentTaskProgress() override;
    CurrencyType GetCurrentTaskRequiredCurrency();

    void LoadNextTask();
    void OnStatUpdated(const std::string& stat, double amount);
    void OnCurrencyChanged(double amount);

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override;

private:
    platform::Routine FirstTask();
    void SubscribeListeners();
    // The held hard-currency purchase of the current task (RecruitStaff without a manager pays hard currency).
    CurrencyType RequiredCurrency(const TaskData& task) const;

    std::vector<TaskData*> _tasks;
    platform::Ref<TaskData> _currentTask;
    // The current task's listeners, dropped when the next one is loaded.
    platform::Listeners _taskListeners;
};

}  // namespace Fennmoor::Nookhaven::Guide
