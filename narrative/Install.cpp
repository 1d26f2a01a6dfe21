#include "narrative/Install.h"

#include <vector>

#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/activities/NActivityExclusionsManager.h"
#include "narrative/actors/ActorConfigurationHelper.h"
#include "narrative/commands/VuvodCommands.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/dialogue/CustomDialogInput.h"
#include "narrative/dialogue/DialogueInstall.h"
#include "narrative/dialogue/VuvodMenuDialog.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneObject.h"
#include "platform/system/Log.h"
#include "platform/engine/Engine.h"
#include "progression/tutorial/steps/TutorialStepActions.h"
#include "shell/popups/DialogueMenus.h"

namespace {

using namespace Brackenfold::NarrativeEngine;

// A changed appear date puts the activity at the front of its scene's priority list when its rules ask for it.
NActivitiesAppearDates::PriorityResult PrioritizeChangedAppearDate(int32_t activityId) {
    NActivityData* activity = NActivityDatabase::GetActivityById(activityId);
    if (!activity) return NActivitiesAppearDates::PriorityResult::NotInDatabase;
    if (!activity->ExclusionDependencies().PrioritizeWhenAppearDateChange()) return NActivitiesAppearDates::PriorityResult::NotPrioritized;
    NSceneData* scene = activity->Scene();
    if (!scene) {
        platform::Log::Error("[NActivitiesAppearDates] The activity " + activity->FullDataName() +
                             " names no scene, so its changed appear date puts it first nowhere.");
        return NActivitiesAppearDates::PriorityResult::NotPrioritized;
    }
    const std::vector<int32_t> ids{activityId};
    scene->RuntimeData().InsertPriorityActivities(&ids);
    return NActivitiesAppearDates::PriorityResult::Inserted;
}

}  // namespace

// The narrative has no frame service; it fills the shell's dialogue-menu port, the dialogue package's say-dialog
// lookup and the appear dates' priority step, and registers the resets of its static stores.
void InstallNarrative() {
    // The popup stack's back key asks for the menu dialogs.
    Brackenfold::CentrilizedManager::DialogueMenus::Install([] {
        std::vector<platform::Behaviour*> dialogs;
        for (auto* dialog : platform::Engine::Get().FindObjectsOfType<Brackenfold::Skein::VuvodMenuDialog>(true)) dialogs.push_back(dialog);
        return dialogs;
    });
    // Say commands and conversations find their say dialog through the narrative assets.
    Brackenfold::Skein::InstallSayDialogLookup();
    // The tutorial's dialogue bindings hold the say dialogs' input for a time.
    TutorialStepActions::InstallInputBlock([](bool blocked) { Brackenfold::Skein::CustomDialogInput::BlockDialogInput = blocked; });
    Brackenfold::Skein::InstallNarrativeDialogueReset();
    NActivitiesAppearDates::InstallPriorityStep(PrioritizeChangedAppearDate);
    // The activity database and the forced unlocks are read again, the scene-load handlers and the current scene dropped.
    platform::Engine::RegisterWorldSetup("NActivityDatabase", [](platform::Engine&) {
        NActivityDatabase::Reset();
        NActivityExclusionsManager::Reset();
        NActivityUtility::Reset();
        NSceneManager::ResetEvents();
    });
    // The scene runtime's flags, its wait activity's resolution and its stage results start afresh.
    platform::Engine::RegisterWorldSetup("NSceneController", [](platform::Engine&) { NSceneController::RuntimeData::Reset(); });
    // The appear dates are read again from the save, and the actors' configuration indexes found again.
    platform::Engine::RegisterWorldSetup("NActivitiesAppearDates", [](platform::Engine&) {
        Brackenfold::NarrativeEngine::NActivitiesAppearDates::Reset();
    });
    // The actor lines forget the dialog they dressed and the staged position.
    platform::Engine::RegisterWorldSetup("VuvodActorSay", [](platform::Engine&) { platform::dialogue::VuvodActorSay::ResetStaging(); });
    platform::Engine::RegisterWorldSetup("ActorConfigurationHelper", [](platform::Engine&) {
        Brackenfold::NarrativeEngine::Utils::ActorConfigurationHelper::Reset();
    });
}
