/*
 * Calendar arithmetic, formatting and parsing over a single count of 100-nanosecond ticks since
 * 0001-01-01. Calendar parts become ticks by way of a day number, and the part getters turn the
 * ticks back into a date each time they are called. ToString and TryParseExact walk the same
 * pattern letters after one-letter formats are expanded from the culture, while the looser
 * TryParse reads the text with a small cursor and guesses the order of the parts. Bad parts give
 * tick 0 in the constructor, so the parsers validate them first and return nothing instead.
 */
#include "platform/system/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/system/Convert.h"
#include "platform/system/DeviceClock.h"

namespace platform {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the very end of a year; January and
    // February therefore belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the calendar repeats. Subtracting 399 makes
    // the division round down for negative years too.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year with March 1 as 0. The 153/5 slope reproduces the 31 and 30 day months: May
    // 1 gives (153 * 2 + 2) / 5 = 61, which is March plus April.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01, where era 0 starts, to 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, through the same March-based years and 400-year eras.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last day of an era, 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would come out as year 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp runs from 0 for March to 11 for February, so 10 and 11 wrap to January and February, and
    // the year is raised by one for them below.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

// Days from 1970 back to 0001-01-01 (negative). A constant, so dates built while other files' statics are
// initialized are right too.
constexpr int64_t kEpochDay0001 = DaysFromCivil(1, 1, 1);
// By the formula, 0001-01-01 is day 306 of March-based year 0, and 306 - 719468 = -719162.
static_assert(kEpochDay0001 == -719162);

// Expects parts that are already validated: nothing is checked here, and a negative month or day
// would wrap in the unsigned casts.
int64_t TicksFromParts(int year, int month, int day, int hour, int minute, int second, int ms) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDay0001;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond;
}

int64_t ClampTicks(int64_t t) { return t < 0 ? 0 : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t); }

// The width is a minimum that leaves out the sign: Pad(7, 2) is "07", and Pad(2024, 3) stays
// "2024".
std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// Length of the run of equal characters at i, which selects the form of a pattern letter ("M",
// "MM", "MMM"). The index must be inside the text.
int RepeatCount(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// A one-letter format names a whole pattern. Anything longer, and a single letter not listed here,
// comes back unchanged with `standard` false and is then read as a custom pattern.
std::string ExpandStandard(std::string_view format, const CultureInfo& c, bool& standard) {
    standard = true;
    if (format.size() != 1) { standard = false; return std::string(format); }
    switch (format[0]) {
        case 'd': return c.ShortDatePattern;
        case 'D': return c.LongDatePattern;
        case 'f': return c.LongDatePattern + " " + c.ShortTimePattern;
        case 'F': return c.FullDateTimePattern;
        case 'g': return c.ShortDatePattern + " " + c.ShortTimePattern;
        case 'G': return c.ShortDatePattern + " " + c.LongTimePattern;
        case 'm': case 'M': return "MMMM dd";
        // The separators are quoted so that they are copied literally; a bare ':' or '/' in a
        // pattern stands for the culture's separator.
        case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
        case 'r': case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return c.ShortTimePattern;
        case 'T': return c.LongTimePattern;
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U': return c.FullDateTimePattern;
        case 'y': case 'Y': return "yyyy MMMM";
        default: standard = false; return std::string(format);
    }
}

}  // namespace

DateTime::DateTime(int64_t ticks) : _ticks(ClampTicks(ticks)) {}

// One part out of range makes the whole value tick 0; parts are not clamped one by one. Callers
// that must tell this from a real 0001-01-01 call IsValid first.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValid(year, month, day, hour, minute, second) || millisecond < 0 || millisecond > 999) {
        _ticks = 0;
        return;
    }
    _ticks = TicksFromParts(year, month, day, hour, minute, second, millisecond);
}

