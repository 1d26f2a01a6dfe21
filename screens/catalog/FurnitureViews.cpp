/*
 * Renders furniture and its skins on catalog tiles: a property icon, the state of one skin, the
 * notification dot and the skin on offer. Each view casts the product to the type it needs, and a
 * failed cast counts as no furniture or skin. The notify and offer views also subscribe to the
 * unlock data of the skins and work out their answer again when it changes. Their subscriptions
 * live in a vector, so clearing it detaches them from the previous product.
 */
#include "screens/catalog/FurnitureViews.h"

#include "core/patterns/EventBus.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/products/UnlockData.h"
#include "economy/shop/IapProduct.h"
#include "hotel/events/GameplayEvents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(FurnitureCustomPropertyIconView);
NH_REGISTER_COMPONENT(FurnitureSkinView);
NH_REGISTER_COMPONENT(FurnitureNotifyView);
NH_REGISTER_COMPONENT(FurnitureSkinOfferView);
namespace {
void RegisterFurnitureMethods() {
    // Lets a button in scene data call the method by this name.
    platform::ComponentRegistry::RegisterMethod("FurnitureSkinView", "OnOpenMoreInfoClicked", &FurnitureSkinView::OnOpenMoreInfoClicked);
}

// A skin counts only when it is both new and meant to be announced; the flag alone does not light
// the dot.
bool IsNewToTell(FurnitureSkinData& skin) { return skin.UnlockData().IsNew() && skin.UnlockData().ShouldNotifyNew(); }
}  // namespace
NH_STATIC_INIT(RegisterFurnitureMethods);

void FurnitureCustomPropertyIconView::DisplayProperty(ICatalogable* product) {
    auto* furniture = dynamic_cast<FurnitureData*>(product);
    // Without a custom icon the image keeps the sprite it has.
    if (furniture && furniture->CustomPropertyIcon() && _icon) _icon->SetSprite(furniture->CustomPropertyIcon());
}

void FurnitureCustomPropertyIconView::Deserialize(platform::SceneReader& r) { r.ReadRef("_icon", _icon); }

void FurnitureSkinView::DisplayProperty(ICatalogable* product) {
    // Held before the type check, so the more-info click publishes whatever product was shown
    // last, or null after an unbind.
    _skin = HoldProduct(product);
    auto* skin = dynamic_cast<FurnitureSkinData*>(product);
    if (!skin) return;
    // Unlocked is tested first, so an owned skin never raises a locked event, even if it can be
    // purchased.
    if (skin->UnlockData().IsUnlocked()) Unlocked.Invoke();
    else if (skin->CanBePurchased()) LockedPurchaseableSelected.Invoke();
    else LockedNonPurchaseableSelected.Invoke();
}

void FurnitureSkinView::OnOpenMoreInfoClicked() {
    Patterns::EventBus::EventBus::Instance().PublishEvent(this, Events::Gameplay::FurnitureMoreInfoTriggered(_skin.Get()));
}

void FurnitureSkinView::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("LockedPurchaseableSelected", LockedPurchaseableSelected);
    r.ReadEvent("LockedNonPurchaseableSelected", LockedNonPurchaseableSelected);
    r.ReadEvent("Unlocked", Unlocked);
}

void FurnitureNotifyView::DisplayProperty(ICatalogable* product) {
    // Subscriptions to the old furniture's skins end before the new one is stored. A disabled view
    // only remembers the furniture; OnEnable subscribes later.
    Unsubscribe();
    _currentFurniture = dynamic_cast<FurnitureData*>(product);
    if (isActiveAndEnabled()) Subscribe();
}

void FurnitureNotifyView::Subscribe() {
    // Called from both OnEnable and DisplayProperty, so it starts from an empty list and no skin
    // is followed twice.
    Unsubscribe();
    FurnitureData* furniture = _currentFurniture.Get();
    if (!furniture) return;
    for (FurnitureSkinData* skin : furniture->Skins()) {
        if (!skin) continue;
        // The callbacks hold a reference rather than the raw pointer and do nothing once the skin
        // is gone.
        platform::Ref<FurnitureSkinData> held(skin);
        Data::UnlockData& data = skin->UnlockData();
        _subscriptions.emplace_back(data.AvailableStatusChanged.Subscribe([this, held](Data::UnlockData&) {
            if (held) OnSkinAvailabilityChanged(held.Get());
        }));
        auto onUnlockOrNew = [this, held](Data::UnlockData&) {
            if (held) OnSkinUnlockOrNewChanged(held.Get());
        };
        _subscriptions.emplace_back(data.UnlockStateChanged.Subscribe(onUnlockOrNew));
        _subscriptions.emplace_back(data.NewStateChanged.Subscribe(onUnlockOrNew));
    }
    if (EconomyManager::IsInstanceAvailable()) {
        EconomyManager* economy = EconomyManager::Instance();
        // Adding a wallet listener calls it at once: the dot starts from the present state.
        _subscriptions.emplace_back(economy->SubscribeSoftCurrencyChanged([this](double) { CheckNotification(); }));
        _subscriptions.emplace_back(economy->SubscribeHardCurrencyChanged([this](double) { CheckNotification(); }));
    }
}

