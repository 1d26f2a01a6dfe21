#pragma once
#include <vector>

#include "core/patterns/EventListener.h"
#include "economy/cooldowns/IPurchaseButton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace Fennmoor::Nookhaven::View {

class ButtonPurchase;

// What a purchase button's success or failure does with the product.
class PurchasableAction : public platform::Behaviour {
public:
    virtual void Action(IPurchaseable* purchasable) = 0;
};

// The purchase renderer of a tile or popup: sets its price buttons from the product's price and runs
// its success or failure action with the product.
//
// Scene data: {"type": "PurchasableView", "_purchaseButton": path, "_additionalPurchaseButtons": [paths],
// "_successAction", "_failAction": paths, "Succeeded", "Failed": [persistent calls],
// "_objectsToDisableIfRewardType": [paths], "_purchaseMode": 0}.
class PurchasableView : public ItemPropertyDisplayer {
public:
    platform::SceneEvent<> Succeeded;
    platform::SceneEvent<> Failed;

    void DisplayProperty(ICatalogable* product) override { SetPurchasable(dynamic_cast<IPurchaseable*>(product)); }
    // Remembers the product (also none) and, for one, sets every button to its price.
    void SetPurchasable(IPurchaseable* purchaseable);
    void OnSuccess(CurrencyType currency);
    void OnFail(CurrencyType currency);

    ButtonPurchase* PurchaseButton() const { return _purchaseButton.Get(); }
    IPurchaseable* Purchasable() const { return _product.Get(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<ButtonPurchase> _purchaseButton;
    std::vector<platform::Ref<ButtonPurchase>> _additionalPurchaseButtons;
    platform::Ref<PurchasableAction> _successAction;
    platform::Ref<PurchasableAction> _failAction;
    platform::InterfaceRef<IPurchaseable> _product;
    std::vector<platform::Ref<platform::GameObject>> _objectsToDisableIfRewardType;
    IPurchaseButton::PurchaseMode _purchaseMode = IPurchaseButton::PurchaseMode::Verify;
};

// The actions of the purchase road. Those that ask for a confirmation publish the request with the
// product; the not-enough-money action publishes PurchaseFailed with its price.
class FurnitureEnoughMoneyAction : public PurchasableAction, public Patterns::EventBus::IEventPublisher {
public:
    void Action(IPurchaseable* purchasable) override;
};
class FoodPurchaseEnoughMoney : public PurchasableAction, public Patterns::EventBus::IEventPublisher {
public:
    void Action(IPurchaseable* purchasable) override;
};
class FoodUpgradeEnoughMoney : public PurchasableAction, public Patterns::EventBus::IEventPublisher {
public:
    void Action(IPurchaseable* purchasable) override;
};
class WorkerPurchaseEnoughMoney : public PurchasableAction, public Patterns::EventBus::IEventPublisher {
public:
    void Action(IPurchaseable* purchasable) override;
};
class WorkerUpgradeEnoughtMoney : public PurchasableAction, public Patterns::EventBus::IEventPublisher {
public:
    void Action(IPurchaseable* purchasable) override;
};
class GuestsEnoughMoneyAction : public PurchasableAction, public Patterns::EventBus::IEventPublisher {
public:
    void Action(IPurchaseable* purchasable) override;
};
class NotEnoughMoneyAction : public PurchasableAction, public Patterns::EventBus::IEventPublisher {
public:
    void Action(IPurchaseable* purchasable) override;
};

// Applies a bought skin (bought on its furniture, its reputation flying as particles from the spawn
// origin) or skin group. Scene data: {"type": "FurnitureSkinPurchased", "_spawnOrigin": path, "_autoAssign": false}.
class FurnitureSkinPurchased : public PurchasableAction {
public:
    void Action(IPurchaseable* purchasable) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Vector2 SpawnPosition() const;

    platform::Ref<platform::Transform> _spawnOrigin;
    bool _autoAssign = false;
};

// Unlocks a bought zone.
class ZonePurchasedAction : public PurchasableAction, public Patterns::EventBus::IEventPublisher {
public:
    void Action(IPurchaseable* purchasable) override;
};

// The recipe and the manager are applied by their confirmation popups: these do nothing.
class FoodPurchasedAction : public PurchasableAction {
public:
    void Action(IPurchaseable*) override {}
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::Transform> _spawnOrigin;
};
class WorkerPurchasedAction : public PurchasableAction {
public:
    void Action(IPurchaseable*) override {}
};

}  // namespace Fennmoor::Nookhaven::View
