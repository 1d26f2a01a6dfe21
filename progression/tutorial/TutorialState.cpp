/*
 * Drops the tutorial manager's static state and allows the popup back button again, since both
 * outlive a single world.
 */
#include "progression/tutorial/TutorialState.h"

#include "progression/tutorial/TutorialManager.h"
#include "shell/popups/PopupNavigationController.h"

namespace Fennmoor::Nookhaven::Tutorial {

void ResetTutorialState() {
    Brackenfold::TutorialManager::ResetStatics();
    Brackenfold::CentrilizedManager::PopupNavigationController::AllowBackButton = true;
}

}  // namespace Fennmoor::Nookhaven::Tutorial
