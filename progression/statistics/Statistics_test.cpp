/*
 * Checks session and saved statistics together in a test world: how reports add up and reach
 * listeners, how cached reads follow the save, what happens with no helper, and how the economy's
 * port reaches the same controller. The fixture defines one saved variable, DailyAds, with the
 * text 3, and the expected saved totals build on it. The fixture assigns no helper, so a test that
 * needs saved statistics calls WithHelper first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/rewards/ProgressionServices.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "progression/statistics/PlayerSessionInfo.h"
#include "progression/statistics/StatisticsController.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

struct StatisticsTest : ::testing::Test {
    testkit::World world;
    StatisticsController* stats = nullptr;
    StatisticsTest() {
        // The definition is installed before the save manager is initialized, so DailyAds is
        // already there when the save starts.
        producttest::Content().Variable(producttest::Id('e', 7), "DailyAds", PersistentStatsMF::Collection, 5, "3").Install(world);
        SaveManager::Initialize();
        stats = StatisticsController::Instance();
    }
    void WithHelper() { stats->SetPersistentHelper(GameObject::Create("Stats")->AddComponent<PersistentStatsMF>()); }
};

TEST_F(StatisticsTest, SessionAndSavedStatisticsAddAndNotify) {
    WithHelper();
    std::vector<std::pair<std::string, double>> heard;
    auto handle = stats->SubscribeToStatistic("DailyAds", [&](const std::string& key, double v) { heard.emplace_back(key, v); });
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, double>>{{"DailyAds", 0}})) << "the session value, also for a saved name";

    EXPECT_EQ(stats->ReportPersistentStatistic("DailyAds", 2.5), 5) << "a whole 2 on top of 3";
    EXPECT_EQ(SaveManager::GetPersistentVariable<double>(PersistentStatsMF::Collection, "DailyAds", 0.0), 5);
    // The session total starts from 0 although the saved one now stands at 5: one name, two
    // separate totals.
    EXPECT_EQ(stats->ReportStatistic("DailyAds", 3), 3);
    EXPECT_EQ(stats->ReportStatistic("DailyAds", 2.5), 5.5);
    EXPECT_EQ(heard.back(), (std::pair<std::string, double>{"DailyAds", 5.5}));
    // Four calls: 0 at subscription, 5 from the saved report, then 3 and 5.5 from the session
    // reports.
    EXPECT_EQ(heard.size(), 4u);

    // A saved name the save does not define stores nothing but still notifies with the amount.
    EXPECT_EQ(stats->ReportPersistentStatistic("AchievementAds", 2), 2);
    // The 2 reported above was returned but never stored, so the read finds no variable and gives
    // 0.
    EXPECT_EQ(stats->GetPersistentStatisticValue("AchievementAds"), 0);
    stats->UnsubscribeFromStatistic("DailyAds", handle);
    stats->ReportStatistic("DailyAds", 1);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(StatisticsTest, ASavedStatisticReadsAnewAfterEveryChangeOfTheSave) {
    WithHelper();
    EXPECT_EQ(stats->GetPersistentStatisticValue("DailyAds"), 3);
    // The second read of the same name takes the last-name shortcut and must agree with the first.
    EXPECT_EQ(stats->GetPersistentStatisticValue("DailyAds"), 3) << "read again while nothing changed";
    // Set past the statistics, as a restore or another system would.
    SaveManager::SetPersistentVariable(PersistentStatsMF::Collection, "DailyAds", 9.0);
    // The write went around the controller, so only the version check can show that the cached 3
    // is out of date.
    EXPECT_EQ(stats->GetPersistentStatisticValue("DailyAds"), 9);
    stats->ReportPersistentStatistic("DailyAds", 1);
    EXPECT_EQ(stats->GetPersistentStatisticValue("DailyAds"), 10);
    // The stored values replaced as a whole (a cloud restore): the definition's own text again.
    SaveManager::SaveScritableFile()->ReplaceUserValues({});
    EXPECT_EQ(stats->GetPersistentStatisticValue("DailyAds"), 3);
    EXPECT_EQ(stats->GetPersistentStatisticValue("Unknown"), 0);
}

TEST_F(StatisticsTest, WithoutAHelperSavedStatisticsAreLoggedAndUnchanged) {
    testkit::LogCapture log;
    int calls = 0;
    stats->SubscribeToStatistic("DailyAds", [&](const std::string&, double) { ++calls; });
    // The amount comes back as if it were the total, though nothing is stored and no listener is
    // called.
    EXPECT_EQ(stats->ReportPersistentStatistic("DailyAds", 4), 4);
    EXPECT_TRUE(log.Contains("Persistent helper not assigned"));
    EXPECT_EQ(calls, 1) << "only the call at subscription";
}

TEST_F(StatisticsTest, TheEconomyReachesProgressionThroughItsPort) {
    WithHelper();
    EXPECT_EQ(ProgressionServices::CurrentDay(), 1) << "day 1 until first stored";
    EXPECT_EQ(ProgressionServices::CurrentSession(), 0);
    std::vector<int> days;
    PlayerSessionInfo::DayChanged.Subscribe([&](int day) { days.push_back(day); });
    PlayerSessionInfo::SetCurrentDay(3);
    PlayerSessionInfo::SetCurrentSession(12);
    // One entry only: setting the session must not raise DayChanged.
    EXPECT_EQ(days, std::vector<int>{3});
    EXPECT_EQ(Preferences::GetInt("UserCurrentDay"), 3);
    EXPECT_EQ(ProgressionServices::CurrentDay(), 3);
    EXPECT_EQ(ProgressionServices::CurrentSession(), 12);

    ProgressionServices::ReportStatistic("InviteGuests", 1);
    EXPECT_EQ(stats->GetStatisticValue("InviteGuests"), 1);
    // The port reports to the fixture's controller, so the saved 3 plus 1 gives 4, while
    // InviteGuests above went to the session map.
    EXPECT_EQ(ProgressionServices::ReportPersistentStatistic("DailyAds", 1), 4);
}

}  // namespace
