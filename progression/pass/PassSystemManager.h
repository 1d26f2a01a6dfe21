#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace Brackenfold::PassSystem {

class PassData;

// Finds the passes that run now, adds experience to them and announces level-ups, unclaimed rewards and
// the passes of an ended season that the player saw and left unfinished. The game places it in a scene and
// calls InitializePasses at start; it does nothing by itself. Main thread only.
//
// Scene data: {"type": "PassSystemManager"}.
class PassSystemManager : public platform::Behaviour {
public:
    using PassDelegate = platform::Event<PassData*>;
    using MultiPassDelegate = platform::Event<const std::vector<PassData*>&>;
    static PassDelegate& OnUnclaimedRewards();
    static PassDelegate& OnPassProgressed();
    static PassDelegate& OnPassLeveledUp();
    static MultiPassDelegate& OnOldUnfinishedPasses();

    // The passes available at the last load, in load order.
    std::vector<PassData*> ActivePasses() const;

    virtual void InitializePasses();
    // The passes under "Data/": those available now become active; the others the player saw are checked.
    void LoadPasses();
    // The passes anywhere in the content: those available now become active; those that ran one calendar
    // month ago and have ended since are checked.
    void ForceCheckUnfinishedPasses();
    // Announces the seen, unfinished passes of the list, when there are any.
    void CheckUnfinishedPasses(const std::vector<PassData*>& passes);
    // Announces every active pass with a reward to claim.
    void CheckActivePasses();
    void AddProgressToPass(int32_t amount, PassData* pass);

    // Drops the listeners of the static events (each world starts without them).
    static void ResetEvents();

private:
    void SetActive(const std::vector<PassData*>& all, std::vector<PassData*>& notAvailable);

    std::vector<platform::Ref<PassData>> _activePasses;
};

}  // namespace Brackenfold::PassSystem
