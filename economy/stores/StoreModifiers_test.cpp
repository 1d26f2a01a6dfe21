/*
 * Checks price truncation, the time windows and variable comparisons that make up a store
 * modifier, and the prices a modifier produces. The first tests call single functions with tables
 * of cases; the later ones build conditions on a fixture with a game clock and saved variables.
 * The date passed to Evaluate decides whether a lapse holds, but the window's end and the retry
 * time are counted from the game clock, so a test sets the clock before it evaluates. Conditions
 * cache their answer, which is why cases use a fresh object unless the cache itself is being
 * tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/time/NTimeManager.h"
#include "economy/stores/NEconomyModifier.h"
#include "economy/stores/StorePrice.h"
#include "economy/stores/StoreTestSupport.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using Brackenfold::TimeManager::NTimeManager;
using storetest::StoreFixture;

namespace {

struct ModifierFixture : StoreFixture {
    // The game clock's present.
    void SetNow(DateTime now) { world.clock().SetUtc(now); }
};

// The fraction is dropped, so -4.9 gives -4 and not -5. Values outside the int32 range, infinities
// included, stop at its nearest end: 1e12 becomes INT32_MAX. NaN has no nearest end and yields no
// value.
TEST(StorePriceTest, TruncatesTowardZeroAndSaturates) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double price;
        int32_t whole;
    } cases[] = {{4.9, 4},         {-4.9, -4},       {2147483647.5, INT32_MAX}, {1e12, INT32_MAX},
                 {inf, INT32_MAX}, {-inf, INT32_MIN}, {-1e12, INT32_MIN},       {-2147483648.0, INT32_MIN}};
    for (const Case& c : cases) {
        // Fatal on purpose: the next line dereferences the optional.
        ASSERT_TRUE(TruncatePrice(c.price).has_value()) << c.price;
        EXPECT_EQ(*TruncatePrice(c.price), c.whole) << c.price;
    }
    EXPECT_FALSE(TruncatePrice(std::nan("")).has_value());
}

// A lapse whose start is greater than its end runs across the wrap, and both ends belong to it.
// Hours 22-2 hold at 23:00 with 24 - 23 + 2 = 3 hours to go, and at 01:00 with 2 - 1 = 1; 03:00 is
// outside.
TEST(StoreModifierTest, LapsesHoldInsideTheirWrappedWindows) {
    struct Case {
        const char* what;
        // Weekdays count from Sunday as 0, so 5-1 is Friday to Monday. Dates are numbered as in a
        // leap year: 29 February is 60 and 1 March is 61 in any year, so day 60 does not occur in
        // a common year.
        NewGenericTimeInfo lapse;
        DateTime date;
        bool holds;
        // Steps left to the end of the lapse in its own unit: hours, days or years. 2024 in
        // 2020-2030 gives 6.
        int32_t distance;  // checked when it holds
    } cases[] = {
        {"hour 22-2 at 23:00", {Modifier::hour, 22, 2}, DateTime(2024, 3, 5, 23, 0, 0), true, 3},
        {"hour 22-2 at 01:00", {Modifier::hour, 22, 2}, DateTime(2024, 3, 5, 1, 0, 0), true, 1},
        {"hour 22-2 at 03:00", {Modifier::hour, 22, 2}, DateTime(2024, 3, 5, 3, 0, 0), false, 0},
        {"weekday 5-1 on Friday", {Modifier::day, 5, 1}, DateTime(2024, 3, 8), true, 3},
        {"weekday 5-1 on Saturday", {Modifier::day, 5, 1}, DateTime(2024, 3, 9), true, 2},
        {"weekday 5-1 on Sunday", {Modifier::day, 5, 1}, DateTime(2024, 3, 10), true, 1},
        {"weekday 5-1 on Monday", {Modifier::day, 5, 1}, DateTime(2024, 3, 11), true, 0},
        {"weekday 5-1 on Wednesday", {Modifier::day, 5, 1}, DateTime(2024, 3, 6), false, 0},
        {"date 60 on 29 February", {Modifier::date, 60, 60}, DateTime(2024, 2, 29), true, 0},
        {"date 60 on 1 March of a leap year", {Modifier::date, 60, 60}, DateTime(2024, 3, 1), false, 0},
        {"date 60 on 28 February of a common year", {Modifier::date, 60, 60}, DateTime(2023, 2, 28), false, 0},
        {"date 60 on 1 March of a common year", {Modifier::date, 60, 60}, DateTime(2023, 3, 1), false, 0},
        {"date 335-31 on 30 November", {Modifier::date, 335, 31}, DateTime(2023, 11, 30), true, 61},
        {"date 335-31 on 31 January", {Modifier::date, 335, 31}, DateTime(2024, 1, 31), true, 0},
        {"date 335-31 on 1 February", {Modifier::date, 335, 31}, DateTime(2024, 2, 1), false, 0},
        {"date 335-31 on 29 November", {Modifier::date, 335, 31}, DateTime(2023, 11, 29), false, 0},
        {"year 2020-2030 in 2024", {Modifier::year, 2020, 2030}, DateTime(2024, 6, 1), true, 6},
        {"year 2020-2030 in 2031", {Modifier::year, 2020, 2030}, DateTime(2031, 1, 1), false, 0},
        {"kind none", {Modifier::none, 0, 100}, DateTime(2024, 6, 1), false, 0},
    };
    for (const Case& c : cases) {
        // An impossible distance, so a lapse that holds without writing its result fails the check
        // below.
        int32_t distance = -99;
        EXPECT_EQ(c.lapse.Evaluate(c.date, distance), c.holds) << c.what;
        if (c.holds) {
            EXPECT_EQ(distance, c.distance) << c.what;
        }
    }
}

// The last hour counts in full: 9-17 still holds at 17:59 and stops at 18:00. Saturday at 10:00
// fits the hours but not weekdays 1-5, and one kind that fails is enough to fail the condition.
TEST_F(ModifierFixture, KindsMustAllHoldAndLapsesOfOneKindAreAlternatives) {
    struct Case {
        const char* what;
        DateTime date;
        bool holds;
    } officeHours[] = {
        {"Tuesday 09:00", DateTime(2024, 3, 5, 9, 0, 0), true},
        {"Tuesday 17:59", DateTime(2024, 3, 5, 17, 59, 0), true},
        {"Tuesday 18:00", DateTime(2024, 3, 5, 18, 0, 0), false},
        {"Tuesday 08:59", DateTime(2024, 3, 5, 8, 59, 0), false},
        {"Saturday 10:00", DateTime(2024, 3, 9, 10, 0, 0), false},
    };
    for (const Case& c : officeHours) {
        NTimeModifier t;  // a fresh condition each time: no cache
        t.AddHours(9, 17);
        t.AddDays(1, 5);
        EXPECT_EQ(t.Evaluate(c.date), c.holds) << c.what;
    }
    // 10:30 lies in the first lapse and 15:30 in the second; either one satisfies the hour kind.
    for (int hour : {10, 15}) {
        NTimeModifier t;
        t.AddHours(9, 11);
        t.AddHours(14, 16);
        EXPECT_TRUE(t.Evaluate(DateTime(2024, 3, 5, hour, 30, 0))) << hour;
    }
    NTimeModifier split;
    split.AddHours(9, 11);
    split.AddHours(14, 16);
    // The gap between two alternatives is not bridged: hour 12 is in neither 9-11 nor 14-16.
    EXPECT_FALSE(split.Evaluate(DateTime(2024, 3, 5, 12, 30, 0)));

    // With no lapses there is nothing to fail, so the condition holds, but it has no end either:
    // finishDate is the minimum date and the time left is zero.
    NTimeModifier empty;
    EXPECT_TRUE(empty.Evaluate(DateTime(2024, 3, 5)));
    EXPECT_EQ(empty.finishDate, DateTime::MinValue());
    EXPECT_EQ(empty.TicksToConclude(DateTime(2024, 3, 5)), TimeSpan::Zero());
    EXPECT_TRUE(NVarModifier().Evaluate());
}

// The window's end is counted from the game clock's present, in the finest kind that has one, and rolls
// over days, months and years.
TEST_F(ModifierFixture, FinishDatesCountFromTheGameClockAndRollOver) {
    struct Case {
        const char* what;
        DateTime now;
        // Lapses are stored directly so one case can mix kinds. On Tuesday 5 March, weekdays 0-6
        // have 4 days left and dates 60-66 have 1 (the day is number 65), so the date decides and
        // the window ends on 6 March.
        std::vector<NewGenericTimeInfo> lapses;
        // The last second of the unit the window ends in. At 23:10, hours 22-2 have 3 hours to go,
        // which leads to hour 2 of the next day and so to 02:59:59. With two hour lapses that both
        // hold at 10:00, 10-14 outlasts 9-11 and gives 14:59:59.
        DateTime finish;
    } cases[] = {
        {"hour 22-2 at 23:10", DateTime(2024, 3, 5, 23, 10, 0), {{Modifier::hour, 22, 2}}, DateTime(2024, 3, 6, 2, 59, 59)},
        {"hour end over a month end", DateTime(2024, 2, 29, 23, 30, 0), {{Modifier::hour, 20, 1}}, DateTime(2024, 3, 1, 1, 59, 59)},
        {"weekday 5-1 on Saturday", DateTime(2024, 3, 30, 12, 0, 0), {{Modifier::day, 5, 1}}, DateTime(2024, 4, 1, 23, 59, 59)},
        {"weekday end over a year end", DateTime(2023, 12, 30, 8, 0, 0), {{Modifier::day, 5, 1}}, DateTime(2024, 1, 1, 23, 59, 59)},
        {"date end over a month end", DateTime(2024, 2, 27, 8, 0, 0), {{Modifier::date, 55, 70}}, DateTime(2024, 3, 10, 23, 59, 59)},
        {"date nearer than weekday", DateTime(2024, 3, 5, 8, 0, 0), {{Modifier::day, 0, 6}, {Modifier::date, 60, 66}},
         DateTime(2024, 3, 6, 23, 59, 59)},
        {"weekday nearer than date", DateTime(2024, 3, 5, 8, 0, 0), {{Modifier::day, 1, 3}, {Modifier::date, 60, 90}},
         DateTime(2024, 3, 6, 23, 59, 59)},
        {"a tie takes the weekday", DateTime(2024, 3, 5, 8, 0, 0), {{Modifier::day, 2, 4}, {Modifier::date, 60, 67}},
         DateTime(2024, 3, 7, 23, 59, 59)},
        {"hour before the others", DateTime(2024, 3, 5, 8, 0, 0), {{Modifier::day, 2, 4}, {Modifier::hour, 8, 9}}, DateTime(2024, 3, 5, 9, 59, 59)},
        {"year only", DateTime(2024, 6, 1), {{Modifier::year, 2020, 2030}}, DateTime(2030, 12, 31, 23, 59, 59)},
        {"the longer alternative", DateTime(2024, 3, 5, 10, 0, 0), {{Modifier::hour, 9, 11}, {Modifier::hour, 10, 14}},
         DateTime(2024, 3, 5, 14, 59, 59)},
    };
    for (const Case& c : cases) {
        // Has to come before Evaluate, which counts the end from this clock and not from its
        // argument.
        SetNow(c.now);
        NTimeModifier t;
        t.lapses = c.lapses;
        EXPECT_TRUE(t.Evaluate(c.now)) << c.what;
        EXPECT_EQ(t.finishDate, c.finish) << c.what;
        // In the first case, 23:10:00 to 02:59:59 leaves 3 hours, 49 minutes and 59 seconds.
        EXPECT_EQ(t.TicksToConclude(c.now), c.finish - c.now) << c.what;
    }
}

TEST_F(ModifierFixture, TheCacheAnswersUntilTheWindowEndsOrTheNextHour) {
    // A window that held: later calls up to its end answer true without testing the lapses, whatever
    // their date, and the lapses are tested again once the end has passed.
    SetNow(DateTime(2024, 3, 5, 23, 10, 0));
    NTimeModifier night;
    night.AddHours(22, 2);
    // Starts the cache: with the clock at 23:10 the end is fixed at 02:59:59 on 6 March, and the
    // next two calls are answered from it.
    ASSERT_TRUE(night.Evaluate(DateTime(2024, 3, 5, 23, 10, 0)));
    EXPECT_TRUE(night.Evaluate(DateTime(2024, 3, 5, 12, 0, 0)));  // earlier, outside the lapse
    // The end itself still belongs to the window; one second later the lapse is tested again, and
    // hour 3 is outside 22-2.
    EXPECT_TRUE(night.Evaluate(DateTime(2024, 3, 6, 2, 59, 59)));
    EXPECT_FALSE(night.Evaluate(DateTime(2024, 3, 6, 3, 0, 0)));

    // A failed evaluation at 10:20 game time answers false until a call dated after 11:00:00.
    SetNow(DateTime(2024, 3, 5, 10, 20, 0));
    NTimeModifier evening;
    evening.AddHours(10, 10);
    // Hour 9 is outside 10-10. The retry time comes from the clock's 10:20, rounded up to the next
    // full hour, and not from the 9:00 asked about.
    ASSERT_FALSE(evening.Evaluate(DateTime(2024, 3, 5, 9, 0, 0)));
    EXPECT_EQ(evening.retryDate, DateTime(2024, 3, 5, 11, 0, 0));
    EXPECT_FALSE(evening.Evaluate(DateTime(2024, 3, 5, 10, 30, 0)));  // would hold, but the cache answers
    // The retry needs a date strictly later than 11:00:00, so this call still gets the cached
    // answer.
    EXPECT_FALSE(evening.Evaluate(DateTime(2024, 3, 5, 11, 0, 0)));
    EXPECT_FALSE(evening.Evaluate(DateTime(2024, 3, 5, 11, 0, 1)));  // tested again: 11:00 is not in 10-10
    // The new lapse covers the whole day but is seen only when the lapses are tested again. The
    // last failure ran with the clock at 10:20, so its retry time is 11:00:00 and the call dated
    // 12:00:01 is past it.
    evening.ChangeHours(0, 0, 23);
    SetNow(DateTime(2024, 3, 5, 11, 30, 0));
    EXPECT_TRUE(evening.Evaluate(DateTime(2024, 3, 5, 12, 0, 1)));

    // The end is counted from the game clock, not from the date asked about (the season pass asks about
    // a month ago and gets the present window).
    SetNow(DateTime(2024, 3, 5, 12, 0, 0));
    NTimeModifier march;
    // Days 61 to 91 are 1 to 31 March.
    march.AddDates(61, 91);
    ASSERT_TRUE(march.Evaluate(DateTime(2024, 3, 1)));
    // On 1 March there are 30 days left to day 91. They are added to the clock's 5 March, so the
    // stored end is 4 April at 23:59:59.
    EXPECT_EQ(march.finishDate, DateTime(2024, 3, 5).AddDays(30) + TimeSpan(23, 59, 59));
}

TEST_F(ModifierFixture, ChangesOutsideTheListAreRefused) {
    NTimeModifier t;
    t.AddHours(1, 2);
    // The list holds one lapse, so 0 is the one valid index: 1 and -1 are refused and nothing is
    // added.
    EXPECT_FALSE(t.ChangeDays(1, 0, 6));
    EXPECT_FALSE(t.ChangeYear(-1, 2020, 2021));
    // Changing a lapse replaces its kind too: the hour lapse at index 0 becomes a date lapse, and
    // the list keeps its size.
    EXPECT_TRUE(t.ChangeDates(0, 5, 9));
    ASSERT_EQ(t.lapses.size(), 1u);
    EXPECT_EQ(t.lapses[0].LapseType(), Modifier::date);
    EXPECT_EQ(t.lapses[0].FromLapse(), 5);

    NVarModifier v;
    // Even index 0 is out of range in an empty list; a change never adds an entry.
    EXPECT_FALSE(v.ChangeValues(0, Guid::NewGuid(), operation::equal, std::string("1")));
    EXPECT_TRUE(v.variables.empty());
    EXPECT_EQ(NewGenericTimeInfo(Modifier::year).FromLapse(), 2024);  // the game clock's year
}

TEST_F(ModifierFixture, VariableComparisonsReadSavedVariablesByGuid) {
    const Guid level = *Guid::TryParse(storetest::kLevel);
    const Guid flag = *Guid::TryParse(storetest::kFlag);
    const Guid seen = *Guid::TryParse(storetest::kSeen);
    const Guid cap = *Guid::TryParse(storetest::kCap);
    struct Case {
        const char* what;
        // Equal and different compare the texts, so "1" and "1.0" differ. The ordering operations
        // read both sides as numbers, or as dates when the variable holds one; a side that cannot
        // be read that way, or an undefined variable, makes the comparison false. The right side
        // is a literal text or the GUID of another variable.
        NewGenericVarInfo info;
        bool holds;
    } cases[] = {
        {"3 greater 2", {level, operation::greater, std::string("2")}, true},
        {"3 greater 3", {level, operation::greater, std::string("3")}, false},
        {"3 greaterEqual 3", {level, operation::greaterEqual, std::string("3")}, true},
        {"3 less 3.5", {level, operation::less, std::string("3.5")}, true},
        {"3 lessEqual 2", {level, operation::lessEqual, std::string("2")}, false},
        {"greater than empty", {level, operation::greater, std::string("")}, false},
        {"less than a word", {level, operation::less, std::string("many")}, false},
        {"less than NaN", {level, operation::less, std::string("NaN")}, false},
        {"\"1\" equal \"1.0\" as texts", {flag, operation::equal, std::string("1.0")}, false},
        {"\"1\" equal \"1\"", {flag, operation::equal, std::string("1")}, true},
        {"\"1\" different \"1.0\"", {flag, operation::different, std::string("1.0")}, true},
        {"a text compared as a number", {flag, operation::greater, std::string("0")}, true},
        {"date later than an earlier one", {seen, operation::greater, std::string("2024-02-01 00:00:00.0000000")}, true},
        {"date earlier than a later one", {seen, operation::less, std::string("2024-04-01")}, true},
        {"date lessEqual itself", {seen, operation::lessEqual, std::string("2024-03-01 00:00:00.0000000")}, true},
        {"date against a word", {seen, operation::less, std::string("soon")}, false},
        {"3 less the variable holding 5", {level, operation::less, cap}, true},
        {"5 less the variable holding 3", {cap, operation::less, level}, false},
        {"an undefined variable", {Guid::NewGuid(), operation::equal, std::string("0")}, false},
        {"against an undefined variable", {level, operation::less, Guid::NewGuid()}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.info.Evaluate(), c.holds) << c.what;

    NewGenericVarInfo notAGuid;
    // The field expects GUID text. A full name is not looked up, so the comparison is false
    // although the level is 3.
    notAGuid.variable = "Shop:Level";
    notAGuid.operation = operation::equal;
    notAGuid.value = "3";
    EXPECT_FALSE(notAGuid.Evaluate());

    // "0" stands for the device's present, not the game clock's: a debug offset does not move it.
    NewGenericVarInfo afterNow(seen, operation::greater, std::string("0"));
    // 13:00 is still ahead of the device's clock here, so "later than now" holds.
    SaveManager::SetPersistentVariable(std::string_view(storetest::kSeen), DateTime(2024, 3, 5, 13, 0, 0));
    EXPECT_TRUE(afterNow.Evaluate());
    // Two days forward would put the game clock past 13:00 on 5 March. The comparison still holds
    // below, which shows that it does not read that clock.
    NTimeManager::OverwriteCurrentTime(TimeSpan(2, 0, 0, 0));
    EXPECT_TRUE(afterNow.Evaluate());
    // Moving the device's clock to 14:00 does count: 13:00 is no longer later than now.
    world.clock().SetUtc(DateTime(2024, 3, 5, 14, 0, 0));
    EXPECT_FALSE(afterNow.Evaluate());

    // Every comparison must hold, and the variable condition is only asked once the time condition holds.
    NVarModifier both;
    both.AddVariable(level, operation::equal, std::string("3"));
    both.AddVariable(flag, operation::equal, std::string("2"));
    // The level matches but the flag's text is "1" and not "2", and one failed comparison is
    // enough. Changing the entry at index 1 makes both hold.
    EXPECT_FALSE(both.Evaluate());
    EXPECT_TRUE(both.ChangeValues(1, flag, operation::equal, std::string("1")));
    EXPECT_TRUE(both.Evaluate());
}

TEST_F(ModifierFixture, ModifiersChangePricesWhileBothConditionsHold) {
    NEconomyModifier times;
    times.costPriceMultiplier = 1.5f;
    // 3 x 1.5 = 4.5 is cut to 4, and 10 x 1.5 is exactly 15.
    EXPECT_EQ(times.GetPrices({3, 10}), (std::vector<double>{4, 15}));
    NEconomyModifier minus;
    minus.costAdditive = true;
    minus.costAdditiveAmount = -0.5f;
    // costAdditive switches from multiplying to adding: 10 - 0.5 = 9.5, cut to 9.
    EXPECT_EQ(minus.GetPrices({10}), (std::vector<double>{9}));
    NEconomyModifier huge;
    huge.costPriceMultiplier = 1e30f;
    // Products beyond the int32 range stop at its ends and keep their sign.
    EXPECT_EQ(huge.GetPrices({5, -5}), (std::vector<double>{INT32_MAX, INT32_MIN}));
    // Infinity times 0 is NaN, which has no whole number; it is passed through instead of turning
    // into a price.
    EXPECT_TRUE(std::isnan(huge.GetPrices({std::numeric_limits<double>::infinity() * 0})[0]));

    NEconomyModifier evening;
    evening.timeLapse.AddHours(18, 23);
    evening.variable.AddVariable(*Guid::TryParse(storetest::kLevel), operation::greaterEqual, std::string("3"));
    std::vector<double> price;
    EXPECT_FALSE(evening.Evaluate(DateTime(2024, 3, 5, 12, 0, 0), {2}, price));
    // At 12:00 the 18-23 lapse fails. The output, empty before the call, then holds the unmodified
    // price 2.
    EXPECT_EQ(price, (std::vector<double>{2}));
    NEconomyModifier lowLevel = evening;
    // The copy also carries the time condition that just failed at 12:00. An empty one holds at
    // any hour, so the variable alone decides from here on.
    lowLevel.timeLapse = NTimeModifier();
    lowLevel.variable.ChangeValues(0, *Guid::TryParse(storetest::kLevel), operation::greaterEqual, std::string("4"));
    EXPECT_FALSE(lowLevel.Evaluate(DateTime(2024, 3, 5, 12, 0, 0)));
    // The same date now gives the other answer, because 3 is at least 3: a changed comparison
    // counts at once and waits for no retry time.
    lowLevel.variable.ChangeValues(0, *Guid::TryParse(storetest::kLevel), operation::greaterEqual, std::string("3"));
    EXPECT_TRUE(lowLevel.Evaluate(DateTime(2024, 3, 5, 12, 0, 0)));
}

}  // namespace
