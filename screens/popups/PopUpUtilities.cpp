/*
 * Turns UI events, registered by method name, into calls on the popup navigation controller. The
 * opening methods look a popup up by `_popUpName` and then either push or present it; the closing
 * methods do not use the name. Each method asks for the controller anew and does nothing when
 * there is none.
 */
#include "screens/popups/PopUpUtilities.h"

#include "economy/rewards/ProgressionServices.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::ModalPopUpWithEvents;
using Brackenfold::CentrilizedManager::ModalWithClosePopup;
using Brackenfold::CentrilizedManager::NavigationItem;
using Brackenfold::CentrilizedManager::PopupNavigationController;

NH_REGISTER_COMPONENT(PopUpUtilities);
namespace {
// These strings are the names that buttons bind in scene data, so renaming one here means changing
// the scenes as well.
void RegisterPopUpMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("PopUpUtilities", "OpenPopUp", &PopUpUtilities::OpenPopUp);
    R::RegisterMethod("PopUpUtilities", "PresentPopUp", &PopUpUtilities::PresentPopUp);
    R::RegisterMethod("PopUpUtilities", "OnCloseClicked", &PopUpUtilities::OnCloseClicked);
    R::RegisterMethod("PopUpUtilities", "OnCloseWithoutRestoring", &PopUpUtilities::OnCloseWithoutRestoring);
    R::RegisterMethod("PopUpUtilities", "OnCloseAll", &PopUpUtilities::OnCloseAll);
}
}  // namespace
NH_STATIC_INIT(RegisterPopUpMethods);

// The open-popup test applies only to home-screen-only popups, and a missing controller counts as
// no popup open. The tutorial test applies to both kinds.
bool PopUpUtilities::CanOpenPopUp(bool isHomeScreenOnly) {
    if (isHomeScreenOnly) {
        PopupNavigationController* popups = Vuvod::PopUp();
        if (popups && popups->IsAnyPopupOpen()) return false;
    }
    return !ProgressionServices::IsAnyTutorialRunning();
}

// The lookup is by type as well as name, and the popup may be either of two modal kinds, so the
// second is tried when the first finds nothing. Null means no controller or no match in either
// kind.
NavigationItem* PopUpUtilities::Fetch() const {
    PopupNavigationController* popups = Vuvod::PopUp();
    if (!popups) return nullptr;
    NavigationItem* popup = popups->GetPopup<ModalWithClosePopup>(_popUpName);
    if (!popup) popup = popups->GetPopup<ModalPopUpWithEvents>(_popUpName);
    return popup;
}

void PopUpUtilities::OpenPopUp() {
    PopupNavigationController* popups = Vuvod::PopUp();
    // Without a controller the condition is already null, so `popups` is valid wherever the push
    // runs.
    if (NavigationItem* popup = popups ? Fetch() : nullptr) popups->PushNavigationItem(popup);
}

void PopUpUtilities::PresentPopUp() {
    PopupNavigationController* popups = Vuvod::PopUp();
    if (NavigationItem* popup = popups ? Fetch() : nullptr) popups->PresentNavigationItem(popup);
}

void PopUpUtilities::OnCloseClicked() {
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopNavigationItem();
}

void PopUpUtilities::OnCloseWithoutRestoring() {
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopPresentedNavigationItem();
}

void PopUpUtilities::OnCloseAll() {
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->CloseAll();
}

void PopUpUtilities::Deserialize(platform::SceneReader& r) { r.Read("_popUpName", _popUpName); }

}  // namespace Fennmoor::Nookhaven::View
