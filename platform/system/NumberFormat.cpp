/*
 * Turns numbers into text by a format string, and text back into numbers. Formatting first
 * converts the value to a Decimal, a digit string with a power of ten; rounding and layout then
 * work on those digits, never on the binary value. FormatDecimal chooses between the one-letter
 * formats and Custom, which reads a pattern of placeholders. Parsing trims the text, checks it
 * character by character and returns none for what it cannot take or represent.
 */
#include "platform/system/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// A decimal number: 0.digits × 10^exponent, digits without leading zeros (empty for zero).
struct Decimal {
    // 150 is held as "15" with exponent 3, since 0.15 × 10^3 = 150. The functions that fill or
    // round this also trim trailing zeros, so an empty string is the one test for zero.
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

// Reads scientific text "d.ddde±XX" into a decimal.
void FromScientific(std::string_view s, Decimal& d) {
    size_t e = s.find('e');
    for (size_t i = 0; i < e && i < s.size(); ++i)
        if (s[i] != '.') d.digits += s[i];
    int exponent = 0;
    if (e != std::string_view::npos) {
        const char* at = s.data() + e + 1;
        // from_chars accepts a minus but no plus, which scientific text carries for exponents from
        // zero up.
        if (at < s.data() + s.size() && *at == '+') ++at;
        std::from_chars(at, s.data() + s.size(), exponent);
    }
    // Scientific text has its point after the first digit, a Decimal before it, hence the one
    // more: "1.50e+02" becomes "15" with exponent 3.
    d.exponent = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

Decimal FromDouble(double v, int precision) {
    Decimal d;
    // signbit also marks -0.0 as negative; the formatters write a minus only while digits remain,
    // so it prints without one.
    d.negative = std::signbit(v);
    v = std::fabs(v);
    if (v == 0) return d;
    // A whole number of at most `precision` digits is exact as it stands (counters and prices mostly).
    if (v < (precision >= 15 ? 1e15 : std::pow(10.0, precision)) && v == std::floor(v)) {
        d.digits = std::to_string(static_cast<uint64_t>(v));
        // Must be taken before the zeros are trimmed: 1500 has exponent 4 but keeps only "15".
        d.exponent = static_cast<int>(d.digits.size());
        while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
        return d;
    }
    // The same digits as printf's "%.*e" (correctly rounded), without its long division or the locale.
    char buf[512];
    // One digit stands before the point, so 15 significant digits ask for 14 after it.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
    FromScientific(std::string_view(buf, r.ptr - buf), d);
    return d;
}

Decimal FromInteger(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negating INT64_MIN directly would overflow. Adding 1 first gives a value that can be
    // negated, and the 1 is put back in unsigned arithmetic.
    uint64_t u = v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
    if (u == 0) return d;
    d.digits = std::to_string(u);
    d.exponent = static_cast<int>(d.digits.size());
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

Decimal Shortest(double v) {
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    if (v == 0) return d;
    char buf[64];
    // With no precision given, to_chars writes the fewest digits that read back as the same
    // double, so 0.1 yields a single digit.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    FromScientific(std::string_view(buf, r.ptr - buf), d);
    return d;
}

// Keeps `count` significant digits, rounding half away from zero.
void RoundSignificant(Decimal& d, int count) {
    if (count < 0) count = 0;
    if (static_cast<int>(d.digits.size()) <= count) return;
    // The first dropped digit decides alone. The sign is stored apart, so rounding up here means
    // away from zero for negative values too.
    bool up = d.digits[static_cast<size_t>(count)] >= '5';
    d.digits.resize(static_cast<size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        // Every kept digit was a 9. For 996 at two digits, "99" turns to "00", then "100", is cut
        // to "10", and the exponent goes from 3 to 4, which reads as 1000.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
            // With no digit kept, the insert and pop_back above leave an empty string, so the
            // carried 1 is written outright.
            if (count == 0) d.digits = "1";
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Keeps `decimals` digits after the point.
void RoundDecimals(Decimal& d, int decimals) {
    // Counts the digits to keep from the first significant one. 12.345 has exponent 2, so two
    // decimals keep 4; 0.004 has exponent -2, so one decimal gives -1 and nothing is left to
    // round.
    int keep = d.exponent + decimals;
    if (keep < 0) { d.digits.clear(); return; }
    // The rounding place is just before the first digit: 0.05 at one decimal has exponent -1 and
    // digit 5, and becomes "1" with exponent 0, that is 0.1.
    if (keep == 0) {
        // Only the first digit decides.
        if (!d.digits.empty() && d.digits[0] >= '5') { d.digits = "1"; ++d.exponent; }
        else d.digits.clear();
        return;
    }
    RoundSignificant(d, keep);
}

// The '0' returned outside the string stands for trimmed trailing zeros and for zeros between the
// point and the first digit.
char DigitAt(const Decimal& d, int pos) {  // pos: index in the digit string (may be out of range)
    return pos >= 0 && pos < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(pos)] : '0';
}

std::string IntegerPart(const Decimal& d) {
    if (d.digits.empty() || d.exponent <= 0) return "0";
    std::string s;
    for (int i = 0; i < d.exponent; ++i) s += DigitAt(d, i);
    return s;
}

std::string FractionPart(const Decimal& d, int count) {
    std::string s;
    // Index d.exponent is the first place after the point. For 0.05, digits "5" and exponent -1,
    // two places read indexes -1 and 0 and give "05".
    for (int i = 0; i < count; ++i) s += DigitAt(d, d.exponent + i);
    return s;
}

std::string Group(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        out += integer[static_cast<size_t>(i)];
        // A comma goes where the digits still to come form whole groups of three: in 1234, after
        // the 1.
        int rest = n - i - 1;
        if (rest > 0 && rest % 3 == 0) out += ',';
    }
    return out;
}

std::string Exponent(int e, int minDigits, bool plusSign) {
    std::string s = std::to_string(std::abs(e));
    while (static_cast<int>(s.size()) < minDigits) s.insert(0, "0");
    return std::string(e < 0 ? "-" : (plusSign ? "+" : "")) + s;
}

// `precision` also sets where plain notation ends: at 15, 123456789012345 prints whole while 1e15
// prints "1E+15". On the small side 0.0001 stays plain and 0.00001 becomes "1E-05".
std::string General(Decimal d, int precision) {
    RoundSignificant(d, precision);
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    // Taken after rounding, so a carry into a new digit counts: 999.6 at three digits has e = 3
    // and prints "1E+03".
    int e = d.exponent - 1;  // scientific exponent
    if (e >= precision || e < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        out += "E" + Exponent(e, 2, true);
        return out;
    }
    out += IntegerPart(d);
    int fracDigits = static_cast<int>(d.digits.size()) - d.exponent;
    if (fracDigits > 0) out += "." + FractionPart(d, fracDigits);
    return out;
}

std::string Fixed(Decimal d, int decimals, bool grouped) {
    RoundDecimals(d, decimals);
    std::string integer = IntegerPart(d);
    // The digits are tested after rounding, so -0.001 at two decimals prints "0.00" without a
    // minus.
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    out += grouped ? Group(integer) : integer;
    if (decimals > 0) out += "." + FractionPart(d, decimals);
    return out;
}

std::string Scientific(Decimal d, int decimals, char e) {
    // The digit before the point is the one added: 1234.5 at two decimals keeps three digits and
    // prints "1.23E+003".
    RoundSignificant(d, decimals + 1);
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    int exp = d.digits.empty() ? 0 : d.exponent - 1;
    out += DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += DigitAt(d, i);
    }
    out += e;
    out += Exponent(exp, 3, true);
    return out;
}

// The sections of a custom format split at unquoted, unescaped semicolons: the first three of them, and
// how many there are. Views into the format (formats are formatted often; this allocates nothing).
struct Sections {
    std::string_view at[3];
    size_t count = 1;
    size_t size() const { return count; }
    // `count` can exceed the three stored views; an index past them reads as empty.
    std::string_view operator[](size_t i) const { return i < 3 ? at[i] : std::string_view(); }
};

Sections SplitSections(std::string_view f) {
    Sections sections;
    char quote = 0;
    size_t start = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        // Inside quotes only the matching quote character matters, so neither a semicolon nor a
        // backslash has an effect there.
        if (quote) { if (c == quote) quote = 0; continue; }
        if (c == '\'' || c == '"') { quote = c; continue; }
        if (c == '\\' && i + 1 < f.size()) { ++i; continue; }
        if (c == ';') {
            if (sections.count <= 3) sections.at[sections.count - 1] = f.substr(start, i - start);
            ++sections.count;
            start = i + 1;
        }
    }
    if (sections.count <= 3) sections.at[sections.count - 1] = f.substr(start);
    return sections;
}

// Chooses a section, scans it once to count placeholders and find the first and last of them, then
// scales and rounds the value and joins prefix, number and suffix. With "#,##0.00", 1234.5 prints
// "1,234.50": the comma turns on grouping and the two zeros after the point force two decimals.
std::string Custom(Decimal d, std::string_view format) {
    const Sections sections = SplitSections(format);
    std::string_view section = sections[0];
    bool useNegativeSection = false;
    // An empty second section leaves negative values to the first one, which then gets the
    // ordinary minus.
    if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        useNegativeSection = true;
    }
    // Read the pattern.
    int intPlaceholders = 0, firstZero = -1, fracZeros = 0, fracPlaceholders = 0, scaling = 0, percent = 0;
    bool seenPoint = false, grouping = false;
    size_t firstPh = std::string::npos, lastPh = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') { size_t j = section.find(c, i + 1); i = j == std::string::npos ? section.size() : j; continue; }
        if (c == '\\') { ++i; continue; }
        if (c == '0' || c == '#') {
            if (firstPh == std::string::npos) firstPh = i;
            lastPh = i;
            if (!seenPoint) {
                if (c == '0' && firstZero < 0) firstZero = intPlaceholders;
                ++intPlaceholders;
            } else {
                ++fracPlaceholders;
                // Remembers the place of the last zero, not how many there are: "0.0#" gives 1, so
                // 2 prints "2.0" and 1.25 prints "1.25".
                if (c == '0') fracZeros = fracPlaceholders;
            }
        } else if (c == '.') {
            if (!seenPoint) { seenPoint = true; if (firstPh == std::string::npos) firstPh = i; lastPh = std::max(lastPh, i); }
        } else if (c == ',') {
            if (!seenPoint && firstPh != std::string::npos) {
                // Commas right before the point (or the end of the digits) scale by 1000 each.
                size_t j = i + 1;
                while (j < section.size() && section[j] == ',') ++j;
                // A digit placeholder after the commas means grouping, anything else scaling:
                // "#,##0" groups, while "0,," divides by a million and prints 1234567 as "1".
                bool beforePoint = j >= section.size() || section[j] == '.' || (section[j] != '0' && section[j] != '#');
                if (beforePoint) { scaling += static_cast<int>(j - i); i = j - 1; }
                else grouping = true;
            }
        } else if (c == '%') {
            ++percent;
        }
    }
    // With no placeholder the whole section counts as prefix, so a zero section such as "none"
    // prints as plain text.
    if (firstPh == std::string::npos) firstPh = lastPh = section.size();
    // Scaling only moves the point: each percent sign shifts it two places right, each scaling
    // comma three left. 0.1234 under "0.##%" prints "12.34%".
    d.exponent += 2 * percent - 3 * scaling;
    if (d.digits.empty()) d.exponent = 0;
    RoundDecimals(d, fracPlaceholders);
    // Tested after rounding, so 0.001 under "0.0;-0.0;none" prints "none". The third section holds
    // no separator of its own, so the nested call sees a single section and cannot recurse again.
    if (d.digits.empty() && sections.size() >= 3 && !sections[2].empty()) {
        Decimal zero;
        return Custom(zero, sections[2]);
    }
    // Every placeholder from the leftmost zero on forces a digit, including a later '#': "#0##"
    // asks for at least three.
    int minInt = firstZero < 0 ? 0 : intPlaceholders - firstZero;
    std::string integer = IntegerPart(d);
    // A lone zero before the point shows only when a '0' asks for it: 0.5 prints ".5" under
    // "#.##".
    if (integer == "0" && minInt == 0) integer.clear();
    while (static_cast<int>(integer.size()) < minInt) integer.insert(0, "0");
    // Grouping comes after the padding so that the added zeros get commas too: 12 under "0,000"
    // prints "0,012".
    if (grouping) integer = Group(integer);
    std::string frac = FractionPart(d, fracPlaceholders);
    while (static_cast<int>(frac.size()) > fracZeros && !frac.empty() && frac.back() == '0') frac.pop_back();
    std::string number = integer;
    if (!frac.empty()) number += "." + frac;

    auto literals = [&](size_t from, size_t to) {
        std::string out;
        for (size_t i = from; i < to && i < section.size(); ++i) {
            char c = section[i];
            if (c == '\'' || c == '"') {
                size_t j = section.find(c, i + 1);
                if (j == std::string::npos) j = section.size();
                out += section.substr(i + 1, j - i - 1);
                i = j;
            } else if (c == '\\') {
                if (i + 1 < section.size()) out += section[++i];
            } else if (c == '%') {
                out += '%';
            } else if (c != ',' && c != '0' && c != '#' && c != '.') {
                out += c;
            }
        }
        return out;
    };
    std::string out;
    // The minus goes before the prefix, so -5 under "$0" prints "-$5". A negative section brings
    // its own marking and gets none.
    if (d.negative && !d.digits.empty() && !useNegativeSection) out += '-';
    out += literals(0, firstPh);
    out += number;
    out += literals(lastPh + 1, section.size());
    return out;
}

