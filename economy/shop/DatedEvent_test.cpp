/*
 * Checks how a dated window resolves against a game clock that the tests set by hand. Events are
 * written as JSON, added to a test world and loaded as assets, so the reading code is exercised
 * along with the date logic. Because an event keeps its window after the first question, the clock
 * has to be set before that question, and a changed clock has no effect on the window until it is
 * invalidated or edited.
 */
#include "economy/shop/DatedEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "core/time/NTimeManager.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::TimeManager::NTimeManager;

namespace {

// The game clock reads the device's local time; the device here is nine hours ahead of UTC.
void SetGameClock(testkit::World& world, DateTime local) {
    world.clock().SetLocalOffset(TimeSpan(9, 0, 0));
    // The world's clock takes UTC, so the offset is subtracted first: local noon on 2 January is
    // stored as 03:00 UTC and reads back as noon.
    world.clock().SetUtc(local - TimeSpan(9, 0, 0));
}

// Builds the JSON of one window end. The month is always specific; a year of 0 leaves out both the
// year and its flag, which makes the end recur yearly.
std::string Date(int day, int month, int hour, int minute, int year = 0) {
    std::string text = "{\"Day\":" + std::to_string(day) + ",\"Month\":" + std::to_string(month) +
                       ",\"Hour\":" + std::to_string(hour) + ",\"Minute\":" + std::to_string(minute) +
                       ",\"UseSpecificMonth\":true";
    if (year) text += ",\"Year\":" + std::to_string(year) + ",\"UseSpecificYear\":true";
    return text + "}";
}

DatedEvent* MakeEvent(testkit::World& world, const std::string& path, const std::string& start, const std::string& end) {
    // The asset has to be registered under its path before Load can find it there.
    world.AddAsset(path, "{\"type\":\"DatedEvent\",\"_startingDate\":" + start + ",\"_endingDate\":" + end + "}");
    return Resources::Load<DatedEvent>(path);
}

}  // namespace

TEST(DatedEvent, AWinterWindowOverTheYearsEndIsResolvedAroundTheGameClock) {
    struct Case {
        const char* what;
        DateTime now;
        DateTime start, end;
        bool inRange;
    } cases[] = {
        {"2 January: the start moves back a year", DateTime(2027, 1, 2, 12, 0), DateTime(2026, 12, 20),
         DateTime(2027, 1, 5, 23, 59), true},
        {"1 June: the end moves a year forward", DateTime(2026, 6, 1, 8, 0), DateTime(2026, 12, 20),
         DateTime(2027, 1, 5, 23, 59), false},
        {"25 December: the end moves a year forward", DateTime(2026, 12, 25, 18, 30), DateTime(2026, 12, 20),
         DateTime(2027, 1, 5, 23, 59), true},
        {"the last minute of the window", DateTime(2027, 1, 5, 23, 59), DateTime(2026, 12, 20),
         DateTime(2027, 1, 5, 23, 59), true},
        {"one second past it: the window is ahead", DateTime(2027, 1, 5, 23, 59, 1), DateTime(2027, 12, 20),
         DateTime(2028, 1, 5, 23, 59), false},
    };
    for (const Case& c : cases) {
        // A new world and a newly made event for each case keep a window resolved under one clock
        // from answering for the next.
        testkit::World world;
        SetGameClock(world, c.now);
        // Stops the test if the offset arithmetic is off, since the expectations below would then
        // fail for a misleading reason.
        ASSERT_EQ(NTimeManager::CurrentTime(), c.now) << c.what;
        DatedEvent* event = MakeEvent(world, "Shop/Events/Winter", Date(20, 12, 0, 0), Date(5, 1, 23, 59));
        ASSERT_TRUE(event);
        EXPECT_EQ(event->StartingDate(), c.start) << c.what;
        EXPECT_EQ(event->EndingDate(), c.end) << c.what;
        EXPECT_EQ(event->IsDateInRange(c.now), c.inRange) << c.what;
        // In the case of the last minute both sides are zero, yet the date is still in range
        // because the end is inclusive.
        EXPECT_EQ(event->GetRemainingTime(), c.end - c.now) << c.what;
        EXPECT_EQ(event->GetEventDuration(), c.end - c.start) << c.what;
    }
}

TEST(DatedEvent, BothEndsAreInclusiveAndAPastFixedYearIsNeverInRange) {
    testkit::World world;
    SetGameClock(world, DateTime(2026, 7, 1, 10, 0));
    DatedEvent* summer = MakeEvent(world, "Shop/Events/Summer", Date(1, 7, 12, 0), Date(31, 7, 23, 59));
    // The window opens at noon on the 1st, so one second earlier on the same day is outside.
    EXPECT_FALSE(summer->IsDateInRange(DateTime(2026, 7, 1, 11, 59, 59)));
    EXPECT_TRUE(summer->IsDateInRange(DateTime(2026, 7, 1, 12, 0)));
    EXPECT_TRUE(summer->IsDateInRange(DateTime(2026, 7, 31, 23, 59)));
    // The last argument is milliseconds: a single one past the end is already too late.
    EXPECT_FALSE(summer->IsDateInRange(DateTime(2026, 7, 31, 23, 59, 0, 1)));

    // With the year fixed on both ends and the start before the end, no year is shifted, so the
    // window stays in 2020 whatever the clock says.
    DatedEvent* past = MakeEvent(world, "Shop/Events/Past", Date(1, 3, 0, 0, 2020), Date(10, 3, 0, 0, 2020));
    EXPECT_EQ(past->StartingDate(), DateTime(2020, 3, 1));
    EXPECT_FALSE(past->IsDateInRange(NTimeManager::CurrentTime()));
    EXPECT_LT(past->GetRemainingTime().Ticks(), 0);
}

