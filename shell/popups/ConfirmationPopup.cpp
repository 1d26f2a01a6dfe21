/*
 * Adds a cancel button beside the inherited accept button, each with its own callback. Start and
 * Deserialize call the AlertPopup versions first, then handle the cancel part.
 */
#include "shell/popups/ConfirmationPopup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Brackenfold::CentrilizedManager {

void ConfirmationPopup::Start() {
    AlertPopup::Start();
    // A missing cancel button is skipped without a warning, unlike the accept button in
    // AlertPopup.
    if (_cancelButton) ListenTo(_cancelButton.Get(), &ConfirmationPopup::OnCancelButton);
}

void ConfirmationPopup::OnCancelButton() { RunOnce(_onCancelButton); }

void ConfirmationPopup::Deserialize(platform::SceneReader& reader) {
    AlertPopup::Deserialize(reader);
    reader.ReadRef("_cancelButton", _cancelButton);
    reader.ReadRef("_cancelTitle", _cancelTitle);
}

NH_REGISTER_COMPONENT_AS(ConfirmationPopup, "ConfirmationPopup");
// Registers both handlers by name, the accept one under AlertPopup, the class that declares it.
NH_STATIC_INIT([] {
    platform::ComponentRegistry::RegisterMethod<AlertPopup>("AlertPopup", "OnAcceptButton", &AlertPopup::OnAcceptButton);
    platform::ComponentRegistry::RegisterMethod<ConfirmationPopup>("ConfirmationPopup", "OnCancelButton", &ConfirmationPopup::OnCancelButton);
});

}  // namespace Brackenfold::CentrilizedManager
