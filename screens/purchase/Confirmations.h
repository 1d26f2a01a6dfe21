#pragma once
#include <string>

#include "core/patterns/EventListener.h"
#include "economy/currencies/EconomyMessages.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

class TweenUtilities;

namespace Fennmoor::Nookhaven {
class CharacterData;
class RecipeData;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

class DrawableView;
class ProductCatalogViewItem;
class PurchasableView;

// The recipe confirmation: shows the recipe asked for; its own price button (in Confirm mode) spends, and
// on success the popup closes and the recipe is unlocked, with "FoodPurchased" and the food statistics.
//
// Scene data: {"type": "PurchaseFoodServiceConfirmationWarning", "_foodItem": tile path, "_purchasable": path}.
class PurchaseFoodServiceConfirmationWarning : public platform::Behaviour {
public:
    void Initialize(RecipeData* recipe);
    RecipeData* Recipe() const { return _recipe.Get(); }

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnSucceeded();

    platform::Ref<ProductCatalogViewItem> _foodItem;
    platform::Ref<PurchasableView> _purchasable;
    platform::Ref<RecipeData> _recipe;
};

// The manager confirmation: like the recipe's; on success the manager is hired through the hotel's
// workers controller, with "ManagerHired".
//
// Scene data: {"type": "PurchaseWorkerConfirmationWarning", "_catalogItem": tile path, "_purchasable": path}.
class PurchaseWorkerConfirmationWarning : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    void Initialize(CharacterData* managerData);
    CharacterData* Manager() const { return _managerData.Get(); }

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnSucceeded();

    platform::Ref<ProductCatalogViewItem> _catalogItem;
    platform::Ref<PurchasableView> _purchasable;
    platform::Ref<CharacterData> _managerData;
};

// The skin confirmation, a scene object beside its cached popup "WarningBuySkinConfirmation": answers
// ConfirmFurniturePurchase by showing the skin and presenting the popup; its price button spends and its
// success action applies the skin; then the purchased state, "Level_Up_VKR", "FurniturePurchased" and the
// furniture statistics. A failed spend closes the popup only while it is the top one (the mini shop the
// failure opened stays on top).
//
// Scene data: {"type": "PurchaseFurnitureConfirmationWarning", "_screen", "_drawable", "_purchasableView",
// "_confirmStateContainer", "_purchasedStateContainer", "_bounce": paths}. The close button binds
// "OnCloseClicked".
class PurchaseFurnitureConfirmationWarning : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    static constexpr const char* PopupName = "WarningBuySkinConfirmation";

    void OnConfirmFurniturePurchase(Patterns::EventBus::IEventPublisher* publisher, const ConfirmFurniturePurchase& message);
    void OnCloseClicked();
    bool FurniturePurchased() const { return _furniturePurchased; }

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnSucceeded();
    void OnFailed();

    platform::Ref<platform::GameObject> _screen;
    platform::Ref<DrawableView> _drawable;
    platform::Ref<PurchasableView> _purchasableView;
    platform::Ref<platform::GameObject> _confirmStateContainer;
    platform::Ref<platform::GameObject> _purchasedStateContainer;
    platform::Ref<TweenUtilities> _bounce;
    bool _furniturePurchased = false;
    platform::InterfaceRef<ICatalogable> _purchasedFurniture;
};

}  // namespace Fennmoor::Nookhaven::View
