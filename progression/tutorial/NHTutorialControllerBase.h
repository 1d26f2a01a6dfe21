#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven::Tutorial {

class NHTutorialBlock;

// The base of the game's tutorial controllers, and the registry that answers whether any tutorial is
// running: the hotel's guest spawning, the automatic popups and the offer views wait while one is. A
// controller owns the tutorial blocks under its object, registers on its first frame and counts as running
// while any of its blocks is unfinished; tutorials run by other code register by id. A destroyed
// controller leaves the registry.
//
// Scene data: "_tutorialId" ("Main" for the main tutorial).
class NHTutorialControllerBase : public platform::Behaviour {
public:
    static inline platform::Event<NHTutorialControllerBase*> TutorialRegistered;
    static inline platform::Event<NHTutorialControllerBase*> TutorialFinished;

    // The active blocks under the controller in hierarchy order, collected on its first frame.
    std::vector<platform::Ref<NHTutorialBlock>> tutorialBlocksList;
    // The place in the list of the block in progress.
    int32_t Index = 0;
    std::vector<std::function<void()>> OnFinishTutorial;

    const std::string& TutorialId() const { return _tutorialId; }
    void SetTutorialId(std::string id) { _tutorialId = std::move(id); }
    // "TutorialFinished-" and the id: the stored preference written when the controller has finished.
    std::string TutorialSaveKey() const { return "TutorialFinished-" + _tutorialId; }
    bool IsFinished() const;

    // Whether every block of the controller has finished.
    virtual bool AllRequestFinished() const = 0;
    virtual platform::Routine InitializeTutorial() = 0;
    // Runs whenever one of its blocks finishes.
    virtual void TriggerNext() = 0;

    // First frame: collects the blocks, listens to their finish and starts InitializeTutorial.
    void Start() override;
    // "TutorialStarted" with the id.
    void TriggerTutorialStarted();

    static void RegisterTutorial(NHTutorialControllerBase* controller);
    // Stores the finish once, gives the back key back and raises TutorialFinished.
    static void FinishTutorial(NHTutorialControllerBase* controller);
    // Adds a tutorial outside this tree as not completed (nothing when known).
    static void RegisterExternalTutorial(const std::string& id);
    static void CompleteExternalTutorial(const std::string& id);
    static bool IsTutorialRegistered(const std::string& id);
    // The first registered controller with the id answers; otherwise the external flag (false when absent).
    static bool IsTutorialFinished(const std::string& id);
    // Some registered controller or external tutorial is unfinished. Destroyed controllers do not count.
    static bool IsAnyTutorialRunning();
    // Forgets every tutorial and listener, and the tutorials' other state of the world (ResetTutorialState).
    static void ClearRegistry();

    void Deserialize(platform::SceneReader& reader) override;

protected:
    NHTutorialControllerBase() = default;
    std::string _tutorialId;

private:
    static inline std::vector<platform::Ref<NHTutorialControllerBase>> RegisteredTutorials;
    static inline std::map<std::string, bool> ExternalTutorials;
    std::vector<platform::ScopedSubscription> _blockListeners;
};

}  // namespace Fennmoor::Nookhaven::Tutorial
