/*
 * Turns game events into Firebase reports and keeps running totals of sessions, watched ads,
 * purchases and spend in the stored preferences. General events carry their data as text, while
 * the tracking methods build typed parameters themselves. Impression and purchase reports raise
 * the stored totals before the event is passed on, and SessionStart later publishes those totals
 * as user properties. Session and purchase failures end in the log and do not reach the caller.
 * The first adapter to wake stays as the shared instance across scenes.
 */
#include "services/analytics/BFAnalyticsAdapter.h"
#include "platform/system/JsonGlue.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Convert.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "platform/system/NumberFormat.h"
#include "services/analytics/CCPA.h"
#include "services/analytics/FirebaseManager.h"

using Brackenfold::CentrilizedManager::AnalyticsParameter;
using Brackenfold::CentrilizedManager::FirebaseManager;
using platform::Log;
using platform::Preferences;

namespace {
constexpr const char* kTag = "[BFAnalyticsAdapter] ";

// "name: a, b, c" of a report, for the log.
std::string ReportLine(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    std::string line = eventName + ":";
    // The first value follows a space and the later ones a comma, so an event "Spent" with coins,
    // 5 and lamp reads "Spent: coins, 5, lamp". Only values are written, not their names.
    for (size_t i = 0; i < parameters.size(); ++i) line += (i ? ", " : " ") + parameters[i].ValueText();
    return line;
}

// The value's invariant text.
std::string InvariantText(const BFAnalyticsAdapter::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Fractional numbers need the round-trip format, so 1.5 becomes "1.5"; the remaining
            // types, flags among them, use the plain conversion, which gives "True" for true.
            if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) return platform::ToString(v, "R");
            else return platform::ToString(v);
        },
        value);
}

// US dollar prices of the iPhone store's tiers 51 to 72.
constexpr double kUpperTiers[] = {54.99,  59.99,  64.99,  69.99,  74.99,  79.99,  84.99,  89.99,  94.99,  99.99,  109.99,
                                  119.99, 124.99, 129.99, 139.99, 149.99, 159.99, 169.99, 174.99, 179.99, 189.99, 199.99};
}  // namespace

bool BFAnalyticsAdapter::IsEnabled() { return !CCPA::isMinor(); }

void BFAnalyticsAdapter::SendEvent(const std::string& eventName) {
    if (CCPA::isMinor()) return;
    SendFirebase(eventName);
}

void BFAnalyticsAdapter::SendEvent(const std::string& eventName, const Data& data) {
    if (CCPA::isMinor()) return;
    SendFirebase(eventName, data);
}

// The callers choose whether the minor rule applies; this step looks only at the Firebase switch.
void BFAnalyticsAdapter::SendFirebase(const std::string& eventName) {
    if (UsesFirebase()) FirebaseManager::SendEvents(eventName);
}

// Entries other than Firebase are passed over without a warning or an exception, unlike in the
// overload without data. Each Firebase entry sends the event once.
void BFAnalyticsAdapter::SendEventTo(const std::string& eventName, const Data& data, const std::vector<AnalyticProviders>& providers) {
    for (AnalyticProviders provider : providers)
        if (provider == AnalyticProviders::Firebase) SendFirebase(eventName, data);
}

// Handles the providers one by one in list order. An unknown value throws at its place in the
// list, so entries before it have already been sent and those after it are not.
void BFAnalyticsAdapter::SendEventTo(const std::string& eventName, const std::vector<AnalyticProviders>& providers) {
    for (AnalyticProviders provider : providers) {
        switch (provider) {
            case AnalyticProviders::Engine: Log::Warning("Engine Analytics is not supported at the moment"); break;
            case AnalyticProviders::Firebase: SendFirebase(eventName); break;
            case AnalyticProviders::IronSource: Log::Warning("IronSource Analytics is not supported at the moment"); break;
            default: throw std::out_of_range(std::string(kTag) + "The analytics provider " + std::to_string(static_cast<int32_t>(provider)) + " does not exist.");
        }
    }
}

// Turns every named entry into a text parameter and keeps the order. Entries with an empty name
// are left out, so data.size() is only an upper bound for the reserve: item, an unnamed entry and
// count give two parameters.
void BFAnalyticsAdapter::SendFirebase(const std::string& eventName, const Data& data) {
    if (!UsesFirebase()) return;
    std::vector<AnalyticsParameter> parameters;
    parameters.reserve(data.size());
    for (const auto& [name, value] : data)
        if (!name.empty()) parameters.emplace_back(name, InvariantText(value));
    FirebaseManager::SendEvents(eventName, parameters);
}

