#pragma once
#include <vector>

#include "core/patterns/EventListener.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "platform/ui/Graphic.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace Fennmoor::Nookhaven {
class FurnitureData;
class FurnitureSkinData;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// The furniture's custom-property icon. Scene data: {"type": "FurnitureCustomPropertyIconView", "_icon": path}.
class FurnitureCustomPropertyIconView : public ItemPropertyDisplayer {
public:
    void DisplayProperty(ICatalogable* product) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::Image> _icon;
};

// Tells by its events whether the skin shown is owned, or locked and purchasable or not; its more-info
// button asks for the skin's details.
//
// Scene data: {"type": "FurnitureSkinView", "Unlocked", "LockedPurchaseableSelected",
// "LockedNonPurchaseableSelected": [persistent calls]}. A button binds "OnOpenMoreInfoClicked".
class FurnitureSkinView : public ItemPropertyDisplayer, public Patterns::EventBus::IEventPublisher {
public:
    platform::SceneEvent<> LockedPurchaseableSelected;
    platform::SceneEvent<> LockedNonPurchaseableSelected;
    platform::SceneEvent<> Unlocked;

    void DisplayProperty(ICatalogable* product) override;
    // Publishes FurnitureMoreInfoTriggered with the product shown.
    void OnOpenMoreInfoClicked();
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::InterfaceRef<ICatalogable> _skin;
};

// The red dot of a furniture tile: on while a locked skin of it is on offer, discovered and affordable,
// or one of its skins is new; follows its skins and the wallet while enabled.
//
// Scene data: {"type": "FurnitureNotifyView", "NotificationOn", "NotificationOff": [persistent calls]}.
class FurnitureNotifyView : public ItemPropertyDisplayer {
public:
    platform::SceneEvent<> NotificationOn;
    platform::SceneEvent<> NotificationOff;

    void DisplayProperty(ICatalogable* product) override;
    void CheckNotification();

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Subscribe();
    void Unsubscribe() { _subscriptions.clear(); }
    void OnSkinUnlockOrNewChanged(FurnitureSkinData* skin);
    void OnSkinAvailabilityChanged(FurnitureSkinData* skin);

    platform::Ref<FurnitureData> _currentFurniture;
    std::vector<platform::ScopedSubscription> _subscriptions;
};

// Shows, on the renderers it lists, the skin a furniture tile offers: the first locked skin of the
// furniture, or its current skin once every skin is owned. Follows the furniture's skin changes and the
// skins' unlocks, so a bought skin moves the tile on to the next one. Any other product is passed on
// as it is.
//
// Scene data: {"type": "FurnitureSkinOfferView", "_propertyDisplayers": [paths]}.
class FurnitureSkinOfferView : public ItemPropertyDisplayer {
public:
    void DisplayProperty(ICatalogable* product) override;
    // The skin on offer: the first locked one, else the current one, else the first; null without skins.
    static FurnitureSkinData* OfferedSkin(FurnitureData& furniture);
    ICatalogable* Shown() const { return _shown.Get(); }

    void OnDestroy() override { _subscriptions.clear(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Refresh();
    void Show(ICatalogable* product);

    std::vector<platform::Ref<ItemPropertyDisplayer>> _propertyDisplayers;
    platform::Ref<FurnitureData> _furniture;
    platform::InterfaceRef<ICatalogable> _shown;
    std::vector<platform::ScopedSubscription> _subscriptions;
};

}  // namespace Fennmoor::Nookhaven::View
