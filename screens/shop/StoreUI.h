#pragma once
#include <string>
#include <vector>

#include "economy/shop/IapProduct.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/DateTime.h"

namespace platform {
class Button;
class TextGraphic;
namespace sdk {
struct StoreProduct;
}
}  // namespace platform

// The older store screen (in the global namespace, as its scene data names it; no scene holds it): a weekly
// special deal that moves, on Sundays at 10:00 by the game clock, to one of the other two deals, and the
// first-purchase report. The deal is the stored preference "SorrelbySpecialDeal", the next change the named
// date "SORRELBY_DealTime"; "ShowSpecialDealNotificationBadge" is set at each change and "FirstPurchase"
// once the first purchase was reported.
//
// Scene data: {"type": "StoreUI", "GoldLabel", "GemLabel", "StoreWindow", "PageSelector": paths,
// "PageCircles", "specialDeals", "dealButtons": [paths], "justBoughtSubscription": false, "TimeLeftLabel",
// "specialDealPopUp", "specialDealNotification": paths}.
class StoreUI : public platform::Behaviour {
public:
    static constexpr const char* DealTimeKey = "SORRELBY_DealTime";
    static constexpr const char* DealKey = "SorrelbySpecialDeal";
    static constexpr const char* BadgeKey = "ShowSpecialDealNotificationBadge";
    static constexpr const char* FirstPurchaseKey = "FirstPurchase";
    static constexpr const char* FirstLoginKey = "FirstLogin";

    // The next deal change; set to the coming Sunday 10:00 (and the deal to the first) when unset.
    static platform::DateTime NextDealTime();
    static void SetNextDealTime(platform::DateTime value);
    // 10:00 on the coming Sunday after `now` (a full week ahead on a Sunday).
    static platform::DateTime ComingSunday(platform::DateTime now);
    // The time left until the next deal change, after changing the deal when that time has come.
    std::string TimeLeft();
    void SetDeal();
    void UpdatePage(int page);
    void PurchaseCompleted(Fennmoor::Nookhaven::IapProduct* product);

    // For the screen's scene bindings; they do nothing.
    void TransformGemsToCoins(platform::GameObject*) {}
    void TriggerCoinsToGemsReward() {}
    void TriggerGemsReward(int) {}
    void TriggerCoinsReward(int) {}
    void AddSingleCoin() {}
    void AddSingleReward() {}

    void OnEnable() override;
    void FixedUpdate() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::TextGraphic> GoldLabel, GemLabel;
    platform::Ref<platform::GameObject> StoreWindow;
    platform::Ref<platform::Transform> PageSelector;
    std::vector<platform::Ref<platform::Transform>> PageCircles;
    std::vector<platform::Ref<platform::GameObject>> specialDeals;
    std::vector<platform::Ref<platform::Transform>> dealButtons;
    bool justBoughtSubscription = false;
    platform::Ref<platform::TextGraphic> TimeLeftLabel;
    platform::Ref<platform::GameObject> specialDealPopUp, specialDealNotification;
};

// A stand-alone store button (global namespace): shows a store item's price, and buys it on a tap; the
// scene's bindings of OnSuccess and OnFail (given the store's product id) decide what it grants. A success
// counts only when the store's record names the item asked for.
//
// Scene data: {"type": "IAP_EditorHelper", "costIAP": path of a text, "product": 0 none .. 6 coinspack3,
// "OnSuccess", "OnFail": events, "_button": path (default: the Button on its own object)}.
class IAP_EditorHelper : public platform::Behaviour {
public:
    platform::SceneEvent<std::string> OnSuccess;
    platform::SceneEvent<std::string> OnFail;

    Fennmoor::Nookhaven::IAP_Product Product() const { return product; }
    virtual void SetPrice();
    virtual void OnVuvodStoreManagerReady() { SetPrice(); }
    void OnTapButton();
    void OnPurchaseSuccess(const platform::sdk::StoreProduct& p, const std::string& failure);
    void OnPurchaseError(const platform::sdk::StoreProduct& p, const std::string& failure);
    platform::EventHandle AddOnSuccess(std::function<void(std::string)> listener) { return OnSuccess.AddListener(std::move(listener)); }
    platform::EventHandle AddOnError(std::function<void(std::string)> listener) { return OnFail.AddListener(std::move(listener)); }

    void Awake() override;
    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    // The store's price text of the product; "" before the store is ready or for an item it lacks.
    std::string StorePrice() const;

    platform::Ref<platform::TextGraphic> costIAP;
    Fennmoor::Nookhaven::IAP_Product product = Fennmoor::Nookhaven::IAP_Product::None;
    platform::Ref<platform::Button> _button;
};

// A store button whose price sits in a localized text: the key's text with the price in place of {0}.
//
// Scene data: as IAP_EditorHelper, and "localizationKey".
class IAPCustomTag_EditorHelper : public IAP_EditorHelper {
public:
    void SetPrice() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::string localizationKey;
};
