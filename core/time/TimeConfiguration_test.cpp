/*
 * Pins down the block arithmetic of a day: which period owns a block, how the arranged day is
 * filled and how a date maps to a block. The fixture tests build their configuration by hand,
 * while the asset tests go through NTimeManager::Config() and check what is loaded, kept or
 * logged. Each test has its World in place before it touches a configuration.
 */
#include "core/time/TimeConfiguration.h"

#include <gtest/gtest.h>

#include "core/time/NTimeManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::TimeManager;

namespace {

struct DayFixture : ::testing::Test {
    testkit::World world;
    TimeConfiguration config;
    DayFixture() {
        // Set appends new periods, so call order is day order: Day takes blocks 0 to 9, Night 10
        // to 17, and 6 of the default 24 blocks stay unassigned.
        config.colorByPeriod.Set(eDayPeriods::Day, {Color::yellow(), Color::black(), 10});
        config.colorByPeriod.Set(eDayPeriods::Night, {Color::blue(), Color::white(), 8});
    }
};

TEST_F(DayFixture, ArrangedDayRepeatsEachPeriodsEntryAndPadsWithGrey) {
    auto day = config.GetArrangedTimeDay();
    ASSERT_EQ(day.size(), 24u);
    // Compares shared pointers, so an equal copy of the entry would fail here.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(day[i], config.colorByPeriod.Find(eDayPeriods::Day)) << i;
    for (int i = 10; i < 18; ++i) EXPECT_EQ(day[i], config.colorByPeriod.Find(eDayPeriods::Night)) << i;
    EXPECT_EQ(day[0]->ownerPeriod, eDayPeriods::Day);
    EXPECT_EQ(day[10]->ownerPeriod, eDayPeriods::Night);
    for (int i = 18; i < 24; ++i) {
        EXPECT_EQ(day[i]->ownerPeriod, eDayPeriods::none);
        EXPECT_EQ(day[i]->periodColor, Color(1, 1, 1, 1));
        EXPECT_EQ(day[i]->textColor, Color(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(day[i]->blocksOnDay, 1);
    }
    EXPECT_NE(day[18], day[19]) << "each padding block is its own entry";

    // Sunrrise is appended after Night despite its lower enum value; 10 + 8 + 12 = 30 blocks
    // exceed 24, so no padding is added.
    config.colorByPeriod.Set(eDayPeriods::Sunrrise, {Color::red(), Color::black(), 12});
    EXPECT_EQ(config.GetArrangedTimeDay().size(), 30u) << "longer periods are not cut";
    // The sum is 10 + 8 - 3 = 15, so 24 - 15 = 9 grey blocks follow the 18 real ones.
    config.colorByPeriod.Set(eDayPeriods::Sunrrise, {Color::red(), Color::black(), -3});
    EXPECT_EQ(config.GetArrangedTimeDay().size(), 18u + 9u) << "a negative length adds nothing and lowers the sum";
}

TEST_F(DayFixture, PeriodByBlockIndex) {
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(config.GetPeriobByBlockIndex(i), eDayPeriods::Day) << i;
    for (int i = 10; i <= 17; ++i) EXPECT_EQ(config.GetPeriobByBlockIndex(i), eDayPeriods::Night) << i;
    // 18 is the first block after the configured periods, 24 the first outside the day.
    for (int i : {18, 24, 25, -1}) EXPECT_EQ(config.GetPeriobByBlockIndex(i), eDayPeriods::none) << i;
    EXPECT_EQ(config.GetBlocksPerPeriod(eDayPeriods::Night), 8);
    EXPECT_EQ(config.GetBlocksPerPeriod(eDayPeriods::Sunrrise), 0);
    EXPECT_EQ(config.blockDuration(), 3600);
}

TEST_F(DayFixture, CurrentTimePeriodCountsBlocksFrom2000) {
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2024, 6, 1, 17, 59)), 17);
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 1)), 0);
    // 22:30 lies 1.5 blocks before the origin; the result is cut toward zero to -1, not floored to
    // -2.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(1999, 12, 31, 22, 30)), -1);
    config.hourDurationInMinutes = 30;
    config.dayDuration = 48;
    // 17:45 is 1065 minutes into the day, and 1065 / 30 = 35.5 gives block 35.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2024, 6, 1, 17, 45)), 35);
}

TEST(TimeConfigurationAsset, TheClockLoadsTheShippedDayOnce) {
    testkit::World world;
    TimeConfiguration* config = NTimeManager::Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, NTimeManager::Config());
    EXPECT_EQ(config->dayLenght(), 24);
    // Only a lower bound holds for shipped data, because periods longer than the day are not cut.
    EXPECT_GE(config->GetArrangedTimeDay().size(), 24u);
    EXPECT_EQ(TimeConfiguration::AssetDef(), "Assets/Resources/TimeConfig/TimeConfig.asset");
}

TEST(TimeConfigurationAsset, ReadsParallelPeriodListsInOrder) {
    testkit::World world;
    // Keys 3 and 2 are Night and Day, so Night owns blocks 0 to 3. The omitted
    // hourDurationInMinutes keeps its 60, which makes a block 2 * 60 = 120 seconds.
    world.AddAsset("TimeConfig/TimeConfig", R"({"type": "TimeConfiguration", "dayDuration": 12, "minuteDuration": 2,
        "dayPeriodNames": ["Morning"],
        "colorByPeriod": {"keys": [3, 2], "values": [
            {"blocksOnDay": 4, "periodColor": {"r": 0, "g": 0, "b": 0.5, "a": 1}},
            {"blocksOnDay": 8, "textColor": {"r": 1, "g": 0, "b": 0, "a": 1}}]}})");
    TimeConfiguration* config = NTimeManager::Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->dayDuration, 12);
    EXPECT_EQ(config->blockDuration(), 120);
    EXPECT_EQ(config->DayPeriodNames(), std::vector<std::string>{"Morning"});
    ASSERT_EQ(config->colorByPeriod.Entries().size(), 2u);
    EXPECT_EQ(config->colorByPeriod.Entries()[0].first, eDayPeriods::Night);
    EXPECT_EQ(config->GetPeriobByBlockIndex(3), eDayPeriods::Night);
    EXPECT_EQ(config->GetPeriobByBlockIndex(4), eDayPeriods::Day);
    EXPECT_EQ(config->colorByPeriod.Find(eDayPeriods::Night)->periodColor, Color(0, 0, 0.5f, 1));
    EXPECT_EQ(config->colorByPeriod.Find(eDayPeriods::Day)->textColor, Color::red());
    // The Day value lists no periodColor, so the member's default remains.
    EXPECT_EQ(config->colorByPeriod.Find(eDayPeriods::Day)->periodColor, Color::white());
}

TEST(TimeConfigurationAsset, AMissingConfigurationIsLogged) {
    // Rooted in a temporary directory, this world has no configuration asset to find.
    testkit::World world(testkit::TempDir().path());
    testkit::LogCapture log;
    EXPECT_EQ(NTimeManager::Config(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("[NTimeManager] The day configuration \"TimeConfig/TimeConfig\" could not be loaded"));
}

}  // namespace
