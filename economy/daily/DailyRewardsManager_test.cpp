/*
 * Checks how a DailyRewardsManager turns two saved values, the last claimed day and its date, into
 * the reward on offer. The fixture fixes the game clock and loads a calendar whose coin amounts
 * tell which week and day were picked. The tests then change the saved values or the clock and
 * read back the day, the week, the payout and the claimed state. Days count from 0 across weeks,
 * so a day splits into a week index (day / 7) and a day of the week (day % 7).
 */
#include "economy/daily/DailyRewardsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/save/SaveManager.h"
#include "core/time/NTimeManager.h"
#include "economy/currencies/EconomyManager.h"
#include "platform/engine/Resources.h"
#include "platform/system/DateTime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::TimeManager::NTimeManager;

namespace {

// Two authored weeks and a default week; every day pays a different amount of coins: 1000 × week
// number (9 for the default week) plus the day of the week, from 1.
std::string Week(int n) {
    std::string week = "{";
    for (int d = 1; d <= 7; ++d) {
        if (d > 1) week += ",";
        // Week(2) makes Day3 pay 2003. Currency type 0 is the balance that the claim test reads
        // back through SoftCurrency.
        week += "\"Day" + std::to_string(d) + "\": {\"_payouts\": [{\"CurrencyType\": 0, \"Amount\": " +
                std::to_string(n * 1000 + d) + "}]}";
    }
    return week + "}";
}

struct DailyRewardsTest : ::testing::Test {
    testkit::World world;
    DailyRewardsManager* calendar = nullptr;