void BFAnalyticsAdapter::SetUserProperty(const std::string& property, const std::string& value) {
    // Asked before the log line, so that a minor's property is not written to the log either.
    if (CCPA::isMinor()) return;
    Log::Info("Analytics. SetUserProperty: '" + property + "', value: " + value);
    if (UsesFirebase()) FirebaseManager::SetUserProperty(property, value);
}

// Raises the session count, makes sure an install time is stored, and publishes the totals as user
// properties. Any standard exception ends the report with a log entry; what was stored or set
// before it stays.
void BFAnalyticsAdapter::SessionStart(const std::optional<Properties>& gameSpecificUserProperties) {
    try {
        const int sessions = Preferences::GetInt(TotalSessionsProp, 0) + 1;
        // Stored at once, so the session counts even if the report fails further down.
        Preferences::SetInt(TotalSessionsProp, sessions);

        // Whole seconds, because the stamp is stored as an integer text and read back with
        // TryParseLong.
        const int64_t now = static_cast<int64_t>(std::floor(platform::DateTime::UtcNow().ToUnixSeconds()));
        std::string stamp = Preferences::GetString(InstallTimeStampProp, "");
        // The first session on this device fixes the install time. It is never overwritten by
        // later sessions, since they find a text here.
        if (stamp.empty()) {
            stamp = std::to_string(now);
            Preferences::SetString(InstallTimeStampProp, stamp);
        }
        const std::optional<int64_t> installed = platform::TryParseLong(stamp);
        if (!installed) throw std::invalid_argument("the stored install time stamp \"" + stamp + "\" is not a number");
        // Integer division gives full days: 200000 seconds after the install are 2 days, not 2.3.
        // If the clock was set back by less than a day, the negative difference is cut to 0.
        const int64_t installDays = (now - *installed) / 86400;
        // The invariant culture keeps the eight-digit date the same whatever the device's language
        // settings are.
        const std::string installDate = platform::DateTime::FromUnixSeconds(static_cast<double>(*installed)).ToString("yyyyMMdd", platform::CultureInfo::Invariant());

        const int ads = Preferences::GetInt(TotalAdsWatchedProp, 0);
        const int purchases = Preferences::GetInt(TotalPurchasesProp, 0);
        // The spend is stored as text and passed on unchanged, so it is not parsed here.
        const std::string spend = Preferences::GetString(TotalSpendProp, "0");

        SetUserProperty("user_total_sessions", std::to_string(sessions));
        SetUserProperty("user_install_days", std::to_string(installDays));
        SetUserProperty("user_install_date", installDate);
        SetUserProperty("user_total_ads_watched", std::to_string(ads));
        SetUserProperty("user_total_purchases", std::to_string(purchases));
        SetUserProperty("user_total_spend", spend);
        // The game's own properties come last and go through the same method, so they follow the
        // minor rule too.
        if (gameSpecificUserProperties)
            for (const auto& [property, value] : *gameSpecificUserProperties) SetUserProperty(property, value);
    } catch (const std::exception& e) {
        Log::Error(std::string(kTag) + "The session report failed: " + e.what());
    }
}

// May be called from a worker thread: everything that touches preferences or Firebase is put into
// a task for the main thread. The count and the event therefore show up only when that thread runs
// its tasks.
void BFAnalyticsAdapter::TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName, const std::string& adFormat,
                                                double revenue, const std::string& adName) {
    try {
        // Captured by value, because the caller's strings may be gone when the task runs. The
        // surrounding try covers the hand-over, not what the task does later.
        platform::MainThread::Post([=] {
            const std::vector<AnalyticsParameter> parameters = {
                {"ad_platform", "IronSource"}, {"ad_source", adSource}, {"placement_name", placementName}, {"ad_format", adFormat},
                {"currency", "USD"},           {"value", revenue},      {"ad_name", adName}};
            Log::Info(ReportLine(AdImpressionEvent, parameters));
            // The total grows whether or not Firebase is in use. Reading and writing it as two
            // steps is sound because both happen on the main thread.
            Preferences::SetInt(TotalAdsWatchedProp, Preferences::GetInt(TotalAdsWatchedProp, 0) + 1);
            if (UsesFirebase()) FirebaseManager::SendEvents(AdImpressionEvent, parameters);
        });
    } catch (const std::exception& e) {
        Log::Error(std::string(kTag) + "The impression report could not be handed to the main thread: " + e.what());
    }
}

