/*
 * Connects the accept button to a stored callback: Start subscribes OnAcceptButton to the button
 * read by Deserialize, and a press hands the callback to RunOnce. Without a button, Start logs a
 * warning and subscribes nothing, but the popup's texts can still be used.
 */
#include "shell/popups/AlertPopup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Brackenfold::CentrilizedManager {

void AlertPopup::Start() {
    if (!_acceptButton) {
        platform::Log::Warning("No Accept button attached to " + platform::ObjectText(*this), Name());
        return;
    }
    ListenTo(_acceptButton.Get(), &AlertPopup::OnAcceptButton);
}

void AlertPopup::OnAcceptButton() { RunOnce(_onAcceptButton); }

void AlertPopup::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_acceptButton", _acceptButton);
    reader.ReadRef("_title", _title);
    reader.ReadRef("_message", _message);
    reader.ReadRef("_acceptTitle", _acceptTitle);
}

NH_REGISTER_COMPONENT_AS(AlertPopup, "AlertPopup");

}  // namespace Brackenfold::CentrilizedManager
