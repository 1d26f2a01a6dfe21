/*
 * Pins down the exact text and values that number formatting, parsing, saturating conversion and
 * composite formatting must give. The formatting tests walk tables of cases and stream the
 * expected text or the input into each check, so a failure names its row. Writing and reading meet
 * in the round trip, where text written with R must parse back to the same double.
 */
#include "platform/system/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/system/Convert.h"
#include "platform/system/Format.h"

using namespace platform;

TEST(NumberFormat, GeneralDouble) {
    struct Case { double v; const char* text; };
    // Fifteen significant digits are kept, so 0.1 + 0.2 loses its binary tail and reads 0.3. Large
    // values switch to an exponent at 1E+15, and negative zero shows no sign.
    const Case cases[] = {
        {0, "0"}, {-0.0, "0"}, {1.5, "1.5"}, {0.1 + 0.2, "0.3"}, {-2.25, "-2.25"}, {1e10, "10000000000"},
        {1e15, "1E+15"}, {123456789012345678.0, "1.23456789012346E+17"}, {0.0001, "0.0001"}, {0.00001, "1E-05"},
        {1.0 / 3, "0.333333333333333"}, {100, "100"}, {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {HUGE_VAL, "Infinity"}, {-HUGE_VAL, "-Infinity"},
        // Whole numbers at the edge of the 15 digits, on either side of it.
        {999999999999999.0, "999999999999999"}, {-100, "-100"}, {1000000000000001.0, "1E+15"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.v), c.text) << c.text;
}

TEST(NumberFormat, GeneralFloat) {
    struct Case { float v; const char* text; };
    const Case cases[] = {
        {0.1f, "0.1"}, {1e10f, "1E+10"}, {3.14159265f, "3.141593"}, {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, {0.5f, "0.5"}, {-1.25f, "-1.25"}, {9999999.0f, "9999999"}, {10000000.0f, "1E+07"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.v), c.text) << c.text;
}

TEST(NumberFormat, StandardAndCustomPatterns) {
    struct Case { double v; const char* format; const char* text; };
    // Rounding works on the decimal digits, so 1.005 gives 1.01 although the nearest double lies
    // just below it. The comma before the point in "0,.0" divides by a thousand (1500 becomes
    // 1.5), and a value that rounds to zero loses its minus sign.
    const Case cases[] = {
        {2.5, "F0", "3"}, {0.125, "F2", "0.13"}, {1234.5, "F2", "1234.50"}, {1234567.891, "N0", "1,234,568"},
        {1234.5, "N2", "1,234.50"}, {1.5, "0.##", "1.5"}, {1.0, "0.##", "1"}, {1.005, "0.##", "1.01"},
        {1234567, "###,###", "1,234,567"}, {0, "###,###", ""}, {1234, "#,##0", "1,234"}, {0, "#,##0", "0"},
        {5, "00", "05"}, {0.25, "0%", "25%"}, {-1.5, "0.0", "-1.5"}, {0.5, "#.#", ".5"}, {12.3456, "0.00", "12.35"},
        {-0.001, "0.##", "0"}, {1500, "0,.0", "1.5"}, {7, "'x'0", "x7"}, {0.5, "P0", "50 %"},
        {12345.678, "E2", "1.23E+004"}, {120, "0.##", "120"}, {1e15, "0.##", "1000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.v, c.format), c.text) << c.v << " " << c.format;
    EXPECT_EQ(ToString(int64_t{42}, "D5"), "00042");
    // D5 counts digits only, so the sign comes on top of the five.
    EXPECT_EQ(ToString(int64_t{-42}, "D5"), "-00042");
    EXPECT_EQ(ToString(int64_t{1234567}, "N0"), "1,234,567");
    EXPECT_EQ(ToString(255, "X2"), "FF");
    EXPECT_EQ(ToString(INT64_MIN), "-9223372036854775808");
}

TEST(NumberFormat, ParseRoundTrips) {
    for (double v : {0.1, 1.5, -2.25, 1e-7, 123456.789, 1e300}) {
        // R is needed here, since 15 digits do not tell every double from its neighbours.
        auto r = TryParseDouble(ToString(v, "R"));
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, v);
    }
    EXPECT_EQ(TryParseDouble(" 1,234.5 "), 1234.5);
    EXPECT_EQ(TryParseDouble("1E+15"), 1e15);
    EXPECT_TRUE(std::isinf(*TryParseDouble("-Infinity")));
    EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
    // 1e999 is well formed but beyond the range of a double, and 1e lacks the digits of its
    // exponent.
    for (const char* bad : {"", "abc", "1.2.3", "1e", "--1", "0x10", "1e999"}) EXPECT_FALSE(TryParseDouble(bad)) << bad;
    EXPECT_EQ(TryParseInt(" -12 "), -12);
    EXPECT_FALSE(TryParseInt("2147483648"));
    EXPECT_FALSE(TryParseInt("1.5"));
    EXPECT_EQ(TryParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(TryParseBool(" TRUE "), true);
    EXPECT_EQ(TryParseBool("False"), false);
    EXPECT_FALSE(TryParseBool("1"));
}

TEST(Convert, SaturatingConversions) {
    EXPECT_EQ(ToInt32(1e20), INT32_MAX);
    EXPECT_EQ(ToInt32(-1e20), INT32_MIN);
    EXPECT_EQ(ToInt32(std::nan("")), 0);
    EXPECT_EQ(ToInt32(-2.7), -2);
    EXPECT_EQ(ToInt64(HUGE_VAL), INT64_MAX);
    // Ties go to the even neighbour here, unlike F0 formatting, which writes 2.5 as 3.
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(3.5), 4);
    EXPECT_EQ(RoundToInt32(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(SaturatingAdd(INT64_MAX, 1), INT64_MAX);
}

TEST(Format, Composite) {
    EXPECT_EQ(Format("{0} has {1} coins", "Fox", 12), "Fox has 12 coins");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Format("{0:F2}|{0,6}|{0,-6}|", 1.5), "1.50|   1.5|1.5   |");
    EXPECT_EQ(Format("{{literal}} {0}", true), "{literal} True");
    EXPECT_EQ(Format("{0:00}:{1:00}", 5, 7), "05:07");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", DateTime(2024, 3, 5)), "2024-03-05");
    EXPECT_EQ(Format("{0}", 0.1 + 0.2), "0.3");
    EXPECT_THROW(Format("{1}", 1), FormatError);
    EXPECT_THROW(Format("{0", 1), FormatError);
    EXPECT_THROW(Format("a } b"), FormatError);
    EXPECT_FALSE(TryFormatComposite("{x}", {}));
}