// Rounds a decimal text to the given number of places, with exact halves going to the even
// neighbour. The result is empty if the text is not a finite number or holds a comma. The number
// of places must not be negative, since it is used as a length below.
std::optional<double> BFAnalyticsAdapter::RoundDecimalText(std::string_view text, int decimals) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // A comma could be a decimal or a group separator; such a text is no number here.
    if (text.find(',') != std::string_view::npos) return std::nullopt;
    const std::optional<double> parsed = platform::TryParseDouble(text);
    if (!parsed || !std::isfinite(*parsed)) return std::nullopt;
    const double scale = std::pow(10.0, decimals);

    // A plain decimal text ("-12.345") is rounded on its own digits; anything else (an exponent, group
    // separators) on the nearest double.
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    // Without a point, find returns npos; substr then takes the whole text, and the fraction is
    // set empty.
    const size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    auto allDigits = [](std::string_view s) {
        for (char c : s)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        return true;
    };
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // With more than 15 digits, the kept digits as a whole number could exceed what a double holds
    // exactly. At two places, up to 13 digits before the point go the exact way.
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + decimals > 15)
        return platform::RoundHalfEven(*parsed * scale) / scale;
    // Nothing would be dropped, so the parsed value is already the answer: "4.9" at two places
    // stays 4.9. It also guarantees that the first dropped digit read below exists.
    if (fraction.size() <= static_cast<size_t>(decimals)) return *parsed;

    // The kept digits as a whole number, then the first dropped digit and whether any later one is set.
    const std::string kept = std::string(whole) + std::string(fraction.substr(0, static_cast<size_t>(decimals)));
    // Nothing is kept for a text such as ".7" at zero places; the count then starts at 0 and the
    // dropped 7 raises it to 1.
    double units = kept.empty() ? 0 : *platform::TryParseDouble(kept);
    const char first = fraction[static_cast<size_t>(decimals)];
    const bool laterSet = fraction.substr(static_cast<size_t>(decimals) + 1).find_first_not_of('0') != std::string_view::npos;
    // Worked at two places: "-12.345" keeps 1234 and drops exactly a half, so 1234.5 goes to the
    // even 1234 and gives -12.34. "12.3451" has a later digit set and becomes 12.35, and "1.015"
    // goes from 101.5 to 102, which is 1.02.
    if (first > '5' || (first == '5' && laterSet)) units += 1;
    else if (first == '5') units = platform::RoundHalfEven(units + 0.5);  // exactly half: to the even neighbour
    const double rounded = units / scale;
    return negative ? -rounded : rounded;
}

// Gives the US dollar price of a tier, or 0 for a tier outside 1 to 72.
double BFAnalyticsAdapter::GetPriceByApplePriceTier(int applePriceTier) {
    // Up to tier 50 the price is one cent below the tier's number: tier 5 gives 499 / 100, or
    // 4.99. The cents are computed as integers, so only the final division rounds.
    if (applePriceTier >= 1 && applePriceTier <= 50) return (applePriceTier * 100 - 1) / 100.0;
    // Tier 51 is the table's index 0 with 54.99, and tier 72 is index 21 with 199.99. The table's
    // length and this range must change together.
    if (applePriceTier >= 51 && applePriceTier <= 72) return kUpperTiers[applePriceTier - 51];
    return 0;
}

// The receipt is JSON nested as text: "Payload" is a string that must be parsed again, and so is
// the "json" string inside it, which holds "orderId". A missing key, a wrong type or broken JSON
// at any level throws and ends as a logged error and an empty result.
std::string BFAnalyticsAdapter::GetOrderIdFromGoogleReceipt(const std::string& receipt) {
    try {
        const auto outer = platform::ParseJsonOrThrow(receipt);
        const auto payload = platform::ParseJsonOrThrow(outer.at("Payload").get<std::string>());
        const auto inner = platform::ParseJsonOrThrow(payload.at("json").get<std::string>());
        return inner.at("orderId").get<std::string>();
    } catch (const std::exception& e) {
        Log::Error(std::string(kTag) + "The receipt holds no order id: " + e.what());
        return {};
    }
}

