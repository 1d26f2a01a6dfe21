/*
 * Checks the remaining-time texts and the date arithmetic of TimerUtils against exact values. The
 * text tests use the built-in table first and then an installed lookup, and the clock test fixes
 * the UTC time and shifts the game clock by a day. The lookup is shared by the whole process, so
 * the test that installs one also takes it out again.
 */
#include "core/time/TimerUtils.h"

#include <gtest/gtest.h>

#include <map>

#include "core/time/NTimeManager.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::TimeManager;

namespace {

TEST(TimerUtilsTest, RemainingTimeTextsWithTheBuiltInTexts) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The rows sit on both sides of the unit changes: 59:59 still shows minutes and seconds,
    // 1:00:00 switches to hours, and 23:59:59 drops its seconds without rounding up to a day. Half
    // a second and a negative span must both give no text.
    const Case cases[] = {
        {TimeSpan(0, 5, 0), "5m 0s"},
        {TimeSpan(0, 0, 1), "0m 1s"},
        {TimeSpan(0, 59, 59), "59m 59s"},
        {TimeSpan(1, 0, 0), "1h 0m"},
        {TimeSpan(23, 59, 59), "23h 59m"},
        {TimeSpan(1, 3, 20, 0), "1d 3h"},
        {TimeSpan(40, 0, 0, 0), "40d 0h"},
        {TimeSpan::FromSeconds(0.5), ""},
        {TimeSpan(0, 0, -5), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(c.span, ""), c.text) << c.text;
}

// A language that asks for two digits and spells its units.
TEST(TimerUtilsTest, RemainingTimeTextsFollowTheLocalizedTextsAndPattern) {
    // Each text is different, so a swapped key shows in the result. General_Separator and
    // General_SeparatorJapan could not be told apart with the built-in table, where both are a
    // space.
    const std::map<std::string, std::string, std::less<>> texts{
        {"General_TimerPrefix", "in "}, {"General_ShortDays", " days"}, {"General_SeparatorJapan", ", "},
        {"General_ShortHours", " h"},   {"General_SeparatorBlank", "."}, {"General_Separator", ":"},
        {"General_ShortMinutes", "m"},  {"General_ShortSeconds", "s"},   {"TwoDigits", "00"},
    };
    TimerUtils::SetTextLookup([&texts](std::string_view key) {
        auto it = texts.find(key);
        return it == texts.end() ? "[" + std::string(key) + "]" : it->second;
    });
    EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(TimeSpan(1, 3, 20, 0), "TwoDigits"), "in 01 days, 03 h.");
    EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(TimeSpan(2, 5, 0), "TwoDigits"), "in 02 h:05m");
    EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(TimeSpan(0, 5, 0), "TwoDigits"), "in 05m:00s");
    EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(TimeSpan(0, 5, 0), ""), "in 5m:0s");
    // The installed lambda holds texts by reference, so it has to be removed before texts goes out
    // of scope.
    TimerUtils::SetTextLookup({});
    EXPECT_EQ(TimerUtils::Text("General_ShortDays"), "d");
    EXPECT_EQ(TimerUtils::Text("Unknown_Key"), "[Unknown_Key]");
}

TEST(TimerUtilsTest, WindowsReadTheGameClock) {
    testkit::World world;
    world.clock().SetUtc(DateTime(2024, 6, 1, 12, 0));
    NTimeManager::OverwriteCurrentTime(TimeSpan(1, 0, 0, 0));  // the game clock reads 2024-06-02 12:00
    EXPECT_TRUE(TimerUtils::TimeHasPassed(DateTime(2024, 6, 2, 12, 0)));
    EXPECT_FALSE(TimerUtils::TimeHasPassed(DateTime(2024, 6, 2, 12, 0, 1)));
    EXPECT_EQ(TimerUtils::TimeUntil(DateTime(2024, 6, 2, 13, 30)), TimeSpan(1, 30, 0));
    EXPECT_DOUBLE_EQ(TimerUtils::GetPercentageRemainingTime(DateTime(2024, 6, 2, 11, 0), DateTime(2024, 6, 2, 15, 0)), 25.0);
    // The window opens one hour after the clock's 12:00 and lasts one hour, so -1 h / 1 h gives
    // -100.
    EXPECT_DOUBLE_EQ(TimerUtils::GetPercentageRemainingTime(DateTime(2024, 6, 2, 13, 0), DateTime(2024, 6, 2, 14, 0)), -100.0);
    // Here 24 h have passed of a 12 h window, which gives 200 and not a capped 100.
    EXPECT_DOUBLE_EQ(TimerUtils::GetPercentageRemainingTime(DateTime(2024, 6, 1, 12, 0), DateTime(2024, 6, 2, 0, 0)), 200.0);
}

}  // namespace
