#include "shell/view/Extensions.h"

#include <gtest/gtest.h>

using platform::TimeSpan;

TEST(ExtensionsTest, DisplayTimeStandardShowsTheTwoLargestUnits) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(1, 5, 30, 0), "01d:05hr"},
        {TimeSpan(2, 0, 59), "02hr:00min"},
        {TimeSpan(0, 0, 59), "00min:59sec"},
        {TimeSpan(123, 0, 0, 0), "123d:00hr"},
        {TimeSpan(), "00min:00sec"},
        {TimeSpan(23, 59, 59), "23hr:59min"},
        {TimeSpan(0, 0, 0, 59, 999), "00min:59sec"},  // the fraction of a second is dropped
        {TimeSpan(0, 0, -5), "00min:-05sec"},
        {TimeSpan(-2, 0, 0), "00min:00sec"},  // negative hours never reach the hours row
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::DisplayTimeStandard(c.span), c.text) << c.text;
}

TEST(ExtensionsTest, DisplayTimeWithEmptyUnitWords) {
    EXPECT_EQ(Extensions::DisplayTime(TimeSpan(0, 5, 3), "", "", "", ""), "05:03");
    EXPECT_EQ(Extensions::DisplayTime(TimeSpan(3, 4, 0, 0), " days", " h", " m", " s"), "03 days:04 h");
}