// Builds the purchase event, raises the stored purchase count and spend, then sends the event. The
// price the player saw goes out as "cost" with its currency, while "usd_revenue" comes from the
// product catalog.
void BFAnalyticsAdapter::TrackPurchasedProductEvent(const platform::sdk::StoreProduct& purchasedProduct) {
    try {
        const std::string& sku = purchasedProduct.definitionId;
        std::string transactionId = purchasedProduct.transactionId;
        // Texts of 100 characters or more are cut to 99, so the id is always shorter than 100; one
        // of exactly 99 stays whole.
        if (transactionId.size() >= 100) transactionId.resize(99);
        const std::string& currencyCode = purchasedProduct.isoCurrencyCode;
        const std::optional<double> cost = RoundDecimalText(purchasedProduct.localizedPrice, 2);
        // An unreadable price ends the report before anything is counted or sent.
        if (!cost) throw std::invalid_argument("the localized price \"" + purchasedProduct.localizedPrice + "\" is not a number");

        double usdRevenue = 0;
        bool found = false;
        // The first catalog item with the product's catalog id decides, and the search stops
        // there. If none matches, the revenue stays 0 and the event is still sent after a warning.
        for (const auto& item : platform::sdk::InAppStore::Get().DefaultCatalog()) {
            if (item.id != purchasedProduct.catalogId) continue;
            found = true;
            // On the iPhone the price comes from the item's tier; elsewhere the Google price is
            // written as text and rounded to two places on its digits, with 0 if that fails.
            usdRevenue = platform::Application::platform() == platform::RuntimePlatform::IPhonePlayer
                             ? GetPriceByApplePriceTier(item.applePriceTier)
                             : RoundDecimalText(platform::ToString(item.googlePrice, "R"), 2).value_or(0);
            break;
        }
        if (!found)
            Log::Warning(std::string(kTag) + "The product \"" + purchasedProduct.catalogId +
                         "\" is not in the product catalog; no correct US dollar price can be reported.");

        std::vector<AnalyticsParameter> parameters = {
            {"usd_revenue", usdRevenue}, {"sku", sku}, {"transaction_id", transactionId}, {"currency_code", currencyCode}, {"cost", *cost}};
        // Only Android receipts are searched for an order id. If none is found, the parameter is
        // left out instead of being sent empty.
        if (platform::Application::platform() == platform::RuntimePlatform::Android) {
            const std::string orderId = GetOrderIdFromGoogleReceipt(purchasedProduct.receipt);
            if (!orderId.empty()) parameters.emplace_back("order_id", orderId);
        }
        Log::Info(ReportLine(IAPPurchaseEvent, parameters));

        // From here on the totals change: the count goes up by one, and the spend grows by the
        // dollar revenue, not by the localized cost.
        Preferences::SetInt(TotalPurchasesProp, Preferences::GetInt(TotalPurchasesProp, 0) + 1);
        const std::string spendText = Preferences::GetString(TotalSpendProp, "0");
        const std::optional<double> spend = platform::TryParseDouble(spendText);
        // An unreadable stored spend leaves its text as it is and ends the report before the event
        // is sent.
        if (!spend) throw std::invalid_argument("the stored spend \"" + spendText + "\" is not a number");
        Preferences::SetString(TotalSpendProp, platform::ToString(*spend + usdRevenue));

        if (UsesFirebase()) FirebaseManager::SendEvents(IAPPurchaseEvent, parameters);
    } catch (const std::exception& e) {
        Log::Error(std::string(kTag) + "The purchase report failed: " + e.what());
    }
}

// Shared by the earned and spent events, which differ only in the event name and in whether the
// item names a source or a sink. The amount stays a number, and no stored total is changed.
void BFAnalyticsAdapter::TrackCurrencyEvent(const char* eventName, const std::string& currencyName, int32_t amount, const std::string& item) {
    const std::vector<AnalyticsParameter> parameters = {{VirtualCurrencyNameParam, currencyName}, {ValueParam, amount}, {ItemNameParam, item}};
    Log::Info(ReportLine(eventName, parameters));
    if (UsesFirebase()) FirebaseManager::SendEvents(eventName, parameters);
}

void BFAnalyticsAdapter::TrackCurrencyEarnedEvent(const std::string& currencyName, int32_t amount, const std::string& source) {
    TrackCurrencyEvent(CurrencyEarnedEvent, currencyName, amount, source);
}

void BFAnalyticsAdapter::TrackCurrencySpentEvent(const std::string& currencyName, int32_t amount, const std::string& sink) {
    TrackCurrencyEvent(CurrencySpentEvent, currencyName, amount, sink);
}

void BFAnalyticsAdapter::Deserialize(platform::SceneReader& reader) { reader.Read("usesFirebaseAnalytics", usesFirebaseAnalytics); }

// Keeps a single adapter: the first one to wake becomes the instance and survives scene changes,
// and a later one destroys its own game object.
void BFAnalyticsAdapter::Awake() {
    if (_instance && _instance.Get() != this) {
        platform::Object::Destroy(gameObject());
        // Leaving here keeps the duplicate from replacing the instance or from being marked to
        // survive scene loads.
        return;
    }
    _instance = this;
    platform::Object::DontDestroyOnLoad(gameObject());
}

NH_REGISTER_COMPONENT(BFAnalyticsAdapter);
