#include <gtest/gtest.h>

#include "platform/engine/Preferences.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/sdk/Callbacks.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LevelPlayBannerManager.h"
#include "services/ads/LevelPlayInterstitialManager.h"
#include "services/ads/LevelPlayRewardedVideoManager.h"

using namespace platform;
using namespace VuvodFramework::ToolManagers::Ads;
using platform::sdk::AdsMediation;

namespace {

struct AdsTest : ::testing::Test {
    testkit::World world;
    AdsManager* Start(bool rewarded, bool interstitial, bool banner) {
        GameObject* g = GameObject::Create("Ads");
        g->SetActive(false);
        auto* m = g->AddComponent<AdsManager>();
        m->isRewardedVideoAndroidEnabled = rewarded;
        m->isInterstitialAndroidEnabled = interstitial;
        m->isBannerAndroidEnabled = banner;
        m->appKey = "8fa0c19e4";
        g->SetActive(true);
        return m;
    }
};

TEST_F(AdsTest, StartCreatesTheEnabledManagersAndRaisesTheStartEventOnce) {
    int raised = 0;
    bool initializedDuringRaise = true;
    LevelPlayAds::OnLevelPlayInitialized.Subscribe([&] {
        ++raised;
        initializedDuringRaise = LevelPlayAds::initialized;
    });
    testkit::LogCapture log;
    AdsManager* m = Start(true, false, true);
    LevelPlayAds* ads = m->LevelPlayAd();
    ASSERT_NE(ads, nullptr);
    EXPECT_NE(ads->levelPlayRewardedVideoManager(), nullptr);
    EXPECT_EQ(ads->levelPlayInterstitialManager(), nullptr);
    EXPECT_NE(ads->levelPlayBannerManager(), nullptr);
    EXPECT_EQ(AdsMediation::Get().Calls().Count("Init"), 1u);
    ASSERT_TRUE(AdsMediation::Get().Segment());
    EXPECT_EQ(AdsMediation::Get().Segment()->name, "adultUsers");
    EXPECT_EQ(AdsMediation::Get().Segment()->age, 99);
    world.Step(2);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(initializedDuringRaise) << "listeners run before the start is marked done";
    EXPECT_TRUE(LevelPlayAds::initialized);
    EXPECT_TRUE(log.ContainsSubstring("LevelPlayOnInitSuccess"));
    EXPECT_FALSE(log.ContainsSubstring("8fa0c19e4")) << "the key is never logged in full";
}

TEST_F(AdsTest, NoFormatIsAnError) {
    testkit::LogCapture log;
    Start(false, false, false);
    EXPECT_TRUE(log.Contains("No LevelPlay Ad Format is enabled"));
    EXPECT_EQ(AdsMediation::Get().Calls().Count("Init"), 0u);
}

TEST_F(AdsTest, AFailedStartIsRetriedWithDoublingWaits) {
    AdsMediation::Get().Answers().Queue("Init", sdk::Answer::Failure(508, "init failed"));
    AdsMediation::Get().Answers().Queue("Init", sdk::Answer::Failure(508, "init failed"));
    Start(true, false, false);
    world.Step(2);
    EXPECT_FALSE(LevelPlayAds::initialized);
    world.StepSeconds(1.9);
    EXPECT_EQ(AdsMediation::Get().Calls().Count("Init"), 1u);
    world.StepSeconds(0.2);
    EXPECT_EQ(AdsMediation::Get().Calls().Count("Init"), 2u) << "first retry after 2 s";
    world.StepSeconds(3.9);
    EXPECT_EQ(AdsMediation::Get().Calls().Count("Init"), 2u);
    world.StepSeconds(0.2);
    EXPECT_EQ(AdsMediation::Get().Calls().Count("Init"), 3u) << "then after 4 s";
    world.Step(2);
    EXPECT_TRUE(LevelPlayAds::initialized);
}

TEST_F(AdsTest, ARewardedVideoReportsItsEndAfterClosing) {
    AdsManager* m = Start(true, false, false);
    world.Step(2);
    auto* rewarded = m->LevelPlayAd()->levelPlayRewardedVideoManager();
    int available = 0;
    rewarded->onAdAvaible.Subscribe([&](bool a) { available += a ? 1 : 0; });
    AdsMediation::Get().SetRewardedAvailable(true);
    world.StepSeconds(0.2);
    EXPECT_EQ(available, 1) << "the poll found the video";
    EXPECT_TRUE(rewarded->adReady());

    std::vector<std::string> ends;
    rewarded->onVideoAdHasEnded.Subscribe([&](const sdk::RewardPlacement& p, bool completed, const std::string& name, const sdk::AdError* e) {
        ends.push_back(name + (completed ? ":completed" : ":cancelled") + (e ? ":error" : ""));
    });
    rewarded->ShowRewardedVideo("Shop");
    rewarded->ShowRewardedVideo("Other");  // refused while one plays
    world.Step(3);
    EXPECT_TRUE(ends.empty()) << "reported a moment after the close";
    world.StepSeconds(0.3);
    EXPECT_EQ(ends, (std::vector<std::string>{"Shop:completed"}));
}

}  // namespace
