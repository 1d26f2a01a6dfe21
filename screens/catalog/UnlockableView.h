#pragma once
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace Fennmoor::Nookhaven::View {

// The unlocked or locked container of the product, following its unlock state.
//
// Scene data: {"type": "UnlockableView", "_unlockedContainer", "_lockedContainer": paths, "UnlockChanged":
// [persistent calls]}.
class UnlockableView : public ItemPropertyDisplayer {
public:
    platform::SceneEvent<bool> UnlockChanged;

    void DisplayProperty(ICatalogable* product) override { SetUnlockable(dynamic_cast<IUnlockable*>(product)); }
    void SetUnlockable(IUnlockable* unlockable);
    void OnDestroy() override { _subscription.Reset(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Apply(bool isUnlocked);

    platform::Ref<platform::GameObject> _unlockedContainer;
    platform::Ref<platform::GameObject> _lockedContainer;
    platform::InterfaceRef<IUnlockable> _currentUnlockable;
    platform::ScopedSubscription _subscription;
};

// Raises New for a product that is new and should say so (also when it unlocks while shown), else
// NotNew; may clear the product's new flag once shown.
//
// Scene data: {"type": "NewItemView", "New", "NotNew": [persistent calls], "_consumeNewAfterLoad": false}.
class NewItemView : public ItemPropertyDisplayer {
public:
    platform::SceneEvent<> New;
    platform::SceneEvent<> NotNew;

    void DisplayProperty(ICatalogable* product) override;
    void OnDisable() override { _subscription.Reset(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnUnlockStateChanged();

    bool _consumeNewAfterLoad = false;
    platform::InterfaceRef<IUnlockable> _currentUnlockable;
    platform::ScopedSubscription _subscription;
};

}  // namespace Fennmoor::Nookhaven::View
