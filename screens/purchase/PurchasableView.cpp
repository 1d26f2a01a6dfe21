/*
 * Connects a product to its buy buttons and decides what follows a press. SetPurchasable stores
 * the product and gives its price to the buttons; their callbacks come back to OnSuccess or
 * OnFail, which run the configured action and then raise the matching event. The actions are
 * interchangeable: some publish a request on the event bus to confirm the purchase, one reports a
 * payment that fell short, and others apply the purchase, as by unlocking a zone or buying a skin
 * and claiming its reputation.
 */
#include "screens/purchase/PurchasableView.h"

#include "core/patterns/EventBus.h"
#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/furniture/FurnitureSkinGroup.h"
#include "economy/products/ProductRecords.h"
#include "economy/recipes/RecipeData.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "screens/purchase/ButtonPurchase.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(PurchasableView);
NH_REGISTER_COMPONENT(FurnitureEnoughMoneyAction);
NH_REGISTER_COMPONENT(FoodPurchaseEnoughMoney);
NH_REGISTER_COMPONENT(FoodUpgradeEnoughMoney);
NH_REGISTER_COMPONENT(WorkerPurchaseEnoughMoney);
NH_REGISTER_COMPONENT(WorkerUpgradeEnoughtMoney);
NH_REGISTER_COMPONENT(GuestsEnoughMoneyAction);
NH_REGISTER_COMPONENT(NotEnoughMoneyAction);
NH_REGISTER_COMPONENT(FurnitureSkinPurchased);
NH_REGISTER_COMPONENT(ZonePurchasedAction);
NH_REGISTER_COMPONENT(FoodPurchasedAction);
NH_REGISTER_COMPONENT(WorkerPurchasedAction);

namespace {
template <typename Message>
void Publish(Patterns::EventBus::IEventPublisher* publisher, const Message& message) {
    Patterns::EventBus::EventBus::Instance().PublishEvent(publisher, message);
}
}  // namespace

void PurchasableView::SetPurchasable(IPurchaseable* purchaseable) {
    // The reference is held through the product's platform::Object side. A null purchaseable
    // clears it and leaves the buttons as they were.
    _product = platform::InterfaceRef<IPurchaseable>::FromObject(dynamic_cast<platform::Object*>(purchaseable));
    if (!purchaseable) return;
    const Data::PurchaseData& price = purchaseable->PurchaseData();
    auto configure = [&](ButtonPurchase* button) {
        if (!button) return;
        // The callbacks capture this view, not the product: the main and additional buttons end in
        // the same two handlers, which use whatever _product holds when they run.
        button->SetButton(price, _purchaseMode, [this](CurrencyType c) { OnSuccess(c); }, [this](CurrencyType c) { OnFail(c); }, -1);
    };
    configure(_purchaseButton.Get());
    for (const auto& b : _additionalPurchaseButtons) configure(b.Get());
    // Set both ways, so a view reused after a daily reward shows these objects again for a product
    // with another currency.
    for (const auto& o : _objectsToDisableIfRewardType)
        if (o) o->SetActive(price.CurrencyType() != CurrencyType::DailyReward);
}

void PurchasableView::OnSuccess(CurrencyType) {
    // The action runs before the event, so when the action is one that applies the purchase, it
    // has done so before Succeeded's listeners react.
    if (_successAction) _successAction->Action(_product.Get());
    Succeeded.Invoke();
}

void PurchasableView::OnFail(CurrencyType) {
    // The order matters to the skin confirmation: the action may open the mini shop, and the
    // Failed listener then looks at which popup is on top before closing its own.
    if (_failAction) _failAction->Action(_product.Get());
    Failed.Invoke();
}

void PurchasableView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_purchaseButton", _purchaseButton);
    r.ReadRefs("_additionalPurchaseButtons", _additionalPurchaseButtons);
    r.ReadRef("_successAction", _successAction);
    r.ReadRef("_failAction", _failAction);
    r.ReadEvent("Succeeded", Succeeded);
    r.ReadEvent("Failed", Failed);
    r.ReadRefs("_objectsToDisableIfRewardType", _objectsToDisableIfRewardType);
    r.Read("_purchaseMode", _purchaseMode);
}

