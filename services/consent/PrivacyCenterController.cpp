/*
 * Opens the privacy center in the layout for the screen's shape and closes it again through the
 * popup navigation. The mode chosen on opening is kept in openMode, because closing has to use the
 * matching pop.
 */
#include "services/consent/PrivacyCenterController.h"

#include "platform/input/Screen.h"
#include "platform/system/Log.h"
#include "services/analytics/CCPA.h"
#include "services/consent/PrivacyCenterPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::CentrilizedManager::PrivacyCenter {

namespace {
PopupNavigationController* Popups() {
    PopupNavigationController* popups = Vuvod::PopUp();
    if (!popups) platform::Log::Error("[PrivacyCenterController] There is no popup navigation; the privacy center cannot open or close.");
    return popups;
}
}  // namespace

void PrivacyCenterController::OpenPrivacyCenter(int mode) {
    // Any number other than Present's counts as Push.
    openMode = mode == static_cast<int>(PopupOpenMode::Present) ? PopupOpenMode::Present : PopupOpenMode::Push;
    PopupNavigationController* popups = Popups();
    if (!popups) return;
    auto* popup = popups->GetPopup<PrivacyCenterPopup>(IsLandscape() ? LandscapePopup : PortraitPopup);
    if (!popup) return;
    // Captures nothing and asks for the navigation again when pressed, so it holds no pointer that
    // could go stale.
    popup->onAcceptButton = [] {
        if (PopupNavigationController* stack = Vuvod::PopUp()) stack->PopNavigationItem();
    };
    if (openMode == PopupOpenMode::Present) popups->PresentNavigationItem(popup);
    else popups->PushNavigationItem(popup);
}

void PrivacyCenterController::ClosePrivacyCenter() {
    PopupNavigationController* popups = Popups();
    if (!popups) return;
    if (openMode == PopupOpenMode::Present) popups->PopPresentedNavigationItem();
    else popups->PopNavigationItem();
}

// The value is inverted: true means tracking is allowed, so it stores an opt-out of false.
void PrivacyCenterController::OnOptoutButton(bool value) { CCPA::GDPROptOut(!value); }

bool PrivacyCenterController::IsLandscape() { return platform::Screen::width() > platform::Screen::height(); }

}  // namespace Brackenfold::CentrilizedManager::PrivacyCenter
