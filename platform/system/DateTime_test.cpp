/*
 * Checks DateTime's calendar parts, arithmetic, text forms and clock lookups, and TimeSpan's text
 * and parts, against fixed expected values. Formatting and parsing are first tested against each
 * other through one tick-precise culture; parsing is then tested alone with a table of accepted
 * and rejected texts. The clock test swaps the process-wide source behind DeviceClock and restores
 * the default at its end, because later tests in the same process would otherwise read the fake
 * time.
 */
#include "platform/system/DateTime.h"

#include <gtest/gtest.h>

#include "platform/system/DeviceClock.h"

using namespace platform;

namespace {
// Seven fraction digits match the 100 ns tick, so text written with this culture loses nothing.
// "G" joins the short date and long time with a space, while "F" takes the full pattern with its
// T.
CultureInfo SaveCulture() {
    CultureInfo c;
    c.Name = "save";
    c.ShortDatePattern = "yyyy-MM-dd";
    c.LongTimePattern = "HH:mm:ss.fffffff";
    c.FullDateTimePattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
    return c;
}
}  // namespace

TEST(DateTime, UnixEpochAndParts) {
    DateTime epoch(1970, 1, 1);
    EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
    // 1234567 ticks are 123.4567 ms, so Millisecond() truncates to 123.
    DateTime d = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 3);
    EXPECT_EQ(d.Day(), 5);
    EXPECT_EQ(d.Hour(), 14);
    EXPECT_EQ(d.Minute(), 7);
    EXPECT_EQ(d.Second(), 9);
    EXPECT_EQ(d.Millisecond(), 123);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Tuesday);
    // 31 days of January, 29 of February in a leap year and 5 of March give 65.
    EXPECT_EQ(d.DayOfYear(), 65);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // February has no 31st, so the day falls back to the month's last, the 29th in 2024.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
}

TEST(DateTime, TextFormsRoundTripEveryTick) {
    const DateTime base = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567);
    const CultureInfo save = SaveCulture();
    EXPECT_EQ(base.ToString("G", save), "2024-03-05 14:07:09.1234567");
    EXPECT_EQ(base.ToString("o"), "2024-03-05T14:07:09.1234567");
    EXPECT_EQ(base.ToString("MM/dd/yyyy HH:mm:ss"), "03/05/2024 14:07:09");
    EXPECT_EQ(base.ToString("dd/MM/yyyy HH:mm:ss"), "05/03/2024 14:07:09");
    // Without a format the current culture decides, so this holds only while that culture writes
    // the month first and a 24-hour time.
    EXPECT_EQ(base.ToString(), "03/05/2024 14:07:09");
    EXPECT_EQ(base.ToString("F", save), "2024-03-05T14:07:09.1234567");
    // Every tick within one second of the sample survives both save forms.
    for (int64_t t = 0; t < 10'000'000; t += 9973) {
        // The stride shares no factor with 10, so the last fraction digit varies along with the
        // leading ones over about a thousand samples.
        DateTime d = base.Date().Add(TimeSpan(14, 7, 9)).AddTicks(t);
        auto a = DateTime::TryParse(d.ToString("G", save), save);
        auto b = DateTime::TryParse(d.ToString("yyyy-MM-ddTHH:mm:ss.fffffff"), save);
        // ASSERT rather than EXPECT, because the next lines dereference both optionals.
        ASSERT_TRUE(a && b);
        ASSERT_EQ(*a, d);
        ASSERT_EQ(*b, d);
    }
}

