#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Culture.h"
#include "platform/system/TimeSpan.h"

namespace platform {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time in 100 ns ticks since 0001-01-01 00:00. No time-zone kind is kept: the value is
// local or UTC as its source says.
class DateTime {
public:
    static constexpr int64_t UnixEpochTicks = 621355968000000000LL;
    static constexpr int64_t MaxTicks = 3155378975999999999LL;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);  // clamped to [MinValue, MaxValue]
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(Raw{}, 0); }
    static constexpr DateTime MaxValue() { return DateTime(Raw{}, MaxTicks); }
    // The device's clocks (replaceable, see DeviceClock).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromUnixMilliseconds(int64_t ms);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((_ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((_ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    platform::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(Raw{}, _ticks - _ticks % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    double ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    // Arithmetic saturates at MinValue and MaxValue.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double v) const;
    DateTime AddSeconds(double v) const;
    DateTime AddMinutes(double v) const;
    DateTime AddHours(double v) const;
    DateTime AddDays(double v) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    TimeSpan operator-(DateTime o) const { return TimeSpan(_ticks - o._ticks); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Add(-s); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "G" in the current culture (short date + long time).
    std::string ToString() const;
    // Standard ("d", "D", "t", "T", "g", "G", "f", "F", "s", "o", "u") or custom patterns, current culture.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

    // Tolerant parse of the culture's forms and the ISO forms: "yyyy-MM-dd[( |T)HH:mm[:ss[.f…]]][Z]",
    // "M/d/yyyy[ h:mm[:ss[.f…]][ AM|PM]]" (day first when the culture's short date starts with the day).
    static std::optional<DateTime> TryParse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text, const CultureInfo& culture);
    // Exact parse against a custom pattern.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const CultureInfo& culture = CultureInfo::Invariant());

private:
    struct Raw {};
    constexpr DateTime(Raw, int64_t ticks) : _ticks(ticks) {}
    void Civil(int& year, int& month, int& day) const;
    int64_t _ticks = 0;
};

}  // namespace platform
