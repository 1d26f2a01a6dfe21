/*
 * Checks the rule that decides who counts as a minor, and the path of an event from the adapter
 * through the Firebase manager's waiting queue to the backend. The tests play the threads by hand:
 * callbacks are delivered first, and their effects are expected only once the main thread has been
 * drained. The adapter tests add no FirebaseManager component, so whatever the adapter forwards
 * stays in the static queue and can be read there.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Preferences.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/sdk/Backend.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/Callbacks.h"
#include "platform/system/MainThread.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/BFAnalyticsAdapter.h"
#include "services/analytics/CCPA.h"
#include "services/analytics/FirebaseManager.h"

using namespace platform;
using Brackenfold::CentrilizedManager::FirebaseManager;
using platform::sdk::BackendAnalytics;

namespace {

// Without a stored age nobody is a minor. Ages below 16 are, zero and negative ones included, and
// a non-zero opt-out flag makes even a 30-year-old count as one.
TEST(CCPATest, MinorRule) {
    struct Case {
        std::optional<int> age, gdpr, ccpa;
        bool minor;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, std::nullopt, false}, {15, {}, {}, true}, {16, {}, {}, false}, {0, {}, {}, true},
        {-3, {}, {}, true}, {30, 1, {}, true}, {30, {}, 2, true}, {30, 0, 0, false},
    };
    // An empty field leaves its key unwritten, which is a different case from a stored 0. Each row
    // builds its own world, so that it does not depend on keys written by the row before.
    for (const auto& c : cases) {
        testkit::World world;
        if (c.age) Preferences::SetInt("PlayerAge", *c.age);
        if (c.gdpr) Preferences::SetInt("GDPROut", *c.gdpr);
        if (c.ccpa) Preferences::SetInt("CCPAOut", *c.ccpa);
        EXPECT_EQ(CCPA::isMinor(), c.minor) << "age " << c.age.value_or(-99) << " gdpr " << c.gdpr.value_or(-1) << " ccpa " << c.ccpa.value_or(-1);
    }
    // No age is stored here, so the opt-out alone decides the result.
    testkit::World world;
    CCPA::GDPROptOut(true);
    EXPECT_EQ(Preferences::GetInt("GDPROut"), 1);
    EXPECT_TRUE(CCPA::isMinor());
    CCPA::GDPROptOut(false);
    EXPECT_EQ(Preferences::GetInt("GDPROut"), 1 - 1);
    EXPECT_FALSE(CCPA::isMinor());
}

// The manager is not created with the fixture: a test calls Manager() when it wants the start-up
// to begin, and can raise events before that.
struct FirebaseTest : ::testing::Test {
    testkit::World world;
    std::vector<std::string> Sent() { return BackendAnalytics::Get().EventNames(); }
    FirebaseManager* Manager() { return GameObject::Create("Firebase")->AddComponent<FirebaseManager>(); }
};

// Two events and a property are raised before any manager exists. They must survive the start-up,
// the worker's answer and the hand-over to the main thread, and then arrive in the order they were
// raised.
TEST_F(FirebaseTest, EventsWaitInOrderUntilAnalyticsIsReady) {
    FirebaseManager::SendEvents("First", {{"n", int64_t{1}}});
    FirebaseManager::SendEvents("Second");
    FirebaseManager::SetUserProperty("Cohort", "B");
    ASSERT_EQ(FirebaseManager::FIFOEvents.size(), 2u);
    // A copy, because the queue is emptied further down and the parameters are compared after
    // that.
    const auto queued = FirebaseManager::FIFOEvents[0].second;
    // Three parameters are put in front of the caller's own, so the single "n" makes four and
    // stands at index 3.
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued[0].name, "timeStamp");
    EXPECT_EQ(queued[1].name, "Level");
    EXPECT_EQ(queued[1].ValueText(), "1") << "the save's default level";
    EXPECT_EQ(queued[2].name, "userID");
    EXPECT_EQ(queued[3].name, "n");

    Manager();
    world.Step();  // start: the backend's dependency check is asked for
    auto pending = sdk::Callbacks::PendingCallbacks();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].thread, sdk::CallbackThread::Worker);
    // The answer arrives on a worker thread and waits for the main thread.
    sdk::Callbacks::DeliverAll();
    // Delivery alone must change nothing; only the drain below may set the flag and send.
    EXPECT_FALSE(FirebaseManager::analyticsInitialized);
    EXPECT_TRUE(Sent().empty());
    MainThread::Drain();
    EXPECT_TRUE(FirebaseManager::analyticsInitialized);
    // The manager's own opening event goes ahead of the queued ones, which is why "First" is
    // looked up at index 1 below.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"OnOpenApp", "First", "Second"}));
    EXPECT_EQ(BackendAnalytics::Get().Events()[1].parameters, queued) << "queued events keep the parameters of when they were raised";
    EXPECT_EQ(BackendAnalytics::Get().UserProperty("Cohort"), "B");
    EXPECT_TRUE(FirebaseManager::FIFOEvents.empty());

    FirebaseManager::SendEvents("Third");
    EXPECT_EQ(Sent().back(), "Third") << "sent at once once ready";
}

// For a minor, events and properties are dropped and not queued, so nothing could be sent later if
// the player's age changed. The backend is not called at all, even after three steps.
TEST_F(FirebaseTest, AMinorStartsNothingAndSendsNothing) {
    Preferences::SetInt("PlayerAge", 12);
    Manager();
    world.Step(3);
    EXPECT_TRUE(sdk::Backend::Get().Calls().Names().empty());
    FirebaseManager::SendEvents("Anything");
    FirebaseManager::SetUserProperty("P", "v");
    EXPECT_TRUE(FirebaseManager::FIFOEvents.empty());
    EXPECT_TRUE(FirebaseManager::FIFOProperties.empty());
    EXPECT_FALSE(FirebaseManager::IsEnabled());
}

TEST_F(FirebaseTest, FailedDependenciesKeepEventsQueued) {
    // Scripted before the manager exists, because the dependency check is asked for on its first
    // step.
    sdk::Backend::Get().ScriptDependencyStatus(sdk::DependencyStatus::UnavailableMissing);
    testkit::LogCapture log;
    Manager();
    world.Step(3);
    EXPECT_TRUE(log.ContainsSubstring("Could not resolve all Firebase dependencies: "));
    FirebaseManager::SendEvents("Later");
    // A failed check is not treated like a minor: the event is kept in the queue, though nothing
    // is sent.
    EXPECT_EQ(FirebaseManager::FIFOEvents.size(), 1u);
    EXPECT_TRUE(Sent().empty());
}

// Adds an adapter with Firebase switched on by hand, since no scene data is read here to fill the
// flag.
struct AdapterTest : FirebaseTest {
    AdapterTest() {
        auto* adapter = GameObject::Create("Analytics")->AddComponent<BFAnalyticsAdapter>();
        adapter->usesFirebaseAnalytics = true;
    }
};

TEST_F(AdapterTest, EventsWithDataBecomeTextParametersInOrder) {
    BFAnalyticsAdapter::SendEvent("Bought", {{"item", std::string("lamp")}, {"", 3}, {"count", 2}, {"first", true}, {"price", 1.5}});
    ASSERT_EQ(FirebaseManager::FIFOEvents.size(), 1u);
    const auto& p = FirebaseManager::FIFOEvents[0].second;
    // Of the five entries the one with the empty name is dropped; the four left follow the three
    // leading parameters, which makes seven. The loop below therefore starts at index 3.
    ASSERT_EQ(p.size(), 7u);
    std::vector<std::string> tail;
    for (size_t i = 3; i < p.size(); ++i) tail.push_back(p[i].name + "=" + p[i].ValueText());
    EXPECT_EQ(tail, (std::vector<std::string>{"item=lamp", "count=2", "first=True", "price=1.5"}));
}

// The first two events are stopped by the age with the flag on, the third by the flag with an
// adult's age. Changing the age between calls works because the rule is asked on each call.
TEST_F(AdapterTest, NothingLeavesForAMinorOrWhenSwitchedOff) {
    Preferences::SetInt("PlayerAge", 10);
    BFAnalyticsAdapter::SendEvent("A");
    BFAnalyticsAdapter::SendEvent("B", {{"x", 1}});
    EXPECT_FALSE(BFAnalyticsAdapter::IsEnabled());
    Preferences::SetInt("PlayerAge", 30);
    BFAnalyticsAdapter::Instance()->usesFirebaseAnalytics = false;
    BFAnalyticsAdapter::SendEvent("C");
    EXPECT_TRUE(FirebaseManager::FIFOEvents.empty());
}

TEST_F(AdapterTest, EventsToProvidersReachOnlyFirebase) {
    testkit::LogCapture log;
    // A provider that is listed twice gets the event twice; the list is not reduced to distinct
    // entries.
    BFAnalyticsAdapter::SendEventTo("Twice", {AnalyticProviders::Firebase, AnalyticProviders::Firebase});
    BFAnalyticsAdapter::SendEventTo("Nowhere", {AnalyticProviders::Engine, AnalyticProviders::IronSource});
    ASSERT_EQ(FirebaseManager::FIFOEvents.size(), 2u);
    EXPECT_EQ(FirebaseManager::FIFOEvents[1].first, "Twice");
    EXPECT_TRUE(log.Contains("IronSource Analytics is not supported at the moment"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    // The walk sends as it goes: the first entry is queued before the unknown value 7 throws, and
    // the last is never reached. The queue so grows from 2 to 3, not to 4.
    EXPECT_THROW(BFAnalyticsAdapter::SendEventTo("Bad", {AnalyticProviders::Firebase, static_cast<AnalyticProviders>(7), AnalyticProviders::Firebase}),
                 std::out_of_range);
    EXPECT_EQ(FirebaseManager::FIFOEvents.size(), 3u);
    // The lower layers reach the same walk through their port.
    Brackenfold::CentrilizedManager::AnalyticsSink::SendEventTo("Ported", {AnalyticProviders::Engine, AnalyticProviders::Firebase});
    ASSERT_EQ(FirebaseManager::FIFOEvents.size(), 4u);
    EXPECT_EQ(FirebaseManager::FIFOEvents[3].first, "Ported");
}

// Follows an ad impression from the mediation callback to the stored total and the queued event.
// Of the two simulated impressions only the one with a record may count.
TEST_F(AdapterTest, AnImpressionFromTheServiceThreadIsCountedOnTheMainThread) {
    using namespace VuvodFramework::ToolManagers::Ads;
    auto* ads = GameObject::Create("Ads")->AddComponent<LevelPlayAds>();
    ASSERT_NE(ads, nullptr);
    sdk::ImpressionRecord record;
    record.adNetwork = "net";
    record.placement = "Shop";
    record.adUnit = "rewarded_video";
    record.revenue = 0.02;
    record.instanceName = "inst";
    sdk::AdsMediation::Get().SimulateImpression(record);
    sdk::AdsMediation::Get().SimulateImpression(std::nullopt);
    sdk::Callbacks::DeliverAll();
    EXPECT_EQ(Preferences::GetInt("Analytics.User.Total_Ads_Watched", 0), 0) << "nothing touched off the main thread";
    MainThread::Drain();
    EXPECT_EQ(Preferences::GetInt("Analytics.User.Total_Ads_Watched", 0), 1) << "a missing record is ignored";
    ASSERT_EQ(FirebaseManager::FIFOEvents.size(), 1u);
    const auto& p = FirebaseManager::FIFOEvents[0].second;
    EXPECT_EQ(FirebaseManager::FIFOEvents[0].first, "ad_impression");
    // Three leading parameters and seven of the impression. Index 3 is the ad platform, 5 the
    // placement and 8 the revenue.
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[3].ValueText(), "IronSource");
    EXPECT_EQ(p[5].ValueText(), "Shop");
    // The revenue must stay a number; events sent through the adapter's general data would carry
    // it as text.
    EXPECT_EQ(p[8].value, (std::variant<std::string, double, int64_t>(0.02)));
}

}  // namespace
