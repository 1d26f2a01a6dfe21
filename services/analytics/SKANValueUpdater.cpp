/*
 * Keeps running totals in the preferences, where purchases are measured in units of the lowest
 * price seen.
 */
#include "services/analytics/SKANValueUpdater.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/system/MainThread.h"

using platform::Preferences;

void SKANValueUpdater::SetMinPrice(float value) {
    // Written as a negation so that NaN is rejected too.
    if (!(value > 0)) return;
    // Compares with the stored price, not the cached one: with 0.99 stored, a value of 4.99 leaves
    // 0.99.
    minIAP = std::min(Preferences::GetFloat(MinPriceKey, NoPrice), value);
    Preferences::SetFloat(MinPriceKey, minIAP);
}

float SKANValueUpdater::GetMinPrice() {
    if (minIAP == NoPrice) minIAP = Preferences::GetFloat(MinPriceKey, NoPrice);
    return minIAP;
}

void SKANValueUpdater::AdWatched() {
    platform::MainThread::Post([] {
        Preferences::SetInt(AdsWatchedKey, Preferences::GetInt(AdsWatchedKey, 0) + 1);
        SendSKAN();
    });
}

void SKANValueUpdater::IAPPurchased(float value) {
    // With a lowest price of 2, a purchase of 10 adds 5.
    Preferences::SetFloat(RevenueKey, Preferences::GetFloat(RevenueKey, 0) + value / GetMinPrice());
    SendSKAN();
}

void SKANValueUpdater::SendSKAN() {}

NH_REGISTER_COMPONENT(SKANValueUpdater);
