/*
 * Checks the date rules that decide when narrative content may appear, from the text form of a
 * range up to references that load presets. The layers build on one another: a lapse tests one
 * aspect of a date, a group joins its flagged lapses, a modifier joins groups, and a reference
 * chooses between its own modifier and a preset asset. Most cases pass the date in as an argument,
 * while the window test sets the world's clock first because those searches take no date. Faults
 * are checked through captured log lines as well as through results.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "narrative/dates/NDateConditions.h"
#include "narrative/dates/NDateModifier.h"
#include "narrative/dates/NDateModifierPreset.h"
#include "narrative/dates/NDateRange.h"
#include "narrative/dates/NTimeInterval.h"
#include "core/save/PersistentTypeData.h"
#include "platform/engine/AssetReader.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace Brackenfold::NarrativeEngine;
using platform::DateTime;
using platform::TimeSpan;
using ZQV_Framework::IntRange;

namespace {

// GoogleTest constructs a new fixture for each test, so the world and its clock are built anew
// each time.
struct DatesTest : ::testing::Test {
    platform::testkit::World world;
    // The game clock reads the device's local time; UTC runs three hours behind it, so a clock that read
    // UTC would show.
    void SetClock(DateTime local) {
        // For a local time of 10:00 the UTC clock is set to 07:00, and the three-hour offset
        // brings the local reading back to 10:00.
        world.clock().SetLocalOffset(TimeSpan(3, 0, 0));
        world.clock().SetUtc(local - TimeSpan(3, 0, 0));
    }
};

// Sets the flags only; the caller still fills the matching lapses, because a flag makes the group
// consult its lapse.
NDateModifierGroup Group(NDateLapseFlags flags) {
    NDateModifierGroup group;
    group.SetLapseFlags(flags);
    return group;
}

// The mode decides how the same numbers read: {22, 2} as a Range is a span running through
// midnight, while as Multiple it is two separate values.
template <typename L>
L ListLapse(NModifierLapseMode mode, std::vector<int32_t> values) {
    L lapse;
    lapse.SetLapseMode(mode);
    lapse.SetLapse(std::move(values));
    return lapse;
}

constexpr auto Multiple = NModifierLapseMode::Multiple;
constexpr auto Range = NModifierLapseMode::Range;

}  // namespace

TEST_F(DatesTest, RangeTextRoundTripsAndAnythingElseReadsAsAllDates) {
    // Both ends are written with seven fraction digits, so the text keeps the full precision of a
    // DateTime tick.
    const NDateRange march(DateTime(2024, 3, 1), DateTime(2024, 3, 31, 23, 59, 59));
    EXPECT_EQ(march.ToString(), "start: 2024-03-01 00:00:00.0000000, end: 2024-03-31 23:59:59.0000000");
    EXPECT_EQ(NDateRange::FromString(march.ToString()), march);
    EXPECT_EQ(NDateRange::FromString("saved: " + march.ToString()), march) << "the form may lie anywhere in the text";
    EXPECT_EQ(NDateRange::FromString(NDateRange::Default().ToString()), NDateRange::Default()) << "the extremes round-trip";

    // The capture must start before these reads, and the zero count must be checked before the
    // malformed dates are read, since that second text does log. Both texts give all dates; only
    // the log tells them apart.
    platform::testkit::LogCapture log;
    EXPECT_EQ(NDateRange::FromString("from March to April"), NDateRange::Default());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u) << "a text without the form is quietly all dates";
    EXPECT_EQ(NDateRange::FromString("start: soon, end: later"), NDateRange::Default());
    EXPECT_TRUE(log.ContainsSubstring("do not read as dates")) << "dates that do not read are a fault worth a line";
}

TEST_F(DatesTest, TimeOfDayBlocksCountWholeSeconds) {
    // Both ends of a block range are included, so 14 to 14 is the single hour from 14:00:00 up to,
    // but not including, 15:00:00.
    NTimeInterval afternoon({NTimeIntervalElement(IntRange(14, 14))});
    EXPECT_TRUE(afternoon.TimeInRange(DateTime(2024, 5, 1, 14, 59, 59)));
    EXPECT_FALSE(afternoon.TimeInRange(DateTime(2024, 5, 1, 15, 0, 0)));
    NTimeInterval evening({NTimeIntervalElement(IntRange(15, 15))});
    EXPECT_TRUE(evening.TimeInRange(DateTime(2024, 5, 1, 15, 0, 0)));
    NTimeInterval lastHour({NTimeIntervalElement(IntRange(23, 23))});
    EXPECT_TRUE(lastHour.TimeInRange(DateTime(2024, 5, 1, 23, 59, 59, 996))) << "the last fraction of the day stays in block 23";

    // An interval element does not wrap: no block is both at least 22 and at most 2. A night
    // therefore needs two elements, unlike an hour lapse in Range mode, where {22, 2} does run
    // past midnight.
    NTimeInterval wrapped({NTimeIntervalElement(IntRange(22, 2))});
    NTimeInterval night({NTimeIntervalElement(IntRange(22, 23)), NTimeIntervalElement(IntRange(0, 2))});
    for (int hour = 0; hour < 24; ++hour) {
        const DateTime at(2024, 5, 1, hour, 30, 0);
        EXPECT_FALSE(wrapped.TimeInRange(at)) << "an element from 22 to 2 holds no block, hour " << hour;
        EXPECT_EQ(night.TimeInRange(at), hour >= 22 || hour <= 2) << "hour " << hour;
    }
    EXPECT_FALSE(NTimeInterval().TimeInRange(DateTime(2024, 5, 1, 12, 0, 0))) << "no elements, no date";
}

TEST_F(DatesTest, ElementsKnowTheirPeriodsAndBlocksRebuildAsRuns) {
    // The repository's day: 6 night blocks (0-5), 2 of sunrise (6-7), then 16 of day.
    const NTimeIntervalElement dawn(IntRange(4, 9));
    using Brackenfold::TimeManager::eDayPeriods;
    // Blocks 4 and 5 are night, 6 and 7 sunrise, 8 and 9 day, so all three periods are listed in
    // order. The 5 in the text equals 9 minus 4, although the inclusive range covers six blocks.
    EXPECT_EQ(dawn.BelogPeriods(), (std::vector<eDayPeriods>{eDayPeriods::Night, eDayPeriods::Sunrrise, eDayPeriods::Day}));
    EXPECT_EQ(dawn.ToString(), "Night, Sunrrise, Day: 5 (4-9)");

    NTimeInterval window({NTimeIntervalElement(IntRange(1, 3))});
    // Changing a block rebuilds the elements from the blocks that are on: 1, 2, 3 gains 5 and
    // loses 2, which leaves three runs of one block each.
    window.SetBlockState(5, true);
    window.SetBlockState(2, false);
    std::vector<std::pair<int, int>> runs;
    for (const auto& e : window.Intervals()) runs.emplace_back(e.ExecutionRange().start, e.ExecutionRange().end);
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{1, 1}, {3, 3}, {5, 5}}));
    // Switching on a block that is already on adds it a second time. The blocks become 1, 3, 4, 4,
    // 5, and a run grows only while the next block is one higher, so the second 4 starts a new
    // run, 4 to 5.
    window.SetBlockState(4, true);
    window.SetBlockState(4, true);
    runs.clear();
    for (const auto& e : window.Intervals()) runs.emplace_back(e.ExecutionRange().start, e.ExecutionRange().end);
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{1, 1}, {3, 4}, {4, 5}})) << "a repeated block ends its run";
    EXPECT_TRUE(window.BlockInRange(4));
    EXPECT_FALSE(window.BlockInRange(2));
}

// Runs a table of lapses and dates, then checks the repeating day lapse by its rhythm rather than
// by fixed dates.
TEST_F(DatesTest, LapsesAdmitTheirValues) {
    struct Case {
        const char* what;
        const NModifierLapse* lapse;
        DateTime date;
        bool holds;
    };
    const auto hourRange = ListLapse<NHourLapse>(Range, {22, 2});
    const auto hourList = ListLapse<NHourLapse>(Multiple, {9, 18});
    // Months are numbered differently by mode. A Multiple entry counts from zero, so 11 is
    // December; a Range counts from one, so {11, 2} runs from November to February and leaves out
    // March and October.
    const auto december = ListLapse<NMonthLapse>(Multiple, {11});
    const auto winter = ListLapse<NMonthLapse>(Range, {11, 2});
    // Week days differ by mode too: the list entry 6 is Sunday, while in a Range Monday is 1 and
    // Sunday is 7, so {5, 7} means Friday to Sunday.
    const auto sunday = ListLapse<NWeekDayLapse>(Multiple, {6});
    const auto workdays = ListLapse<NWeekDayLapse>(Range, {1, 5});
    const auto weekend = ListLapse<NWeekDayLapse>(Range, {5, 7});
    // A start above the end wraps over the month's end, so the 1st is admitted and the 3rd is not.
    const auto paydays = ListLapse<NMonthDayLapse>(Range, {28, 2});
    NDateLapse holidays;
    // The years in the two texts do not limit the lapse; only month and day count, which is why
    // dates in 2026 and 2030 hold below.
    holidays.SetLapse("2023-12-20", "2024-01-05");
    NDaysEventLapse everyThird;
    // Two days of waiting and one of showing make a cycle of three days.
    everyThird.waitDays = 2;
    everyThird.showDays = 1;
    const DateTime day(2024, 5, 1);  // 2024-05-01 is a Wednesday
    // The table stores pointers to the lapses above, so they must stay alive until the loop has
    // run.
    const Case cases[] = {
        {"hour range at 23:00", &hourRange, DateTime(2024, 5, 1, 23, 0, 0), true},
        {"hour range at 01:00", &hourRange, DateTime(2024, 5, 1, 1, 0, 0), true},
        {"hour range at 03:00", &hourRange, DateTime(2024, 5, 1, 3, 0, 0), false},
        {"hour range at 21:00", &hourRange, DateTime(2024, 5, 1, 21, 0, 0), false},
        {"hour list at 09:00", &hourList, DateTime(2024, 5, 1, 9, 15, 0), true},
        {"hour list at 18:00", &hourList, DateTime(2024, 5, 1, 18, 59, 0), true},
        {"hour list at 10:00", &hourList, DateTime(2024, 5, 1, 10, 0, 0), false},
        {"month entry 11 in December", &december, DateTime(2024, 12, 3), true},
        {"month entry 11 in November", &december, DateTime(2024, 11, 3), false},
        {"month range in November", &winter, DateTime(2024, 11, 3), true},
        {"month range in January", &winter, DateTime(2025, 1, 3), true},
        {"month range in February", &winter, DateTime(2025, 2, 3), true},
        {"month range in March", &winter, DateTime(2025, 3, 3), false},
        {"month range in October", &winter, DateTime(2024, 10, 3), false},
        {"week-day entry 6 on Sunday", &sunday, DateTime(2024, 5, 5), true},
        {"week-day entry 6 on Saturday", &sunday, DateTime(2024, 5, 4), false},
        {"Monday to Friday on Monday", &workdays, DateTime(2024, 4, 29), true},
        {"Monday to Friday on Friday", &workdays, DateTime(2024, 5, 3), true},
        {"Monday to Friday on Saturday", &workdays, DateTime(2024, 5, 4), false},
        {"Monday to Friday on Sunday", &workdays, DateTime(2024, 5, 5), false},
        {"Friday to Sunday on Sunday", &weekend, DateTime(2024, 5, 5), true},
        {"Friday to Sunday on Wednesday", &weekend, day, false},
        {"days 28 to 2 on the 1st", &paydays, day, true},
        {"days 28 to 2 on the 3rd", &paydays, DateTime(2024, 5, 3), false},
        {"20 Dec to 5 Jan on 1 Jan", &holidays, DateTime(2026, 1, 1), true},
        {"20 Dec to 5 Jan on 25 Dec", &holidays, DateTime(2030, 12, 25), true},
        {"20 Dec to 5 Jan on 10 Jan", &holidays, DateTime(2024, 1, 10), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lapse->TimeInRange(c.date), c.holds) << c.what;

    // Whole days counted from the first representable date: every third day holds.
    std::vector<bool> shown;
    // The phase depends on a day count from the first representable date, so the test does not
    // state which day shows. It asks that each day match the one three days earlier and that three
    // of nine days hold.
    for (int i = 0; i < 9; ++i) shown.push_back(everyThird.TimeInRange(day.AddDays(i)));
    int holding = 0;
    for (int i = 0; i < 9; ++i) {
        holding += shown[i];
        if (i >= 3) EXPECT_EQ(shown[i], shown[i - 3]) << "day " << i;
    }
    EXPECT_EQ(holding, 3);
    NDaysEventLapse defaults;
    EXPECT_NE(defaults.TimeInRange(day), defaults.TimeInRange(day.AddDays(1))) << "the defaults hold every second day";
}

// A date lapse over the new year holds on its first and its last day and not on the days just outside them
// (tested in a year without 29 February, as the lapse's own dates).
TEST_F(DatesTest, ADateLapseHoldsOnItsFirstAndLastDayAndNotOnTheDaysOutside) {
    // Both end days count whole: the lapse opens at midnight on 20 December and still holds at
    // 23:59:59 on 5 January.
    NDateLapse holidays;
    holidays.SetLapse("2023-12-20", "2024-01-05");
    EXPECT_FALSE(holidays.TimeInRange(DateTime(2025, 12, 19, 23, 59, 59)));
    EXPECT_TRUE(holidays.TimeInRange(DateTime(2025, 12, 20)));
    EXPECT_TRUE(holidays.TimeInRange(DateTime(2026, 1, 5, 23, 59, 59)));
    EXPECT_FALSE(holidays.TimeInRange(DateTime(2026, 1, 6)));
}

// Each faulty lapse is asked twice but only two error lines are expected in total, so a lapse has
// to remember that it has already reported its fault.
TEST_F(DatesTest, AFaultyLapseAdmitsNothingAndSaysSoOnce) {
    platform::testkit::LogCapture log;
    // A Range needs two bounds. With one it admits nothing, not even the hour it names.
    const auto oneBound = ListLapse<NHourLapse>(Range, {22});
    EXPECT_FALSE(oneBound.TimeInRange(DateTime(2024, 5, 1, 22, 0, 0)));
    EXPECT_FALSE(oneBound.TimeInRange(DateTime(2024, 5, 1, 23, 0, 0)));
    NDateLapse unreadable;
    // One unreadable end is enough to disable the lapse, although the other end is a valid date.
    unreadable.SetLapse("Christmas", "2024-01-05");
    EXPECT_FALSE(unreadable.TimeInRange(DateTime(2024, 1, 1)));
    EXPECT_FALSE(unreadable.TimeInRange(DateTime(2024, 1, 2)));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u) << "one line for each faulty lapse";
}

TEST_F(DatesTest, ModifiersAreAnOrOfGroupsThatAreAnAndOfTheirFlaggedLapses) {
    const DateTime decemberNight(2024, 12, 3, 23, 0, 0);
    const DateTime decemberNoon(2024, 12, 3, 12, 0, 0);
    const DateTime mayNight(2024, 5, 3, 23, 0, 0);

    NDateModifier none;
    EXPECT_TRUE(none.TimeInRange(mayNight)) << "no groups holds always";

    NDateModifierGroup unflagged;
    // The lapse admits January only, yet a May date passes below, because a lapse whose flag is
    // clear is not consulted.
    unflagged.internalMonth = ListLapse<NMonthLapse>(Multiple, {0});  // set, but not flagged
    NDateModifier open;
    open.SetGroups({unflagged});
    EXPECT_TRUE(open.TimeInRange(mayNight)) << "a group without flags holds always";

    NDateModifierGroup both = Group(NDateLapseFlags::Month | NDateLapseFlags::Hour);
    both.internalMonth = ListLapse<NMonthLapse>(Multiple, {11});
    both.internalHour = ListLapse<NHourLapse>(Range, {22, 2});
    NDateModifier december;
    december.SetGroups({both});
    EXPECT_TRUE(december.TimeInRange(decemberNight));
    EXPECT_FALSE(december.TimeInRange(decemberNoon)) << "the hour fails";
    EXPECT_FALSE(december.TimeInRange(mayNight)) << "the month fails";
    // An index of -1 means that no group holds, so callers must check it before using it as a
    // position.
    EXPECT_EQ(december.GetModifierGroupIndexInRange(decemberNoon), -1);

    NDateModifierGroup noon = Group(NDateLapseFlags::Hour);
    noon.internalHour = ListLapse<NHourLapse>(Multiple, {12});
    // SetGroups replaces the earlier list. December noon fails the first group on its hour and
    // passes the second, which gives index 1; 23:00 passes the first, which gives 0.
    december.SetGroups({both, noon});
    EXPECT_TRUE(december.TimeInRange(decemberNoon)) << "the second group holds";
    EXPECT_EQ(december.GetModifierGroupIndexInRange(decemberNoon), 1);
    EXPECT_EQ(december.GetModifierGroupIndexInRange(decemberNight), 0);
}

TEST_F(DatesTest, TheNearestDateSearchComparesEachDayWithTheCurrentHour) {
    NDateModifierGroup anyDay = Group(NDateLapseFlags::None);
    DateTime nearest;
    // From 10:30 on 1 May the search starts at the following day and takes the next full hour,
    // 11:00. From 23:30 there is no later hour to take, so it returns false and sets the output to
    // the minimum date.
    ASSERT_TRUE(anyDay.FindMostNearestDateTo(DateTime(2024, 5, 1, 10, 30, 0), nearest));
    EXPECT_EQ(nearest, DateTime(2024, 5, 2, 11, 0, 0)) << "the first admitted day after today's midnight, at the next hour";
    EXPECT_FALSE(anyDay.FindMostNearestDateTo(DateTime(2024, 5, 1, 23, 30, 0), nearest)) << "no hour after 23 on any day";
    EXPECT_EQ(nearest, DateTime::MinValue());

    NDateModifierGroup sundays = Group(NDateLapseFlags::WeekDay);
    sundays.internalWeekDay = ListLapse<NWeekDayLapse>(Multiple, {6});
    ASSERT_TRUE(sundays.FindMostNearestDateTo(DateTime(2024, 5, 1, 10, 30, 0), nearest));
    EXPECT_EQ(nearest, DateTime(2024, 5, 5, 11, 0, 0));

    NDateModifier modifier;
    // The groups offer 5 May and 2 May; the earlier one wins although its group comes second.
    modifier.SetGroups({sundays, anyDay});
    // The log line checked below contains a formatted date, so the culture is set before
    // TimeRemaining runs.
    platform::CultureInfo::SetCurrent(Brackenfold::VuvodFramework::PersistentTypeData::SaveCulture());  // as the save sets it
    platform::testkit::LogCapture log;
    EXPECT_EQ(modifier.TimeRemaining(DateTime(2024, 5, 1, 10, 30, 0)), DateTime(2024, 5, 2, 11, 0, 0)) << "the earliest";
    EXPECT_TRUE(log.Contains(" NearestDate 2024-05-05"));
    // When no group finds a date, the date passed in comes back unchanged, so a caller can detect
    // this by comparing the two.
    EXPECT_EQ(modifier.TimeRemaining(DateTime(2024, 5, 1, 23, 30, 0)), DateTime(2024, 5, 1, 23, 30, 0)) << "none found";
    EXPECT_EQ(modifier.GetWeekdays(), std::vector<WeekDay>{WeekDay::Sunday});
}

TEST_F(DatesTest, WindowEndsAndStartsFollowTheGameClock) {
    // The 250 milliseconds show up again below, where a modifier without groups returns the
    // current time as its nearest end.
    SetClock(DateTime(2024, 6, 15, 10, 0, 0, 250));
    NDateModifierGroup december = Group(NDateLapseFlags::Month | NDateLapseFlags::Hour);
    december.internalMonth = ListLapse<NMonthLapse>(Multiple, {11});
    december.internalHour = ListLapse<NHourLapse>(Range, {8, 20});
    // With no day lapse flagged, the day is taken from today, the 15th. The month comes from the
    // lapse, and the last hour, 20, runs to its final second.
    EXPECT_EQ(december.FindLastUpcomingDate(), DateTime(2024, 12, 15, 20, 59, 59));
    EXPECT_EQ(december.FindStartDate(), DateTime(2024, 12, 15, 8, 0, 0));

    NDateModifierGroup spring = Group(NDateLapseFlags::Date);
    // On 15 June 2024 the end, 30 April, is already past and moves to 2025, while the start stays
    // in 2024, so the two lie almost fourteen months apart.
    spring.internalDate.SetLapse("2020-03-01", "2020-04-30");
    EXPECT_EQ(spring.FindLastUpcomingDate(), DateTime(2025, 4, 30, 23, 59, 59)) << "this year's end has passed";
    EXPECT_EQ(spring.FindStartDate(), DateTime(2024, 3, 1)) << "no year correction for the start";

    NDateModifier both;
    both.SetGroups({december, spring});
    EXPECT_EQ(both.FindNearestEndDate(), DateTime(2024, 12, 15, 20, 59, 59));
    EXPECT_EQ(both.FindLatestEndDate(), DateTime(2025, 4, 30, 23, 59, 59));
    EXPECT_EQ(both.GetStartDate(), DateTime(2024, 3, 1));
    NDateModifier none;
    EXPECT_EQ(none.FindNearestEndDate(), DateTime(2024, 6, 15, 10, 0, 0, 250));
    EXPECT_EQ(none.GetStartDate(), DateTime::MinValue());

    NDateModifierGroup lateDays = Group(NDateLapseFlags::Month | NDateLapseFlags::MonthDay);
    // Entry 1 in the zero-based list is February. February 2024 has passed, so the year becomes
    // 2025, which has 28 days, and the upper bound 31 is cut to 28.
    lateDays.internalMonth = ListLapse<NMonthLapse>(Multiple, {1});
    lateDays.internalMonthDay = ListLapse<NMonthDayLapse>(Range, {20, 31});
    EXPECT_EQ(lateDays.FindLastUpcomingDate(), DateTime(2025, 2, 28, 23, 59, 59)) << "the 31st held to February's days";
}

TEST_F(DatesTest, PresetsLoadByPathAndReferencesSwitchByMode) {
    // This hour lapse has to act as a range: 23:00 is admitted below, which a plain list of 22 and
    // 2 would refuse.
    world.AddAsset("DateModifierPresets/Nights", R"({"type": "NDateModifierPreset", "dateModifier": {"groups": [
        {"lapseFlags": 16, "internalHour": {"mode": 1, "lapse": [22, 2]}}]}})");
    const DateTime night(2024, 5, 1, 23, 0, 0);
    const DateTime noon(2024, 5, 1, 12, 0, 0);

    // The preset admits night and the instance only noon, so each check shows which of the two was
    // consulted.
    nlohmann::json data = nlohmann::json::parse(R"({"mode": 1, "modifierPreset": "DateModifierPresets/Nights",
        "modifierInstance": {"groups": [{"lapseFlags": 16, "internalHour": {"mode": 0, "lapse": [12]}}]},
        "extraConditions": true, "conditions": {"groups": [{"conditionFlags": 1,
        "internalBoolean": {"condition": {"conditionName": "RainyDay", "active": true}}}]}})");
    NDateModifierReference reference;
    reference.Read(platform::AssetReader(data, nullptr));
    EXPECT_TRUE(reference.TimeInRange(night));
    EXPECT_FALSE(reference.TimeInRange(noon));
    EXPECT_EQ(reference.GetModifierGroupIndexInRange(noon), 0) << "always the instance";
    // In preset mode these searches return extreme values and not real dates, so callers must not
    // treat them as a window.
    EXPECT_EQ(reference.FindNearestEndDate(), DateTime::MaxValue());
    EXPECT_EQ(reference.FindLatestEndDate(), DateTime::MinValue());
    EXPECT_EQ(reference.FindStartDate(), DateTime::MinValue());

    // The value may be a boolean, a text or a number: "true" reads as true, and 0 reads as false
    // and so differs from the active condition.
    EXPECT_TRUE(reference.CompareCondition("RainyDay", true));
    EXPECT_TRUE(reference.CompareCondition("RainyDay", std::string("true")));
    EXPECT_FALSE(reference.CompareCondition("RainyDay", 0));
    EXPECT_FALSE(reference.CompareCondition("SunnyDay", true)) << "another name";
    ASSERT_EQ(reference.GetConditions().size(), 1u);
    EXPECT_EQ(reference.GetConditions()[0].conditionName, "RainyDay");

    // Changing the mode takes effect at once, without reading the data again.
    reference.mode = NDateModifierReference::ReferenceMode::Instance;
    EXPECT_TRUE(reference.TimeInRange(noon));
    EXPECT_FALSE(reference.TimeInRange(night));

    platform::testkit::LogCapture log;
    NDateModifierReference missing;
    missing.mode = NDateModifierReference::ReferenceMode::Preset;
    missing.modifierPreset = "DateModifierPresets/Gone";
    EXPECT_FALSE(missing.TimeInRange(night)) << "a missing preset admits nothing";
    EXPECT_EQ(missing.TimeRemaining(night), night);
    EXPECT_TRUE(log.ContainsSubstring("[NDateModifierReference] The preset \"DateModifierPresets/Gone\""));
}

TEST_F(DatesTest, BooleanConditionsCompareByNameAndValue) {
    NDateConditionsGroup group;
    // The stored value is false, so any input that falls back to false, such as an empty value or
    // "maybe", matches this condition.
    group.internalBoolean.condition = {"Night", false};
    EXPECT_TRUE(group.CompareValue("Anything", true)) << "the Boolean bit clear: the group holds";
    group.conditionFlags = NDateConditionsFlags::Boolean;
    EXPECT_TRUE(group.CompareValue("Night", false));
    EXPECT_FALSE(group.CompareValue("Night", true));
    EXPECT_TRUE(group.CompareValue("Night", ConditionValue{})) << "no value reads as false";
    platform::testkit::LogCapture log;
    EXPECT_TRUE(group.CompareValue("Night", std::string("maybe"))) << "a text that is no boolean reads as false";
    EXPECT_TRUE(log.ContainsSubstring("is not a boolean"));

    NDateConditions conditions;
    EXPECT_TRUE(conditions.CompareValue("Night", true)) << "no groups holds";
    EXPECT_TRUE(conditions.GetConditions().empty());
    NDateConditionsGroup day;
    day.conditionFlags = NDateConditionsFlags::Boolean;
    day.internalBoolean.condition = {"Night", true};
    // One group wants Night false and the other Night true, so either value satisfies one of them,
    // while the name Day matches neither.
    conditions.groups = {group, day};
    EXPECT_TRUE(conditions.CompareValue("Night", true));
    EXPECT_TRUE(conditions.CompareValue("Night", false));
    EXPECT_FALSE(conditions.CompareValue("Day", true));
    ASSERT_EQ(conditions.GetConditions().size(), 2u);
    EXPECT_EQ(std::get<bool>(conditions.GetConditions()[1].value), true);
}
