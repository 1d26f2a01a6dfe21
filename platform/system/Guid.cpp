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
    std::string hex;
    if (s.size() == 36) {
        for (size_t i = 0; i < 36; ++i) {
            bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash != (s[i] == '-')) return std::nullopt;
            if (!dash) hex += s[i];
        }
    } else if (s.size() == 32) {
        hex = std::string(s);
    } else {
        return std::nullopt;
    }
    std::array<uint8_t, 16> b{};
    for (size_t i = 0; i < 16; ++i) {
        int hi = HexValue(hex[i * 2]), lo = HexValue(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        b[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Guid(b);
}

std::string Guid::ToString() const { return ToString("D"); }

std::string Guid::ToString(std::string_view format) const {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < 16; ++i) {
        if (format != "N" && format != "n" && (i == 4 || i == 6 || i == 8 || i == 10)) hex += '-';
        hex += digits[_bytes[i] >> 4];
        hex += digits[_bytes[i] & 0xF];
    }
    if (format == "B" || format == "b") return "{" + hex + "}";
    if (format == "P" || format == "p") return "(" + hex + ")";
    return hex;
}

}  // namespace platform
