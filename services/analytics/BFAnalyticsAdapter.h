#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/sdk/InAppStore.h"
#include "shell/popups/AnalyticsSink.h"

// The analytics facade of the game: every subsystem reports its named events, user properties and typed
// reports (ad impressions, store purchases, currency flows) here. Nothing named leaves it for a player who
// counts as a minor; events go to the sink FirebaseManager::SendEvents, which adds the common parameters,
// drops everything for a minor and holds events until the backend is ready. It keeps lifetime counters
// in stored preferences, which count also for a minor and with the backend switch off. One adapter lives
// from the first scene on.
class BFAnalyticsAdapter : public platform::Behaviour {
public:
    using Value = Brackenfold::CentrilizedManager::AnalyticsSink::Value;
    // The parameters of an event in the order given (a dictionary from name to value).
    using Data = Brackenfold::CentrilizedManager::AnalyticsSink::Data;
    // Text to text, in order.
    using Properties = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* TotalSessionsProp = "Analytics.User.Total_Sessions";
    static constexpr const char* InstallTimeStampProp = "Analytics.User.Install_TimeStamp";
    static constexpr const char* TotalAdsWatchedProp = "Analytics.User.Total_Ads_Watched";
    static constexpr const char* TotalPurchasesProp = "Analytics.User.Total_Purchases";
    static constexpr const char* TotalSpendProp = "Analytics.User.Total_Spend";
    static constexpr const char* IAPPurchaseEvent = "iap_purchase";
    static constexpr const char* AdImpressionEvent = "ad_impression";
    static constexpr const char* CurrencyEarnedEvent = "earn_virtual_currency";
    static constexpr const char* CurrencySpentEvent = "spend_virtual_currency";
    static constexpr const char* VirtualCurrencyNameParam = "virtual_currency_name";
    static constexpr const char* ValueParam = "value";
    static constexpr const char* ItemNameParam = "item_name";

    // A scene setting: when off, no event and no user property leaves the adapter (counters still count).
    bool usesFirebaseAnalytics = false;

    static BFAnalyticsAdapter* Instance() { return _instance.Get(); }
    // True when the player does not count as a minor.
    static bool IsEnabled();

    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, const Data& data);
    static void SendFirebase(const std::string& eventName);
    // One text parameter per entry, in order, holding the value's invariant text ("True"/"False" for
    // flags, shortest round-trip numbers); an entry with an empty name is left out.
    static void SendFirebase(const std::string& eventName, const Data& data);
    // The event with data once for every Firebase entry; no gate of its own (the sink has one).
    static void SendEventTo(const std::string& eventName, const Data& data, const std::vector<AnalyticProviders>& providers);
    // The event without parameters, to each provider in order: Firebase sends it, the others log that they
    // are not supported. A value outside the enumeration throws std::out_of_range and ends the walk.
    static void SendEventTo(const std::string& eventName, const std::vector<AnalyticProviders>& providers);
    // Fewer than 40 characters (nothing enforces it).
    static bool IsEventNameValid(std::string_view eventName) { return eventName.size() < 40; }
    // Logged, then set at the sink (nothing at all for a minor).
    static void SetUserProperty(const std::string& property, const std::string& value);

    // The session report: counts the session and sets the six lifetime user properties, then the game's own.
    static void SessionStart(const std::optional<Properties>& gameSpecificUserProperties = std::nullopt);

    // The impression report of the mediation service; may be called from the service's own thread. It
    // counts the impression in "Analytics.User.Total_Ads_Watched" (also for a minor) and sends
    // "ad_impression", on the main thread, in the order impressions were posted.
    static void TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName, const std::string& adFormat, double revenue,
                                       const std::string& adName);
    // The purchase report of the store, after every completed purchase: counts it and its US dollar
    // revenue, and sends "iap_purchase".
    static void TrackPurchasedProductEvent(const platform::sdk::StoreProduct& purchasedProduct);
    // The US dollar price of an iPhone store price tier (1 to 72); 0 for any other tier.
    static double GetPriceByApplePriceTier(int applePriceTier);
    // The order id inside a store receipt ("Payload", then "json", then "orderId", each JSON text); empty
    // (logged) when it is not there.
    static std::string GetOrderIdFromGoogleReceipt(const std::string& receipt);
    static void TrackCurrencyEarnedEvent(const std::string& currencyName, int32_t amount, const std::string& source);
    static void TrackCurrencySpentEvent(const std::string& currencyName, int32_t amount, const std::string& sink);

    // A decimal text rounded to `decimals` places, half to even on its decimal digits ("2.675" gives
    // 2.68); none when the text is not a number (a comma makes it none: decimal or group separator?).
    static std::optional<double> RoundDecimalText(std::string_view text, int decimals);

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

private:
    static bool UsesFirebase() { return _instance && _instance->usesFirebaseAnalytics; }
    static void TrackCurrencyEvent(const char* eventName, const std::string& currencyName, int32_t amount, const std::string& item);
    static inline platform::Ref<BFAnalyticsAdapter> _instance;
};
