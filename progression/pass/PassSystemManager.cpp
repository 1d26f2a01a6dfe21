/*
 * Sorts the loaded passes by whether their time window is open now, and reports their state
 * through static events. Both loading paths go through SetActive, which rebuilds the active list
 * and hands back the rest to be searched for passes left unfinished. Progress is passed on to the
 * pass itself, and its answer decides which event is raised. The events are shared by all
 * managers, so listeners need no instance.
 */
#include "progression/pass/PassSystemManager.h"

#include "core/time/NTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "progression/pass/PassData.h"

namespace Brackenfold::PassSystem {

NH_REGISTER_COMPONENT(PassSystemManager);

using TimeManager::NTimeManager;

namespace {
struct Events {
    PassSystemManager::PassDelegate unclaimed, progressed, leveledUp;
    PassSystemManager::MultiPassDelegate oldUnfinished;
};
// Built on first use, so listeners can be added even during static initialisation, whatever the
// order of the source files.
Events& E() {
    static Events e;
    return e;
}
}  // namespace

PassSystemManager::PassDelegate& PassSystemManager::OnUnclaimedRewards() { return E().unclaimed; }
PassSystemManager::PassDelegate& PassSystemManager::OnPassProgressed() { return E().progressed; }
PassSystemManager::PassDelegate& PassSystemManager::OnPassLeveledUp() { return E().leveledUp; }
PassSystemManager::MultiPassDelegate& PassSystemManager::OnOldUnfinishedPasses() { return E().oldUnfinished; }

// Empties the events without replacing them, so references handed out earlier stay valid.
void PassSystemManager::ResetEvents() {
    E().unclaimed.Clear();
    E().progressed.Clear();
    E().leveledUp.Clear();
    E().oldUnfinished.Clear();
}

std::vector<PassData*> PassSystemManager::ActivePasses() const {
    std::vector<PassData*> out;
    for (const auto& p : _activePasses)
        if (p) out.push_back(p.Get());
    return out;
}

void PassSystemManager::InitializePasses() { LoadPasses(); }

// Replaces the active list and appends the other passes to notAvailable, which the callers pass in
// empty.
void PassSystemManager::SetActive(const std::vector<PassData*>& all, std::vector<PassData*>& notAvailable) {
    const platform::DateTime now = NTimeManager::CurrentTime();
    _activePasses.clear();
    for (PassData* pass : all) {
        if (pass->Availability().Evaluate(now)) _activePasses.emplace_back(pass);
        else notAvailable.push_back(pass);
    }
}

void PassSystemManager::LoadPasses() {
    std::vector<PassData*> notAvailable;
    SetActive(platform::Resources::LoadAll<PassData>("Data"), notAvailable);
    std::vector<PassData*> seen;
    for (PassData* pass : notAvailable)
        if (pass->SeenByPlayer()) seen.push_back(pass);
    CheckUnfinishedPasses(seen);
}

void PassSystemManager::ForceCheckUnfinishedPasses() {
    std::vector<PassData*> notAvailable;
    SetActive(platform::Resources::LoadAll<PassData>(""), notAvailable);
    // Run on 15 May, this asks about 15 April: a pass open throughout April is picked up, one that
    // closed in March is not.
    const platform::DateTime monthAgo = NTimeManager::CurrentTime().AddMonths(-1);
    std::vector<PassData*> ended;
    for (PassData* pass : notAvailable) {
        // Asked of a copy: the window's own answer is kept for the present (it answers later calls of any
        // date from that), and the present said no.
        VuvodFramework::NTimeModifier then;
        then.lapses = pass->Availability().lapses;
        if (then.Evaluate(monthAgo)) ended.push_back(pass);
    }
    CheckUnfinishedPasses(ended);
}

// Raises one event for the whole list. The list is local to this call, so a listener that needs it
// later must copy it.
void PassSystemManager::CheckUnfinishedPasses(const std::vector<PassData*>& passes) {
    std::vector<PassData*> unfinished;
    for (PassData* pass : passes)
        if (pass && pass->SeenByPlayer() && !pass->Finished()) unfinished.push_back(pass);
    if (!unfinished.empty()) OnOldUnfinishedPasses().Raise(unfinished);
}

void PassSystemManager::CheckActivePasses() {
    // ActivePasses returns a separate vector, so a listener that reloads the passes does not
    // disturb this loop.
    for (PassData* pass : ActivePasses())
        if (pass->HasUnclaimedRewards()) OnUnclaimedRewards().Raise(pass);
}

void PassSystemManager::AddProgressToPass(int32_t amount, PassData* pass) {
    if (!pass) {
        platform::Log::Error("[PassSystemManager] Progress was added to no pass; nothing changes.");
        return;
    }
    // One of the two events is raised, never both, and the pass has handled the amount by then. A
    // pass already at its last threshold returns false, so it raises the progress event even
    // though its experience cannot grow.
    if (pass->AddProgress(amount)) OnPassLeveledUp().Raise(pass);
    else OnPassProgressed().Raise(pass);
}

}  // namespace Brackenfold::PassSystem