TEST(DatedEvent, EveryFieldIsClampedIntoItsRange) {
    const DateTime base(2026, 4, 15, 9, 30);  // April has 30 days; 2026 is not a leap year
    struct Case {
        const char* what;
        // The initialisers follow the member order: day, month, year, hour, minute, then the year
        // flag before the month flag.
        SerializableDate date;
        DateTime expected;
    } cases[] = {
        {"day 0 is the 1st", {0, 5, 0, 10, 10, false, true}, DateTime(2026, 5, 1, 10, 10)},
        {"a negative day is the 1st", {-4, 5, 0, 10, 10, false, true}, DateTime(2026, 5, 1, 10, 10)},
        {"31 in a 30-day month is the 30th", {31, 0, 0, 0, 0, false, false}, DateTime(2026, 4, 30)},
        {"30 February in a common year", {30, 2, 0, 0, 0, false, true}, DateTime(2026, 2, 28)},
        {"30 February in a leap year", {30, 2, 2028, 0, 0, true, true}, DateTime(2028, 2, 29)},
        {"hour 30 is 23, minute -5 is 0", {3, 0, 0, 30, -5, false, false}, DateTime(2026, 4, 3, 23, 0)},
        {"month 13 is December, year 0 is year 1", {1, 13, 0, 0, 0, true, true}, DateTime(1, 12, 1)},
        {"year 12000 is 9999, month -1 is January", {1, -1, 12000, 0, 0, true, true}, DateTime(9999, 1, 1)},
        {"without a specific month or year, the base date's", {7, 11, 1999, 5, 6, false, false}, DateTime(2026, 4, 7, 5, 6)},
    };
    // GetDate is called directly on the record, so these cases need neither a world nor a game
    // clock.
    for (const Case& c : cases) EXPECT_EQ(c.date.GetDate(base), c.expected) << c.what;
}

TEST(DatedEvent, TheWindowIsKeptForTheRunUntilItIsInvalidated) {
    testkit::World world;
    // The clock stands exactly on the end, which still counts as this window, so the start
    // resolves to December 2026.
    SetGameClock(world, DateTime(2027, 1, 5, 23, 59));
    DatedEvent* event = MakeEvent(world, "Shop/Events/Winter", Date(20, 12, 0, 0), Date(5, 1, 23, 59));
    // This first question resolves the window; the checks after the clock moves depend on it
    // having been asked here.
    EXPECT_TRUE(event->IsDateInRange(NTimeManager::CurrentTime()));

    // After midnight the window stays this year's: the remaining time turns negative.
    world.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(event->EndingDate(), DateTime(2027, 1, 5, 23, 59));
    // The clock now reads 00:01 on 6 January, two minutes after the end.
    EXPECT_EQ(event->GetRemainingTime(), -TimeSpan::FromMinutes(2));
    EXPECT_FALSE(event->IsDateInRange(NTimeManager::CurrentTime()));

    event->InvalidateDates();
    // Resolved again at 00:01 on 6 January, the clock is past the end, so the end moves to 2028
    // and the start stays in December 2027.
    EXPECT_EQ(event->StartingDate(), DateTime(2027, 12, 20));
    EXPECT_EQ(event->EndingDate(), DateTime(2028, 1, 5, 23, 59));

    // Editing an end resolves the window anew.
    SerializableDate start = event->StartingSettings();
    // Only day and month change; the copy keeps midnight and the specific-month flag from the
    // loaded record. The start of 1 January then lies before the end of 5 January, so nothing
    // wraps and both stay in 2027.
    start.Day = 1;
    start.Month = 1;
    event->SetStartingSettings(start);
    EXPECT_EQ(event->StartingDate(), DateTime(2027, 1, 1));
    EXPECT_EQ(event->EndingDate(), DateTime(2027, 1, 5, 23, 59));
}

TEST(DatedEvent, A29FebruaryMovedByAYearIs28February) {
    testkit::World world;
    SetGameClock(world, DateTime(2028, 3, 1, 10, 0));  // after the end: the end moves to next year
    // In 2028 the start, 1 December, is later than the end, 29 February, so the window wraps. The
    // clock is past the end, which moves to 2029, a common year.
    DatedEvent* event = MakeEvent(world, "Shop/Events/Leap", Date(1, 12, 0, 0), Date(29, 2, 12, 0));
    EXPECT_EQ(event->StartingDate(), DateTime(2028, 12, 1));
    EXPECT_EQ(event->EndingDate(), DateTime(2029, 2, 28, 12, 0));
}

TEST(DatedEvent, IsEventActiveTracesTheWindowWithShortDates) {
    testkit::World world;
    SetGameClock(world, DateTime(2026, 6, 1, 8, 0));
    DatedEvent* event = MakeEvent(world, "Shop/Events/Winter", Date(20, 12, 0, 0), Date(5, 1, 23, 59));
    testkit::LogCapture log;
    EXPECT_FALSE(event->IsEventActive());
    EXPECT_TRUE(log.Contains("Event Unavailable 2026-06-01 2026-12-20 2027-01-05")) << log.Lines().size();

    // The event keeps the window it resolved in June, and 24 December falls inside it, so no
    // invalidation is needed.
    SetGameClock(world, DateTime(2026, 12, 24));
    // Drops the first trace so that the next check looks only at what the second call writes.
    log.Clear();
    EXPECT_TRUE(event->IsEventActive());
    EXPECT_TRUE(log.Contains("Event Available"));
}
