#include "narrative/Install.h"

#include <vector>

#include "narrative/actors/ActorConfigurationHelper.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/dialogue/DialogueInstall.h"
#include "narrative/dialogue/VuvodMenuDialog.h"
#include "platform/engine/Engine.h"
#include "shell/popups/DialogueMenus.h"

// The narrative has no frame service; it fills the shell's dialogue-menu port and the dialogue package's
// say-dialog lookup, and registers the resets of its static stores.
void InstallNarrative() {
    // The popup stack's back key asks for the menu dialogs.
    Brackenfold::CentrilizedManager::DialogueMenus::Install([] {
        std::vector<platform::Behaviour*> dialogs;
        for (auto* dialog : platform::Engine::Get().FindObjectsOfType<Brackenfold::Skein::VuvodMenuDialog>(true)) dialogs.push_back(dialog);
        return dialogs;
    });
    // Say commands and conversations find their say dialog through the narrative assets.
    Brackenfold::Skein::InstallSayDialogLookup();
    Brackenfold::Skein::InstallNarrativeDialogueReset();
    // The appear dates are read again from the save, and the actors' configuration indexes found again.
    platform::Engine::RegisterWorldSetup("NActivitiesAppearDates", [](platform::Engine&) {
        Brackenfold::NarrativeEngine::NActivitiesAppearDates::Reset();
    });
    platform::Engine::RegisterWorldSetup("ActorConfigurationHelper", [](platform::Engine&) {
        Brackenfold::NarrativeEngine::Utils::ActorConfigurationHelper::Reset();
    });
}