    DailyRewardsTest() {
        // 20:00 UTC is 05:00 of the next day on the game clock (UTC+9): the calendar follows the game clock.
        world.clock().SetUtc(DateTime(2026, 3, 10, 20, 0));
        world.clock().SetLocalOffset(TimeSpan(9, 0, 0));
        // The authored weeks sit at indexes 0 and 1, so week index 0 pays 1001 to 1007 and index 1
        // pays 2001 to 2007. From index 2 on, the default week pays 9001 to 9007.
        world.AddAsset("Test/Calendar", R"({"type": "DailyRewardsManager", "_lastClaimedDateVar": "DailyRewards:LastClaimedDate",
            "_lastClaimedDayVar": "DailyRewards:LastClaimedDay", "_weeks": [)" + Week(1) + "," + Week(2) +
                                            R"(], "_defaultWeek": )" + Week(9) + "}");
        calendar = dynamic_cast<DailyRewardsManager*>(Resources::Load("Test/Calendar"));
    }
    // Looks at the first payout only. The -1 matches no authored amount, so a reward without
    // payouts fails a comparison instead of reading past the end of the list.
    static double Coins(const RewardData& reward) { return reward.Payouts().empty() ? -1 : reward.Payouts()[0].Amount; }
};

TEST_F(DailyRewardsTest, TheCalendarAdvancesOneClaimedDayPerDateAndFallsBackToTheDefaultWeek) {
    ASSERT_TRUE(calendar);
    ASSERT_EQ(NTimeManager::Today(), DateTime(2026, 3, 11));
    // In the first row the last day 6 was claimed on an earlier date, so the day becomes 7: week 7
    // / 7 = 1, day of the week 7 % 7 = 0, which is Day1 of Week(2) and pays 2001. The third row
    // reaches day 21, week 3, past the two authored weeks, and pays 9001.
    struct Case {
        const char* what;
        int lastDay;
        DateTime lastDate;
        int day, week, dayOfWeek;
        double coins;
        bool claimed;
    } cases[] = {
        {"claimed yesterday on the last day of week 0", 6, DateTime(2026, 3, 10, 22, 0), 7, 1, 0, 2001, false},
        {"claimed five days ago", 3, DateTime(2026, 3, 6, 9, 0), 4, 0, 4, 1005, false},
        {"beyond the authored weeks", 20, DateTime(2026, 3, 10, 1, 0), 21, 3, 0, 9001, false},
        {"claimed earlier today", 5, DateTime(2026, 3, 11, 0, 30), 5, 0, 5, 1006, true},
        {"game clock set back before the last claim", 5, DateTime(2026, 3, 12, 8, 0), 5, 0, 5, 1006, false},
        {"the save's starting values: the first claim pays day 1", 0, DateTime(2000, 1, 1), 1, 0, 1, 1002, false},
    };
    // Dates are compared, not elapsed hours: a claim at 22:00 on the 10th is seven hours old at
    // 05:00 on the 11th and still opens the next day. A gap of five days also advances by one day,
    // from 3 to 4. A last claim dated in the future holds the day at 5 but does not count as
    // claimed.
    for (const Case& c : cases) {
        calendar->SetLastClaimedDay(c.lastDay);
        calendar->SetLastClaimedDate(c.lastDate);
        EXPECT_EQ(calendar->GetCurrentDay(), c.day) << c.what;
        EXPECT_EQ(calendar->GetCurrentWeek(), c.week) << c.what;
        EXPECT_EQ(calendar->GetCurrentDayOfWeek(), c.dayOfWeek) << c.what;
        EXPECT_EQ(Coins(calendar->GetTodayReward()), c.coins) << c.what;
        EXPECT_EQ(calendar->IsCurrentDayClaimed(), c.claimed) << c.what;
    }
    EXPECT_FALSE(calendar->GetCurrentWeekDays());

    RewardWeek week = calendar->DefaultWeek();
    std::vector<RewardData> days = week.GetRewards();
    ASSERT_EQ(days.size(), 7u);
    // Emptying the payouts of a returned reward must leave the week it came from untouched, so the
    // list has to hold copies of the rewards.
    days[0].Payouts().clear();
    EXPECT_EQ(Coins(week.Day1), 9001) << "a new list";
}

TEST_F(DailyRewardsTest, AClaimPaysTodayAndRecordsTheDayJustPaid) {
    EconomyManager* economy = EconomyManager::Instance();
    // Day 2 was claimed four dates ago, so day 3 is on offer and pays 1004. The factor 2 passed to
    // the claim doubles it to 2008.
    calendar->SetLastClaimedDay(2);
    calendar->SetLastClaimedDate(DateTime(2026, 3, 7, 12, 0));

    calendar->ClaimTodayReward({}, 2);
    world.StepSeconds(2);

    EXPECT_EQ(economy->SoftCurrency(), 2 * 1004);
    EXPECT_EQ(calendar->LastClaimedDay(), 3);
    EXPECT_EQ(calendar->LastClaimedDate(), NTimeManager::CurrentTime());
    EXPECT_TRUE(calendar->IsCurrentDayClaimed());
    // The claim stores day 3 with today's date, and a claim dated today stops the day from
    // advancing, so the current day stays 3 and does not jump to 4.
    EXPECT_EQ(calendar->GetCurrentDay(), 3);

    // The claim is kept by the save; the next date offers the next day.
    Brackenfold::VuvodFramework::SaveManager::Serialize();
    // One full day later the stored date lies in the past, so the day moves to 4, which is Day5 of
    // the first week: 1005.
    world.clock().Advance(TimeSpan(1, 0, 0, 0));
    EXPECT_FALSE(calendar->IsCurrentDayClaimed());
    EXPECT_EQ(calendar->GetCurrentDay(), 4);
    EXPECT_EQ(Coins(calendar->GetTodayReward()), 1005);
}

TEST_F(DailyRewardsTest, TheLastClaimedDateFollowsEveryChangeOfItsStoredText) {
    using Brackenfold::VuvodFramework::SaveManager;
    using Brackenfold::VuvodFramework::UserVariableBase;
    Brackenfold::VuvodFramework::VariableBase* date = SaveManager::GetPersistentVariableBase("DailyRewards:LastClaimedDate");
    ASSERT_TRUE(date);
    calendar->SetLastClaimedDate(DateTime(2026, 3, 11, 0, 30));
    ASSERT_TRUE(calendar->IsCurrentDayClaimed());

    testkit::LogCapture log;
    // Text that cannot be parsed reads as the minimum date, which is earlier than today, so the
    // day counts as unclaimed and the problem is logged.
    date->SetValueText("not a date");
    EXPECT_EQ(calendar->LastClaimedDate(), DateTime::MinValue());
    EXPECT_FALSE(calendar->IsCurrentDayClaimed());
    EXPECT_TRUE(log.ContainsSubstring("does not read as a date"));

    date->SetValueText(Brackenfold::VuvodFramework::PersistentTypeData::ToText(DateTime(2026, 3, 11, 2, 0)));
    EXPECT_EQ(calendar->LastClaimedDate(), DateTime(2026, 3, 11, 2, 0));
    EXPECT_TRUE(calendar->IsCurrentDayClaimed());

    // A load replaces the stored values without a write through the variable.
    SaveManager::SaveScritableFile()->ReplaceUserValues(
        {UserVariableBase(date->IdVariable().ToString(), Brackenfold::VuvodFramework::PersistentTypeData::ToText(DateTime(2026, 3, 9, 2, 0)))});
    // The getter has to notice the replaced text here too, so a date remembered from the earlier
    // write must not survive a load.
    EXPECT_EQ(calendar->LastClaimedDate(), DateTime(2026, 3, 9, 2, 0));
    EXPECT_FALSE(calendar->IsCurrentDayClaimed());
    SaveManager::SaveScritableFile()->ReplaceUserValues({});
    EXPECT_EQ(calendar->LastClaimedDate(), date->GetDefaultValue<DateTime>()) << "the default text once nothing is stored";
}

TEST_F(DailyRewardsTest, TheShippedCalendarStartsOnTheSecondDayOfItsDefaultWeek) {
    auto* shipped = dynamic_cast<DailyRewardsManager*>(Resources::Load("DailyRewards/DailyRewardsManager"));
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->Weeks().empty());
    for (const RewardData& day : shipped->DefaultWeek().GetRewards()) EXPECT_FALSE(day.Payouts().empty());
    EXPECT_EQ(shipped->LastClaimedDay(), 0);
    // With the stored day 0 and no claim today, the first day on offer is index 1, so Day1 of the
    // default week is passed over at first.
    EXPECT_EQ(shipped->GetCurrentDay(), 1);
    EXPECT_EQ(Coins(shipped->GetTodayReward()), 150);
}

