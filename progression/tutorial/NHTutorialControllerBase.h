#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven::Tutorial {

// The base of the game's tutorial controllers, and the registry that answers whether any tutorial is
// running: the hotel's guest spawning, the automatic popups and the offer views wait while one is. Its
// least form: the registry of controllers and external tutorials. The blocks a controller runs, its
// saved finish and its analytics join it with the tutorials.
class NHTutorialControllerBase : public platform::Behaviour {
public:
    static inline platform::Event<NHTutorialControllerBase*> TutorialRegistered;
    static inline platform::Event<NHTutorialControllerBase*> TutorialFinished;

    // The tutorial's id ("Main" for the main tutorial).
    virtual std::string TutorialId() const = 0;
    // Whether every block of the controller has finished.
    virtual bool AllRequestFinished() const = 0;

    static void RegisterTutorial(NHTutorialControllerBase* controller);
    // Adds a tutorial outside this tree as not completed (nothing when known).
    static void RegisterExternalTutorial(const std::string& id);
    static void CompleteExternalTutorial(const std::string& id);
    static bool IsTutorialRegistered(const std::string& id);
    // The first registered controller with the id answers; otherwise the external flag (false when absent).
    static bool IsTutorialFinished(const std::string& id);
    // Some registered controller or external tutorial is unfinished. Destroyed controllers do not count.
    static bool IsAnyTutorialRunning();
    static void ClearRegistry();

private:
    static inline std::vector<platform::Ref<NHTutorialControllerBase>> RegisteredTutorials;
    static inline std::map<std::string, bool> ExternalTutorials;
};

}  // namespace Fennmoor::Nookhaven::Tutorial
