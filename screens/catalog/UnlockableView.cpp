/*
 * Keeps two displayers in step with a product's unlock data. Both drop their former subscription
 * before holding another product, so a late event cannot act for the old one. UnlockableView swaps
 * two containers at once and again on each state change, while NewItemView raises New or NotNew
 * and waits for an unlock only when the product is still locked.
 */
#include "screens/catalog/UnlockableView.h"

#include "economy/products/UnlockData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(UnlockableView);
NH_REGISTER_COMPONENT(NewItemView);

namespace {
platform::InterfaceRef<IUnlockable> Hold(IUnlockable* unlockable) {
    return platform::InterfaceRef<IUnlockable>::FromObject(dynamic_cast<platform::Object*>(unlockable));
}
}  // namespace

void UnlockableView::SetUnlockable(IUnlockable* unlockable) {
    // Showing the same product again keeps its subscription. A null goes on, so that the old
    // subscription and reference are cleared.
    if (unlockable && _currentUnlockable.Get() == unlockable) return;
    _subscription.Reset();
    _currentUnlockable = Hold(unlockable);
    if (!unlockable) return;
    _subscription = unlockable->UnlockData().UnlockStateChanged.Subscribe([this](Data::UnlockData& data) { Apply(data.IsUnlocked()); });
    // The subscription reports later changes; this call shows the present state.
    Apply(unlockable->UnlockData().IsUnlocked());
}

void UnlockableView::Apply(bool isUnlocked) {
    if (_unlockedContainer) _unlockedContainer->SetActive(isUnlocked);
    if (_lockedContainer) _lockedContainer->SetActive(!isUnlocked);
    UnlockChanged.Invoke(isUnlocked);
}

void UnlockableView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_unlockedContainer", _unlockedContainer);
    r.ReadRef("_lockedContainer", _lockedContainer);
    r.ReadEvent("UnlockChanged", UnlockChanged);
}

void NewItemView::DisplayProperty(ICatalogable* product) {
    _subscription.Reset();
    auto* unlockable = dynamic_cast<IUnlockable*>(product);
    _currentUnlockable = Hold(unlockable);
    if (!unlockable) return;
    Data::UnlockData& data = unlockable->UnlockData();
    if (data.IsNew() && data.ShouldNotifyNew()) {
        New.Invoke();
    } else {
        // Only a locked product can still unlock while shown, so an unlocked one needs no
        // subscription.
        if (!data.IsUnlocked()) _subscription = data.UnlockStateChanged.Subscribe([this](Data::UnlockData&) { OnUnlockStateChanged(); });
        NotNew.Invoke();
    }
    // Cleared last, because the test above reads the flag.
    if (_consumeNewAfterLoad) data.SetIsNew(false);
}

void NewItemView::OnUnlockStateChanged() {
    IUnlockable* unlockable = _currentUnlockable.Get();
    if (!unlockable) return;
    Data::UnlockData& data = unlockable->UnlockData();
    // Here the flag is cleared whatever _consumeNewAfterLoad says.
    if (data.IsUnlocked() && isActiveAndEnabled() && data.IsNew() && data.ShouldNotifyNew()) {
        New.Invoke();
        data.SetIsNew(false);
    }
}

void NewItemView::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("New", New);
    r.ReadEvent("NotNew", NotNew);
    r.Read("_consumeNewAfterLoad", _consumeNewAfterLoad);
}

}  // namespace Fennmoor::Nookhaven::View
