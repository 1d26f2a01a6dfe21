/*
 * Keeps a signed duration as a single 64-bit tick count, so comparing, adding and subtracting
 * spans is plain integer arithmetic. The constructors and From functions turn separate parts or
 * fractional amounts into that count. The part accessors split it back into days, hours and
 * smaller units, while the Total accessors give the whole span in one unit as a double. Text forms
 * go out through ToString and come back through TryParse.
 */
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A signed duration in 100 ns ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    // Parts need not stay in their usual range, as they are simply summed: TimeSpan(0, 90, 0)
    // reads back as Hours() 1 and Minutes() 30.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // A fourth argument shifts the meaning of the first: (1, 2, 3) is 1 h 2 min 3 s, but (1, 2, 3,
    // 0) is 1 day 2 h 3 min.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // From fractional amounts; rounded to the nearest tick and saturated.
    static TimeSpan FromDays(double v);
    static TimeSpan FromHours(double v);
    static TimeSpan FromMinutes(double v);
    static TimeSpan FromSeconds(double v);
    static TimeSpan FromMilliseconds(double v);
    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }

    constexpr int64_t Ticks() const { return _ticks; }
    // Even the largest tick count is about 10.7 million days, so the cast to int loses nothing.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division and remainder truncate toward zero, so the parts carry the sign: -90 minutes gives
    // Hours() -1 and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }

    // Unlike Days(), this keeps the fraction: 36 hours give 1.5 here and 1 there.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan Duration() const { return TimeSpan(_ticks < 0 ? -_ticks : _ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    TimeSpan& operator+=(TimeSpan o) { _ticks += o._ticks; return *this; }
    TimeSpan& operator-=(TimeSpan o) { _ticks -= o._ticks; return *this; }
    // Compares the tick counts, so negative spans sort before Zero(); defaulting it also supplies
    // ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", the constant form.
    std::string ToString() const;
    // Custom form: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, quoted and \-escaped literals.
    std::string ToString(std::string_view format) const;
    // Parses "[-][d.]h:m[:s[.f]]" and "d" (whole days).
    static std::optional<TimeSpan> TryParse(std::string_view text);

private:
    int64_t _ticks = 0;
};

}  // namespace platform
