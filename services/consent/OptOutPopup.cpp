/*
 * Connects the opt-out panel's buttons in code at Awake and takes the player through two steps:
 * choosing to opt out, then confirming the reset that quits the app. Each reference may be unset;
 * its step is then skipped.
 */
#include "services/consent/OptOutPopup.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "services/analytics/CCPA.h"
#include "services/consent/PrivacyCenterController.h"

namespace Brackenfold::CentrilizedManager::PrivacyCenter {

void OptOutPopup::Awake() {
    if (optOutBtn) Listen(optOutBtn->onClick(), [this] { OnOptOutClicked(); });
    if (closeBtn) Listen(closeBtn->onClick(), [this] { OnCloseClicked(); });
    if (optoutResetBtn) Listen(optoutResetBtn->onClick(), [this] { OnOptOutSuccess(); });
}

void OptOutPopup::OnOptOutClicked() {
    // Hides this object alone; the center around it stays open until the reset is confirmed.
    gameObject()->SetActive(false);
    // The GDPR flag, which the privacy gate counts like the CCPA one.
    CCPA::GDPROptOut(true);
    if (resetAppMessage) resetAppMessage->SetActive(true);
}

void OptOutPopup::OnOptOutSuccess() {
    if (resetAppMessage) resetAppMessage->SetActive(false);
    // Comes before Quit, while the popup navigation can still be asked to close the center.
    PrivacyCenterController::ClosePrivacyCenter();
    platform::Application::Quit();
}

void OptOutPopup::OnCloseClicked() { gameObject()->SetActive(false); }

void OptOutPopup::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("optOutBtn", optOutBtn);
    reader.ReadRef("closeBtn", closeBtn);
    reader.ReadRef("optoutResetBtn", optoutResetBtn);
    reader.ReadRef("resetAppMessage", resetAppMessage);
}

NH_REGISTER_COMPONENT(OptOutPopup);

}  // namespace Brackenfold::CentrilizedManager::PrivacyCenter
