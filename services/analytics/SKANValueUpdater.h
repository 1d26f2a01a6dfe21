#pragma once
#include "platform/engine/Component.h"

// The install-value counters an attribution service reads: the lowest store price seen ("MinIAPPrice"),
// the advertisement impressions counted ("AdsWatched") and the purchase revenue in units of that price
// ("SKANIAPRev"). They count for every player, a minor too; nothing leaves the device on Android.
class SKANValueUpdater : public platform::Behaviour {
public:
    static constexpr float NoPrice = 1e9f;
    static constexpr const char* MinPriceKey = "MinIAPPrice";
    static constexpr const char* AdsWatchedKey = "AdsWatched";
    static constexpr const char* RevenueKey = "SKANIAPRev";

    // Keeps the smaller of the stored lowest price and `value`. The store calls it with the price of every
    // product whose price text it builds; a price of 0 or less is ignored, since a free product would make
    // the lowest price 0 and the revenue units infinite.
    static void SetMinPrice(float value);
    // The lowest price seen (NoPrice when none), reloaded from the stored value while none is cached.
    static float GetMinPrice();
    // One impression of the mediation service; may be called from any thread. It only posts the count,
    // which the main thread adds in posting order.
    static void AdWatched();
    // Adds a purchase's value in units of the lowest price. Nothing in the game calls it yet.
    static void IAPPurchased(float value);
    // Hands the counters to the platform's install-value report; Android has none.
    static void SendSKAN();

    // The cached price is forgotten by every new world.
    static void ResetStatics() { minIAP = NoPrice; }

private:
    static inline float minIAP = NoPrice;
};
