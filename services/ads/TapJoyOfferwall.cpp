/*
 * Links the offerwall service to the facade: it connects after a delay, requests the wall's
 * content, shows it when the answer comes, and passes earned currency on as an event. The work is
 * split between requests made here and the handlers set up by Subscribe, which receive the answers
 * later. ShowOfferwall therefore just asks for content; the request handler opens the wall. The
 * check for minors stands both before the requests and in the handlers that raise events, show the
 * wall or store a balance.
 */
#include "services/ads/TapJoyOfferwall.h"

#include "core/util/KeysFile.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"
#include "services/analytics/CCPA.h"

using platform::Log;
using platform::sdk::Offerwall;
using platform::sdk::OfferwallActionRequest;
using platform::sdk::OfferwallPlacement;

namespace {

// Builds one log line for the currency handlers. With "HandleEarnedCurrency", "Gems", 50 and ",
// amount: " it gives "Tapjoy. HandleEarnedCurrency: currencyName: Gems, amount: 50".
std::string CurrencyLine(const char* what, const std::string& name, int value, const char* valueName = ", balance: ") {
    return std::string("Tapjoy. ") + what + ": currencyName: " + name + valueName + std::to_string(value);
}

}  // namespace

// The handlers are hooked for minors as well, which is why they check again; the connection is
// started for others alone, and not a second time when the service is already connected.
void TapJoyOfferwall::OnEnable() {
    Subscribe();
    if (!Offerwall::Get().IsConnected() && !CCPA::isMinor()) StartCoroutine(WaitToInitializeTapjoy());
}

// Fills the slots of _subscriptions in order. The 16 handlers below use all 16 of them, so one
// more handler needs a larger array, or the write runs past its end.
void TapJoyOfferwall::Subscribe() {
    Offerwall& wall = Offerwall::Get();
    int i = 0;
    _subscriptions[i++] = wall.ConnectSucceeded.Subscribe([] {
        Log::Info("Tapjoy. Connect Success");
        // The answer comes through CurrencyBalance below, which stores it.
        Offerwall::Get().GetCurrencyBalance();
    });
    _subscriptions[i++] = wall.ConnectFailed.Subscribe([](int code, const std::string& message) {
        Log::Info("Tapjoy. HandleConnectFailed, code: " + std::to_string(code) + ", message: " + message);
    });
    _subscriptions[i++] = wall.RequestSucceeded.Subscribe([this](OfferwallPlacement& placement) {
        Log::Info("TJPlacement. HandlePlacementRequestSuccess for " + placement.Name());
        if (CCPA::isMinor()) return;
        if (!placement.IsContentAvailable()) {
            Log::Info("TJPlacement. No content available for " + placement.Name());
            return;
        }
        Log::Info("TJPlacement. Content available for " + placement.Name());
        // Other placements are logged and left alone; just the wall's own placement is opened from
        // here.
        if (placement.Name() != PlacementName) return;
        // Raised before the wall is shown, so the caller can end its waiting state before the
        // content covers the screen.
        onOfferwallLoadedS.Raise();
        Log::Info(":::: Show offer wall immediately ::::");
        placement.ShowContent();
    });
    _subscriptions[i++] = wall.RequestFailed.Subscribe([this](OfferwallPlacement& placement, const std::string& error) {
        Log::Info("TJPlacement: HandlePlacementRequestFailure. Request for " + placement.Name() + " has failed because: " + error);
        // The caller stops waiting for the wall.
        if (placement.Name() == PlacementName && !CCPA::isMinor()) onOfferwallLoadedS.Raise();
    });
    _subscriptions[i++] = wall.ContentReady.Subscribe([](OfferwallPlacement& placement) {
        Log::Info("TJPlacement. HandlePlacementContentReady for placement: " + placement.Name());
        if (!placement.IsContentAvailable()) Log::Info("TJPlacement. no content");
    });
    _subscriptions[i++] = wall.ContentShown.Subscribe([](OfferwallPlacement&) { Log::Info("TJPlacement. HandlePlacementContentShow"); });
    _subscriptions[i++] = wall.ContentDismissed.Subscribe([](OfferwallPlacement&) { Log::Info("TJPlacement. HandlePlacementContentDismiss"); });
    // Nothing is bought or granted here: the request is only reported as handled.
    _subscriptions[i++] = wall.PurchaseRequested.Subscribe([](OfferwallPlacement&, const OfferwallActionRequest& request, const std::string&) {
        Log::Info("TJPlacement. HandleOnPurchaseRequest");
        request.Completed();
    });
    // Handled like a purchase: acknowledged and nothing granted. Earned currency reaches the game
    // through CurrencyEarned below.
    _subscriptions[i++] = wall.RewardRequested.Subscribe([](OfferwallPlacement&, const OfferwallActionRequest& request, const std::string&, int) {
        Log::Info("TJPlacement. HandleOnRewardRequest");
        request.Completed();
    });
    _subscriptions[i++] = wall.CurrencyAwarded.Subscribe(
        [](const std::string& name, int balance) { Log::Info(CurrencyLine("HandleAwardCurrencySucceeded", name, balance)); });
    _subscriptions[i++] = wall.CurrencyAwardFailed.Subscribe(
        [](const std::string& error) { Log::Info("Tapjoy. HandleAwardCurrencyResponseFailure: " + error); });
    _subscriptions[i++] = wall.CurrencySpent.Subscribe(
        [](const std::string& name, int balance) { Log::Info(CurrencyLine("HandleSpendCurrencyResponse", name, balance)); });
    _subscriptions[i++] = wall.CurrencySpendFailed.Subscribe(
        [](const std::string& error) { Log::Info("Tapjoy. HandleSpendCurrencyResponseFailure: " + error); });
    _subscriptions[i++] = wall.CurrencyBalance.Subscribe([](const std::string& name, int balance) {
        Log::Info(CurrencyLine("HandleGetCurrencyBalanceResponse", name, balance));
        // Replaces the stored balance with the service's total; it is not added up here.
        if (!CCPA::isMinor()) platform::Preferences::SetInt(BalanceKey, balance);
    });
    _subscriptions[i++] = wall.CurrencyBalanceFailed.Subscribe(
        [](const std::string& error) { Log::Info("Tapjoy. HandleGetCurrencyBalanceResponseFailure: " + error); });
    _subscriptions[i++] = wall.CurrencyEarned.Subscribe([this](const std::string& name, int amount) {
        Log::Info(CurrencyLine("HandleEarnedCurrency", name, amount, ", amount: "));
        // Every amount is raised, 0 included; the facade pays only amounts above 0.
        if (!CCPA::isMinor()) onOfferwallCreditAvaible.Raise(amount);
    });
}

