/*
 * Walks a list of tutorial blocks in order, using the finished state TutorialManager holds for
 * their keys and not a counter of its own. InitializeTutorial either finds the list already
 * finished or triggers the first open block, and TriggerNext then moves on until none is left and
 * ends the tutorial. Since the position is worked out anew at each step, a restart resumes at the
 * first unfinished block. _ended closes the sequence on both paths.
 */
#include "progression/tutorial/NHMainTutorialController.h"

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/Attribution.h"
#include "platform/system/Log.h"
#include "progression/tutorial/NHTutorialBlock.h"
#include "progression/tutorial/TutorialManager.h"
#include "shell/audio/LayeredMusicPlayer.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/PopupNavigationController.h"

NH_REGISTER_COMPONENT_AS(Fennmoor::Nookhaven::Tutorial::NHMainTutorialController, "NHMainTutorialController");

namespace Fennmoor::Nookhaven::Tutorial {

using Brackenfold::TutorialManager;
using Fennmoor::Nookhaven::Audio::LayeredMusicPlayer;

bool NHMainTutorialController::AllRequestFinished() const {
    // An empty slot counts as finished, so a block that is gone cannot hold up the tutorial.
    for (const auto& block : tutorialBlocksList)
        if (block && !TutorialManager::Finished(block->key)) return false;
    return true;
}

int NHMainTutorialController::FirstUnfinished() const {
    const int count = static_cast<int>(tutorialBlocksList.size());
    for (int i = 0; i < count; ++i) {
        const NHTutorialBlock* block = tutorialBlocksList[i].Get();
        if (block && !TutorialManager::Finished(block->key)) return i;
    }
    // The count is one past the last index and means that none is left; TriggerNext tests for it
    // before using the index.
    return count;
}

void NHMainTutorialController::TriggerBlockAt(int index) {
    // The index must name a block that still exists, as nothing is checked here; callers take it
    // from FirstUnfinished.
    const Brackenfold::TutorialKeys key = tutorialBlocksList[index]->key;
    platform::Log::Info("Tutorial trigger " + Brackenfold::TutorialKeyName(key));
    TutorialManager::Trigger(key);
}

platform::Routine NHMainTutorialController::InitializeTutorial() {
    RegisterTutorial(this);
    co_await platform::WaitForSeconds{0.15f};
    if (AllRequestFinished()) {
        // Setting the flag makes later TriggerNext calls return at once, so a tutorial finished
        // earlier does not send its end event again.
        _ended = true;
        MarkFinishedTutorial();  // a tutorial finished before the flag was kept
        if (_changeMusicOnFinish && LayeredMusicPlayer::IsInstanceAvailable()) LayeredMusicPlayer::Instance()->SelectTrack("Main", "");
        co_return;
    }
    // Zero means the very first block is still open. A player who resumes at index 2, say, sends
    // no start events.
    if (FirstUnfinished() == 0) {
        Brackenfold::CentrilizedManager::AnalyticsSink::SendEvent("TutorialStart");
        TriggerTutorialStarted();
        platform::Preferences::SetInt("TutorialFinished", 1);
    }
    Index = FirstUnfinished();
    // Off before the trigger: blocks that all finish inside it reach FinishTutorial, which turns it on again.
    Brackenfold::CentrilizedManager::PopupNavigationController::AllowBackButton = false;
    TriggerBlockAt(Index);
}

void NHMainTutorialController::TriggerNext() {
    if (_ended) return;
    // The first block not finished yet: blocks finished out of order (a flowchart command, a block
    // started directly) are passed over, and a block already running is left to run.
    Index = FirstUnfinished();
    if (Index >= static_cast<int>(tutorialBlocksList.size())) {
        EndTutorial();
        return;
    }
    if (!TutorialManager::Triggered(tutorialBlocksList[Index]->key)) TriggerBlockAt(Index);
}

void NHMainTutorialController::EndTutorial() {
    // Set before the calls below, so that a TriggerNext reached from one of them returns at its
    // guard and cannot end the tutorial twice.
    _ended = true;
    if (_changeMusicOnFinish && LayeredMusicPlayer::IsInstanceAvailable()) LayeredMusicPlayer::Instance()->SetIsRandomEnabled(true);
    platform::Log::Info("FINISH ALL TUTORIALS");
    platform::sdk::Attribution::First().TrackEvent("Tutorial_End");
    MarkFinishedTutorial();
    FinishTutorial(this);
}

void NHMainTutorialController::MarkFinishedTutorial() const {
    using Brackenfold::VuvodFramework::SaveManager;
    if (!SaveManager::ExistPersistentVariable(std::string_view(_finishedTutorialVariable))) return;
    // Reading first avoids writing the flag again at each start after the tutorial is over.
    if (!SaveManager::GetPersistentVariable<bool>(std::string_view(_finishedTutorialVariable), false))
        SaveManager::SetPersistentVariable<bool>(std::string_view(_finishedTutorialVariable), true);
}

void NHMainTutorialController::Deserialize(platform::SceneReader& r) {
    NHTutorialControllerBase::Deserialize(r);
    r.Read("_changeMusicOnFinish", _changeMusicOnFinish);
    r.Read("_finishedTutorialVariable", _finishedTutorialVariable);
}

}  // namespace Fennmoor::Nookhaven::Tutorial