DateTime DateTime::Now() { return DeviceClock::Now(); }
DateTime DateTime::UtcNow() { return DeviceClock::UtcNow(); }
DateTime DateTime::Today() { return DeviceClock::Now().Date(); }

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(UnixEpochTicks).Add(TimeSpan::FromSeconds(seconds));
}
DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
    // The product saturates, so a huge count cannot wrap round to the other side of the epoch
    // before it is added.
    return DateTime(UnixEpochTicks).AddTicks(SaturatingMul(ms, TimeSpan::TicksPerMillisecond));
}
double DateTime::ToUnixSeconds() const { return static_cast<double>(_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond; }
// Integer division drops the remainder toward zero, so a moment half a millisecond before 1970
// gives 0, not -1.
int64_t DateTime::ToUnixMilliseconds() const { return (_ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

// Century years are leap years only when 400 divides them: 2000 is one, 1900 is not.
bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}
// The month is tested before DaysInMonth is asked for its length. Hour 24 and second 60 are
// refused.
bool DateTime::IsValid(int y, int m, int d, int h, int mi, int s) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m) && h >= 0 && h < 24 &&
           mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

void DateTime::Civil(int& y, int& m, int& d) const { CivilFromDays(_ticks / TimeSpan::TicksPerDay + kEpochDay0001, y, m, d); }
int DateTime::Year() const { int y, m, d; Civil(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; Civil(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; Civil(y, m, d); return d; }
platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<platform::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    int y = Year();
    return static_cast<int>((_ticks - DateTime(y, 1, 1)._ticks) / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::Add(TimeSpan span) const {
    const int64_t t = span.Ticks();
    // Saturates at the end of the range. The test is written as a subtraction because _ticks + t
    // could itself overflow.
    if (t > 0 && _ticks > MaxTicks - t) return MaxValue();
    if (t < 0 && _ticks < -t) return MinValue();
    return DateTime(Raw{}, _ticks + t);
}
DateTime DateTime::AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
DateTime DateTime::AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
DateTime DateTime::AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
DateTime DateTime::AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
DateTime DateTime::AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }
DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    Civil(y, m, d);
    // Months are counted from year 0 with January as 0. For 2023-11-30 plus 3 months the total is
    // 2023 * 12 + 10 + 3 = 24289, so year 2024, remainder 1, February.
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    int64_t ny = total / 12;
    int nm = static_cast<int>(total % 12) + 1;
    // This must come before nm is used: a negative total leaves a negative remainder and no valid
    // month.
    if (ny < 1) return MinValue();
    if (ny > 9999) return MaxValue();
    // A day the new month lacks becomes its last day, so the 30th in the example above gives
    // February 29.
    int nd = std::min(d, DaysInMonth(static_cast<int>(ny), nm));
    // The date is rebuilt at midnight, and the old time of day is added back down to the tick.
    return DateTime(Raw{}, TicksFromParts(static_cast<int>(ny), nm, nd, 0, 0, 0, 0) + _ticks % TimeSpan::TicksPerDay);
}

std::string DateTime::ToString() const { return ToString("G"); }
std::string DateTime::ToString(std::string_view format) const { return ToString(format, CultureInfo::Current()); }

// Reads the pattern from left to right, taking a run of the same letter as one specifier. Each
// case moves i past what it has used, so a new case must do so as well or the loop will not end.
std::string DateTime::ToString(std::string_view format, const CultureInfo& c) const {
    bool standard = false;
    std::string pattern = ExpandStandard(format.empty() ? std::string_view("G") : format, c, standard);
    const bool invariantSeparators = standard && (format == "o" || format == "O" || format == "s" || format == "u" ||
                                                  format == "r" || format == "R");
    int y, mo, d;
    Civil(y, mo, d);
    std::string out;
    std::string_view f = pattern;
    for (size_t i = 0; i < f.size();) {
        char ch = f[i];
        int n = RepeatCount(f, i);
        switch (ch) {
            case 'y':
                // One or two letters show the year within its century: 2005 gives "5" for y and
                // "05" for yy. Longer runs show the full year, zero-filled to at least the run's
                // length.
                if (n == 1) out += std::to_string(y % 100);
                else if (n == 2) out += Pad(y % 100, 2);
                else out += Pad(y, n);
                i += n; break;
            case 'M':
                if (n == 1) out += std::to_string(mo);
                else if (n == 2) out += Pad(mo, 2);
                else if (n == 3) out += c.AbbreviatedMonthNames[mo - 1];
                else out += c.MonthNames[mo - 1];
                i += n; break;
            case 'd':
                if (n == 1) out += std::to_string(d);
                else if (n == 2) out += Pad(d, 2);
                else if (n == 3) out += c.AbbreviatedDayNames[static_cast<int>(DayOfWeek())];
                else out += c.DayNames[static_cast<int>(DayOfWeek())];
                i += n; break;
            case 'H': out += n == 1 ? std::to_string(Hour()) : Pad(Hour(), 2); i += std::min(n, 2); break;
            case 'h': {
                // On the 12-hour clock both midnight and noon read 12: hour 0 becomes 12, and hour
                // 13 becomes 1.
                int h12 = Hour() % 12;
                if (h12 == 0) h12 = 12;
                out += n == 1 ? std::to_string(h12) : Pad(h12, 2);
                i += std::min(n, 2); break;
            }
            case 'm': out += n == 1 ? std::to_string(Minute()) : Pad(Minute(), 2); i += std::min(n, 2); break;
            case 's': out += n == 1 ? std::to_string(Second()) : Pad(Second(), 2); i += std::min(n, 2); break;
            case 'f': case 'F': {
                int digits = std::min(n, 7);
                int64_t frac = _ticks % TimeSpan::TicksPerSecond;
                // The fraction is padded to seven digits before it is cut, so its leading zeros
                // survive. It is cut, not rounded: 0.1299 seconds with "ff" gives "12".
                std::string fs = Pad(frac, 7).substr(0, static_cast<size_t>(digits));
                if (ch == 'F') {
                    while (!fs.empty() && fs.back() == '0') fs.pop_back();
                    // When F has nothing left to show, the decimal point already written goes too:
                    // "s.FFF" gives "5.25" for 5.25 seconds and "5" for exactly 5.
                    if (fs.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += fs;
                i += n; break;
            }
            case 't': {
                const std::string& des = Hour() < 12 ? c.AMDesignator : c.PMDesignator;
                out += n == 1 ? des.substr(0, 1) : des;
                i += n; break;
            }
            case 'g': out += "A.D."; i += n; break;
            case 'K': i += n; break;
            case 'z':
                out += n == 1 ? "+0" : (n == 2 ? "+00" : "+00:00");
                i += n; break;
            case ':': out += invariantSeparators ? ":" : c.TimeSeparator; ++i; break;
            case '/': out += invariantSeparators ? "/" : c.DateSeparator; ++i; break;
            case '\'': case '"': {
                // Copies quoted text as it stands, with a backslash keeping the next character
                // literal. A quote that is never closed runs to the end of the pattern.
                size_t j = i + 1;
                while (j < f.size() && f[j] != ch) {
                    if (f[j] == '\\' && j + 1 < f.size()) ++j;
                    out += f[j++];
                }
                i = j + 1; break;
            }
            case '\\': if (i + 1 < f.size()) out += f[i + 1]; i += 2; break;
            // A percent sign adds no text. It lets a single letter be used as a custom pattern:
            // "d" is the short date, but "%d" has two characters and gives just the day number.
            case '%': ++i; break;
            default: out += ch; ++i; break;
        }
    }
    return out;
}

namespace {

// A reading position over text that it does not own. At the end Peek gives NUL, and a read that
// finds nothing leaves the position where it was, so callers can test for optional parts in turn.
struct Cursor {
    std::string_view s;
    size_t i = 0;
    bool End() const { return i >= s.size(); }
    char Peek() const { return End() ? '\0' : s[i]; }
    void SkipSpaces() { while (!End() && (s[i] == ' ' || s[i] == '\t')) ++i; }
    bool Eat(char c) { if (Peek() == c) { ++i; return true; } return false; }
    // Reads 1..maxDigits digits; returns the digit count (0 when none).
    int Number(int64_t& v, int maxDigits = 9) {
        // The default limit of nine digits keeps the value within an int, which the callers cast
        // it to.
        v = 0;
        int n = 0;
        while (!End() && n < maxDigits && s[i] >= '0' && s[i] <= '9') { v = v * 10 + (s[i] - '0'); ++i; ++n; }
        return n;
    }
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// "H:mm[:ss[.fffffff]][ AM|PM]" after the date part.
bool ParseTime(Cursor& c, const CultureInfo& culture, int& h, int& mi, int& sec, int64_t& frac) {
    // Leaves the hour in 24-hour form and the fraction in ticks. The ranges of the plain hour,
    // minute and second are left to the caller's IsValid.
    int64_t v;
    if (!c.Number(v, 2)) return false;
    h = static_cast<int>(v);
    if (!c.Eat(':')) return false;
    if (!c.Number(v, 2)) return false;
    mi = static_cast<int>(v);
    sec = 0;
    frac = 0;
    if (c.Eat(':')) {
        if (!c.Number(v, 2)) return false;
        sec = static_cast<int>(v);
        if (c.Eat('.') || c.Eat(',')) {
            int64_t f = 0;
            int digits = 0;
            while (!c.End() && std::isdigit(static_cast<unsigned char>(c.Peek()))) {
                // Digits after the seventh are consumed but dropped, as they are finer than a
                // tick. Shorter fractions are scaled up below: ".25" becomes 2500000.
                if (digits < 7) { f = f * 10 + (c.Peek() - '0'); ++digits; }
                ++c.i;
            }
            if (digits == 0) return false;
            while (digits++ < 7) f *= 10;
            frac = f;
        }
    }
    c.SkipSpaces();
    for (const std::string* des : {&culture.AMDesignator, &culture.PMDesignator, }) {
        // The designator is optional and its case does not matter. An empty one is passed over,
        // since it would match any text.
        if (!des->empty() && c.s.size() - c.i >= des->size() && EqualsIgnoreCase(c.s.substr(c.i, des->size()), *des)) {
            if (h < 1 || h > 12) return false;
            bool pm = des == &culture.PMDesignator;
            // The remainder turns 12 into 0 first, so 12 AM is hour 0, 12 PM is hour 12 and 1 PM
            // is hour 13.
            h = (h % 12) + (pm ? 12 : 0);
            c.i += des->size();
            break;
        }
    }
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) { return TryParse(text, CultureInfo::Current()); }

// Takes year-first dates, dates in the culture's day and month order, and bare times. The
// character after the first number tells a time from a date.
std::optional<DateTime> DateTime::TryParse(std::string_view text, const CultureInfo& culture) {
    Cursor c{text};
    c.SkipSpaces();
    int64_t a, b, d3;
    int y = 0, mo = 0, d = 0;
    int na = c.Number(a, 9);
    if (na == 0) return std::nullopt;
    char sep = c.Peek();
    if (sep == ':') {
        // Time only: today's date.
        c.i = 0;
        // Goes back to the start because the number already read was the hour, which ParseTime
        // reads again.
        c.SkipSpaces();
        DateTime today = Today();
        y = today.Year(); mo = today.Month(); d = today.Day();
    } else {
        if (sep != '-' && sep != '/' && sep != '.') return std::nullopt;
        ++c.i;
        if (!c.Number(b, 2)) return std::nullopt;
        // The second separator must equal the first, so "2024-03/05" is refused.
        if (!c.Eat(sep)) return std::nullopt;
        int n3 = c.Number(d3, 4);
        if (n3 == 0) return std::nullopt;
        // Four leading digits mean the year comes first, whatever the culture. Otherwise
        // "05/03/2024" is 5 March when the short date pattern starts with 'd', and May 3 when it
        // does not.
        if (na == 4) {
            y = static_cast<int>(a); mo = static_cast<int>(b); d = static_cast<int>(d3);
        } else {
            // A year of one or two digits is placed in the 2000s: "24" is 2024.
            int yearValue = static_cast<int>(n3 <= 2 ? 2000 + d3 : d3);
            const char first = culture.ShortDatePattern.empty() ? 'M' : culture.ShortDatePattern[0];
            if (first == 'd') { d = static_cast<int>(a); mo = static_cast<int>(b); }
            else { mo = static_cast<int>(a); d = static_cast<int>(b); }
            y = yearValue;
        }
        if (c.End()) {
            if (!IsValid(y, mo, d)) return std::nullopt;
            return DateTime(y, mo, d);
        }
        if (!(c.Eat('T') || c.Eat(' '))) return std::nullopt;
        c.SkipSpaces();
        if (c.End()) return IsValid(y, mo, d) ? std::optional<DateTime>(DateTime(y, mo, d)) : std::nullopt;
    }
    int h, mi, sec;
    int64_t frac;
    if (!ParseTime(c, culture, h, mi, sec, frac)) return std::nullopt;
    c.Eat('Z');
    c.SkipSpaces();
    // Whatever is left over refuses the text, a numeric offset such as "+02:00" included.
    if (!c.End()) return std::nullopt;
    // Needed before the constructor, which would turn a bad date or time into tick 0 instead of
    // reporting it.
    if (!IsValid(y, mo, d, h, mi, sec)) return std::nullopt;
    return DateTime(y, mo, d, h, mi, sec).AddTicks(frac);
}

// Matches the text against the pattern piece by piece. Blanks are not skipped unless the pattern
// has them, and the whole text must be used up.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format, const CultureInfo& culture) {
    bool standard = false;
    std::string pattern = ExpandStandard(format, culture, standard);
    std::string_view f = pattern;
    Cursor c{text};
    // Parts the pattern does not mention keep these values, so a time-only pattern gives a time on
    // 0001-01-01.
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, sec = 0;
    int64_t frac = 0;
    // Three states: -1 until a designator is read, then 0 for AM or 1 for PM.
    int pm = -1;
    bool twelveHour = false;
    for (size_t i = 0; i < f.size();) {
        char ch = f[i];
        int n = RepeatCount(f, i);
        int64_t v = 0;
        // Reads a number into v and puts the cursor back when there are too few digits.
        auto number = [&](int minDigits, int maxDigits) {
            size_t start = c.i;
            int got = c.Number(v, maxDigits);
            if (got < minDigits) { c.i = start; return false; }
            return true;
        };
        // Takes the first name in list order that the text starts with, ignoring case, and gives
        // its zero-based index.
        auto name = [&](const auto& names, int& out) {
            for (size_t k = 0; k < names.size(); ++k) {
                const std::string& nm = names[k];
                if (c.s.size() - c.i >= nm.size() && EqualsIgnoreCase(c.s.substr(c.i, nm.size()), nm)) {
                    out = static_cast<int>(k);
                    c.i += nm.size();
                    return true;
                }
            }
            return false;
        };
        switch (ch) {
            case 'y':
                // Accepted digits by run length: y takes 1 or 2, yy exactly 2, yyy 3 or 4, and
                // yyyy exactly 4.
                if (!number(n <= 2 ? n : std::min(n, 4), n <= 2 ? 2 : std::max(n, 4))) return std::nullopt;
                y = static_cast<int>(n <= 2 ? 2000 + v : v);
                i += n; break;
            case 'M':
                if (n >= 3) {
                    int k;
                    if (!name(n == 3 ? culture.AbbreviatedMonthNames : culture.MonthNames, k)) return std::nullopt;
                    mo = k + 1;
                } else {
                    if (!number(n, 2)) return std::nullopt;
                    mo = static_cast<int>(v);
                }
                i += n; break;
            case 'd':
                if (n >= 3) {
                    int k;
                    if (!name(n == 3 ? culture.AbbreviatedDayNames : culture.DayNames, k)) return std::nullopt;
                } else {
                    if (!number(n, 2)) return std::nullopt;
                    d = static_cast<int>(v);
                }
                i += n; break;
            case 'H': case 'h': case 'm': case 's': {
                int take = std::min(n, 2);
                if (!number(take, 2)) return std::nullopt;
                if (ch == 'H' || ch == 'h') h = static_cast<int>(v);
                if (ch == 'h') twelveHour = true;
                if (ch == 'm') mi = static_cast<int>(v);
                if (ch == 's') sec = static_cast<int>(v);
                i += take; break;
            }
            case 'f': case 'F': {
                int digits = std::min(n, 7);
                size_t start = c.i;
                int got = c.Number(v, digits);
                // f demands as many digits as the run has letters, while F accepts fewer, even
                // none.
                if (ch == 'f' && got != digits) return std::nullopt;
                (void)start;
                // Scales what was read to ticks: "25" read with "ff" becomes 2500000.
                for (int k = got; k < 7; ++k) v *= 10;
                frac = v;
                i += n; break;
            }
            case 't': {
                bool am = EqualsIgnoreCase(c.s.substr(c.i, culture.AMDesignator.size()), culture.AMDesignator);
                bool isPm = !am && EqualsIgnoreCase(c.s.substr(c.i, culture.PMDesignator.size()), culture.PMDesignator);
                if (!am && !isPm) return std::nullopt;
                pm = isPm ? 1 : 0;
                c.i += (am ? culture.AMDesignator : culture.PMDesignator).size();
                i += n; break;
            }
            case '\'': case '"': {
                size_t j = i + 1;
                while (j < f.size() && f[j] != ch) {
                    if (!c.Eat(f[j])) return std::nullopt;
                    ++j;
                }
                i = j + 1; break;
            }
            case '\\':
                if (i + 1 < f.size() && !c.Eat(f[i + 1])) return std::nullopt;
                i += 2; break;
            case '/':
                // The separator belongs to the culture and may be longer than one character, so it
                // is matched character by character.
                for (char sc : culture.DateSeparator) if (!c.Eat(sc)) return std::nullopt;
                ++i; break;
            case ':':
                for (char sc : culture.TimeSeparator) if (!c.Eat(sc)) return std::nullopt;
                ++i; break;
            case 'K': case '%': i += n; break;
            default:
                if (!c.Eat(ch)) return std::nullopt;
                ++i; break;
        }
    }
    if (!c.End()) return std::nullopt;
    // Either an h or a designator puts the hour on the 12-hour clock, so "13" is refused there.
    // Without a designator the hour counts as AM, and 12 becomes 0.
    if (pm >= 0 || twelveHour) {
        if (h < 1 || h > 12) return std::nullopt;
        h = (h % 12) + (pm == 1 ? 12 : 0);
    }
    if (!IsValid(y, mo, d, h, mi, sec)) return std::nullopt;
    return DateTime(y, mo, d, h, mi, sec).AddTicks(frac);
}

}  // namespace platform