void FurnitureEnoughMoneyAction::Action(IPurchaseable* purchasable) { Publish(this, ConfirmFurniturePurchase{purchasable}); }

void FoodPurchaseEnoughMoney::Action(IPurchaseable* purchasable) {
    // A product of another type casts to null and the message is still published, so receivers
    // must expect a null recipe. The upgrade, worker and guest actions follow the same rule.
    Publish(this, ConfirmFoodServicePurchase{dynamic_cast<RecipeData*>(purchasable)});
}

void FoodUpgradeEnoughMoney::Action(IPurchaseable* purchasable) {
    Publish(this, ConfirmFoodServiceUpgrade{dynamic_cast<RecipeData*>(purchasable)});
}

void WorkerPurchaseEnoughMoney::Action(IPurchaseable* purchasable) {
    Publish(this, ConfirmWorkerPurchase{dynamic_cast<CharacterData*>(purchasable)});
}

void WorkerUpgradeEnoughtMoney::Action(IPurchaseable* purchasable) {
    Publish(this, ConfirmWorkerUpgrage{dynamic_cast<CharacterData*>(purchasable)});
}

void GuestsEnoughMoneyAction::Action(IPurchaseable* purchasable) {
    Publish(this, ConfirmGuestPurchaseRequested{dynamic_cast<CharacterData*>(purchasable)});
}

void NotEnoughMoneyAction::Action(IPurchaseable* purchasable) {
    // The price is read from the product itself, so without one there is nothing to report.
    if (!purchasable) return;
    const Data::PurchaseData& price = purchasable->PurchaseData();
    // Carries the full price, not the shortfall; CurrencyMiniShop asks for the missing amount when
    // it fills its text.
    Publish(this, PurchaseFailed{price.CurrencyType(), price.Price()});
}

platform::Vector2 FurnitureSkinPurchased::SpawnPosition() const {
    if (!_spawnOrigin) return {};
    const platform::Vector3 p = _spawnOrigin->position();
    return {p.x, p.y};
}

void FurnitureSkinPurchased::Action(IPurchaseable* purchasable) {
    // Null fails this cast too, so the branches below never see it.
    if (!dynamic_cast<ICatalogable*>(purchasable)) return;
    if (auto* skin = dynamic_cast<FurnitureSkinData*>(purchasable)) {
        auto* furniture = dynamic_cast<FurnitureData*>(skin->Owner());
        if (!furniture) return;
        // The purchase goes through the furniture that owns the skin, which is why an owner of
        // another type ends the action above with no reputation claimed.
        furniture->BuySkin(skin, _autoAssign);
        const double reputation = skin->ReputationData().ReputationIncrease();
        if (reputation > 0) RewardsManager::Instance()->ClaimReward(reputation, CurrencyType::Reputation, SpawnPosition(), 1);
    } else if (auto* group = dynamic_cast<FurnitureSkinGroup*>(purchasable)) {
        // Read before SetUnlocked, so the claim covers what was still remaining at the moment of
        // purchase, whatever the unlock changes.
        const double reputation = group->GetRemainingReputation();
        group->SetUnlocked();
        RewardsManager::Instance()->ClaimReward(reputation, CurrencyType::Reputation, SpawnPosition(), 1);
    }
}

void FurnitureSkinPurchased::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_spawnOrigin", _spawnOrigin);
    r.Read("_autoAssign", _autoAssign);
}

void ZonePurchasedAction::Action(IPurchaseable* purchasable) {
    // Null and other product types are ignored.
    if (auto* zone = dynamic_cast<ZoneData*>(purchasable)) zone->SetUnlocked();
}

void FoodPurchasedAction::Deserialize(platform::SceneReader& r) { r.ReadRef("_spawnOrigin", _spawnOrigin); }

}  // namespace Fennmoor::Nookhaven::View