// Accepts a letter with at most two digits; a letter alone gives -1, which callers read as the
// default. On false the text is not a one-letter format, and FormatDecimal treats it as a pattern.
bool ParsePrecision(std::string_view f, int& precision) {
    if (f.size() == 1) { precision = -1; return true; }
    if (f.size() > 3) return false;
    int p = 0;
    for (size_t i = 1; i < f.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
        p = p * 10 + (f[i] - '0');
    }
    precision = p;
    return true;
}

std::string FormatDecimal(const Decimal& d, std::string_view format, int generalPrecision, bool integer) {
    int p = -1;
    if (!format.empty() && std::isalpha(static_cast<unsigned char>(format[0])) && ParsePrecision(format, p)) {
        switch (std::toupper(static_cast<unsigned char>(format[0]))) {
            case 'G': return General(d, p <= 0 ? generalPrecision : p);
            case 'F': return Fixed(d, p < 0 ? 2 : p, false);
            case 'N': return Fixed(d, p < 0 ? 2 : p, true);
            case 'D':
                if (integer) {
                    std::string s = IntegerPart(d);
                    while (static_cast<int>(s.size()) < p) s.insert(0, "0");
                    return (d.negative && !d.digits.empty() ? "-" : "") + s;
                }
                break;
            case 'E': return Scientific(d, p < 0 ? 6 : p, format[0]);
            case 'P': {
                Decimal x = d;
                // Multiplies by 100 without arithmetic on the value: 0.256 under "P" prints "25.60
                // %".
                if (!x.digits.empty()) x.exponent += 2;
                return Fixed(x, p < 0 ? 2 : p, true) + " %";
            }
            case 'R': return General(d, 17);
            default: break;
        }
    }
    return Custom(d, format);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string ToString(double v) { return ToString(v, "G"); }
std::string ToString(float v) { return ToString(v, "G"); }

std::string ToString(double v, std::string_view format) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (format.empty()) format = "G";
    if (format == "R" || format == "r") {
        Decimal s = Shortest(v);
        // The shortest form of a double has at most 17 digits, so this drops none and only decides
        // when exponent notation begins.
        return General(s, 17);
    }
    // The value is cut to 15 significant digits before the format is applied, so a format asking
    // for more places gets zeros there.
    return FormatDecimal(FromDouble(v, 15), format, 15, false);
}

