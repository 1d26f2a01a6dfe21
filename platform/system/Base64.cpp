/*
 * Turns bytes into padded Base64 text and back, three bytes to four characters at a time through a
 * 24-bit chunk. Both directions share one alphabet: encoding indexes it directly, and decoding
 * looks characters up in a reverse table built from it at compile time. Decoding accepts a text
 * only in the exact form Encode would give for the same bytes.
 */
#include "platform/system/Base64.h"

#include <array>

namespace platform {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries left at -1 mark characters outside the alphabet. The loop stops at 64, so the literal's
// closing NUL stays out.
constexpr std::array<int8_t, 256> Values() {
    std::array<int8_t, 256> v{};
    for (auto& x : v) x = -1;
    for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return v;
}
constexpr std::array<int8_t, 256> kValues = Values();
}  // namespace

std::string Base64::Encode(const uint8_t* data, size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        const size_t n = size - i < 3 ? size - i : 3;
        // The bytes fill the chunk from the top: "f" (0x66) gives 0x660000, whose first two
        // sextets are 25 and 32, hence "Zg" and two pads.
        uint32_t chunk = static_cast<uint32_t>(data[i]) << 16;
        if (n > 1) chunk |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (n > 2) chunk |= data[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += n > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t chunk = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Only the last one or two characters of the last quantum may be padding.
                if (!last || k < 2) return std::nullopt;
                ++pad;
                // Zero bits stand in for a pad, so the bytes sit at the same positions as in a
                // full quantum.
                chunk <<= 6;
                continue;
            }
            if (pad > 0) return std::nullopt;  // data after padding
            const int8_t v = kValues[static_cast<unsigned char>(c)];
            if (v < 0) return std::nullopt;
            chunk = (chunk << 6) | static_cast<uint32_t>(v);
        }
        // The bits the padding leaves over must be zero (a canonical encoding).
        if ((pad == 1 && (chunk & 0xFF)) || (pad == 2 && (chunk & 0xFFFF))) return std::nullopt;
        out += static_cast<char>((chunk >> 16) & 0xFF);
        if (pad < 2) out += static_cast<char>((chunk >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(chunk & 0xFF);
    }
    return out;
}

}  // namespace platform
