/*
 * Raises CloseStarted before handing over to the base close, because without an animator that
 * close deactivates the object at once and listeners would find it already hidden.
 */
#include "shell/popups/ModalPopUpWithEvents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Brackenfold::CentrilizedManager {

void ModalPopUpWithEvents::Close() {
    CloseStarted.Invoke();
    ModalWithClosePopup::Close();
}

void ModalPopUpWithEvents::Deserialize(platform::SceneReader& reader) {
    ModalWithClosePopup::Deserialize(reader);
    reader.ReadEvent("CloseStarted", CloseStarted);
}

NH_REGISTER_COMPONENT_AS(ModalPopUpWithEvents, "ModalPopUpWithEvents");

}  // namespace Brackenfold::CentrilizedManager
