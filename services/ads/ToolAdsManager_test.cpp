/*
 * Tests the ads facade together with the real managers beneath it, against simulated mediation and
 * offerwall services. Each fixture test loads a small scene, sets what the service will answer,
 * calls the facade and then steps the world's time so that coroutines and callbacks can run.
 * Results are read from the caller's callback, the facade's state and the queue of analytics
 * events. Most timings follow the managers: the quarter second before a reward is paid, the wait
 * for a late reward, the 5 s poll and the 3 s before the offerwall connects.
 */
#include "shell/popups/ToolAdsManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/sdk/Offerwall.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LevelPlayAds.h"
#include "services/ads/LevelPlayInterstitialManager.h"
#include "services/ads/LevelPlayRewardedVideoManager.h"
#include "services/ads/TapJoyOfferwall.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/popups/ToolAnalitycsManager.h"
#include "shell/popups/ToolDailyRewardsManager.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager;
using platform::sdk::AdsMediation;
using Outcome = platform::sdk::AdsMediation::RewardedShowOutcome;
using VuvodFramework::ToolManagers::Ads::LevelPlayRewardedVideoManager;

namespace {

// The analytics adapter, and the facade over a mediation layer with every format and an offerwall (or,
// bare, over nothing).
std::string AdsScene(bool bare) {
    // The bare facade has no manager references at all, so it has to answer without a mediation
    // layer; the scene below still holds the mediation objects.
    const std::string facade = bare ? R"({"type": "ToolAdsManager", "loaderObject": "./Loader"})"
                                    : R"({"type": "ToolAdsManager", "_adsManager": "./Mediation", "_offerwallManager": "./Mediation",
                                          "loaderObject": "./Loader"})";
    return R"({"type": "Scene", "objects": [
        {"name": "Analytics", "components": [{"type": "BFAnalyticsAdapter", "usesFirebaseAnalytics": true}]},
        {"name": "Ads", "components": [)" + facade + R"(], "children": [
            {"name": "Loader", "active": false},
            {"name": "Mediation", "components": [
                {"type": "AdsManager", "isRewardedVideoAndroidEnabled": true, "isInterstitialAndroidEnabled": true,
                 "isBannerAndroidEnabled": true},
                {"type": "TapJoyOfferwall"}]}]}]})";
}

// Owns the simulated world and a pointer to the facade inside it. The pointer belongs to the
// loaded scene, so after Restart it is stale until Load has run again.
struct AdsFacadeTest : ::testing::Test {
    std::unique_ptr<testkit::World> world = std::make_unique<testkit::World>();
    ToolAdsManager* ads = nullptr;

    // A fresh world for the next case of a table.
    void Restart() {
        // The old world is destroyed before the new one is built; a plain assignment would have
        // both alive for a moment.
        world.reset();
        world = std::make_unique<testkit::World>();
    }

    // Brings the facade to the state most tests start from: scene loaded, Init called and the
    // mediation started. A test of the time before the start has to do these steps itself.
    void Load(bool bare = false) {
        world->AddAsset("Scenes/AdsScene", AdsScene(bare));
        SceneManager::LoadSceneNow("AdsScene");
        ads = GameObject::Find("Ads")->GetComponent<ToolAdsManager>();
        ads->Init();
        world->Step(2);  // the mediation reports its start-up
    }
    GameObject* Loader() const { return ads->transform()->Find("Loader")->gameObject(); }
    // The given parameters of a queued analytics event (after the three common ones), by name.
    static std::optional<std::map<std::string, std::string>> Event(const std::string& name) {
        // Takes the first queued event of that name; use EventCount where repeats matter. No such
        // event gives nullopt, which differs from an event with no parameters of its own, an empty
        // map.
        for (const auto& [event, parameters] : FirebaseManager::FIFOEvents) {
            if (event != name) continue;
            std::map<std::string, std::string> out;
            // Starts at 3 to pass over the common parameters: of 5 parameters, those at 3 and 4
            // end up in the map.
            for (size_t i = 3; i < parameters.size(); ++i) out[parameters[i].name] = parameters[i].ValueText();
            return out;
        }
        return std::nullopt;
    }
    static size_t EventCount(const std::string& name) {
        size_t n = 0;
        for (const auto& e : FirebaseManager::FIFOEvents) n += e.first == name ? 1 : 0;
        return n;
    }
};

