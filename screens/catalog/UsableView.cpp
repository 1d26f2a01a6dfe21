/*
 * Shows whether a product is in use and handles its use button. SetUsable holds the product and
 * follows its use data, whose callback swaps the containers and raises InUseChanged. A click goes
 * to the use action when one is set, such as FurnitureSkinUsed, and otherwise flips the product's
 * own state.
 */
#include "screens/catalog/UsableView.h"

#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinGroup.h"
#include "economy/products/UseData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(UsableView);
NH_REGISTER_COMPONENT(FurnitureSkinUsed);
namespace {
// Scene data binds the click by this text, so it must stay equal to the name used there.
void RegisterUsableMethods() { platform::ComponentRegistry::RegisterMethod("UsableView", "OnUseClicked", &UsableView::OnUseClicked); }
}  // namespace
NH_STATIC_INIT(RegisterUsableMethods);

void FurnitureSkinUsed::OnUsableSelected(IUsable* usable) {
    if (!dynamic_cast<ICatalogable*>(usable)) return;
    if (auto* skin = dynamic_cast<FurnitureSkinData*>(usable)) {
        // A skin is applied through its owner, and nothing happens when that owner is not a
        // FurnitureData.
        if (auto* furniture = dynamic_cast<FurnitureData*>(skin->Owner())) furniture->SetCurrentSkin(skin);
    } else if (auto* group = dynamic_cast<FurnitureSkinGroup*>(usable)) {
        group->SetUsing(true, true);
    }
}

void UsableView::SetUsable(IUsable* usable) {
    _subscription.Reset();
    _currentUsable = platform::InterfaceRef<IUsable>::FromObject(dynamic_cast<platform::Object*>(usable));
    if (!usable) return;
    // The containers change only in this callback, never directly in OnUseClicked.
    _subscription = usable->UseData().SubscribeUseStateChanged([this](Data::UseData& data) {
        const bool inUse = data.IsInUse();
        if (_inUseContainer) _inUseContainer->SetActive(inUse);
        if (_notInUseContainer) _notInUseContainer->SetActive(!inUse);
        InUseChanged.Invoke(inUse);
    });
}

void UsableView::OnUseClicked() {
    IUsable* usable = _currentUsable.Get();
    // The action may receive null; FurnitureSkinUsed then returns, as a dynamic_cast of null gives
    // null. UseSelected is raised in either case.
    if (_useAction) _useAction->OnUsableSelected(usable);
    else if (usable) usable->SetUsing(!usable->UseData().IsInUse(), true);
    UseSelected.Invoke();
}

// Falls back to a button on the not-in-use container, and gives null when neither exists.
platform::Button* UsableView::UseButton() const {
    if (_useButton) return _useButton.Get();
    return _notInUseContainer ? _notInUseContainer->GetComponent<platform::Button>() : nullptr;
}

void UsableView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_inUseContainer", _inUseContainer);
    r.ReadRef("_notInUseContainer", _notInUseContainer);
    r.ReadRef("_useAction", _useAction);
    r.ReadRef("_useButton", _useButton);
    r.ReadEvent("InUseChanged", InUseChanged);
    r.ReadEvent("UseSelected", UseSelected);
}

}  // namespace Fennmoor::Nookhaven::View
