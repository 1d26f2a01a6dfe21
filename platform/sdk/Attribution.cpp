/*
 * Provides two separate attribution instances whose setters first write the call to the StandIn
 * record and then update a small state under _mutex, which the getters read under the same lock.
 * Record runs before the lock is taken, so _mutex is not held while the base class works. Events,
 * purchases and revenue reports leave only a record entry. No order of calls is enforced: Connect
 * before Start simply sets its flag.
 */
#include "platform/sdk/Attribution.h"

#include "platform/sdk/ConsentForm.h"
#include "platform/system/NumberFormat.h"

namespace platform::sdk {

Attribution& Attribution::First() {
    static Attribution instance("Attribution.First");
    return instance;
}

Attribution& Attribution::Second() {
    static Attribution instance("Attribution.Second");
    return instance;
}

void Attribution::Start(const std::string& sdkKey) {
    Record("Start", {sdkKey});
    std::lock_guard lock(_mutex);
    _key = sdkKey;
}

void Attribution::SetAppStore(AppStore store) {
    Record("SetAppStore", {store == AppStore::GooglePlay ? "GooglePlay" : store == AppStore::AppStore ? "AppStore" : "Unspecified"});
    std::lock_guard lock(_mutex);
    _store = store;
}

void Attribution::OptIn() {
    Record("OptIn");
    std::lock_guard lock(_mutex);
    _optedIn = true;
}

void Attribution::OptOut() {
    Record("OptOut");
    std::lock_guard lock(_mutex);
    _optedIn = false;
}

void Attribution::OptInOutUsingConsentForm() {
    // The status is read once, so the recorded argument and the stored choice agree. Only Obtained
    // opts in; any other status counts as an opt-out rather than leaving the choice unset.
    bool obtained = ConsentForm::Get().Status() == ConsentStatus::Obtained;
    Record("OptInOutUsingConsentForm", {obtained ? "OptIn" : "OptOut"});
    std::lock_guard lock(_mutex);
    _optedIn = obtained;
}

void Attribution::Connect() {
    Record("Connect");
    std::lock_guard lock(_mutex);
    _connected = true;
}

void Attribution::StopTracking() {
    Record("StopTracking");
    std::lock_guard lock(_mutex);
    // This only sets a flag; no method here tests it, so later calls are still recorded.
    _stopped = true;
}

void Attribution::ResumeTracking() {
    Record("ResumeTracking");
    std::lock_guard lock(_mutex);
    _stopped = false;
}

void Attribution::SubscribeAdRevenue(const std::string& source) { Record("SubscribeAdRevenue", {source}); }

void Attribution::ReportAdRevenue(const AdRevenueReport& r) {
    // Arguments are positional, so a reader finds the revenue text at index 2; reordering them
    // breaks such lookups.
    Record("ReportAdRevenue", {r.platform, r.currency, ToString(r.revenue), r.adUnitId, r.adUnitName, r.impressionId,
                               r.networkName, r.placementName, r.adType});
}

void Attribution::TrackEvent(const std::string& name) { Record("TrackEvent", {name}); }

void Attribution::ReportPurchase(const PurchaseReport& r) {
    // Records five of the seven fields; receipt and signature stay out of the record.
    Record("ReportPurchase", {r.productId, r.currencyCode, std::to_string(r.quantity), ToString(r.unitPrice), r.transactionId});
}

std::optional<std::string> Attribution::SdkKey() const {
    std::lock_guard lock(_mutex);
    return _key;
}
std::optional<bool> Attribution::OptedIn() const {
    std::lock_guard lock(_mutex);
    return _optedIn;
}
bool Attribution::TrackingStopped() const {
    std::lock_guard lock(_mutex);
    return _stopped;
}
bool Attribution::Connected() const {
    std::lock_guard lock(_mutex);
    return _connected;
}
AppStore Attribution::Store() const {
    std::lock_guard lock(_mutex);
    return _store;
}

void Attribution::Reset() {
    StandIn::Reset();
    std::lock_guard lock(_mutex);
    _key.reset();
    // Clearing the optional, rather than storing false, keeps "no choice yet" distinct from an
    // opt-out.
    _optedIn.reset();
    _stopped = false;
    _connected = false;
    _store = AppStore::Unspecified;
}

}  // namespace platform::sdk
