/*
 * Changes the case of UTF-8 text by decoding it to code points, mapping each to exactly one other
 * and encoding the result again. The mappings are range arithmetic, not tables, and characters
 * outside the ranges pass through unchanged. Malformed input does not fail but yields U+FFFD. The
 * trimming, prefix, suffix and excerpt helpers work on bytes and never decode.
 */
#include "platform/system/TextCase.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

char32_t Lower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // U+00D7 is the multiplication sign, which sits among the capitals but has no lowercase form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return 'i';
        if (c == 0x178) return 0xFF;
        // In these two runs the capitals are odd (U+0139 pairs with U+013A); in the rest of the
        // block they are even (U+0100 pairs with U+0101).
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
        // This has to precede the parity rule, which would turn the unpaired U+0138 into U+0139.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

char32_t Upper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    // U+00F7 is the division sign. U+00DF lies below the range and stays as it is, since its full
    // uppercase is two letters.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131 || c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F || c == 0x178) return c;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // The final sigma U+03C2 is left alone because the code point 32 below it is unassigned.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

template <typename F>
std::string Map(std::string_view text, F f) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : DecodeUtf8(text)) AppendUtf8(out, f(c));
    return out;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        size_t n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
        else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
        else { out += 0xFFFD; ++i; continue; }
        if (i + n > s.size()) { out += 0xFFFD; break; }
        bool ok = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is given up, so readable text after it survives: C3 41 decodes to
        // U+FFFD and then A.
        if (!ok) { out += 0xFFFD; ++i; continue; }
        out += cp;
        i += n;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) { out += static_cast<char>(0xC0 | (cp >> 6)); out += static_cast<char>(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::string ToLowerInvariant(std::string_view text) { return Map(text, Lower); }
std::string ToUpperInvariant(std::string_view text) { return Map(text, Upper); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Plain ASCII on both sides (names and keys, mostly) is compared in place, without lowered copies.
    const auto ascii = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // The size test must come first, because this form of std::equal reads as many bytes of b as a
    // has.
    if (ascii(a) && ascii(b))
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return static_cast<char>(Lower(static_cast<unsigned char>(x))) == static_cast<char>(Lower(static_cast<unsigned char>(y)));
               });
    return ToLowerInvariant(a) == ToLowerInvariant(b);
}

std::string EscapedExcerpt(std::string_view text, size_t most, bool tail) {
    const bool cut = text.size() > most;
    // The limit counts input bytes, so the result can be longer: an escaped byte takes four
    // characters, and the dots come on top.
    if (cut) text = tail ? text.substr(text.size() - most) : text.substr(0, most);
    std::string out = cut && tail ? "..." : "";
    static constexpr char digits[] = "0123456789abcdef";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // The backslash is escaped too, so that a \x in the result always stands for an escaped
        // byte.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(ch);
        } else {
            out += "\\x";
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0xF]);
        }
    }
    if (cut && !tail) out += "...";
    return out;
}

// The casts matter because std::isspace is undefined for negative char values. Text that is all
// whitespace gives an empty string.
std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}
bool StartsWith(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }
// Without the size check the subtraction would wrap around for a text shorter than the suffix.
// StartsWith needs none, as substr clamps its length.
bool EndsWith(std::string_view t, std::string_view s) { return t.size() >= s.size() && t.substr(t.size() - s.size()) == s; }

}  // namespace platform
