/*
 * Checks what the adapter hands to FirebaseManager by reading the queues FIFOEvents and
 * FIFOProperties, and what it counts by reading the stored preferences. Each fixture test builds a
 * world with one adapter, calls the static reports, then compares names, parameter texts and
 * counters in exact order. Impressions take a detour through the main thread's queue, so a test
 * has to drain that queue before it looks at the results.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/Callbacks.h"
#include "platform/sdk/InAppStore.h"
#include "platform/system/Culture.h"
#include "platform/system/MainThread.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/analytics/BFAnalyticsAdapter.h"
#include "services/analytics/FirebaseManager.h"

using namespace platform;
using Brackenfold::CentrilizedManager::FirebaseManager;
using platform::sdk::BackendAnalytics;

namespace {

// The world is declared before the adapter pointer and so is built first, since the constructor
// body creates a game object in it. The backend switch is off by default and is turned on here,
// otherwise the queues would stay empty.
struct AdapterTest : ::testing::Test {
    testkit::World world;
    BFAnalyticsAdapter* adapter = nullptr;
    AdapterTest() {
        adapter = GameObject::Create("Analytics")->AddComponent<BFAnalyticsAdapter>();
        adapter->usesFirebaseAnalytics = true;
    }
    // The queued events' names, and one event's own parameters (after the three common ones) as text.
    static std::vector<std::string> Queued() {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : FirebaseManager::FIFOEvents) names.push_back(name);
        return names;
    }
    // Index counts queued events from 0, and at() throws when there is no such event. The result
    // starts at the fourth parameter, so Own(0)[0] is the first one the report itself added.
    static std::vector<std::string> Own(size_t index) {
        std::vector<std::string> out;
        const auto& p = FirebaseManager::FIFOEvents.at(index).second;
        for (size_t i = 3; i < p.size(); ++i) out.push_back(p[i].name + "=" + p[i].ValueText());
        return out;
    }
    // The receipt nests JSON text inside JSON text, which is why the backslashes multiply: Payload
    // is a string holding an object, its json is again a string holding an object, and that one
    // has the orderId GPA.1.
    static sdk::StoreProduct Product(std::string price = "4.99", std::string transaction = "T-1") {
        sdk::StoreProduct p;
        p.definitionId = "com.game.gems";
        p.catalogId = "gems";
        p.transactionId = std::move(transaction);
        p.localizedPrice = std::move(price);
        p.isoCurrencyCode = "EUR";
        p.receipt = R"({"Payload": "{\"json\": \"{\\\"orderId\\\": \\\"GPA.1\\\"}\"}"})";
        return p;
    }
};

// Under a culture with a decimal comma a culture-bound conversion would write 1.5 as "1,5". The
// float 0.1f must read 0.1 and not the longer digits of its double, and 1 << 40 needs more than 32
// bits. The entry with the empty name is missing from the expected list.
TEST_F(AdapterTest, EventsWithDataBecomeInvariantTextParametersInOrder) {
    CultureInfo comma = CultureInfo::Invariant();
    comma.NumberDecimalSeparator = ",";
    comma.NumberGroupSeparator = ".";
    CultureInfo::SetCurrent(comma);
    BFAnalyticsAdapter::SendEvent("Bought", {{"item", std::string("lamp")}, {"", 3}, {"count", 2}, {"first", true}, {"price", 1.5},
                                             {"ratio", 0.1f}, {"big", int64_t{1} << 40}});
    BFAnalyticsAdapter::SendEvent("Empty", BFAnalyticsAdapter::Data{});
    // The culture is global state, so it is put back as soon as the events are sent.
    CultureInfo::ResetCurrent();
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Bought", "Empty"}));
    EXPECT_EQ(Own(0), (std::vector<std::string>{"item=lamp", "count=2", "first=True", "price=1.5", "ratio=0.1", "big=1099511627776"}));
    EXPECT_TRUE(Own(1).empty());
}

// Age 10 is below the limit of 16. The log is checked before the impression and purchase reports
// run, so that only the two plain events and the user property are held to silence.
TEST_F(AdapterTest, AMinorIsSilentButImpressionsAndPurchasesStillCount) {
    Preferences::SetInt("PlayerAge", 10);
    sdk::InAppStore::Get().SetDefaultCatalog({{"gems", 5, 4.99}});
    testkit::LogCapture log;
    BFAnalyticsAdapter::SendEvent("A");
    BFAnalyticsAdapter::SendEvent("B", {{"x", 1}});
    BFAnalyticsAdapter::SetUserProperty("P", "v");
    EXPECT_TRUE(log.Lines().empty()) << "nothing at all, not even a log line";
    EXPECT_FALSE(BFAnalyticsAdapter::IsEnabled());

    BFAnalyticsAdapter::TrackAdImpressionEvent("net", "Shop", "rewarded_video", 0.02, "inst");
    // The impression is only posted until the drain runs it; without this call the counter below
    // would still be 0.
    MainThread::Drain();
    BFAnalyticsAdapter::TrackPurchasedProductEvent(Product());
    EXPECT_EQ(Preferences::GetInt(BFAnalyticsAdapter::TotalAdsWatchedProp), 1);
    EXPECT_EQ(Preferences::GetInt(BFAnalyticsAdapter::TotalPurchasesProp), 1);
    EXPECT_EQ(Preferences::GetString(BFAnalyticsAdapter::TotalSpendProp), "4.99");
    EXPECT_TRUE(FirebaseManager::FIFOEvents.empty() && FirebaseManager::FIFOProperties.empty());
}

// A second world with its own adapter replaces the fixture's setup, because the fixture has
// already turned the switch on. Every kind of report is sent once, so each counter must end at 1
// while both queues stay empty.
TEST_F(AdapterTest, TheBackendSwitchOffSendsNothingAndStillCounts) {
    testkit::World fresh;
    auto* quiet = GameObject::Create("Analytics")->AddComponent<BFAnalyticsAdapter>();
    EXPECT_FALSE(quiet->usesFirebaseAnalytics) << "off unless the scene sets it";
    BFAnalyticsAdapter::SendEvent("A");
    BFAnalyticsAdapter::SendEvent("B", {{"x", 1}});
    BFAnalyticsAdapter::SendEventTo("C", {AnalyticProviders::Firebase});
    BFAnalyticsAdapter::SetUserProperty("P", "v");
    BFAnalyticsAdapter::TrackAdImpressionEvent("net", "Shop", "rewarded_video", 0.02, "inst");
    MainThread::Drain();
    BFAnalyticsAdapter::TrackPurchasedProductEvent(Product());
    BFAnalyticsAdapter::TrackCurrencyEarnedEvent("Gems", 5, "Quest");
    BFAnalyticsAdapter::SessionStart();
    EXPECT_TRUE(FirebaseManager::FIFOEvents.empty());
    EXPECT_TRUE(FirebaseManager::FIFOProperties.empty());
    EXPECT_EQ(Preferences::GetInt(BFAnalyticsAdapter::TotalAdsWatchedProp), 1);
    EXPECT_EQ(Preferences::GetInt(BFAnalyticsAdapter::TotalPurchasesProp), 1);
    EXPECT_EQ(Preferences::GetInt(BFAnalyticsAdapter::TotalSessionsProp), 1);
}

// The duplicate entry shows that the provider list is walked as given, without removing repeats.
// Engine and IronSource each log one warning, hence the count of 2.
TEST_F(AdapterTest, EventsToProvidersReachOnlyFirebase) {
    testkit::LogCapture log;
    BFAnalyticsAdapter::SendEventTo("Twice", {AnalyticProviders::Firebase, AnalyticProviders::Firebase});
    BFAnalyticsAdapter::SendEventTo("Nowhere", {AnalyticProviders::Engine, AnalyticProviders::IronSource});
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Twice", "Twice"}));
    EXPECT_TRUE(log.Contains("IronSource Analytics is not supported at the moment"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    // The first Firebase entry is sent before the value 7 throws, and the one after it is never
    // reached: 2 queued events become 3, not 4.
    EXPECT_THROW(BFAnalyticsAdapter::SendEventTo("Bad", {AnalyticProviders::Firebase, static_cast<AnalyticProviders>(7), AnalyticProviders::Firebase}),
                 std::out_of_range);
    EXPECT_EQ(Queued().size(), 3u) << "the walk ends at the bad value";
    BFAnalyticsAdapter::SendEventTo("WithData", {{"k", 1}}, {AnalyticProviders::Engine, AnalyticProviders::Firebase});
    // Index 3 is the fourth event, after the two named Twice and the one named Bad.
    EXPECT_EQ(Own(3), std::vector<std::string>{"k=1"});
    // The lower layers reach the same walk through their port.
    Brackenfold::CentrilizedManager::AnalyticsSink::SendEventTo("Ported", {AnalyticProviders::Engine, AnalyticProviders::Firebase});
    EXPECT_EQ(Queued().back(), "Ported");
}

// The loop index is written into both placement and revenue, so a swapped or lost impression shows
// up: impression 3 must carry P3 and 0.5 * 3 = 1.5.
TEST_F(AdapterTest, ImpressionsFromAWorkerThreadCountOnTheMainThreadInPostingOrder) {
    sdk::Callbacks::RunOnWorkerThread([] {
        for (int i = 0; i < 10; ++i) BFAnalyticsAdapter::TrackAdImpressionEvent("net", "P" + std::to_string(i), "banner", 0.5 * i, "inst");
    });
    EXPECT_EQ(Preferences::GetInt(BFAnalyticsAdapter::TotalAdsWatchedProp, 0), 0) << "nothing touched off the main thread";
    MainThread::Drain();
    EXPECT_EQ(Preferences::GetInt(BFAnalyticsAdapter::TotalAdsWatchedProp, 0), 10);
    // An assertion that stops the test, because the lines below index ten events.
    ASSERT_EQ(Queued(), std::vector<std::string>(10, "ad_impression"));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Own(i)[2], "placement_name=P" + std::to_string(i));
    EXPECT_EQ(Own(3), (std::vector<std::string>{"ad_platform=IronSource", "ad_source=net", "placement_name=P3", "ad_format=banner",
                                                 "currency=USD", "value=1.5", "ad_name=inst"}));
}

// Needs no world, as both functions work on their arguments alone. The tiers probe the edges: 0,
// 73 and -1 lie outside 1 to 72 and give 0, and between 50 and 51 the price jumps by 5 dollars.
TEST(AdapterPricesTest, PriceTiersAndDecimalRounding) {
    for (auto [tier, price] : {std::pair{0, 0.0}, {1, 0.99}, {50, 49.99}, {51, 54.99}, {72, 199.99}, {73, 0.0}, {-1, 0.0}})
        EXPECT_EQ(BFAnalyticsAdapter::GetPriceByApplePriceTier(tier), price) << "tier " << tier;
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67. On the decimal digits it is a tie: 7 is odd and goes up to 2.68, while in 2.665 the 6
    // is even and stays. 2.6651 is past the tie and goes up.
    for (auto [text, rounded] : {std::pair{"2.675", 2.68}, {"2.665", 2.66}, {"2.6651", 2.67}, {"0.125", 0.12}, {"4.99", 4.99},
                                 {"-2.675", -2.68}, {" 3 ", 3.0}, {"1e2", 100.0}})
        EXPECT_EQ(BFAnalyticsAdapter::RoundDecimalText(text, 2), std::optional<double>(rounded)) << text;
    EXPECT_EQ(BFAnalyticsAdapter::RoundDecimalText("4,99", 2), std::nullopt);
    EXPECT_EQ(BFAnalyticsAdapter::RoundDecimalText("", 2), std::nullopt);
}

TEST_F(AdapterTest, ThePurchaseReportCountsAndSendsItsParameters) {
    sdk::InAppStore::Get().SetDefaultCatalog({{"other", 1, 0.99}, {"gems", 5, 2.675}});
    BFAnalyticsAdapter::TrackPurchasedProductEvent(Product("2.675", std::string(100, 't')));
    EXPECT_EQ(Own(0), (std::vector<std::string>{"usd_revenue=2.68", "sku=com.game.gems", "transaction_id=" + std::string(99, 't'),
                                                 "currency_code=EUR", "cost=2.68", "order_id=GPA.1"}));

    // On an iPhone the revenue is the tier's price and there is no order id.
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    // The catalog entry has tier 5, which gives 4.99 in place of its own price of 2.675. The order
    // id drops out, leaving five parameters instead of six.
    BFAnalyticsAdapter::TrackPurchasedProductEvent(Product("4.99"));
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Own(1).front(), "usd_revenue=4.99");
    EXPECT_EQ(Own(1).size(), 5u);

    // A receipt without "Payload" gives no order id; a product outside the catalog reports 0.
    testkit::LogCapture log;
    auto stray = Product("1.00");
    stray.catalogId = "missing";
    stray.receipt = "{}";
    BFAnalyticsAdapter::TrackPurchasedProductEvent(stray);
    EXPECT_EQ(Own(2).front(), "usd_revenue=0");
    EXPECT_EQ(Own(2).size(), 5u);
    EXPECT_TRUE(log.ContainsSubstring("is not in the product catalog"));
    EXPECT_EQ(Preferences::GetInt(BFAnalyticsAdapter::TotalPurchasesProp), 3);
    // The sum of the three reported revenues: 2.68 + 4.99 + 0 = 7.67.
    EXPECT_EQ(Preferences::GetString(BFAnalyticsAdapter::TotalSpendProp), "7.67");

    // A price that is not a number is logged and counts nothing.
    BFAnalyticsAdapter::TrackPurchasedProductEvent(Product("free"));
    EXPECT_EQ(Preferences::GetInt(BFAnalyticsAdapter::TotalPurchasesProp), 3);
    EXPECT_TRUE(log.ContainsSubstring("The purchase report failed"));
    EXPECT_EQ(BFAnalyticsAdapter::GetOrderIdFromGoogleReceipt("not json"), "");
}

// The install date is fixed by the first session, so the second one, half an hour later, repeats
// it and only raises the session count. The game's own property follows the six and is absent when
// none is passed.
TEST_F(AdapterTest, TheSessionReportSetsItsSixPropertiesInOrder) {
    world.clock().SetUtc(DateTime(2024, 2, 29, 23, 0, 0));
    Preferences::SetInt(BFAnalyticsAdapter::TotalAdsWatchedProp, 4);
    BFAnalyticsAdapter::SessionStart(BFAnalyticsAdapter::Properties{{"cohort", "B"}});
    world.clock().SetUtc(DateTime(2024, 2, 29, 23, 30, 0));
    BFAnalyticsAdapter::SessionStart();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"user_total_sessions", "1"}, {"user_install_days", "0"},      {"user_install_date", "20240229"},
        {"user_total_ads_watched", "4"}, {"user_total_purchases", "0"}, {"user_total_spend", "0"},
        {"cohort", "B"},
        {"user_total_sessions", "2"}, {"user_install_days", "0"},      {"user_install_date", "20240229"},
        {"user_total_ads_watched", "4"}, {"user_total_purchases", "0"}, {"user_total_spend", "0"}};
    EXPECT_EQ(FirebaseManager::FIFOProperties, expected);

    // From 29 February 23:00 to 3 March 0:00 is 2 days and 1 hour, which gives 2; counting
    // calendar dates would give 3.
    world.clock().SetUtc(DateTime(2024, 3, 3, 0, 0, 0));
    FirebaseManager::FIFOProperties.clear();
    BFAnalyticsAdapter::SessionStart();
    ASSERT_EQ(FirebaseManager::FIFOProperties.size(), 6u);
    EXPECT_EQ(FirebaseManager::FIFOProperties[1].second, "2") << "whole days, truncated";

    testkit::LogCapture log;
    // An install time that cannot be read makes the report fail before it sets a single property,
    // so no partial set reaches the queue.
    Preferences::SetString(BFAnalyticsAdapter::InstallTimeStampProp, "yesterday");
    FirebaseManager::FIFOProperties.clear();
    BFAnalyticsAdapter::SessionStart();
    EXPECT_TRUE(FirebaseManager::FIFOProperties.empty());
    EXPECT_TRUE(log.ContainsSubstring("The session report failed"));
}

TEST_F(AdapterTest, CurrencyReportsCarryAnIntegerValue) {
    BFAnalyticsAdapter::TrackCurrencySpentEvent("Coins", 40, "Lamp");
    EXPECT_EQ(Own(0), (std::vector<std::string>{"virtual_currency_name=Coins", "value=40", "item_name=Lamp"}));
    // The text "40" would look the same for a string, so the typed value is compared too. Index 4
    // is the three common parameters plus the currency name.
    EXPECT_EQ(FirebaseManager::FIFOEvents[0].second[4].value, (Brackenfold::CentrilizedManager::AnalyticsParameter::Value(int64_t{40})));
}

}  // namespace