// Records what a video request's callback was told. The callback holds this object's address, so
// the object must live until the request has ended or its world is gone.
struct VideoEnd {
    int calls = 0;
    PlacementReward reward;
    // Starts as true, so a test that expects false passes only if the callback really wrote it.
    bool completed = true;
    ToolAdsManager::VideoEndCallback Callback() {
        return [this](const PlacementReward& r, bool c) {
            ++calls;
            reward = r;
            completed = c;
        };
    }
};

// Plays one video for each way it can end and checks the caller's answer, the facade's state and
// both analytics events.
TEST_F(AdsFacadeTest, RewardedOutcomesReachTheCallerAndAnalytics) {
    struct Case {
        const char* label;
        Outcome outcome;
        // Empty for the outcomes that the simulated service plays by itself.
        std::optional<platform::sdk::RewardPlacement> record;  // for a manual show: the reward the service sends
        bool completed;
        const char* error;
        const char* status;
        const char* statusId;
    };
    const std::vector<Case> cases = {
        {"completed", Outcome::RewardThenClose, std::nullopt, true, "0", "Completed", "1"},
        {"default placement", Outcome::Manual, platform::sdk::RewardPlacement{"DefaultRewardedVideo", "Gems", 5}, true, "0", "Completed", "1"},
        {"cancelled", Outcome::CloseWithoutReward, std::nullopt, false, "0", "Cancelled", "0"},
        {"error", Outcome::Fail, std::nullopt, false, "No fill", "Error", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs its own world, otherwise the events queued by the case before would be
        // found first.
        Restart();
        Load();
        AdsMediation& mediation = AdsMediation::Get();
        mediation.SetRewardedAvailable(true);
        mediation.SetRewardAmount("Gems", 5);
        // The code and message are used by the failing case; analytics receives the message "No
        // fill", not 509.
        mediation.SetRewardedShowOutcome(c.outcome, {509, "No fill"});
        EXPECT_TRUE(ads->IsAdAvaible());

        VideoEnd end;
        ads->ShowVideoAd(end.Callback(), "Shop");
        // Already true before a step is made: the loader covers the game from the request on, not
        // from the moment the video opens.
        EXPECT_TRUE(ads->IsShowingAds());
        EXPECT_TRUE(Loader()->activeSelf());
        EXPECT_TRUE(Brackenfold::VuvodFramework::SaveManager::ExistVar("LastVideoAdShown"));
        if (c.record) {
            mediation.SimulateRewardedOpened();
            // The reward is sent before the close, so RewardUser has to wait for the close and
            // then its quarter second.
            mediation.SimulateRewarded(*c.record);
            mediation.SimulateRewardedClosed();
        }
        // A video closed without a reward ends once its reward can no longer come.
        world->StepSeconds(c.outcome == Outcome::CloseWithoutReward ? LevelPlayRewardedVideoManager::RewardWaitSeconds + 1.5 : 1.5);

        // Stops the test here on failure, since the checks below rely on an answer having come.
        ASSERT_EQ(end.calls, 1);
        EXPECT_EQ(end.completed, c.completed);
        EXPECT_EQ(end.reward.PlacementName, "Shop") << "the name asked for, also for the default placement record";
        if (c.completed) {
            EXPECT_EQ(end.reward.Type, "Gems");
            EXPECT_EQ(end.reward.Amount, 5);
        }
        EXPECT_FALSE(ads->IsShowingAds());
        EXPECT_FALSE(Loader()->activeSelf());
        auto video = Event("AdPlacement_Video");
        ASSERT_TRUE(video);
        EXPECT_EQ(*video, (std::map<std::string, std::string>{{"PlacementName", "Shop"}, {"Error", c.error}, {"Status", c.status}, {"StatusID", c.statusId}}));
        auto watched = Event("AdWatched");
        // A watched ad is reported for completed videos alone; a cancelled or failed one leaves
        // just the video event.
        EXPECT_EQ(watched.has_value(), c.completed);
        if (watched) {
            EXPECT_EQ(*watched, (std::map<std::string, std::string>{{"placement", "Shop"}}));
        }
        ASSERT_TRUE(mediation.Segment());
        EXPECT_EQ(mediation.Segment()->level, 2);
    }
}

// The rewarded manager drops a request made while a video plays, so one video runs and has one
// end; the facade gives that end to the callback it received last.
TEST_F(AdsFacadeTest, ASecondRequestDuringAVideoTakesOverItsEnd) {
    Load();
    AdsMediation::Get().SetRewardedAvailable(true);
    // Manual leaves the reward and the close to the test, so the video is still playing when the
    // second request comes.
    AdsMediation::Get().SetRewardedShowOutcome(Outcome::Manual);
    VideoEnd first, second;
    ads->ShowVideoAd(first.Callback(), "Shop");
    ads->ShowVideoAd(second.Callback(), "Shop");
    EXPECT_EQ(first.calls + second.calls, 0) << "a video is playing: no early answer";
    AdsMediation::Get().SimulateRewarded({"Shop", "Gems", 3});
    AdsMediation::Get().SimulateRewardedClosed();
    // Longer than the 0.25 s between the close and the payment.
    world->StepSeconds(0.5);
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(second.completed);
    // Two requests but one video, hence one event.
    EXPECT_EQ(EventCount("AdPlacement_Video"), 1u);
}

// While a closed video waits for its reward the game is free (no loader, no ad showing); the late reward
// reaches the caller once, as completed. A new request first ends a waiting one, to its own caller.
TEST_F(AdsFacadeTest, AClosedVideoWaitsForItsRewardWithTheGameFree) {
    Load();
    AdsMediation& mediation = AdsMediation::Get();
    mediation.SetRewardedAvailable(true);
    mediation.SetRewardedShowOutcome(Outcome::Manual);
    VideoEnd late;
    ads->ShowVideoAd(late.Callback(), "Shop");
    world->Step(3);
    mediation.SimulateRewardedClosed();
    // Half of the 60 s that a closed video waits, so the request must still be open.
    world->StepSeconds(30);
    EXPECT_EQ(late.calls, 0);
    EXPECT_TRUE(ads->IsAwaitingReward());
    EXPECT_FALSE(ads->IsShowingAds());
    EXPECT_FALSE(Loader()->activeSelf());
    mediation.SimulateRewarded({"Shop", "Gems", 4});
    // The video is closed already, so the reward is paid 0.25 s after it arrives.
    world->StepSeconds(1);
    ASSERT_EQ(late.calls, 1);
    EXPECT_TRUE(late.completed);
    EXPECT_EQ(late.reward.Amount, 4);
    EXPECT_FALSE(ads->IsAwaitingReward());
    EXPECT_EQ(EventCount("AdWatched"), 1u);

    VideoEnd skipped, next;
    mediation.SetRewardedAvailable(true);
    ads->ShowVideoAd(skipped.Callback(), "Shop");
    // Lets the show sequence get past its frame waits before the close is simulated.
    world->Step(3);
    mediation.SimulateRewardedClosed();
    world->Step(2);
    ASSERT_TRUE(ads->IsAwaitingReward());
    // Wrapped to look at the order from inside: when this callback runs, the earlier request must
    // have had its answer.
    ads->ShowVideoAd([&](const PlacementReward& r, bool c) {
        EXPECT_EQ(skipped.calls, 1) << "the waiting request has ended first";
        next.Callback()(r, c);
    }, "Shop");
    // No step lies between the call and this check: the waiting request ends within the new
    // request itself.
    EXPECT_EQ(skipped.calls, 1);
    EXPECT_FALSE(skipped.completed);
    EXPECT_TRUE(ads->IsShowingAds());
    EXPECT_TRUE(Loader()->activeSelf());
    world->Step(3);
    mediation.SimulateRewarded({"Shop", "Gems", 6});
    mediation.SimulateRewardedClosed();
    // Also runs past the timer left by the skipped video, which must neither answer that caller
    // again nor disturb the new show.
    world->StepSeconds(LevelPlayRewardedVideoManager::RewardWaitSeconds + 1);
    EXPECT_EQ(skipped.calls, 1);
    ASSERT_EQ(next.calls, 1);
    EXPECT_TRUE(next.completed);
    EXPECT_EQ(next.reward.Amount, 6);
    // The late and the next video count; the skipped one adds neither a watched ad nor revenue.
    EXPECT_EQ(EventCount("AdWatched"), 2u);
    EXPECT_EQ(EventCount("AdRevenue"), 2u);

    // A world that ends while a video waits for its reward takes the request with it, safely.
    VideoEnd unloaded;
    mediation.SetRewardedAvailable(true);
    ads->ShowVideoAd(unloaded.Callback(), "Shop");
    world->Step(3);
    mediation.SimulateRewardedClosed();
    world->Step(2);
    ASSERT_TRUE(ads->IsAwaitingReward());
    // The callback's target is declared outside the world and outlives it, so an answer given
    // during the teardown still lands in a live object.
    world.reset();
    // The teardown may answer as not completed or stay silent; both are accepted, a completed
    // answer is not.
    EXPECT_LE(unloaded.calls, 1);
    EXPECT_FALSE(unloaded.calls == 1 && unloaded.completed);
}

// Covers both reasons for having no video: a facade without managers, and a mediation layer with
// no video available.
TEST_F(AdsFacadeTest, WithNothingToShowTheCallerHearsNotCompletedAtOnce) {
    for (bool bare : {true, false}) {
        SCOPED_TRACE(bare ? "no mediation layer" : "no ready video");
        Restart();
        Load(bare);
        EXPECT_FALSE(ads->IsAdAvaible());
        VideoEnd end;
        ads->ShowVideoAd(end.Callback(), "Shop");
        // Checked before the world is stepped, so the answer has to come within the call.
        EXPECT_EQ(end.calls, 1);
        EXPECT_FALSE(end.completed);
        EXPECT_EQ(end.reward.PlacementName, "Shop");
        EXPECT_FALSE(ads->IsShowingAds());
        EXPECT_FALSE(Loader()->activeSelf());
        // The request must be refused before it gets as far as the service.
        EXPECT_EQ(AdsMediation::Get().Calls().Count("ShowRewardedVideo"), 0u);
        // Gives a late second answer the time to show up; the count must stay at 1.
        world->StepSeconds(1);
        EXPECT_EQ(end.calls, 1);
        EXPECT_FALSE(Event("AdPlacement_Video"));
    }
}

TEST_F(AdsFacadeTest, TheFacadeRelaysVideoAvailability) {
    Load();
    std::vector<bool> seen;
    ads->onVideoAdAvaible.Subscribe([&](bool available) { seen.push_back(available); });
    AdsMediation::Get().SetRewardedAvailable(true);
    // The poll pauses 5 s between its looks, so at least one of them falls into this time.
    world->StepSeconds(5.5);
    // Exactly one entry: the facade passes the news on once and does not repeat it while the video
    // stays available.
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

// Follows two interstitials through the facade and checks that one-time callbacks are used up
// while the facade's own close subscription remains.
TEST_F(AdsFacadeTest, InterstitialCallbacksRunOnceAndTheCloseRelayStays) {
    testkit::LogCapture log;
    world->AddAsset("Scenes/AdsScene", AdsScene(false));
    SceneManager::LoadSceneNow("AdsScene");
    // Set up by hand, as the fixture's Load would step past the start-up that the next checks need
    // to come before.
    ads = GameObject::Find("Ads")->GetComponent<ToolAdsManager>();
    ads->Init();
    EXPECT_FALSE(ads->IsInterstitialAvaible());
    EXPECT_TRUE(log.Contains("LevelPlayad is not Initialized yet"));
    // Refused before the start, and not kept for later: the callback fails the test if it is ever
    // run.
    ads->LoadInterstitial([] { FAIL() << "not remembered before the start-up"; }, {}, {});
    EXPECT_TRUE(log.Contains("Ads Manager is not initialized yet"));
    world->Step(3);
    EXPECT_TRUE(ads->IsInterstitialAvaible()) << "the manager loads one once the mediation has started";

    int loaded = 0, shown = 0, loadClose = 0, clicked = 0;
    std::vector<bool> closes;
    ads->LoadInterstitial([&] { ++loaded; }, [&] { ++shown; }, [&](bool) { ++loadClose; });
    world->Step(2);
    EXPECT_EQ(loaded, 1);
    // The ad stays open until the test closes it, which leaves room for the clicks.
    AdsMediation::Get().SetInterstitialAutoClose(false);
    ads->SetInterstitialClickAction([&] { ++clicked; });
    ads->ShowInterstitial([&](bool c) { closes.push_back(c); }, "LevelEnd");
    world->Step(2);
    EXPECT_EQ(shown, 0) << "the interstitial manager never reports the opening";
    auto interstitial = AdsMediation::Get().Interstitials().back();
    interstitial->SimulateClicked();
    // A second click on the same ad: the click action is used up by the first, so the count stays
    // at 1.
    interstitial->SimulateClicked();
    interstitial->SimulateClosed();
    world->Step(2);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(closes, (std::vector<bool>{true}));
    EXPECT_EQ(loadClose, 0) << "the show's callback replaced the load's";

    // The next interstitial's close goes to its own callback through the same relay, the old one is gone.
    std::vector<bool> nextCloses;
    ads->LoadInterstitial({}, {}, {});
    world->Step(2);
    ads->ShowInterstitial([&](bool c) { nextCloses.push_back(c); }, "LevelEnd");
    world->Step(2);
    // The same object as before, because the manager reloads its one ad instead of creating
    // another.
    interstitial->SimulateClosed();
    world->Step(2);
    EXPECT_EQ(closes.size(), 1u);
    EXPECT_EQ(nextCloses, (std::vector<bool>{true}));
    // Two shows have passed and there is still one listener, so the relay is neither added again
    // for each show nor lost after a close.
    EXPECT_EQ(ads->AdsManager()->LevelPlayAd()->levelPlayInterstitialManager()->onInterstitialClosed.ListenerCount(), 1u);
}

TEST_F(AdsFacadeTest, PlacementQueriesFollowTheMediation) {
    Load();
    AdsMediation::Get().SetPlacementCapped("LevelEnd", true);
    EXPECT_TRUE(ads->IsInterstitialPlacementCapped("LevelEnd"));
    EXPECT_FALSE(ads->IsInterstitialPlacementCapped("Shop"));
    // The answer is the reverse of the capped query: false for the capped placement, true for the
    // other.
    EXPECT_FALSE(ads->IsAdCappedAvailable("LevelEnd"));
    EXPECT_TRUE(ads->IsAdCappedAvailable("Shop"));
    // A placement the service has no information on gives -1, which cannot be mistaken for a
    // reward of 0.
    EXPECT_EQ(ads->GetRewardVideoAd("Unknown"), -1);
}

// Takes one banner through its whole life by way of the facade and reads the result from the
// simulated banner object.
TEST_F(AdsFacadeTest, TheBannerIsConfiguredAndDriven) {
    Load();
    int loaded = 0, clicked = 0;
    ads->LoadBanner(platform::sdk::BannerPosition::BottomCenter, [&] { ++loaded; }, [&] { ++clicked; }, platform::sdk::BannerSize::Standard(),
                    "MainBanner", false, true);
    world->Step(2);
    auto banners = AdsMediation::Get().Banners();
    // Checked first, since the next line takes the banner by index.
    ASSERT_EQ(banners.size(), 1u);
    auto banner = banners[0];
    EXPECT_EQ(banner->Config().position, platform::sdk::BannerPosition::BottomCenter);
    EXPECT_EQ(banner->Config().placementName, "MainBanner");
    EXPECT_FALSE(banner->Config().displayOnLoad);
    EXPECT_EQ(loaded, 1);
    ads->ShowBanner();
    EXPECT_TRUE(banner->IsVisible());
    ads->HideBanner();
    EXPECT_FALSE(banner->IsVisible());
    ads->ToggleAutoRefresh(false);
    EXPECT_TRUE(banner->AutoRefreshPaused());
    ads->ToggleAutoRefresh(true);
    EXPECT_FALSE(banner->AutoRefreshPaused());
    banner->SimulateClicked();
    // As with the interstitial, the click callback serves one click.
    banner->SimulateClicked();
    world->Step(2);
    EXPECT_EQ(clicked, 1);
    ads->DestroyBanner();
    EXPECT_TRUE(banner->IsDestroyed());
}

// Follows earned currency from the offerwall through the facade to a saved variable, and the
// wall's loading event on the way.
TEST_F(AdsFacadeTest, OfferwallCreditsArePaidToTheListenersVariable) {
    Brackenfold::VuvodFramework::SaveManager::Initialize();
    Load();
    world->StepSeconds(3.5);  // the offerwall connects, with the key of the build settings
    auto connect = platform::sdk::Offerwall::Get().Calls().Last("Connect");
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->args.at(0), "Qw7r_Kd2PzLm4XcVb9NtHs6YgFj3Ue8RaTo5WiBn1MkJq0ZpDyEl7GvCx2Hf");
    auto* wall = GameObject::Find("Ads")->transform()->Find("Mediation")->gameObject()->GetComponent<TapJoyOfferwall>();
    int loadedCalls = 0;
    ads->ShowOfferwall([&] { ++loadedCalls; });
    // Asked for twice without a step in between: the facade keeps a single subscription, and the
    // callback is counted once.
    ads->ShowOfferwall([&] { ++loadedCalls; });
    world->Step(3);
    EXPECT_EQ(wall->onOfferwallLoadedS.ListenerCount(), 1u) << "subscribed once";
    EXPECT_EQ(loadedCalls, 1);

    auto* level = Brackenfold::VuvodFramework::SaveManager::GetPersistentVariableBase(std::string_view("c405b288-45ff-45a4-8f0a-1d021278f953"));
    ASSERT_NE(level, nullptr);
    // The credit is checked against this starting value, so the test does not depend on what the
    // variable holds at first.
    const int before = level->GetValue<int>();
    std::vector<int> credits;
    // The facade does not choose the variable itself. It hands the listener a pay function and the
    // amount, and the listener names what is credited.
    ads->onOfferwallCreditAvaible.Subscribe([&](ToolAdsManager::PayCallback pay, int amount) {
        credits.push_back(amount);
        pay(level, amount);
    });
    // The offerwall component raises an amount of 0 as well; it is the facade that stops it,
    // before the listener and analytics.
    platform::sdk::Offerwall::Get().SimulateEarnedCurrency(0);
    world->Step(2);
    EXPECT_TRUE(credits.empty());
    EXPECT_FALSE(Event("Ad_Offerwall"));
    platform::sdk::Offerwall::Get().SimulateEarnedCurrency(50);
    world->Step(2);
    EXPECT_EQ(credits, (std::vector<int>{50}));
    EXPECT_EQ(level->GetValue<int>(), before + 50);
    auto paid = Event("Ad_Offerwall");
    ASSERT_TRUE(paid);
    EXPECT_EQ(*paid, (std::map<std::string, std::string>{{"RewardAmount", "50"}}));
    // Without a variable nothing can be credited, but the payment is still reported, as the second
    // event after the one for 50.
    ads->Paid(nullptr, 7);
    EXPECT_EQ(EventCount("Ad_Offerwall"), 2u) << "reported without a currency to credit";
}

// Disabling the facade must remove its listeners from the rewarded, interstitial and offerwall
// components, which stay enabled here.
TEST_F(AdsFacadeTest, ADisabledFacadeHearsNoMoreAdvertisingEvents) {
    Load();
    auto* mediation = ads->AdsManager()->LevelPlayAd();
    auto* rewarded = mediation->levelPlayRewardedVideoManager();
    auto* interstitial = mediation->levelPlayInterstitialManager();
    auto* wall = GameObject::Find("Ads")->transform()->Find("Mediation")->gameObject()->GetComponent<TapJoyOfferwall>();
    ASSERT_TRUE(ads->IsSubscribed());
    // One listener before the change shows that the zeros below come from disabling and not from a
    // link that was never made.
    EXPECT_EQ(rewarded->onVideoAdHasEnded.ListenerCount(), 1u);
    EXPECT_EQ(wall->onOfferwallCreditAvaible.ListenerCount(), 1u);
    ads->SetEnabled(false);
    EXPECT_FALSE(ads->IsSubscribed());
    EXPECT_EQ(rewarded->onVideoAdHasEnded.ListenerCount(), 0u);
    EXPECT_EQ(rewarded->onAdAvaible.ListenerCount(), 0u);
    EXPECT_EQ(interstitial->onInterstitialClosed.ListenerCount(), 0u);
    EXPECT_EQ(wall->onOfferwallCreditAvaible.ListenerCount(), 0u);
}

// Needs none of the ads scene, so it builds its own small world instead of using the fixture.
TEST(AdsToolManagersTest, AnalyticsIsHandedOutOnceReadyAndDailyRewardsOnlyReports) {
    testkit::World world;
    testkit::LogCapture log;
    world.AddAsset("Scenes/Tools", R"({"type": "Scene", "objects": [
        {"name": "Tools", "components": [{"type": "ToolAnalitycsManager", "firAnalytics": "./Firebase"}, {"type": "ToolDailyRewardsManager"}],
         "children": [{"name": "Firebase", "components": [{"type": "FirebaseManager", "usesAnalytics": false}]}]}]})");
    SceneManager::LoadSceneNow("Tools");
    auto* tools = GameObject::Find("Tools");
    auto* analytics = tools->GetComponent<ToolAnalitycsManager>();
    analytics->Init();
    // The component is referenced in the scene already, but it is held back until analytics counts
    // as initialised.
    EXPECT_EQ(analytics->FirAnalytics(), nullptr);
    // Set by hand, since the scene's manager has analytics switched off.
    FirebaseManager::analyticsInitialized = true;
    ASSERT_NE(analytics->FirAnalytics(), nullptr);
    EXPECT_EQ(analytics->FirAnalytics()->gameObject()->Name(), "Firebase");
    // All that is checked of the daily rewards manager is that Init leaves its log line.
    tools->GetComponent<ToolDailyRewardsManager>()->Init();
    EXPECT_TRUE(log.Contains("Init From Daily Reward Manager"));
}

}  // namespace

// Reads the same placement before and after the service knows it: first -1, then the amount 5 from
// the service's record.
TEST_F(AdsFacadeTest, TheRewardOfAPlacementComesFromTheService) {
    Restart();
    Load(false);
    EXPECT_EQ(ads->GetRewardVideoAd("Shop"), -1);
    AdsMediation::Get().SetPlacementInfo({"Shop", "Gems", 5});
    EXPECT_EQ(ads->GetRewardVideoAd("Shop"), 5);
}
