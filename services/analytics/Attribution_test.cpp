// The attribution starter and the install-value counters.
#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Callbacks.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/analytics/InstalledApps.h"
#include "services/analytics/SKANValueUpdater.h"
#include "services/analytics/TenjinManager.h"

using namespace platform;
using platform::sdk::Attribution;

namespace {

// The stored minimum changes only for a price that is positive and lower than the one before. With
// nothing stored, the getter answers NoPrice.
TEST(SKANValueUpdaterTest, TheLowestPositivePriceIsKept) {
    testkit::World world;
    EXPECT_EQ(SKANValueUpdater::GetMinPrice(), SKANValueUpdater::NoPrice);
    SKANValueUpdater::SetMinPrice(4.99f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MinIAPPrice"), 4.99f) << "the first price is stored";
    // One price above the minimum, then zero and a negative one: none of the three may replace
    // 4.99.
    for (float price : {9.99f, 0.0f, -1.0f}) SKANValueUpdater::SetMinPrice(price);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MinIAPPrice"), 4.99f);
    EXPECT_FLOAT_EQ(SKANValueUpdater::GetMinPrice(), 4.99f);
    // 9.98 is twice the lowest price of 4.99, so the stored revenue figure becomes 2.
    SKANValueUpdater::IAPPurchased(9.98f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("SKANIAPRev"), 2.0f);

    // A new run reads the stored price.
    SKANValueUpdater::ResetStatics();
    EXPECT_FLOAT_EQ(SKANValueUpdater::GetMinPrice(), 4.99f);
}

// Ten calls from a worker leave no trace until the world steps, and then all ten are counted. The
// age of 12 shows that this counter does not follow the minor rule.
TEST(SKANValueUpdaterTest, ImpressionsFromAWorkerThreadCountOnTheMainThread) {
    testkit::World world;
    Preferences::SetInt("PlayerAge", 12);
    sdk::Callbacks::RunOnWorkerThread([] {
        for (int i = 0; i < 10; ++i) SKANValueUpdater::AdWatched();
    });
    EXPECT_FALSE(Preferences::HasKey("AdsWatched")) << "nothing counts off the main thread";
    world.Step();
    EXPECT_EQ(Preferences::GetInt("AdsWatched"), 10) << "a minor's impressions count too";
}

// The key is read from the settings asset when the component starts. The first world sits in a
// block of its own, so it is gone before the second one is built with other settings.
TEST(TenjinManagerTest, TheKeyComesFromTheBootSettings) {
    {
        testkit::World world;
        world.AddAsset("BasicPackage/BasicSetupData", R"({"type":"BasicSetupData","androidTenjinSDKKey":"KEY1"})");
        GameObject::Create("Attribution")->AddComponent<TenjinManager>();
        world.Step();
        EXPECT_EQ(TenjinManager::tenjinSDKKey, "KEY1");
    }
    testkit::World world;
    // The asset exists at the same path but has another type, which must count as no key data: an
    // error text is logged and the key stays empty.
    world.AddAsset("BasicPackage/BasicSetupData", R"({"type":"JsonThing"})");
    testkit::LogCapture log;
    GameObject::Create("Attribution")->AddComponent<TenjinManager>();
    world.Step();
    EXPECT_TRUE(log.ContainsSubstring("[TenjinManager] The attribution key data was not found"));
    EXPECT_EQ(TenjinManager::tenjinSDKKey, "");
}

// Walks through the states in order: a resume before the connect sequence, the sequence itself for
// a minor, then a pause and a resume as an adult.
TEST(TenjinManagerTest, AResumeConnectsOnlyAfterTheConnectSequence) {
    testkit::World world;
    world.AddAsset("BasicPackage/BasicSetupData", R"({"type":"BasicSetupData","androidTenjinSDKKey":"KEY1"})");
    auto* manager = GameObject::Create("Attribution")->AddComponent<TenjinManager>();
    world.Step();
    manager->OnApplicationPause(false);
    EXPECT_EQ(Attribution::First().Calls().Count("Connect"), 0u) << "before the sequence a resume does nothing";

    // Age and consent are set before the coroutine starts, because the sequence acts on both the
    // consent state and the minor rule.
    Preferences::SetInt("PlayerAge", 12);
    sdk::ConsentForm::Get().SetStatus(sdk::ConsentStatus::Obtained);
    auto running = manager->StartCoroutine(manager->FirstConnect(true, false));
    // Two seconds must be enough for the sequence to reach its end, which the next check confirms
    // before the results are read.
    world.StepSeconds(2);
    EXPECT_FALSE(running.Running());
    EXPECT_TRUE(TenjinManager::started);
    EXPECT_EQ(Attribution::First().SdkKey(), "KEY1");
    EXPECT_EQ(Attribution::First().Store(), sdk::AppStore::GooglePlay);
    EXPECT_TRUE(Attribution::First().Connected());
    EXPECT_EQ(Attribution::First().Calls().Count("OptOut"), 1u) << "a minor is opted out";
    EXPECT_EQ(Attribution::First().Calls().Count("SubscribeAdRevenue"), 1u);
    EXPECT_TRUE(Attribution::Second().TrackingStopped());

    // The age is changed between two connections to show that the choice is made anew: the same
    // manager that opted the minor out now opts the player in.
    Preferences::SetInt("PlayerAge", 30);
    manager->OnApplicationPause(true);
    // The one connection counted here is that of the sequence; the resume below adds the second.
    EXPECT_EQ(Attribution::First().Calls().Count("Connect"), 1u) << "a pause does nothing";
    manager->OnApplicationPause(false);
    EXPECT_EQ(Attribution::First().Calls().Count("Connect"), 2u);
    EXPECT_EQ(Attribution::First().OptedIn(), true);
}

// Looks rows up by enum value and by product name. The value 5 has no row: the row lookup then
// gives null and the bundle lookup an empty text.
TEST(InstalledAppsTest, RowsByAppAndTheRunningApp) {
    testkit::World world;
    ASSERT_NE(InstalledApps::GetAppData(InstalledAppEnum::Tidemoor), nullptr);
    EXPECT_EQ(InstalledApps::GetAppData(InstalledAppEnum::Tidemoor)->AndroidString(), "com.brackenfold.tidemoor");
    EXPECT_EQ(InstalledApps::GetAppData(InstalledAppEnum::Tidemoor)->iOSString(), "Tidemoor");
    EXPECT_EQ(InstalledApps::GetAppBundle(InstalledAppEnum::Brambleby), "Brambleby");
    EXPECT_EQ(InstalledApps::GetAppData(static_cast<InstalledAppEnum>(5)), nullptr);
    EXPECT_EQ(InstalledApps::GetAppBundle(static_cast<InstalledAppEnum>(5)), "");
    // The running app is found by its product name, here written with a space, and a name without
    // a row gives null.
    device::DeviceInfo::SetProductName("Nook Haven");
    ASSERT_NE(InstalledApps::GetCurrentAppData(), nullptr);
    EXPECT_EQ(InstalledApps::GetCurrentAppData()->appEnumName, InstalledAppEnum::Nookhaven);
    device::DeviceInfo::SetProductName("Other Game");
    EXPECT_EQ(InstalledApps::GetCurrentAppData(), nullptr);
}

}  // namespace