std::string ToString(float v, std::string_view format) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (format.empty()) format = "G";
    if (format == "R" || format == "r") {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        // The float's shortest text is read again as a double. Widening 0.1f directly would give
        // 0.100000001 at nine digits; this way it prints "0.1".
        double shortest = 0;
        std::from_chars(buf, r.ptr, shortest);
        return General(FromDouble(shortest, 9), 9);
    }
    return FormatDecimal(FromDouble(static_cast<double>(v), 7), format, 7, false);
}

std::string ToString(int64_t v) { return std::to_string(v); }

std::string ToString(int64_t v, std::string_view format) {
    if (format.empty() || format == "G" || format == "g") return std::to_string(v);
    if ((format[0] == 'X' || format[0] == 'x')) {
        int p = -1;
        if (ParsePrecision(format, p)) {
            char buf[32];
            // The cast shows negative values in two's complement: -1 under "X" prints sixteen F
            // digits.
            std::snprintf(buf, sizeof buf, format[0] == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(v));
            std::string s(buf);
            while (static_cast<int>(s.size()) < p) s.insert(0, "0");
            return s;
        }
    }
    // An int64_t has at most 19 digits, so the general format at its default precision neither
    // rounds nor switches to an exponent.
    return FormatDecimal(FromInteger(v), format, 19, true);
}

