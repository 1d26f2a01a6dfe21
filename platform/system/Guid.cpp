#include "platform/system/Guid.h"

#include <array>

#include "platform/system/SecureRandom.h"

namespace platform {
namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Drawn from the operating system's random source: a generator seeded with one small value would make two
// installs' device ids and save variables collide long before the 122 random bits do.
Guid Guid::NewGuid() {
    std::array<uint8_t, 16> b{};
    SecureRandom::Fill(b.data(), b.size());
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    return Guid(b);
}

std::optional<Guid> Guid::TryParse(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.size() == 38 && ((s.front() == '{' && s.back() == '}') || (s.front() == '(' && s.back() == ')'))) s = s.substr(1, 36);
    const bool dashed = s.size() == 36;
    if (!dashed && s.size() != 32) return std::nullopt;
    // The hex digits are read in place (the save writer parses every record's id).
    std::array<uint8_t, 16> b{};
    size_t at = 0;
    for (size_t i = 0; i < 16; ++i) {
        if (dashed && (at == 8 || at == 13 || at == 18 || at == 23)) {
            if (s[at] != '-') return std::nullopt;
            ++at;
        }
        int hi = HexValue(s[at]), lo = HexValue(s[at + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        b[i] = static_cast<uint8_t>(hi * 16 + lo);
        at += 2;
    }
    return Guid(b);
}

namespace {
// The 32 lowercase hex digits of the bytes, in the 8-4-4-4-12 groups when `dashed`.
void AppendHex(std::string& out, const std::array<uint8_t, 16>& bytes, bool dashed) {
    static constexpr char digits[] = "0123456789abcdef";
    char text[36];
    size_t at = 0;
    for (size_t i = 0; i < 16; ++i) {
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) text[at++] = '-';
        text[at++] = digits[bytes[i] >> 4];
        text[at++] = digits[bytes[i] & 0xF];
    }
    out.append(text, at);
}
}  // namespace

std::string Guid::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void Guid::AppendTo(std::string& out) const { AppendHex(out, _bytes, true); }

std::string Guid::ToString(std::string_view format) const {
    std::string hex;
    AppendHex(hex, _bytes, format != "N" && format != "n");
    if (format == "B" || format == "b") return "{" + hex + "}";
    if (format == "P" || format == "p") return "(" + hex + ")";
    return hex;
}

}  // namespace platform
