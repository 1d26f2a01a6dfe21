/*
 * Empties statics, which destroying a popup or a scene leaves filled. Clearing the events drops
 * all their listeners at once, those of an open menu included, so this belongs between worlds.
 */
#include "qa/menu/CheatMenuState.h"

#include "qa/cheats/CheatsManager.h"
#include "qa/menu/CheatsController.h"
#include "qa/menu/GodModeMethodsCheatsUISection.h"
#include "qa/menu/MethodUIElement.h"
#include "qa/menu/PendingVariableChanges.h"
#include "qa/menu/VariableUIElement.h"

namespace VuvodFramework::Cheats {

void ResetCheatMenuState() {
    PendingVariableChanges::Reset();
    VariableUIElement::LastPressed.Reset();
    MethodUIElement::LastPressed.Reset();
    GodModeMethodsCheatsUISection::methods.clear();
    CheatsController::OnShow.Clear();
    CheatsController::OnClose.Clear();
    CheatsManager::OnResultNotifyCheatSystem.Clear();
}

}  // namespace VuvodFramework::Cheats