// Dropping the subscriptions matters because some handlers hold this component's pointer.
void TapJoyOfferwall::OnDisable() {
    for (auto& subscription : _subscriptions) subscription.Reset();
}

// Currency may have been earned while the player was in another app, so the balance is asked for
// on the way back; losing the focus asks for nothing.
void TapJoyOfferwall::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && !CCPA::isMinor()) Offerwall::Get().GetCurrencyBalance();
}

platform::Routine TapJoyOfferwall::WaitToInitializeTapjoy() {
    co_await platform::WaitForSeconds{3};
    Offerwall::Get().Connect(SdkKey(), {});
}

// Asks for the wall's content; the refusals on the way are logged and raise no event. The
// placement is created on the first successful call and used again later, but its content is
// requested anew each time.
void TapJoyOfferwall::ShowOfferwall() {
    if (CCPA::isMinor()) {
        Log::Info("Tapjoy. Not showing to minors");
        return;
    }
    if (!Offerwall::Get().IsConnected()) {
        Log::Info("Tapjoy. Can't show OfferWall, not yet connected");
        return;
    }
    if (offerWallPlacement) {
        offerWallPlacement->RequestContent();
        Log::Info("OPEN OFFER WALL 1");
        return;
    }
    offerWallPlacement = Offerwall::Get().CreatePlacement(PlacementName);
    // The pointer stays null after a failure, so the next call tries to create the placement
    // again.
    if (!offerWallPlacement) {
        Log::Info("CANT CONNECT TO OFFER WALL");
        return;
    }
    offerWallPlacement->RequestContent();
    Log::Info("OPEN OFFER WALL 2");
}

std::string TapJoyOfferwall::SdkKey() { return TapJoyKeys::KeysFile::SdkKey(); }

NH_REGISTER_COMPONENT(TapJoyOfferwall);
