/*
 * Rewrites identifiers and phrases by letter case, and resets transforms. The text helpers decode
 * UTF-8 into code points, test or map them one at a time and encode the result again, so a
 * multi-byte character is handled as one unit. ToTitleLowerCase builds on ToTitleCase, and no
 * state is kept between calls.
 */
#include "core/util/ExtensionMethods.h"

#include "platform/engine/GameObject.h"
#include "platform/system/TextCase.h"

namespace ZQV_Framework {
namespace {

using platform::AppendUtf8;

std::string One(char32_t c) {
    std::string s;
    AppendUtf8(s, c);
    return s;
}

// Gives the fallback when a case mapping yields no code point or several, so Upper and Lower turn
// one character into exactly one and their results can be compared with the input.
char32_t FirstOf(const std::string& s, char32_t fallback) {
    std::u32string d = platform::DecodeUtf8(s);
    return d.size() == 1 ? d[0] : fallback;
}

char32_t Upper(char32_t c) { return FirstOf(platform::ToUpperInvariant(One(c)), c); }
char32_t Lower(char32_t c) { return FirstOf(platform::ToLowerInvariant(One(c)), c); }
bool IsUpper(char32_t c) { return Lower(c) != c; }
// The four listed code points count as lower case even where Upper leaves them unchanged.
bool IsLower(char32_t c) { return Upper(c) != c || c == 0xDF || c == 0x138 || c == 0x149 || c == 0x17F; }

// Decimal digits, digit-like and other numeric characters of the common scripts.
bool IsNumber(char32_t c) {
    if (c >= '0' && c <= '9') return true;
    if (c == 0xB2 || c == 0xB3 || c == 0xB9 || (c >= 0xBC && c <= 0xBE)) return true;
    if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9) || (c >= 0x966 && c <= 0x96F)) return true;
    if (c == 0x2070 || (c >= 0x2074 && c <= 0x2079) || (c >= 0x2080 && c <= 0x2089)) return true;
    if ((c >= 0x2150 && c <= 0x2189) || (c >= 0x2460 && c <= 0x249B) || (c >= 0xFF10 && c <= 0xFF19)) return true;
    return false;
}

}  // namespace

std::optional<std::string> ExtensionMethods::SplitByCapital(std::string_view value) {
    if (value.empty()) return std::nullopt;
    std::u32string chars = platform::DecodeUtf8(value);
    std::string out;
    for (size_t i = 0; i < chars.size(); ++i) {
        // Each capital of a run gets its own space: "myHTTP" gives "my H T T P".
        if (i > 0 && IsUpper(chars[i])) out += ' ';
        AppendUtf8(out, chars[i]);
    }
    return out;
}

std::string ExtensionMethods::ToTitleCase(std::string_view value) {
    if (value.empty()) return {};
    std::u32string chars = platform::DecodeUtf8(value);
    std::string out;
    AppendUtf8(out, Upper(chars[0]));
    for (size_t i = 1; i < chars.size(); ++i) {
        char32_t c = chars[i];
        // The last character is its own successor, which keeps the look-ahead in range. The loop
        // starts at 1, so no space is put after the first character: "aB" gives "AB".
        char32_t next = i + 1 < chars.size() ? chars[i + 1] : c;
        AppendUtf8(out, c);
        if ((IsNumber(c) && IsUpper(next)) || (IsLower(c) && (IsUpper(next) || IsNumber(next)))) out += ' ';
    }
    return out;
}

std::string ExtensionMethods::ToCamelCase(std::string_view value) {
    if (value.empty()) return {};
    std::u32string chars = platform::DecodeUtf8(value);
    chars[0] = Lower(chars[0]);
    return platform::EncodeUtf8(chars);
}

std::string ExtensionMethods::ToTitleLowerCase(std::string_view value) {
    std::u32string chars = platform::DecodeUtf8(platform::ToLowerInvariant(ToTitleCase(value)));
    std::string out;
    for (char32_t c : chars) {
        // Each digit gets a space, even inside a number: "Level12" is "level 12" at this point and
        // ends as "level  1 2".
        if (IsNumber(c)) out += ' ';
        AppendUtf8(out, c);
    }
    return out;
}

std::string ExtensionMethods::ToPascalCase(std::string_view value) {
    if (value.empty()) return {};
    std::u32string chars = platform::DecodeUtf8(value);
    std::string out;
    AppendUtf8(out, Upper(chars[0]));
    for (size_t i = 1; i < chars.size(); ++i) {
        // The previous character is tested first, so the second of two spaces is kept: "a  b"
        // gives "A B".
        if (chars[i - 1] == U' ') AppendUtf8(out, Upper(chars[i]));
        else if (chars[i] != U' ') AppendUtf8(out, chars[i]);
    }
    return out;
}

void ExtensionMethods::GlobalReset(platform::Transform* transform) {
    transform->SetPosition(platform::Vector3::zero());
    transform->SetRotation(platform::Quaternion::identity());
    // The scale is relative to the parent: under a parent scaled by 2 the object still appears at
    // twice its size.
    transform->SetLocalScale(platform::Vector3::one());
}

void ExtensionMethods::LocalReset(platform::Transform* transform) {
    transform->SetLocalPosition(platform::Vector3::zero());
    transform->SetLocalRotation(platform::Quaternion::identity());
    transform->SetLocalScale(platform::Vector3::one());
}

}  // namespace ZQV_Framework
