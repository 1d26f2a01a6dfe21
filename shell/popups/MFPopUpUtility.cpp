/*
 * Opens the popup each time its object is enabled and raises Closed each time the object is
 * disabled, so the event follows the object's state and not a call to Close.
 */
#include "shell/popups/MFPopUpUtility.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Brackenfold::CentrilizedManager {

void MFPopUpUtility::OnEnable() {
    NavigationItem::OnEnable();
    Open();
}

void MFPopUpUtility::OnDisable() { Closed.Invoke(); }

void MFPopUpUtility::Deserialize(platform::SceneReader& reader) { reader.ReadEvent("Closed", Closed); }

NH_REGISTER_COMPONENT_AS(MFPopUpUtility, "MFPopUpUtility");
NH_STATIC_INIT([] {
    platform::ComponentRegistry::RegisterMethod<MFPopUpUtility>("MFPopUpUtility", "OnCloseClicked", &MFPopUpUtility::OnCloseClicked);
});

}  // namespace Brackenfold::CentrilizedManager