std::string ToString(bool v) { return v ? "True" : "False"; }

// Commas are skipped anywhere between the first digit and the point or exponent, with no check of
// group size: "1,234.5" reads as 1234.5 and "1,2" as 12.
std::optional<double> TryParseDouble(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.empty()) return std::nullopt;
    bool neg = false;
    std::string_view body = s;
    // The sign is taken off here because from_chars refuses a plus; it is applied again to the
    // final value.
    if (body[0] == '-' || body[0] == '+') { neg = body[0] == '-'; body.remove_prefix(1); }
    if (body == "Infinity" || body == "\xE2\x88\x9E") return neg ? -HUGE_VAL : HUGE_VAL;
    if (body == "NaN") return neg ? std::nullopt : std::optional<double>(std::nan(""));
    std::string clean;
    bool seenPoint = false, seenExp = false, digits = false;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (std::isdigit(static_cast<unsigned char>(c))) { clean += c; digits = true; }
        else if (c == ',' && !seenPoint && !seenExp && digits) continue;
        else if (c == '.' && !seenPoint && !seenExp) { seenPoint = true; clean += c; }
        else if ((c == 'e' || c == 'E') && !seenExp && digits) {
            seenExp = true;
            clean += 'e';
            if (i + 1 < body.size() && (body[i + 1] == '+' || body[i + 1] == '-')) clean += body[++i];
            // An exponent mark needs something after it, so "1e" and "1e+" both fail.
            if (i + 1 >= body.size()) return std::nullopt;
        } else return std::nullopt;
    }
    if (!digits) return std::nullopt;
    if (clean.front() == '.') clean.insert(0, "0");
    if (clean.back() == '.') clean.pop_back();
    double v = 0;
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    // from_chars reports this for both extremes, so strtod tells them apart: "1e-400" comes out
    // below 1 and reads as zero, "1e400" comes out huge and fails.
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow fails.
        if (std::fabs(std::strtod(clean.c_str(), nullptr)) < 1) v = 0;
        else return std::nullopt;
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        return std::nullopt;
    }
    return neg ? -v : v;
}

