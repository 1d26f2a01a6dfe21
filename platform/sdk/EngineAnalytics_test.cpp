/*
 * Checks that the analytics switches, the one-way tracking limit and the event list behave as one
 * state, and that this state does not leak between worlds. The instance is a process-wide
 * singleton, so each test creates a World before using it.
 */
#include "platform/sdk/EngineAnalytics.h"

#include <gtest/gtest.h>

#include "platform/testing/World.h"

using namespace platform;
using namespace platform::sdk;

TEST(EngineAnalytics, SwitchesRecordEventsAndLimitTrackingOnlyOnwards) {
    testkit::World world;
    auto& a = EngineAnalytics::Get();
    EXPECT_TRUE(a.Enabled() && a.DeviceStatsEnabled() && a.PerformanceReportingEnabled());
    EXPECT_FALSE(a.UserTrackingLimited());
    EXPECT_EQ(a.CustomEvent("LevelUp"), AnalyticsResult::Ok);
    EXPECT_EQ(a.CustomEvent(""), AnalyticsResult::InvalidData);
    a.SetEnabled(false);
    a.SetDeviceStatsEnabled(false);
    a.SetPerformanceReportingEnabled(false);
    EXPECT_EQ(a.CustomEvent("Dropped"), AnalyticsResult::AnalyticsDisabled);
    // The empty name and the event sent while analytics was off left no trace here.
    EXPECT_EQ(a.CustomEvents(), std::vector<std::string>{"LevelUp"});
    a.SetEnabled(true);
    EXPECT_EQ(a.CustomEvent("Cross Promo Show", {{"Game Name", "Puddleby"}}), AnalyticsResult::Ok);
    EXPECT_EQ(a.CustomEventRecords().back(), (AnalyticsEvent{"Cross Promo Show", {{"Game Name", "Puddleby"}}})) << "kept with its parameters";
    a.SetEnabled(false);
    // These two are still off from before: switching analytics back on did not touch them.
    EXPECT_FALSE(a.DeviceStatsEnabled() || a.PerformanceReportingEnabled());
    a.LimitUserTracking();
    EXPECT_TRUE(a.UserTrackingLimited());
    EXPECT_EQ(ToString(AnalyticsResult::TooManyRequests), "TooManyRequests");
}

TEST(EngineAnalytics, ANewWorldStartsWithEverythingOnAndTrackingUnlimited) {
    {
        testkit::World world;
        EngineAnalytics::Get().SetEnabled(false);
        EngineAnalytics::Get().LimitUserTracking();
        EngineAnalytics::Get().CustomEvent("x");
    }
    // The same singleton was changed in the block above, so the defaults expected below show that
    // it was reset in between.
    testkit::World world;
    EXPECT_TRUE(EngineAnalytics::Get().Enabled());
    EXPECT_FALSE(EngineAnalytics::Get().UserTrackingLimited());
    EXPECT_TRUE(EngineAnalytics::Get().CustomEvents().empty());
}
