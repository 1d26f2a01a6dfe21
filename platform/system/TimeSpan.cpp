/*
 * Builds time spans from units or text and writes them back as text, always going through whole
 * ticks. The factories share one rounding helper, while formatting and parsing split or rebuild
 * the count with the TicksPer constants. Fractions of a second have seven digits, one tick being
 * the last of them. Parsing reports bad text as nullopt.
 */
#include "platform/system/TimeSpan.h"

#include <cmath>

#include "platform/system/Convert.h"

namespace platform {
namespace {

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    // Rounds to the nearest tick, halves going to the even one in the default rounding mode. A
    // plain cast would be undefined for a value outside int64_t.
    return TimeSpan(SaturatingCast<int64_t>(std::nearbyint(value * static_cast<double>(ticksPerUnit))));
}

// The width is a minimum: 5 at width 2 gives 05, while 123 stays whole.
std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return s;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double v) { return FromUnits(v, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double v) { return FromUnits(v, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double v) { return FromUnits(v, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double v) { return FromUnits(v, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double v) { return FromUnits(v, TicksPerMillisecond); }

std::string TimeSpan::ToString() const {
    std::string out;
    // The lowest int64_t has no positive counterpart, so 1 is added before negating and again
    // afterwards as unsigned: -5 becomes 4, then 5.
    uint64_t t = _ticks < 0 ? static_cast<uint64_t>(-(_ticks + 1)) + 1 : static_cast<uint64_t>(_ticks);
    if (_ticks < 0) out += '-';
    uint64_t days = t / TicksPerDay;
    if (days) out += std::to_string(days) + ".";
    // Hours wrap at 24 because the days are already written: 90061 seconds print as 1.01:01:01.
    out += Pad(static_cast<int64_t>((t / TicksPerHour) % 24), 2) + ":" + Pad(static_cast<int64_t>((t / TicksPerMinute) % 60), 2) +
           ":" + Pad(static_cast<int64_t>((t / TicksPerSecond) % 60), 2);
    uint64_t frac = t % TicksPerSecond;
    if (frac) out += "." + Pad(static_cast<int64_t>(frac), 7);
    return out;
}

std::string TimeSpan::ToString(std::string_view f) const {
    if (f.empty() || f == "c" || f == "t" || f == "T") return ToString();
    const int64_t t = _ticks < 0 ? -_ticks : _ticks;
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char ch = f[i];
        size_t j = i;
        while (j < f.size() && f[j] == ch) ++j;
        int n = static_cast<int>(j - i);
        switch (ch) {
            case 'd': out += Pad(t / TicksPerDay, n); i = j; break;
            // At most two letters are used per pass, so hhhh prints the hours twice, whereas a run
            // of d is one field of that width.
            case 'h': out += Pad((t / TicksPerHour) % 24, std::min(n, 2)); i += std::min(n, 2); break;
            case 'm': out += Pad((t / TicksPerMinute) % 60, std::min(n, 2)); i += std::min(n, 2); break;
            case 's': out += Pad((t / TicksPerSecond) % 60, std::min(n, 2)); i += std::min(n, 2); break;
            case 'f': case 'F': {
                // Digits are cut, not rounded: for a fraction of 1230000, ff gives 12, and FFFF
                // takes 1230 and drops the zero to leave 123.
                std::string fs = Pad(t % TicksPerSecond, 7).substr(0, static_cast<size_t>(std::min(n, 7)));
                if (ch == 'F') while (!fs.empty() && fs.back() == '0') fs.pop_back();
                out += fs;
                i = j; break;
            }
            // A backslash at the very end adds nothing, and stepping past the end simply stops the
            // loop.
            case '\\': if (i + 1 < f.size()) out += f[i + 1]; i += 2; break;
            // Copies quoted text literally up to the same kind of quote; an unclosed one runs to
            // the end of the pattern.
            case '\'': case '"': {
                size_t k = i + 1;
                while (k < f.size() && f[k] != ch) out += f[k++];
                i = k + 1; break;
            }
            case '%': ++i; break;
            default: out += ch; ++i; break;
        }
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    if (i < s.size() && s[i] == '-') { neg = true; ++i; }
    auto number = [&](int64_t& v) {
        size_t start = i;
        v = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            v = v * 10 + (s[i] - '0');
            if (v > 100'000'000) return false;
            ++i;
        }
        // Demands at least one digit, so "1:" and ":30" are both rejected.
        return i > start;
    };
    // What follows the first number decides its meaning: "5" is five days, "5:00" five hours, and
    // in "5.06:00" it is days with the hours after the dot.
    int64_t a = 0, days = 0, h = 0, m = 0, sec = 0, frac = 0;
    if (!number(a)) return std::nullopt;
    if (i < s.size() && s[i] == '.') {
        ++i;
        days = a;
        if (!number(h)) return std::nullopt;
    } else if (i >= s.size() || s[i] != ':') {
        while (i < s.size() && s[i] == ' ') ++i;
        if (i != s.size()) return std::nullopt;
        int64_t ticks = a * TicksPerDay;
        return TimeSpan(neg ? -ticks : ticks);
    } else {
        h = a;
    }
    if (i >= s.size() || s[i] != ':') return std::nullopt;
    ++i;
    if (!number(m)) return std::nullopt;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (!number(sec)) return std::nullopt;
        if (i < s.size() && s[i] == '.') {
            ++i;
            int digits = 0;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
                // Digits beyond the seventh are skipped without rounding.
                if (digits < 7) { frac = frac * 10 + (s[i] - '0'); ++digits; }
                ++i;
            }
            // A shorter fraction is then scaled up to ticks: ".5" reads as 5 with one digit, and
            // six multiplications make it 5000000.
            if (digits == 0) return std::nullopt;
            while (digits++ < 7) frac *= 10;
        }
    }
    while (i < s.size() && s[i] == ' ') ++i;
    // Hours are limited even without a day part, so "24:00" fails where "1.00:00" is accepted.
    if (i != s.size() || h > 23 || m > 59 || sec > 59) return std::nullopt;
    int64_t ticks = days * TicksPerDay + h * TicksPerHour + m * TicksPerMinute + sec * TicksPerSecond + frac;
    return TimeSpan(neg ? -ticks : ticks);
}

}  // namespace platform