// Works out the dot from all skins and raises exactly one of the two events. With no furniture it
// raises neither.
void FurnitureNotifyView::CheckNotification() {
    FurnitureData* furniture = _currentFurniture.Get();
    if (!furniture) return;
    bool on = furniture->HasAvailableSkins();
    for (FurnitureSkinData* skin : furniture->Skins())
        if (skin && IsNewToTell(*skin)) on = true;
    if (on) NotificationOn.Invoke();
    else NotificationOff.Invoke();
}

void FurnitureNotifyView::OnSkinUnlockOrNewChanged(FurnitureSkinData* skin) {
    // One new skin is enough to light the dot, so the full check runs only when this skin is not
    // new, because another skin may still keep it on.
    if (IsNewToTell(*skin)) NotificationOn.Invoke();
    else CheckNotification();
}

// Can only turn the dot on; turning it off is left to CheckNotification. A locked status, an
// unavailable bundle, a missing economy manager or too little currency each leave the dot as it
// is.
void FurnitureNotifyView::OnSkinAvailabilityChanged(FurnitureSkinData* skin) {
    Data::UnlockData& data = skin->UnlockData();
    if (data.Status() == Data::AvailableStatus::Locked) return;
    if (IapProduct* bundle = skin->Bundle(); bundle && !bundle->IsAvailable()) return;
    if (!EconomyManager::IsInstanceAvailable()) return;
    if (EconomyManager::Instance()->HasEnoughCurrency(skin->PurchaseData().Price(), skin->PurchaseData().CurrencyType()))
        NotificationOn.Invoke();
}

void FurnitureNotifyView::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("NotificationOn", NotificationOn);
    r.ReadEvent("NotificationOff", NotificationOff);
}

// List order decides among locked skins. With A owned and B and C locked, B is offered; once B is
// unlocked, C; once C is too, the current skin, or A if none is set.
FurnitureSkinData* FurnitureSkinOfferView::OfferedSkin(FurnitureData& furniture) {
    for (FurnitureSkinData* skin : furniture.Skins())
        if (skin && !skin->UnlockData().IsUnlocked()) return skin;
    if (furniture.CurrentSkin()) return furniture.CurrentSkin();
    return furniture.Skins().empty() ? nullptr : furniture.Skins().front();
}

void FurnitureSkinOfferView::DisplayProperty(ICatalogable* product) {
    _subscriptions.clear();
    _furniture = dynamic_cast<FurnitureData*>(product);
    FurnitureData* furniture = _furniture.Get();
    if (!furniture) {
        // Null and products other than furniture go straight to the renderers, so an unbound tile
        // clears them as well.
        Show(product);
        return;
    }
    for (FurnitureSkinData* skin : furniture->Skins())
        if (skin) _subscriptions.emplace_back(skin->UnlockData().UnlockStateChanged.Subscribe([this](Data::UnlockData&) { Refresh(); }));
    Refresh();
}

void FurnitureSkinOfferView::Refresh() {
    FurnitureData* furniture = _furniture.Get();
    ICatalogable* offered = furniture ? OfferedSkin(*furniture) : nullptr;
    // An unlock that leaves the offer unchanged does not redraw the renderers. A null offer is
    // passed on every time, so they let go of the previous product.
    if (offered == _shown.Get() && offered) return;
    Show(offered);
}

void FurnitureSkinOfferView::Show(ICatalogable* product) {
    _shown = HoldProduct(product);
    // Walks a copy, so a renderer that causes the list to change does not break the loop.
    const auto displayers = _propertyDisplayers;
    for (const auto& d : displayers)
        if (d && d.Get() != this) d->DisplayProperty(product);
}

void FurnitureSkinOfferView::Deserialize(platform::SceneReader& r) { r.ReadRefs("_propertyDisplayers", _propertyDisplayers); }

}  // namespace Fennmoor::Nookhaven::View
