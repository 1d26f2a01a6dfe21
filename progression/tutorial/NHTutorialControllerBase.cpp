/*
 * Ties a tutorial controller to the finish events of its blocks and keeps a static registry of
 * tutorials. Start subscribes TriggerNext to the blocks, then hands over to the derived class's
 * InitializeTutorial coroutine. Registry questions are answered from live controllers first and
 * then from the flags of external ids. The stored preference is separate: FinishTutorial writes it
 * and IsFinished reads it, while the registry queries ask AllRequestFinished.
 */
#include "progression/tutorial/NHTutorialControllerBase.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "progression/tutorial/NHTutorialBlock.h"
#include "progression/tutorial/TutorialState.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/PopupNavigationController.h"

namespace Fennmoor::Nookhaven::Tutorial {

bool NHTutorialControllerBase::IsFinished() const { return platform::Preferences::HasKey(TutorialSaveKey()); }

void NHTutorialControllerBase::Start() {
    // Emptying both lists first keeps a repeated Start from holding blocks twice or calling
    // TriggerNext twice for one finish.
    tutorialBlocksList.clear();
    _blockListeners.clear();
    platform::Ref<NHTutorialControllerBase> self(this);
    for (NHTutorialBlock* block : GetComponentsInChildren<NHTutorialBlock>()) {
        tutorialBlocksList.emplace_back(block);
        _blockListeners.emplace_back(block->onFinish.AddListener([self] {
            if (self) self->TriggerNext();
        }));
    }
    // Started after the loop, so the list is complete and the listeners are in place before the
    // derived class can trigger a block.
    StartCoroutine(InitializeTutorial());
}

void NHTutorialControllerBase::TriggerTutorialStarted() {
    Brackenfold::CentrilizedManager::AnalyticsSink::SendEvent("TutorialStarted", {{"Tutorial_Id", _tutorialId}});
}

void NHTutorialControllerBase::Deserialize(platform::SceneReader& r) { r.Read("_tutorialId", _tutorialId); }

void NHTutorialControllerBase::RegisterTutorial(NHTutorialControllerBase* controller) {
    // References to destroyed controllers are dropped here; until then the queries skip them.
    std::erase_if(RegisteredTutorials, [](const auto& c) { return !c; });
    RegisteredTutorials.emplace_back(controller);
    TutorialRegistered.Raise(controller);
}

void NHTutorialControllerBase::FinishTutorial(NHTutorialControllerBase* controller) {
    // A null controller stores nothing, yet the back button is still allowed and the event is
    // raised with null.
    if (controller && !platform::Preferences::HasKey(controller->TutorialSaveKey())) platform::Preferences::SetInt(controller->TutorialSaveKey(), 1);
    Brackenfold::CentrilizedManager::PopupNavigationController::AllowBackButton = true;
    TutorialFinished.Raise(controller);
}

void NHTutorialControllerBase::RegisterExternalTutorial(const std::string& id) {
    // Registering a known id again keeps its flag, so a completed tutorial does not go back to
    // running.
    if (ExternalTutorials.contains(id)) return;
    ExternalTutorials[id] = false;
    // External tutorials have no controller, so listeners must accept null.
    TutorialRegistered.Raise(nullptr);
}

void NHTutorialControllerBase::CompleteExternalTutorial(const std::string& id) {
    if (auto it = ExternalTutorials.find(id); it != ExternalTutorials.end()) it->second = true;
}

bool NHTutorialControllerBase::IsTutorialRegistered(const std::string& id) {
    for (const auto& c : RegisteredTutorials)
        if (c && c->TutorialId() == id) return true;
    return ExternalTutorials.contains(id);
}

bool NHTutorialControllerBase::IsTutorialFinished(const std::string& id) {
    for (const auto& c : RegisteredTutorials)
        if (c && c->TutorialId() == id) return c->AllRequestFinished();
    auto it = ExternalTutorials.find(id);
    // False covers both an unfinished and an unknown id; IsTutorialRegistered tells them apart.
    return it != ExternalTutorials.end() && it->second;
}

bool NHTutorialControllerBase::IsAnyTutorialRunning() {
    for (const auto& c : RegisteredTutorials)
        if (c && !c->AllRequestFinished()) return true;
    for (const auto& [id, completed] : ExternalTutorials)
        if (!completed) return true;
    return false;
}

void NHTutorialControllerBase::ClearRegistry() {
    // The lists and events are static, so they outlast any single controller until cleared here.
    RegisteredTutorials.clear();
    ExternalTutorials.clear();
    TutorialRegistered.Clear();
    TutorialFinished.Clear();
    ResetTutorialState();
}

}  // namespace Fennmoor::Nookhaven::Tutorial
