/*
 * Runs the ad and offerwall components against simulated services and checks what reaches them:
 * recorded calls, stored preferences, log lines, queued analytics events and the components' own
 * events. A test sets preferences and queued answers first, then activates a component, because
 * the start reads them while it awakes. It then steps the world's frames, which delivers service
 * answers and lets timed waits run out. The services are reached through shared Get() objects, so
 * a test that loops over several shows clears their calls or compares counts from before and
 * after.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LevelPlayBannerManager.h"
#include "services/ads/LevelPlayInterstitialManager.h"
#include "services/ads/LevelPlayRewardedVideoManager.h"
#include "services/analytics/FirebaseManager.h"

using namespace platform;
using namespace VuvodFramework::ToolManagers::Ads;
using platform::sdk::AdsMediation;
using Brackenfold::CentrilizedManager::FirebaseManager;
using Outcome = platform::sdk::AdsMediation::RewardedShowOutcome;

namespace {

// The test framework builds a new fixture for each test, so each one has its own world. Start and
// the two static helpers are shared with the rewarded tests, which derive from this fixture.
struct AdsTest : ::testing::Test {
    testkit::World world;
    // The object is inactive while the component is added, which holds Awake back until the three
    // switches are set. Added to an active object, the manager would awake with every switch false
    // and report that no format is enabled.
    AdsManager* Start(bool rewarded, bool interstitial, bool banner) {
        GameObject* g = GameObject::Create("Ads");
        g->SetActive(false);
        auto* m = g->AddComponent<AdsManager>();
        m->isRewardedVideoAndroidEnabled = rewarded;
        m->isInterstitialAndroidEnabled = interstitial;
        m->isBannerAndroidEnabled = banner;
        g->SetActive(true);
        return m;
    }
    // The settings sent to the service after the content rating, in order: "key=value", "consent=...",
    // "segment=name/level", "userId".
    static std::vector<std::string> Settings() {
        // Collects from the recorded calls the part between two markers: the content rating opens
        // it and the client-side callbacks call closes it. The rating itself is skipped by the
        // continue, so the first entry is the setting sent right after it.
        std::vector<std::string> out;
        bool started = false;
        for (const auto& call : AdsMediation::Get().Calls().Calls()) {
            if (call.name == "SetMetaData" && call.args.at(0) == "AdMob_MaxContentRating") {
                started = true;
                continue;
            }
            if (!started) continue;
            if (call.name == "SetMetaData") out.push_back(call.args.at(0) + "=" + call.args.at(1));
            else if (call.name == "SetConsent") out.push_back("consent=" + call.args.at(0));
            else if (call.name == "SetSegment") out.push_back("segment=" + call.args.at(0) + "/" + call.args.at(1));
            else if (call.name == "SetUserId") out.push_back("userId");
            // Metadata sent after the callbacks call stays out of the list. The cache flag that
            // the minor's test reads from the end of MetaData is one such entry.
            if (call.name == "SetClientSideCallbacks") break;
        }
        return out;
    }
    // Counts the queued analytics events with this name. The queue keeps growing during a test, so
    // a test that wants a count per pass clears it at the start of the pass.
    static size_t EventCount(const std::string& name) {
        size_t n = 0;
        for (const auto& e : FirebaseManager::FIFOEvents) n += e.first == name ? 1 : 0;
        return n;
    }
};

// Starts two managers in one world. The first has no format and gets no start; the second has the
// banner alone, which must leave the other two managers null.
TEST_F(AdsTest, TheEnabledFormatsDecideTheManagersAndTheStart) {
    {
        testkit::LogCapture log;
        AdsManager* m = Start(false, false, false);
        EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{"No LevelPlay Ad Format is enabled"}));
        EXPECT_EQ(AdsMediation::Get().Calls().Count("Init"), 0u);
        EXPECT_EQ(m->RewardedVideoAds(), nullptr);
        EXPECT_EQ(m->InterstitialAds(), nullptr);
        EXPECT_EQ(m->BannerAds(), nullptr);
        // With no start and no tester the suite stays closed, and the two log lines give the
        // reasons. The second one depends on the CEMS preference being absent.
        LevelPlayAds::OpenTestSuite();
        EXPECT_TRUE(log.Contains("OpenTestSuite: Ironsource isn't in debug mode"));
        EXPECT_TRUE(log.Contains("OpenTestSuite: the playerpref CEMS dont exist"));
        EXPECT_EQ(AdsMediation::Get().Calls().Count("LaunchTestSuite"), 0u);
    }
    // A new capture, so that the lines of the first manager do not count in the checks below.
    testkit::LogCapture log;
    AdsManager* m = Start(false, false, true);
    LevelPlayAds* ads = m->LevelPlayAd();
    EXPECT_EQ(ads->levelPlayAdFormats, (std::vector<sdk::AdFormat>{sdk::AdFormat::Banner}));
    EXPECT_EQ(ads->levelPlayRewardedVideoManager(), nullptr);
    EXPECT_EQ(ads->levelPlayInterstitialManager(), nullptr);
    EXPECT_NE(ads->levelPlayBannerManager(), nullptr);
    AdsMediation::Get().SetRewardedAvailable(true);
    // Six seconds is longer than the five-second poll of the rewarded manager, so a running poll
    // would have logged by now.
    world.StepSeconds(6);
    EXPECT_FALSE(log.ContainsSubstring("AdAvailable")) << "no poll without a rewarded manager";
}

TEST_F(AdsTest, TheStartUsesThePlatformsBuildKeyAndLogsNoKey) {
    int raised = 0;
    bool initializedDuringRaise = true;
    // The listener copies the flag at the moment of the raise. Reading it after the steps would
    // show true and say nothing about the order of the two.
    LevelPlayAds::OnLevelPlayInitialized.Subscribe([&] {
        ++raised;
        initializedDuringRaise = LevelPlayAds::initialized;
    });
    testkit::LogCapture log;
    AdsManager* m = Start(true, true, false);
    // No frame has been stepped yet, so the call was made while the component awoke. The service's
    // answer needs the steps further down.
    auto init = AdsMediation::Get().Calls().Last("Init");
    ASSERT_TRUE(init);
    EXPECT_EQ(init->args, (std::vector<std::string>{"9ce4a0f62", "", "REWARDED", "INTERSTITIAL"})) << "Android's key, no user id";
    world.Step(2);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(initializedDuringRaise) << "listeners run before the start is marked done";
    EXPECT_TRUE(LevelPlayAds::initialized);
    EXPECT_TRUE(log.ContainsSubstring("[LevelPlayAds] : I got LevelPlayOnInitSuccess: "));
    EXPECT_FALSE(log.ContainsSubstring("9ce4a0f62")) << "the key is never logged in full";
    // The count stays at one although another format is asked for: a later Init does not add
    // formats to a service that has started.
    m->LevelPlayAd()->Init({sdk::AdFormat::Banner});
    EXPECT_EQ(AdsMediation::Get().Calls().Count("Init"), 1u) << "once per run";
}

TEST(AdsKeyTest, EveryOtherPlatformStartsWithTheIosKey) {
    testkit::World world;
    // The platform is set before the object is activated, because the key is chosen during the
    // start.
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    GameObject* g = GameObject::Create("Ads");
    g->SetActive(false);
    // The Android switch is the one that counts on this platform too. Without it the start would
    // end at the format check and there would be no Init call to read a key from.
    g->AddComponent<AdsManager>()->isRewardedVideoAndroidEnabled = true;
    g->SetActive(true);
    EXPECT_EQ(AdsMediation::Get().Calls().Last("Init")->args.at(0), "8fa0c19e4");
}

// An age of 10 is treated as a minor. The list is compared in order, so a setting added, dropped
// or moved in the start has to be changed here as well.
TEST_F(AdsTest, AMinorGetsTheChildDirectedSettingsAndNoUserId) {
    Preferences::SetInt("PlayerAge", 10);
    Preferences::SetString("ADID", "kept");
    Start(true, false, false);
    EXPECT_EQ(Settings(), (std::vector<std::string>{
                              "HyprMX_ageRestricted=true", "is_deviceid_optout=true", "is_child_directed=true", "consent=False",
                              "do_not_sell=true", "AdColony_COPPA=true", "AdColony_APP_Child_Directed=true", "AdMob_TFCD=true",
                              "AdMob_TFUA=true", "Google_Family_Self_Certified_SDKS=true", "AppLovin_AgeRestrictedUser=true",
                              "Chartboost_Coppa=true", "DT_IsChild=true", "Meta_Mixed_Audience=true", "Mintegral_COPPA=true",
                              "Pangle_COPPA=1", "tapjoy_coppa=true", "Tapjoy_optOutAdvertisingID=true", "UnityAds_coppa=true",
                              "Vungle_coppa=true", "segment=minorUsers/1"}));
    EXPECT_FALSE(AdsMediation::Get().UserId());
    // The stored ADID is left alone for a minor, while the adult's start below empties it.
    EXPECT_EQ(Preferences::GetString("ADID"), "kept");
    EXPECT_EQ(AdsMediation::Get().MetaData().back(), (std::pair<std::string, std::string>{"Facebook_IS_CacheFlag", "IMAGE"}));
    EXPECT_EQ(AdsMediation::Get().Calls().Count("SetClientSideCallbacks"), 1u);
}

TEST_F(AdsTest, AnAdultGetsTheAdultSettingsAFreshUserIdAndTheSegment) {
    Preferences::SetString("ADID", "old");
    // An old value is stored to show that it is replaced. The check further down reads it with the
    // default "missing", so getting an empty text proves that the key still exists and was
    // emptied, not deleted.
    Preferences::SetInt("PremiumUser", 1);
    Start(true, false, false);
    EXPECT_EQ(Settings(), (std::vector<std::string>{
                              "is_child_directed=false", "consent=True", "do_not_sell=false", "AdColony_COPPA=false",
                              "AdColony_APP_Child_Directed=false", "AdMob_TFCD=false", "AdMob_TFUA=false", "AppLovin_AgeRestrictedUser=false",
                              "Chartboost_Coppa=false", "DT_IsChild=false", "Meta_Mixed_Audience=false", "Mintegral_COPPA=false",
                              "Pangle_COPPA=0", "tapjoy_coppa=false", "Tapjoy_optOutAdvertisingID=false", "UnityAds_coppa=false",
                              "Vungle_coppa=false", "segment=adultUsers/1", "userId"}));
    ASSERT_TRUE(AdsMediation::Get().UserId());
    // The id is made of four-digit numbers from 1000 to 9999, none with a leading zero, in groups
    // of 4, 4, 12 and 8 digits. An id such as 1234-5678-123456789012-12345678 fits.
    EXPECT_TRUE(std::regex_match(*AdsMediation::Get().UserId(), std::regex("[1-9][0-9]{3}-[1-9][0-9]{3}-([1-9][0-9]{3}){3}-([1-9][0-9]{3}){2}")))
        << *AdsMediation::Get().UserId();
    EXPECT_EQ(Preferences::GetString("ADID", "missing"), "");
    auto segment = AdsMediation::Get().Segment();
    EXPECT_EQ(segment->age, 99) << "no stored age";
    // Comes from the PremiumUser preference set to 1 above. The segment name does not depend on
    // it: it is adultUsers here because the player is not a minor.
    EXPECT_EQ(segment->paying, 1);
}

// A table of stored consent text and form status against the consent the service ends up with.
// With text present the text decides, as in "2~1.35.41", which gives false, while the same unknown
// status without a text gives true. With no text, Obtained gives false and the other three
// statuses give true.
TEST(AdsConsentTest, TheAdditionalConsentTextOrTheFormsStatusDecidesTheFlag) {
    using sdk::ConsentStatus;
    struct Case {
        const char* text;
        ConsentStatus status;
        // Empty when the service must hold no consent answer at all, which differs from an answer
        // of false. The "3~x" row expects this.
        std::optional<bool> consent;
    };
    const std::vector<Case> cases = {
        {"2~1.35.2878.41~dv.", ConsentStatus::Obtained, true},
        {"1~28780", ConsentStatus::Obtained, true},
        {"2~1.35.41", ConsentStatus::Unknown, false},
        {"3~x", ConsentStatus::Unknown, std::nullopt},
        {"2", ConsentStatus::Obtained, false},
        {"", ConsentStatus::Obtained, false},
        {"", ConsentStatus::NotRequired, true},
        {"", ConsentStatus::Required, true},
        {"", ConsentStatus::Unknown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + sdk::ConsentStatusName(c.status));
        // A new world for each row, so the preference, the form status and the consent of one row
        // cannot carry over into the next.
        testkit::World world;
        // A row with an empty text leaves the preference unset, so these rows cover a missing key
        // and not a stored empty value.
        if (*c.text) Preferences::SetString("IABTCF_AddtlConsent", c.text);
        sdk::ConsentForm::Get().SetStatus(c.status);
        GameObject* g = GameObject::Create("Ads");
        g->SetActive(false);
        g->AddComponent<AdsManager>()->isRewardedVideoAndroidEnabled = true;
        g->SetActive(true);
        EXPECT_EQ(AdsMediation::Get().Consent(), c.consent);
    }
}

TEST_F(AdsTest, FailedStartsAreRetriedAfterDoublingWaits) {
    // Three failures are queued. The fourth attempt finds the queue empty and gets the service's
    // usual success, which ends the loop below.
    for (int i = 0; i < 3; ++i) AdsMediation::Get().Answers().Queue("Init", sdk::Answer::Failure(508, "init failed"));
    testkit::LogCapture log;
    std::vector<float> starts;
    Start(true, false, false);
    const float t0 = Time::time();
    // Starts at one because the first Init was recorded during Start. The times collected below
    // are therefore those of the retries alone.
    size_t seen = 1;
    // The limit is sixteen seconds at sixty frames a second. The three waits add up to 2 + 4 + 8 =
    // 14 seconds, so the last retry fits, and a start that never succeeds still ends the loop.
    for (int frame = 0; frame < 60 * 16 && !LevelPlayAds::initialized; ++frame) {
        world.Step();
        if (AdsMediation::Get().Calls().Count("Init") > seen) {
            ++seen;
            starts.push_back(Time::time() - t0);
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    // The times run from the first start, so they are sums of the waits: 2, then 2 + 4 = 6, then 6
    // + 8 = 14.
    EXPECT_NEAR(starts[0], 2, 0.1);
    EXPECT_NEAR(starts[1], 6, 0.1);
    EXPECT_NEAR(starts[2], 14, 0.1);
    EXPECT_TRUE(LevelPlayAds::initialized);
    EXPECT_TRUE(log.Contains("[LevelPlayAds] : I got LevelPlayOnInitFailed: code: 508, message: init failed"));
    EXPECT_EQ(AdsMediation::Get().Calls().Count("SetClientSideCallbacks"), 1u) << "a retry sends no settings again";
}

// Follows one impression to its three receivers, then shows that the count on the device goes on
// for players whose impressions must not be reported.
TEST_F(AdsTest, AnImpressionGoesToAnalyticsAttributionAndTheInstallCount) {
    testkit::LogCapture log;
    Start(true, false, false);
    world.Step(2);
    // The fourth field is left empty. It comes out as 0 both in the attribution call and in the
    // analytics line checked below.
    sdk::ImpressionRecord record{"net", "Shop", "rewarded_video", std::nullopt, "inst", "inst-1", "auction-9", "US"};
    AdsMediation::Get().SimulateImpression(record);
    AdsMediation::Get().SimulateImpression(std::nullopt);
    ASSERT_TRUE(world.StepUntil([] { return sdk::Attribution::First().Calls().Count("ReportAdRevenue") > 0; }));
    // Three more frames give a report for the missing record time to appear. Checking right after
    // the first report could miss it.
    world.Step(3);
    EXPECT_EQ(sdk::Attribution::First().Calls().Count("ReportAdRevenue"), 1u) << "a missing record does nothing";
    EXPECT_EQ(sdk::Attribution::First().Calls().Last("ReportAdRevenue")->args,
              (std::vector<std::string>{"IronSource", "USD", "0", "inst-1", "inst", "auction-9", "net", "Shop", "rewarded_video"}));
    EXPECT_TRUE(log.Contains("ad_impression: IronSource, net, Shop, rewarded_video, USD, 0, inst")) << "analytics hears 0 revenue";
    EXPECT_EQ(Preferences::GetInt("AdsWatched", 0), 1);

    // A minor's and an opted-out player's impressions are counted on the device and reported to no one.
    for (const char* key : {"PlayerAge", "GDPROut", "CCPAOut"}) {
        SCOPED_TRACE(key);
        // Clears the three keys first, so that one reason alone holds in each pass: an age of 12,
        // or one of the two opt-outs set to 1.
        Preferences::DeleteKey("PlayerAge");
        Preferences::DeleteKey("GDPROut");
        Preferences::DeleteKey("CCPAOut");
        Preferences::SetInt(key, std::string(key) == "PlayerAge" ? 12 : 1);
        const int watched = Preferences::GetInt("AdsWatched", 0);
        AdsMediation::Get().SimulateImpression(record);
        // Waits for the count to rise, since that proves the impression was handled. Without this
        // wait the check that no report was added would also pass before anything had happened.
        ASSERT_TRUE(world.StepUntil([&] { return Preferences::GetInt("AdsWatched", 0) == watched + 1; }));
        EXPECT_EQ(sdk::Attribution::First().Calls().Count("ReportAdRevenue"), 1u);
    }
}

// ---- rewarded video ----

struct RewardedTest : AdsTest {
    LevelPlayRewardedVideoManager* rewarded = nullptr;
    // One raise of onVideoAdHasEnded as the tests need it. The error is kept as a flag and the
    // time is taken in the callback, so that the payout delay can be measured.
    struct End {
        std::string name;
        bool completed;
        int amount;
        bool error;
        float at;
    };
    std::vector<End> ends;
    // The two steps let the service answer the start before a test shows a video. The listener
    // collects into ends, where one request is expected to leave exactly one entry.
    void SetUp() override {
        rewarded = Start(true, false, false)->LevelPlayAd()->levelPlayRewardedVideoManager();
        world.Step(2);
        rewarded->onVideoAdHasEnded.Subscribe([this](const sdk::RewardPlacement& p, bool completed, const std::string& name, const sdk::AdError* e) {
            ends.push_back({name, completed, p.rewardAmount, e != nullptr, Time::time()});
        });
    }
};

TEST_F(RewardedTest, NotReadyEndsAtOnceAndASecondShowIsIgnored) {
    rewarded->ShowRewardedVideo("Shop");
    ASSERT_EQ(ends.size(), 1u);
    // The name tells this case apart: an unready request ends under "AdNotReady" and not under the
    // placement asked for, while a video that starts and then fails keeps its placement name.
    EXPECT_EQ(ends[0].name, "AdNotReady");
    EXPECT_FALSE(ends[0].completed);
    EXPECT_EQ(Application::targetFrameRate(), -1) << "untouched";
    ends.clear();

    AdsMediation::Get().SetRewardedAvailable(true);
    rewarded->ShowRewardedVideo("Shop");
    // Asked while the first video is still running. It reaches no service call and gets no end of
    // its own, so the caller of the second show hears only the end for "Shop".
    rewarded->ShowRewardedVideo("Other");
    world.StepSeconds(1);
    EXPECT_EQ(AdsMediation::Get().Calls().Count("ShowRewardedVideo"), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].name, "Shop");
    EXPECT_TRUE(ends[0].completed);
}

TEST_F(RewardedTest, TheRewardIsPaidAQuarterSecondAfterTheLaterOfRewardAndClose) {
    // Plays both orders in which the service can report, as the payout has to wait for whichever
    // of the two comes last.
    for (bool rewardFirst : {true, false}) {
        SCOPED_TRACE(rewardFirst ? "reward, then close" : "close, then reward");
        ends.clear();
        FirebaseManager::FIFOEvents.clear();
        // A volume other than the default 1, so that finding 0.8 at the end proves the earlier
        // volume was restored and not just set to full.
        AudioListener::SetVolume(0.8f);
        AdsMediation& ads = AdsMediation::Get();
        ads.SetRewardedAvailable(true);
        // In this mode the service sends neither the reward nor the close by itself, which lets
        // the test place them a second apart.
        ads.SetRewardedShowOutcome(Outcome::Manual);
        rewarded->ShowRewardedVideo("Shop");
        EXPECT_TRUE(rewarded->adPlaying);
        EXPECT_TRUE(AudioListener::pause());
        EXPECT_EQ(AudioListener::volume(), 0);
        EXPECT_EQ(Application::targetFrameRate(), 30);
        // The audio and frame rate change within the show request itself, but the service call may
        // come some frames later. The simulated answers below need a video that is really showing.
        ASSERT_TRUE(world.StepUntil([&] { return ads.Calls().Count("ShowRewardedVideo") > 0; }));
        if (rewardFirst) ads.SimulateRewarded({"Shop", "Gems", 20});
        else ads.SimulateRewardedClosed();
        world.StepSeconds(1);
        EXPECT_TRUE(ends.empty()) << "nothing before both have come";
        if (rewardFirst) ads.SimulateRewardedClosed();
        else ads.SimulateRewarded({"Shop", "Gems", 20});
        // One frame delivers the second answer, so the time read next is the moment from which the
        // quarter second counts.
        world.Step();
        const float later = Time::time();
        world.StepSeconds(0.5);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_TRUE(ends[0].completed);
        EXPECT_EQ(ends[0].amount, 20);
        // The tolerance is a little over two frames at sixty a second, since the payout can only
        // fall on a frame.
        EXPECT_NEAR(ends[0].at - later, 0.25, 0.04);
        EXPECT_EQ(EventCount("AdRevenue"), 1u);
        // The last parameter of the revenue event carries the reward amount, 20 here, the same
        // number the listener received.
        for (const auto& [name, parameters] : FirebaseManager::FIFOEvents) {
            if (name != "AdRevenue") continue;
            EXPECT_EQ(parameters.back().name + "=" + parameters.back().ValueText(), "Micros=20");
        }
        EXPECT_FALSE(AudioListener::pause());
        EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
        EXPECT_FALSE(rewarded->adPlaying);
        // Without clearing, the wait for the show call in the second pass would be satisfied by
        // the call of the first pass.
        ads.Calls().Clear();
    }
}

// A failure needs neither a reward nor a close to end the request. Pause and volume must be undone
// on this path too, or the game would stay silent after an ad that was not shown.
TEST_F(RewardedTest, AFailedShowEndsWithTheErrorAndRestoresTheAudio) {
    AdsMediation::Get().SetRewardedAvailable(true);
    AdsMediation::Get().SetRewardedShowOutcome(Outcome::Fail, {509, "No fill"});
    rewarded->ShowRewardedVideo("Shop");
    world.StepSeconds(0.5);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].name, "Shop");
    EXPECT_FALSE(ends[0].completed);
    EXPECT_TRUE(ends[0].error);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
}

TEST_F(RewardedTest, ThePollAnnouncesAVideoWithinFiveSecondsAndAgainAfterAReward) {
    std::vector<float> announced;
    rewarded->onAdAvaible.Subscribe([&](bool available) {
        EXPECT_TRUE(available);
        announced.push_back(Time::time());
    });
    // Longer than one poll interval with no video ready, so at least one poll has run and
    // announced nothing.
    world.StepSeconds(6);
    EXPECT_TRUE(announced.empty());
    AdsMediation::Get().SetRewardedAvailable(true);
    const float madeAvailable = Time::time();
    // A video can become ready just after a poll and then waits almost the full five seconds for
    // the next one. The extra tenth covers the frames around it.
    world.StepSeconds(5.1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_LE(announced[0] - madeAvailable, 5.05);
    // Two more poll intervals pass while the video stays available. The poll announces a change,
    // not the state it finds.
    world.StepSeconds(10);
    EXPECT_EQ(announced.size(), 1u) << "announced once while nothing changes";

    // The service keeps a video available throughout: only the reward makes the poll announce it again.
    AdsMediation::Get().SetRewardedShowOutcome(Outcome::Manual);
    rewarded->ShowRewardedVideo("Shop");
    world.Step(3);
    AdsMediation::Get().SimulateRewarded({"Shop", "Gems", 1});
    AdsMediation::Get().SimulateRewardedClosed();
    world.StepSeconds(1);
    ASSERT_EQ(ends.size(), 1u);
    world.StepSeconds(5.1);
    EXPECT_EQ(announced.size(), 2u);
}

}  // namespace

namespace {

// A reward however late after the close is paid, once, a quarter second after it comes; the request stays
// open (and says so) until then.
TEST_F(RewardedTest, ARewardLongAfterTheCloseIsPaidOnce) {
    // Both delays have to stay below RewardWaitSeconds, or the request would end as not completed
    // before the reward is sent and the check for no end would fail.
    for (float delay : {3.0f, 30.0f}) {
        SCOPED_TRACE(delay);
        ends.clear();
        FirebaseManager::FIFOEvents.clear();
        testkit::LogCapture log;
        AdsMediation& ads = AdsMediation::Get();
        ads.SetRewardedAvailable(true);
        ads.SetRewardedShowOutcome(Outcome::Manual);
        int closes = 0;
        // Scoped to the pass, because the listener writes to a local counter that is gone when the
        // pass ends.
        ScopedSubscription closed = rewarded->onVideoClosedAwaitingReward.Subscribe([&] { ++closes; });
        rewarded->ShowRewardedVideo("Shop");
        ASSERT_TRUE(world.StepUntil([&] { return ads.Calls().Count("ShowRewardedVideo") > 0; }));
        ads.SimulateRewardedClosed();
        world.Step();
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(rewarded->awaitingReward);
        EXPECT_FALSE(AudioListener::pause()) << "the game's audio is back while the reward is awaited";
        world.StepSeconds(delay);
        EXPECT_TRUE(ends.empty()) << "a reward may still come";
        ads.SimulateRewarded({"Shop", "Gems", 20});
        world.Step();
        const float rewardedAt = Time::time();
        EXPECT_FALSE(rewarded->awaitingReward);
        ads.SimulateRewarded({"Shop", "Gems", 20});  // the service repeats itself
        // Runs past the full wait, which shows two things at once: the repeated reward pays
        // nothing, and the timeout started by the close does not end a request that has already
        // been paid.
        world.StepSeconds(LevelPlayRewardedVideoManager::RewardWaitSeconds + 1);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_TRUE(ends[0].completed);
        EXPECT_EQ(ends[0].name, "Shop");
        EXPECT_EQ(ends[0].amount, 20);
        EXPECT_NEAR(ends[0].at - rewardedAt, 0.25, 0.04);
        EXPECT_EQ(EventCount("AdRevenue"), 1u);
        EXPECT_TRUE(log.ContainsSubstring("a second time for one video; it is not paid"));
        ads.Calls().Clear();
    }
}

// A close that never gets its reward ends as not completed once the wait is over; a reward after that end is
// not paid, and the next request is answered as usual.
TEST_F(RewardedTest, ACloseNeverRewardedEndsNotCompletedAfterTheWait) {
    testkit::LogCapture log;
    AdsMediation& ads = AdsMediation::Get();
    ads.SetRewardedAvailable(true);
    ads.SetRewardedShowOutcome(Outcome::CloseWithoutReward);
    rewarded->ShowRewardedVideo("Shop");
    ASSERT_TRUE(world.StepUntil([] { return AdsMediation::Get().Calls().Count("ShowRewardedVideo") > 0; }));
    // Two frames bring the close, and the wait is measured from there.
    world.Step(2);
    const float closed = Time::time();
    // Checks one second before the wait is over, then one second after it, so both an early end
    // and a missing one are caught.
    world.StepSeconds(LevelPlayRewardedVideoManager::RewardWaitSeconds - 1);
    EXPECT_TRUE(ends.empty());
    world.StepSeconds(2);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].name, "Shop");
    EXPECT_FALSE(ends[0].completed);
    EXPECT_FALSE(ends[0].error);
    EXPECT_NEAR(ends[0].at - closed, LevelPlayRewardedVideoManager::RewardWaitSeconds, 0.05);
    EXPECT_FALSE(rewarded->awaitingReward);
    EXPECT_TRUE(log.ContainsSubstring("No reward came for \"Shop\""));

    // The request is closed by now, so this reward belongs to nobody. It must add neither an end
    // nor a revenue event.
    ads.SimulateRewarded({"Shop", "Gems", 20});
    world.StepSeconds(1);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(EventCount("AdRevenue"), 0u);
    EXPECT_TRUE(log.ContainsSubstring("came after its request had ended; it is not paid"));

    ads.SetRewardedAvailable(true);
    ads.SetRewardedShowOutcome(Outcome::RewardThenClose);
    rewarded->ShowRewardedVideo("Shop");
    world.StepSeconds(1);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ends[1].completed);
    EXPECT_EQ(EventCount("AdRevenue"), 1u);
}

// A request still waiting for its reward ends as not completed, before anything else, when a new show is
// asked for (a later reward would be the new video's) or when the manager is disabled (it can hear none).
TEST_F(RewardedTest, AWaitingRequestEndsAtTheNextShowOrWhenTheManagerGoes) {
    AdsMediation& ads = AdsMediation::Get();
    // Leaves one request closed and still waiting. A failed ASSERT inside a lambda leaves the
    // lambda but not the test, so the lines after the call would still run.
    auto closeUnrewarded = [&] {
        ads.SetRewardedAvailable(true);
        ads.SetRewardedShowOutcome(Outcome::CloseWithoutReward);
        rewarded->ShowRewardedVideo("Shop");
        world.StepSeconds(1);
        ASSERT_TRUE(rewarded->awaitingReward);
        ASSERT_TRUE(ends.empty());
    };
    closeUnrewarded();
    // The close without a reward leaves no video ready, so it is set again for the second show.
    // The block further down skips this on purpose and gets the not-ready end.
    ads.SetRewardedAvailable(true);
    ads.SetRewardedShowOutcome(Outcome::CloseThenReward);
    // An amount of its own, so that the reward can be seen to belong to "Other" and not to the
    // abandoned "Shop" request.
    ads.SetRewardAmount("Gems", 7);
    rewarded->ShowRewardedVideo("Other");
    // No frame has passed since the show, so the old request ended inside that call.
    ASSERT_EQ(ends.size(), 1u) << "ended at the request";
    EXPECT_EQ(ends[0].name, "Shop");
    EXPECT_FALSE(ends[0].completed);
    world.StepSeconds(1);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].name, "Other");
    EXPECT_TRUE(ends[1].completed);
    EXPECT_EQ(ends[1].amount, 7);

    // Asked while no video is ready: the waiting request ends first, then the new one as not ready.
    ends.clear();
    closeUnrewarded();
    rewarded->ShowRewardedVideo("Other");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].name, "Shop");
    EXPECT_EQ(ends[1].name, "AdNotReady");

    ends.clear();
    closeUnrewarded();
    rewarded->SetEnabled(false);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0].completed);
    EXPECT_FALSE(rewarded->awaitingReward);
    // Enabled again and stepped past the wait, to show that the timeout of the ended request does
    // not fire a second end. The one revenue event in the last check is the 7 paid for "Other".
    rewarded->SetEnabled(true);
    world.StepSeconds(LevelPlayRewardedVideoManager::RewardWaitSeconds + 1);
    EXPECT_EQ(ends.size(), 1u) << "its wait ends nothing more";
    EXPECT_EQ(EventCount("AdRevenue"), 1u);
}

}  // namespace

namespace {

// ---- interstitial and banner ----

TEST_F(AdsTest, TheInterstitialLoadsOnTheStartAndReloadsAfterDoublingWaits) {
    AdsMediation& ads = AdsMediation::Get();
    // The queued answers are three failures, a success and one more failure. The sixth load finds
    // the queue empty and succeeds by default.
    for (int i = 0; i < 3; ++i) ads.Answers().Queue("InterstitialLoad", sdk::Answer::Failure(509, "No fill"));
    ads.Answers().Queue("InterstitialLoad", sdk::Answer::Success());
    ads.Answers().Queue("InterstitialLoad", sdk::Answer::Failure(509, "No fill"));
    testkit::LogCapture log;
    auto* interstitial = Start(false, true, false)->LevelPlayAd()->levelPlayInterstitialManager();
    std::vector<bool> closes;
    int loaded = 0;
    interstitial->onInterstitialClosed.Subscribe([&](bool c) { closes.push_back(c); });
    interstitial->onInterstitialLoaded.Subscribe([&] { ++loaded; });
    // Activating the component makes the manager but no ad object yet. That waits until the
    // service has answered the start, which needs the steps below.
    EXPECT_EQ(ads.Calls().Count("CreateInterstitial"), 0u) << "not before the service has started";
    std::vector<float> loads;
    const float t0 = Time::time();
    // Steps frame by frame and notes the time whenever the number of loads rises, since the
    // service records the calls but the test needs the gaps between them.
    auto stepFor = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const size_t before = ads.Calls().Count("Interstitial.Load");
            world.Step();
            if (ads.Calls().Count("Interstitial.Load") > before) loads.push_back(Time::time() - t0);
        }
    };
    stepFor(16);
    EXPECT_EQ(loads.size(), 4u) << "three failures, then the load";
    interstitial->LoadInterstitial();  // the facade's request: fails once more
    // This load is made between two stepping runs, so stepFor cannot see it and it is noted by
    // hand as loads[4]. Its retry two seconds later becomes loads[5].
    loads.push_back(Time::time() - t0);
    stepFor(3);
    EXPECT_EQ(ads.Calls().Count("CreateInterstitial"), 1u);
    EXPECT_EQ(ads.Calls().Last("CreateInterstitial")->args.at(0), "") << "this build's Android ad unit";
    ASSERT_EQ(loads.size(), 6u);
    EXPECT_NEAR(loads[1] - loads[0], 2, 0.1);
    EXPECT_NEAR(loads[2] - loads[1], 4, 0.1);
    EXPECT_NEAR(loads[3] - loads[2], 8, 0.1);
    // The fifth load fails after a success. Had the wait gone on doubling from 8, the retry would
    // come after 16 seconds, outside the three stepped here.
    EXPECT_NEAR(loads[5] - loads[4], 2, 0.1) << "a load resets the wait";
    EXPECT_EQ(loaded, 2);
    // Four entries for the four queued failures. The two successful loads raise the loaded event
    // and add no close.
    EXPECT_EQ(closes, (std::vector<bool>{false, false, false, false})) << "every failed load is a close without an ad";
    EXPECT_TRUE(log.Contains("[LevelPlayInterstitialManager] : 509 No fill"));
}

TEST_F(AdsTest, AShownInterstitialAsksForTheNextBeforeItsCloseIsHeard) {
    testkit::LogCapture log;
    AdsMediation& ads = AdsMediation::Get();
    auto* interstitial = Start(false, true, false)->LevelPlayAd()->levelPlayInterstitialManager();
    // The service has not answered the start, so nothing can be shown. The line is logged all the
    // same, and the single Show counted below belongs to the second request.
    interstitial->ShowInterstitial("LevelEnd");
    EXPECT_TRUE(log.Contains("Interstitial is ready: False and Interstitial placement is capped: False  ShowInsterstitial"));
    world.Step(3);
    ASSERT_TRUE(interstitial->IsInterstitialReady());
    size_t loadsAtClose = 0;
    // Counts the loads from within the close listener. By then there are two, the first load and
    // the one for the next ad, so a listener may rely on the next load having been asked for.
    interstitial->onInterstitialClosed.Subscribe([&](bool c) {
        EXPECT_TRUE(c);
        loadsAtClose = ads.Calls().Count("Interstitial.Load");
    });
    ads.SetPlacementCapped("LevelEnd", true);
    interstitial->ShowInterstitial("LevelEnd");
    EXPECT_TRUE(log.Contains("Interstitial is ready: True and Interstitial placement is capped: True  ShowInsterstitial"));
    EXPECT_EQ(ads.Calls().Count("Interstitial.Show"), 1u) << "capping is only logged";
    world.Step(3);
    EXPECT_EQ(loadsAtClose, 2u);
    EXPECT_TRUE(log.Contains("InterstitialAdShowSucceededEvent"));
    EXPECT_TRUE(log.Contains("InterstitialAdClosedEvent"));
    EXPECT_TRUE(log.Contains("Ads (LevelPlayInterstitialManager), LoadInterstitial"));
}

TEST_F(AdsTest, LoadingTheBannerAgainDestroysTheFirst) {
    testkit::LogCapture log;
    auto* banner = Start(false, false, true)->LevelPlayAd()->levelPlayBannerManager();
    // The getters checked next show the defaults that hold until Configure is called.
    banner->ShowBanner();  // no banner yet: nothing
    EXPECT_EQ(banner->AdSize(), sdk::BannerSize::Standard());
    EXPECT_EQ(banner->BannerPosition(), sdk::BannerPosition::TopCenter);
    int loaded = 0;
    banner->OnBannerLoaded = [&] { ++loaded; };
    banner->Configure(sdk::BannerPosition::BottomCenter, sdk::BannerSize::Standard(), "Main", true, true);
    banner->Load();
    world.Step(2);
    // The manager holds one banner at a time. A second Load builds a new one and has to destroy
    // the old one, or both would stay on the screen.
    banner->Load();
    world.Step(2);
    auto banners = AdsMediation::Get().Banners();
    // The service's list keeps destroyed banners too, so its size is the number of banners created
    // so far.
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_TRUE(banners[0]->IsDestroyed());
    EXPECT_FALSE(banners[1]->IsDestroyed());
    EXPECT_EQ(banners[1]->Config().position, sdk::BannerPosition::BottomCenter);
    EXPECT_EQ(banners[1]->Config().size, sdk::BannerSize::Standard());
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(log.ContainsSubstring("[LevelPlayBannerManager]: I got BannerOnAdLoadedEvent With AdInfo "));
    AdsMediation::Get().Answers().Queue("BannerLoad", sdk::Answer::Failure(510, "No banner"));
    banner->Load();
    world.Step(2);
    EXPECT_TRUE(log.Contains("[LevelPlayBannerManager]: I got BannerOnAdLoadFailedEvent With Error No banner"));
    // Three loads were asked for and three banners exist. After a failed load the banner manager
    // does not try again, unlike the interstitial manager.
    EXPECT_EQ(AdsMediation::Get().Banners().size(), 3u) << "no reload of its own";
}

}  // namespace

#include "platform/sdk/Offerwall.h"
#include "services/ads/TapJoyOfferwall.h"

namespace {

// ---- offerwall ----

struct OfferwallTest : ::testing::Test {
    testkit::World world;
    // The object is active, so the component starts as soon as it is added. Preferences that it
    // should see, such as the player's age, have to be set before this call.
    TapJoyOfferwall* Enable() { return GameObject::Create("Offerwall")->AddComponent<TapJoyOfferwall>(); }
};

TEST_F(OfferwallTest, TheWallOpensOnceConnectedAndItsPlacementIsReused) {
    testkit::LogCapture log;
    sdk::Offerwall& service = sdk::Offerwall::Get();
    service.SetCurrency("Gems", 40);
    TapJoyOfferwall* wall = Enable();
    int loaded = 0;
    wall->onOfferwallLoadedS.Subscribe([&] { ++loaded; });
    // The connection is made three seconds after the start. The test looks at 2.9 seconds and
    // again at 3.1, and the show in between is refused without being kept for later.
    world.StepSeconds(2.9);
    wall->ShowOfferwall();
    EXPECT_TRUE(log.Contains("Tapjoy. Can't show OfferWall, not yet connected"));
    EXPECT_EQ(service.Calls().Count("Connect"), 0u);
    world.StepSeconds(0.2);
    ASSERT_EQ(service.Calls().Count("Connect"), 1u);
    EXPECT_EQ(service.Calls().Last("Connect")->args, (std::vector<std::string>{TapJoyOfferwall::SdkKey()})) << "the build key, no flags";
    world.Step(2);
    EXPECT_TRUE(log.Contains("Tapjoy. Connect Success"));
    EXPECT_TRUE(log.Contains("Tapjoy. HandleGetCurrencyBalanceResponse: currencyName: Gems, balance: 40"));
    // The balance reported on connecting is stored as a preference, where it can be read without
    // asking the service again.
    EXPECT_EQ(Preferences::GetInt(TapJoyOfferwall::BalanceKey), 40);
    EXPECT_FALSE(log.ContainsSubstring(TapJoyOfferwall::SdkKey())) << "the key is never logged";

    wall->ShowOfferwall();
    // The logged number tells the two paths apart: 2 when the placement is first created, 1 when
    // an existing one is asked for content again.
    EXPECT_TRUE(log.Contains("OPEN OFFER WALL 2"));
    world.Step(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.Contains(":::: Show offer wall immediately ::::"));
    EXPECT_EQ(service.Calls().Count("Placement.ShowContent"), 1u);
    wall->ShowOfferwall();
    EXPECT_TRUE(log.Contains("OPEN OFFER WALL 1"));
    EXPECT_EQ(service.Calls().Count("CreatePlacement"), 1u);
    // The last two requests are stepped together. With the first one that makes three loaded
    // events, the failed request included, so a listener waiting for the wall is released in that
    // case as well.
    service.Answers().Queue("RequestContent", sdk::Answer::Failure(1, "offline"));
    wall->ShowOfferwall();
    world.Step(4);
    EXPECT_EQ(loaded, 3) << "a failed request is reported all the same";
    EXPECT_TRUE(log.Contains("TJPlacement: HandlePlacementRequestFailure. Request for offerwall_unit has failed because: offline"));
}

TEST_F(OfferwallTest, EarnedAmountsAreRaisedAsTheyComeZeroIncluded) {
    TapJoyOfferwall* wall = Enable();
    std::vector<int> earned;
    wall->onOfferwallCreditAvaible.Subscribe([&](int amount) { earned.push_back(amount); });
    // Sent well before the three-second connect delay is over. Amounts are passed on without
    // waiting for the connection, and a zero is not filtered out.
    sdk::Offerwall::Get().SimulateEarnedCurrency(0);
    sdk::Offerwall::Get().SimulateEarnedCurrency(25);
    world.Step(2);
    EXPECT_EQ(earned, (std::vector<int>{0, 25}));
}

TEST_F(OfferwallTest, AMinorNeverReachesTheService) {
    testkit::LogCapture log;
    Preferences::SetInt("PlayerAge", 10);
    TapJoyOfferwall* wall = Enable();
    int raised = 0;
    wall->onOfferwallCreditAvaible.Subscribe([&](int) { ++raised; });
    wall->onOfferwallLoadedS.Subscribe([&] { ++raised; });
    // Past the three-second delay, so an adult's component would have connected by now. The focus,
    // the show and the earned amount that follow try the remaining ways to the service.
    world.StepSeconds(5);
    wall->OnApplicationFocus(true);
    wall->ShowOfferwall();
    sdk::Offerwall::Get().SimulateEarnedCurrency(10);
    world.Step(2);
    EXPECT_TRUE(log.Contains("Tapjoy. Not showing to minors"));
    EXPECT_EQ(sdk::Offerwall::Get().Calls().Count("Connect"), 0u);
    EXPECT_EQ(sdk::Offerwall::Get().Calls().Count("GetCurrencyBalance"), 0u);
    // One counter serves both events, so zero means that neither the credit nor the loaded event
    // was raised.
    EXPECT_EQ(raised, 0);
}

}  // namespace

#include "platform/device/NativeDialogs.h"

namespace {

// Takes the test suite through its conditions in turn: a tester before the service has started, a
// tester after it, and then somebody who is not a tester.
TEST_F(AdsTest, TheTestSuiteOpensOnlyForATesterOnceStarted) {
    // A tester's device, as the QA tools answer for it.
    LevelPlayAds::InstallTesterCheck([](LevelPlayAds::Counts& counts) {
        counts = {{"OpenCheats", 2}};
        return true;
    });
    testkit::LogCapture log;
    Start(true, false, false);
    // The check is removed right after the start, and the suite still opens below. The tester's
    // answer is therefore taken during the start and remembered.
    LevelPlayAds::InstallTesterCheck(nullptr);
    // This is the first metadata the service receives, ahead of the age and consent settings.
    EXPECT_EQ(AdsMediation::Get().MetaData().front(), (std::pair<std::string, std::string>{"is_test_suite", "enable"}));
    // No frame has passed, so the service has not answered. The refusal is shown as a toast as
    // well as logged.
    LevelPlayAds::OpenTestSuite();
    EXPECT_TRUE(log.Contains("OpenTestSuite: Ironsource isn't initialized"));
    ASSERT_FALSE(device::NativeDialogs::Toasts().empty());
    EXPECT_EQ(device::NativeDialogs::Toasts().back().text, "Ironsource isn't initialized");
    world.Step(2);
    LevelPlayAds::OpenTestSuite();
    EXPECT_EQ(AdsMediation::Get().Calls().Count("LaunchTestSuite"), 1u);

    // Not a tester: the counts of the redeemed cheats are listed when they are stored.
    Brackenfold::VuvodFramework::SaveManager::SetGlobalVar("is_test_suite", false);
    // The stored preference decides whether the counts are listed. Without it the log says that
    // the preference does not exist, as in the first test.
    Preferences::SetString("CEMS", "stored");
    LevelPlayAds::InstallTesterCheck([](LevelPlayAds::Counts& counts) {
        // The counts are filled in although the answer is false, because the list of redeemed
        // cheats is logged for somebody who is refused.
        counts = {{"OpenCheats", 2}};
        return false;
    });
    LevelPlayAds::OpenTestSuite();
    LevelPlayAds::InstallTesterCheck(nullptr);
    EXPECT_TRUE(log.Contains("OpenTestSuite: Ironsource isn't in debug mode"));
    EXPECT_TRUE(log.Contains("The cheat \"OpenCheats\" has been redeemed 2 time(s)"));
    EXPECT_EQ(AdsMediation::Get().Calls().Count("LaunchTestSuite"), 1u);
}

TEST_F(AdsTest, ThePauseIsForwardedToTheService) {
    AdsManager* m = Start(true, false, false);
    // The pause callback is called directly and the state is read without a step, so the
    // forwarding has to happen within the call.
    m->LevelPlayAd()->OnApplicationPause(true);
    EXPECT_EQ(AdsMediation::Get().PauseState(), true);
    m->LevelPlayAd()->OnApplicationPause(false);
    EXPECT_EQ(AdsMediation::Get().PauseState(), false);
}

}  // namespace
