#include "progression/tutorial/NHTutorialControllerBase.h"

#include "platform/engine/ComponentRegistry.h"

namespace Fennmoor::Nookhaven::Tutorial {

void NHTutorialControllerBase::RegisterTutorial(NHTutorialControllerBase* controller) {
    RegisteredTutorials.emplace_back(controller);
    TutorialRegistered.Raise(controller);
}

void NHTutorialControllerBase::RegisterExternalTutorial(const std::string& id) {
    if (ExternalTutorials.contains(id)) return;
    ExternalTutorials[id] = false;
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
    RegisteredTutorials.clear();
    ExternalTutorials.clear();
    TutorialRegistered.Clear();
    TutorialFinished.Clear();
}

}  // namespace Fennmoor::Nookhaven::Tutorial