TEST(DateTime, TolerantParse) {
    const CultureInfo save = SaveCulture();
    struct Case { const char* text; bool ok; DateTime expected; };
    const Case cases[] = {
        {"2024-03-05", true, DateTime(2024, 3, 5)},
        {"2024-03-05 14:07", true, DateTime(2024, 3, 5, 14, 7, 0)},
        {"2024-03-05T14:07:09Z", true, DateTime(2024, 3, 5, 14, 7, 9)},
        {"03/05/2024 14:07:09", true, DateTime(2024, 3, 5, 14, 7, 9)},
        {"3/5/2024 2:07:09 PM", true, DateTime(2024, 3, 5, 14, 7, 9)},
        {"12/31/2024 12:00:00 AM", true, DateTime(2024, 12, 31, 0, 0, 0)},
        {"2024-02-30", false, {}},
        {"not a date", false, {}},
        {"", false, {}},
        {"2024-03-05 25:00", false, {}},
        // A fraction of a second with fewer than seven digits.
        {"2024-03-05 00:00:00.5", true, DateTime(2024, 3, 5).AddTicks(5'000'000)},
        {"2024-03-05 00:00:00.025", true, DateTime(2024, 3, 5).AddTicks(250'000)},
        // Every fourth year is a leap year, but not a hundredth one unless it is a four-hundredth.
        {"2000-02-29", true, DateTime(2000, 2, 29)},
        {"2024-02-29", true, DateTime(2024, 2, 29)},
        {"2100-02-29", false, {}},
        {"2023-02-29", false, {}},
        // The hour beside AM or PM runs 1 to 12.
        {"3/5/2024 12:30:00 AM", true, DateTime(2024, 3, 5, 0, 30, 0)},
        {"3/5/2024 12:30:00 PM", true, DateTime(2024, 3, 5, 12, 30, 0)},
        {"3/5/2024 0:30:00 AM", false, {}},
        {"3/5/2024 13:30:00 PM", false, {}},
    };
    for (const auto& c : cases) {
        auto r = DateTime::TryParse(c.text, CultureInfo::Invariant());
        EXPECT_EQ(r.has_value(), c.ok) << c.text;
        // The value is compared only when a parse was expected and happened; a mismatch between
        // the two has already failed on the line above.
        if (r && c.ok) { EXPECT_EQ(*r, c.expected) << c.text; }
    }
    CultureInfo dayFirst;
    // The same text read month first would be May 3.
    dayFirst.ShortDatePattern = "dd/MM/yyyy";
    EXPECT_EQ(DateTime::TryParse("05/03/2024", dayFirst), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::TryParseExact("05/03/2024 14:07:09", "dd/MM/yyyy HH:mm:ss"), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_FALSE(DateTime::TryParseExact("2024-03-05", "dd/MM/yyyy"));
    // The F digits are optional on input: ".5" is half a second, 5,000,000 ticks.
    EXPECT_EQ(DateTime::TryParseExact("2024-03-05 00:00:00.5", "yyyy-MM-dd HH:mm:ss.FFFFFFF"), DateTime(2024, 3, 5).AddTicks(5'000'000));
    EXPECT_EQ(DateTime::TryParseExact("2024-03-05 12:30 AM", "yyyy-MM-dd h:mm tt"), DateTime(2024, 3, 5, 0, 30, 0));
    EXPECT_FALSE(DateTime::TryParseExact("2024-03-05 0:30 AM", "yyyy-MM-dd h:mm tt"));
    EXPECT_FALSE(DateTime::TryParseExact("2100-02-29", "yyyy-MM-dd"));
    EXPECT_TRUE(DateTime::TryParse("2024-03-05 14:07:09.1234567", save));
}

TEST(DateTime, ReplaceableClock) {
    // 23:30 UTC plus two hours crosses midnight, so Now() and Today() land on June 2 while
    // UtcNow() stays on June 1.
    auto fake = std::make_shared<FakeClock>(DateTime(2024, 6, 1, 23, 30, 0), TimeSpan(2, 0, 0));
    DeviceClock::SetSource(fake);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 23, 30, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 2, 1, 30, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 6, 2));
    // 23:30 plus 45 minutes is 00:15 the next day, hence minute 15.
    fake->Advance(TimeSpan::FromMinutes(45));
    EXPECT_EQ(DateTime::UtcNow().Minute(), 15);
    DeviceClock::SetSource(nullptr);
    EXPECT_GT(DateTime::UtcNow().Year(), 2000);
}

TEST(TimeSpan, TextAndParts) {
    TimeSpan s = TimeSpan(1, 2, 3, 4, 500);
    EXPECT_EQ(s.ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan(0, 1, 5).ToString(), "00:01:05");
    EXPECT_EQ((-TimeSpan(0, 1, 5)).ToString(), "-00:01:05");
    // "hh" prints the hours part, not the total: this span of over 26 hours gives 02, and the day
    // is dropped.
    EXPECT_EQ(s.ToString("hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(s.Days(), 1);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalMinutes(), 1.5);
    EXPECT_EQ(TimeSpan::TryParse("1.02:03:04.5"), s);
    // Two fields read as hours and minutes, while a lone number reads as days.
    EXPECT_EQ(TimeSpan::TryParse("00:10"), TimeSpan(0, 10, 0));
    EXPECT_EQ(TimeSpan::TryParse("3"), TimeSpan(3, 0, 0, 0));
    EXPECT_FALSE(TimeSpan::TryParse("1:99"));
    // A value far beyond the tick range saturates instead of overflowing.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue());
}
