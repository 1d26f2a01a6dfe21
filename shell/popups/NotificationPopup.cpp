/*
 * Fills an alert from NotificationData and, in two of the open modes, hides the accept button and
 * starts a timed coroutine. One mode shows the button after the wait, the other tells the handler
 * that the notification is done.
 */
#include "shell/popups/NotificationPopup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Brackenfold::CentrilizedManager {

IPopupHandler* NotificationPopup::CallerCommand() const {
    if (!callerCommand) return nullptr;
    auto* object = dynamic_cast<platform::Object*>(callerCommand);
    return object && !_callerObject ? nullptr : callerCommand;
}

void NotificationPopup::Configure(const NotificationData& data) {
    if (_message) _message->SetText(data.localizedText);
    if (platform::Image* icon = iconRenderer.Get()) {
        icon->SetSprite(data.icon);
        // The whole icon object is switched off when there is no sprite, and back on when a later
        // call brings one.
        icon->gameObject()->SetActive(data.icon != nullptr);
    }
    callerCommand = data.command;
    _callerObject = dynamic_cast<platform::Object*>(data.command);
    // The modes wait and close match neither branch: the accept button keeps its present state and
    // no timer starts.
    if (data.openMode == StoryAlertOpenMode::waitToCloseByUserInput) {
        SetAcceptButtonActive(false);
        StartCoroutine(ShowAcceptButtonAfter(data.waitTime));
    } else if (data.openMode == StoryAlertOpenMode::waitToAutoClose) {
        // Nothing in this mode shows the button again; the end of the wait goes to the handler
        // instead.
        SetAcceptButtonActive(false);
        StartCoroutine(FinishAfter(data.waitTime));
    }
}

void NotificationPopup::SetAcceptButtonActive(bool active) {
    if (_acceptButton) _acceptButton->gameObject()->SetActive(active);
}

platform::Routine NotificationPopup::ShowAcceptButtonAfter(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    SetAcceptButtonActive(true);
}

platform::Routine NotificationPopup::FinishAfter(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    // Looked up after the wait, not before it, so a Configure made in the meantime decides who is
    // told.
    if (IPopupHandler* handler = CallerCommand()) handler->OnPopupFinish();
}

void NotificationPopup::Deserialize(platform::SceneReader& reader) {
    AlertPopup::Deserialize(reader);
    reader.ReadRef("iconRenderer", iconRenderer);
}

NH_REGISTER_COMPONENT_AS(NotificationPopup, "NotificationPopup");

}  // namespace Brackenfold::CentrilizedManager