std::optional<float> TryParseFloat(std::string_view text) {
    auto d = TryParseDouble(text);
    if (!d) return std::nullopt;
    // A finite value too large for a float, such as 1e39, fails here instead of reaching the cast;
    // infinities and NaN pass through.
    if (std::isfinite(*d) && std::fabs(*d) > 3.4028234663852886e38) return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.empty()) return std::nullopt;
    bool neg = false;
    if (s[0] == '-' || s[0] == '+') { neg = s[0] == '-'; s.remove_prefix(1); }
    if (s.empty()) return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // Checked before multiplying: at or below this bound v * 10 + 9 still fits, so the
        // accumulator cannot wrap.
        if (v > (UINT64_MAX - 9) / 10) return std::nullopt;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (!neg && v > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    // The negative range reaches one further than the positive, which admits INT64_MIN;
    // subtracting from an unsigned zero then avoids signed overflow.
    if (neg && v > static_cast<uint64_t>(INT64_MAX) + 1) return std::nullopt;
    return neg ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

std::optional<int32_t> TryParseInt(std::string_view text) {
    auto v = TryParseLong(text);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<bool> TryParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    // Only the input is lowered, so `w` must be given in lower case. The sizes are compared first
    // because std::equal takes the second range's length on trust.
    auto eq = [&](std::string_view w) {
        return s.size() == w.size() && std::equal(s.begin(), s.end(), w.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (eq("true")) return true;
    if (eq("false")) return false;
    return std::nullopt;
}

}  // namespace platform
