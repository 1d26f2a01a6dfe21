/*
 * Checks how the stored age and the two opt-out flags decide whether a player counts as a minor,
 * and how the flags alone drive three engine analytics switches. The tests write preferences
 * inside a testkit world, then call CCPA or load a scene and check the outcome.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/testing/World.h"
#include "services/analytics/CCPA.h"

using namespace platform;
using platform::sdk::EngineAnalytics;

namespace {

TEST(CCPATest, MinorRule) {
    struct Case {
        std::optional<int> age, gdpr, ccpa;
        bool minor;
    };
    // An empty optional leaves its preference unstored. The rows pin the bounds: 15 is a minor and
    // 16 is not, 0 and -3 count as stored ages, and a flag of 1 or 2 makes a player of 30 a minor
    // while 0 does not.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, std::nullopt, false}, {15, {}, {}, true}, {16, {}, {}, false}, {0, {}, {}, true},
        {-3, {}, {}, true}, {30, 1, {}, true}, {30, {}, 2, true}, {30, 0, 0, false},
    };
    for (const auto& c : cases) {
        // A new world for each row, since an unset value relies on nothing being left by the row
        // before.
        testkit::World world;
        if (c.age) Preferences::SetInt("PlayerAge", *c.age);
        if (c.gdpr) Preferences::SetInt("GDPROut", *c.gdpr);
        if (c.ccpa) Preferences::SetInt("CCPAOut", *c.ccpa);
        EXPECT_EQ(CCPA::isMinor(), c.minor) << "age " << c.age.value_or(-99) << " gdpr " << c.gdpr.value_or(-1) << " ccpa " << c.ccpa.value_or(-1);
    }
}

TEST(CCPATest, OptOutsSetTheEngineSwitchesFromBothFlags) {
    testkit::World world;
    auto switches = [] {
        auto& e = EngineAnalytics::Get();
        return std::vector<bool>{e.Enabled(), e.DeviceStatsEnabled(), e.PerformanceReportingEnabled()};
    };
    CCPA::GDPROptOut(true);
    EXPECT_EQ(Preferences::GetInt("GDPROut"), 1);
    EXPECT_TRUE(CCPA::isMinor());
    EXPECT_EQ(switches(), std::vector<bool>(3, false));

    // Stored directly, not through CCPAOptOut, so the next call has to read this flag from the
    // preferences itself.
    Preferences::SetInt("CCPAOut", 1);
    CCPA::GDPROptOut(false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("GDPROut", -1), 0);
    EXPECT_EQ(switches(), std::vector<bool>(3, false)) << "the CCPA opt-out still holds them off";

    CCPA::CCPAOptOut(false);
    EXPECT_EQ(Preferences::GetInt("CCPAOut", -1), 0);
    EXPECT_EQ(switches(), std::vector<bool>(3, true));
    Preferences::SetInt("PlayerAge", 10);
    CCPA::SetEngineAnalytics();
    EXPECT_EQ(switches(), std::vector<bool>(3, true)) << "the age plays no part in the switches";
}

TEST(CCPATest, TheFirstSceneLimitsTrackingOnlyForAStoredMinor) {
    for (std::optional<int> age : {std::optional<int>(12), std::optional<int>()}) {
        testkit::World world;
        if (age) Preferences::SetInt("PlayerAge", *age);
        world.AddAsset("Scenes/Empty", R"({"objects": []})");
        // Checked before the load too, so that the limit is shown to come from loading the scene.
        EXPECT_FALSE(EngineAnalytics::Get().UserTrackingLimited());
        SceneManager::LoadSceneNow("Empty");
        EXPECT_EQ(EngineAnalytics::Get().UserTrackingLimited(), age.has_value()) << (age ? "age 12" : "no age stored");
    }
}

}  // namespace
