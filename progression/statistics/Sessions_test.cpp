/*
 * Tests the session and play-day counters, then the bridge that shows rewarded ads and passes on
 * their results. The first part sets the world's clock and the stored preferences, logs in and
 * reads the counters back. The second loads a scene with a fake ad mediation, whose videos end
 * only when the test ends them, and collects both the callbacks' answers and the statistics
 * reported. After ending a video, a test steps the world before it reads the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveManager.h"
#include "core/time/DateEvents.h"
#include "core/time/NTimeManager.h"
#include "economy/products/ProductTestSupport.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "progression/ads/AdsControllerBridge.h"
#include "progression/statistics/PlayerSessionInfo.h"
#include "progression/statistics/StatisticsController.h"
#include "shell/popups/IAdsMediation.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// Collects the play days raised by DayChanged, so a test can tell a day that moved on from one
// that was merely stored.
struct SessionsTest : ::testing::Test {
    testkit::World world;
    std::vector<int> days;
    SessionsTest() {
        // Set before any login, as the login update reads the clock the moment the component is
        // created.
        world.clock().SetUtc(DateTime(2025, 3, 10, 21, 0, 0));
        PlayerSessionInfo::DayChanged.Subscribe([this](int day) { days.push_back(day); });
    }
    PlayerSessionInfo* Login() { return GameObject::Create("Session")->AddComponent<PlayerSessionInfo>(); }
};

TEST_F(SessionsTest, TheFirstRunIsSessionOneOfDayOne) {
    Login();
    EXPECT_EQ(PlayerSessionInfo::CurrentSession(), 1);
    EXPECT_EQ(PlayerSessionInfo::CurrentDay(), 1);
    EXPECT_FALSE(Preferences::HasKey(PlayerSessionInfo::DayKey)) << "day 1 is not stored until it changes";
    EXPECT_TRUE(days.empty());
    EXPECT_EQ(Preferences::GetString(PlayerSessionInfo::LastLoginKey), "2025-03-10 21:00:00.0000000");
    // The first login's date is kept from then on.
    const DateTime first = Brackenfold::TimeManager::DateEvents::GetDate(PlayerSessionInfo::FirstLoginKey);
    EXPECT_EQ(first, Brackenfold::TimeManager::NTimeManager::CurrentTime());
    // Two calendar days later the login moves on, but the first login's date is already set and
    // must stay as it was.
    world.clock().SetUtc(DateTime(2025, 3, 12, 9, 0, 0));
    PlayerSessionInfo::UpdateLogin();
    EXPECT_EQ(Brackenfold::TimeManager::DateEvents::GetDate(PlayerSessionInfo::FirstLoginKey), first);
}

// Each case starts from day 2 and session 7. The evening before is only 21.5 hours back but one
// calendar day, so it gives day 3; seven days back also adds just one. The same day adds none, a
// login two days ahead gives a gap of -2 and adds none, and unreadable text counts as now.
TEST_F(SessionsTest, AnyGapOfCalendarDaysAddsOneDay) {
    struct Case {
        const char* lastLogin;
        int day;
    };
    // Now is 2025-03-10 21:00; a clock set back leaves the day and moves the login back.
    for (const Case& c : {Case{"2025-03-09 23:30:00.0000000", 3}, Case{"2025-03-03 08:00:00.0000000", 3},
                          Case{"2025-03-10 00:01:00.0000000", 2}, Case{"2025-03-12 09:00:00.0000000", 2},
                          Case{"not a date", 2}}) {
        // Written straight to the preferences, because SetCurrentDay would raise DayChanged during
        // the set-up.
        Preferences::SetInt(PlayerSessionInfo::DayKey, 2);
        Preferences::SetInt(PlayerSessionInfo::SessionKey, 7);
        Preferences::SetString(PlayerSessionInfo::LastLoginKey, c.lastLogin);
        days.clear();
        testkit::LogCapture log;
        PlayerSessionInfo::UpdateLogin();
        EXPECT_EQ(PlayerSessionInfo::CurrentSession(), 8) << c.lastLogin;
        EXPECT_EQ(PlayerSessionInfo::CurrentDay(), c.day) << c.lastLogin;
        EXPECT_EQ(days.size(), c.day == 3 ? 1u : 0u) << c.lastLogin;
        // Whatever was stored before, the login ends up stamped with the current time, which also
        // replaces the unreadable text.
        EXPECT_EQ(PlayerSessionInfo::LastLogin(), DateTime(2025, 3, 10, 21, 0, 0)) << c.lastLogin;
    }
}

TEST_F(SessionsTest, ARunOverMidnightMovesTheDayWithinAMinute) {
    world.clock().SetUtc(DateTime(2025, 3, 10, 23, 59, 30));
    auto* session = Login();
    // It is now 00:00:15 on the next date, but the first check comes 60 seconds after the login,
    // so the day has not moved yet.
    world.Advance(TimeSpan::FromSeconds(45));
    EXPECT_TRUE(days.empty());
    // 106 seconds after the login: the check at 60 seconds has run and found the new date.
    world.Advance(TimeSpan::FromSeconds(61));
    EXPECT_EQ(days, std::vector<int>{2});
    EXPECT_EQ(PlayerSessionInfo::CurrentSession(), 1) << "the check counts no session";
    // Several more checks run in these minutes. The first one stamped the login with the new date,
    // so they find no gap.
    world.Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(days, std::vector<int>{2});
    session->OnApplicationFocus(true);
    EXPECT_EQ(PlayerSessionInfo::CurrentSession(), 1) << "the focus gained at start-up is the same session";
    session->OnApplicationFocus(false);
    session->OnApplicationFocus(true);
    EXPECT_EQ(PlayerSessionInfo::CurrentSession(), 2) << "a return to the app is a session";
}

// ---- the ad bridge ----

// Rewarded videos that end when the test says.
class FakeRewarded : public Brackenfold::CentrilizedManager::IRewardedVideoAds {
public:
    bool ready = true;
    std::vector<std::string> shown;
    bool adReady() const override { return ready; }
    // Only records the request and marks the ad as playing; the video lasts until the test calls
    // End or CloseAwaitingReward.
    void ShowRewardedVideo(const std::string& placement) override {
        shown.push_back(placement);
        adPlaying = true;
    }
    // Reports the placement shown last, so at least one video must have been shown before. The
    // playing mark is cleared first, so a listener that asks finds no ad running.
    void End(bool completed) {
        adPlaying = false;
        onVideoAdHasEnded.Raise(sdk::RewardPlacement{}, completed, shown.back(), nullptr);
    }
    // The video closes; its reward has not come yet.
    void CloseAwaitingReward() {
        adPlaying = false;
        awaitingReward = true;
        onVideoClosedAwaitingReward.Raise();
    }
    // Gives up on the reward and ends the video as not completed. The flag is cleared before the
    // event goes out, so a repeated call, or one with no reward awaited, does nothing.
    void EndAwaitedReward() override {
        if (!std::exchange(awaitingReward, false)) return;
        End(false);
    }
};

class FakeMediation : public Behaviour, public Brackenfold::CentrilizedManager::IAdsMediation {
public:
    // Static, so tests can steer the fake without looking up the component in the scene; the
    // fixture puts a new one in place for each test.
    static inline FakeRewarded rewarded;
    Brackenfold::CentrilizedManager::IRewardedVideoAds* RewardedVideoAds() const override { return &rewarded; }
    Brackenfold::CentrilizedManager::IInterstitialAds* InterstitialAds() const override { return nullptr; }
    Brackenfold::CentrilizedManager::IBannerAds* BannerAds() const override { return nullptr; }
};
// Lets the scene's content create the fake by its type name.
NH_REGISTER_COMPONENT(FakeMediation);

struct AdsBridgeTest : ::testing::Test {
    testkit::World world;
    StatisticsController* stats = nullptr;
    std::vector<std::pair<std::string, double>> heard;
    AdsBridgeTest() {
        producttest::Content()
            .Variable(producttest::Id('e', 1), "DailyAds", PersistentStatsMF::Collection, 5, "0")
            .Variable(producttest::Id('e', 2), "AchievementAds", PersistentStatsMF::Collection, 5, "0")
            .Install(world);
        world.AddAsset("Scenes/AdsScene", R"({"type": "Scene", "objects": [
            {"name": "Statistics", "components": [{"type": "StatisticsController", "_persistentHelper": "./Persistent"}],
             "children": [{"name": "Persistent", "components": [{"type": "PersistentStatsMF"}]}]},
            {"name": "Vuvod", "components": [{"type": "Vuvod", "adsManager": "./Ads", "popUpManager": "./Popups"}], "children": [
                {"name": "Popups", "rectTransform": {}, "components": [{"type": "Canvas"}, {"type": "PopupNavigationController"}]},
                {"name": "Ads", "components": [{"type": "ToolAdsManager", "_adsManager": "./Mediation"}],
                 "children": [{"name": "Mediation", "components": [{"type": "FakeMediation"}]}]}]}]})");
        SaveManager::Initialize();
        Brackenfold::CentrilizedManager::IAdsMediation::initialized = true;
        // Clears what an earlier test left in the static fake. This is done before the scene
        // loads, so that nothing the scene attaches to it is overwritten.
        FakeMediation::rewarded = FakeRewarded{};
        SceneManager::LoadSceneNow("AdsScene");
        world.Step(2);
        stats = StatisticsController::Instance();
        for (const char* name : {"WatchAds", "DailyAds", "AchievementAds"})
            stats->SubscribeToStatistic(name, [this](const std::string& key, double v) { heard.emplace_back(key, v); });
        // From here the list holds only what the test itself causes.
        heard.clear();
    }
    // The flag is static and would otherwise stay set for the tests that run afterwards.
    ~AdsBridgeTest() override { Brackenfold::CentrilizedManager::IAdsMediation::initialized = false; }
    // Looks at the topmost popup only and matches part of its object's name; false when no popup
    // is open.
    static bool FailureShown() {
        auto* top = ::Vuvod::PopUp()->Top();
        return top && top->gameObject()->Name().find("AdNotAvailable") != std::string::npos;
    }
};

// The last argument bypasses the ad: the callback hears true before the call returns and each of
// the three statistics goes to 1, though no video is shown.
TEST_F(AdsBridgeTest, ABypassedAdCountsAsCompleted) {
    std::vector<bool> results;
    AdsControllerBridge::ShowGeneralAd([&](bool completed) { results.push_back(completed); }, AdsControllerBridge::AdType::Megaphone,
                                       AdsControllerBridge::AdCategory::Rewarded, true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, double>>{{"WatchAds", 1}, {"DailyAds", 1}, {"AchievementAds", 1}}));
    EXPECT_TRUE(FakeMediation::rewarded.shown.empty());
}

// While the first video plays, a second request is turned down at once and leaves the first one
// waiting. The end of the video then answers the first request only.
TEST_F(AdsBridgeTest, EachRequestHearsItsOwnResult) {
    std::vector<std::string> results;
    AdsControllerBridge::ShowGeneralAd([&](bool c) { results.push_back(std::string("first ") + (c ? "yes" : "no")); },
                                       AdsControllerBridge::AdType::MakeItDouble, AdsControllerBridge::AdCategory::Rewarded);
    EXPECT_EQ(FakeMediation::rewarded.shown, std::vector<std::string>{"MakeItDouble"});
    testkit::LogCapture log;
    AdsControllerBridge::ShowGeneralAd([&](bool c) { results.push_back(std::string("second ") + (c ? "yes" : "no")); }, "Megaphone",
                                       AdsControllerBridge::AdCategory::Rewarded, false);
    EXPECT_EQ(results, std::vector<std::string>{"second no"}) << "answered at once";
    EXPECT_TRUE(log.ContainsSubstring("already showing"));
    FakeMediation::rewarded.End(true);
    world.Step();
    EXPECT_EQ(results, (std::vector<std::string>{"second no", "first yes"}));
    // One entry each for WatchAds, DailyAds and AchievementAds, all from the one completed video;
    // the refused request adds nothing.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_FALSE(AdsControllerBridge::IsPending());
}

// Unlike a video still playing, one that has closed and only awaits its reward does not block the
// next request. The first is answered no, without the failure popup, and the second is shown.
TEST_F(AdsBridgeTest, AVideoWaitingForItsRewardGivesWayToTheNextRequest) {
    std::vector<std::string> results;
    AdsControllerBridge::ShowGeneralAd([&](bool c) { results.push_back(std::string("first ") + (c ? "yes" : "no")); }, "Megaphone",
                                       AdsControllerBridge::AdCategory::Rewarded, false);
    FakeMediation::rewarded.CloseAwaitingReward();
    world.Step();
    EXPECT_TRUE(AdsControllerBridge::IsPending()) << "its reward may still come";
    AdsControllerBridge::ShowGeneralAd([&](bool c) { results.push_back(std::string("second ") + (c ? "yes" : "no")); }, "MakeItDouble",
                                       AdsControllerBridge::AdCategory::Rewarded, false);
    EXPECT_EQ(results, std::vector<std::string>{"first no"});
    EXPECT_FALSE(FailureShown()) << "the player has moved on to the next ad";
    EXPECT_EQ(FakeMediation::rewarded.shown, (std::vector<std::string>{"Megaphone", "MakeItDouble"}));
    EXPECT_TRUE(AdsControllerBridge::IsPending());
    // The fake ends the placement shown last, MakeItDouble, so this result belongs to the second
    // request.
    FakeMediation::rewarded.End(true);
    world.Step();
    EXPECT_EQ(results, (std::vector<std::string>{"first no", "second yes"}));
    EXPECT_FALSE(AdsControllerBridge::IsPending());
}

// Covers both ways to fail: with no ad ready the answer comes at once, and with a video ended
// early it comes after the next step. Each answers false and opens the popup.
TEST_F(AdsBridgeTest, NoAdOrAnAdNotFinishedOpensTheNotAvailablePopup) {
    FakeMediation::rewarded.ready = false;
    std::vector<bool> results;
    AdsControllerBridge::ShowGeneralAd([&](bool c) { results.push_back(c); }, "Megaphone", AdsControllerBridge::AdCategory::Rewarded, false);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(FailureShown());
    ::Vuvod::PopUp()->CloseAll();
    // Gives the closed popup time to go, so that the second FailureShown check sees a new one.
    world.Step(30);

    FakeMediation::rewarded.ready = true;
    AdsControllerBridge::ShowGeneralAd([&](bool c) { results.push_back(c); }, "Megaphone", AdsControllerBridge::AdCategory::Rewarded, false);
    FakeMediation::rewarded.End(false);
    world.Step();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(FailureShown());
    EXPECT_TRUE(heard.empty()) << "no statistic changes";
}

}  // namespace