TEST_F(DailyRewardsTest, ACalendarWithoutItsVariablesPaysNothingAndABadDayCountsFromZero) {
    testkit::LogCapture log;
    // Neither name leads to a saved variable: one is unknown, the other empty. The calendar still
    // offers day 1, but a claim it cannot record must leave the balance at 0, or the same reward
    // could be collected again and again.
    world.AddAsset("Test/Unsaved", R"({"type": "DailyRewardsManager", "_lastClaimedDateVar": "DailyRewards:Nope",
        "_lastClaimedDayVar": "", "_defaultWeek": )" + Week(9) + "}");
    auto* unsaved = dynamic_cast<DailyRewardsManager*>(Resources::Load("Test/Unsaved"));
    ASSERT_TRUE(unsaved);
    EXPECT_EQ(unsaved->GetCurrentDay(), 1);
    unsaved->ClaimTodayReward({}, 1);
    world.StepSeconds(2);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 0);
    EXPECT_TRUE(log.Contains("[DailyRewardsManager] Today's reward was not paid: the claim cannot be recorded."));

    calendar->SetLastClaimedDay(-3);
    // The claim is dated today so that the day does not advance: the result 0 comes from the
    // negative value being read as 0, and it pays Day1 of the first week, 1001.
    calendar->SetLastClaimedDate(DateTime(2026, 3, 11, 1, 0));
    EXPECT_EQ(calendar->GetCurrentDay(), 0);
    EXPECT_EQ(Coins(calendar->GetTodayReward()), 1001);
    EXPECT_TRUE(log.ContainsSubstring("is negative"));
}

}  // namespace
