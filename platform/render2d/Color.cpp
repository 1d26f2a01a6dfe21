/*
 * Converts colours from and to hexadecimal text by way of 8-bit channels.
 */
#include "platform/render2d/Color.h"

#include <cstdio>
#include <string_view>

namespace platform {

// Writes to out only on success, so a caller's default survives malformed text.
bool Color::TryParseHtml(std::string_view t, Color& out) {
    if (!t.empty() && t.front() == '#') t.remove_prefix(1);
    if (t.size() != 6 && t.size() != 8) return false;
    // Alpha starts at 255, which makes six-digit text opaque.
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < t.size() / 2; ++i) {
        int x = 0;
        for (int k = 0; k < 2; ++k) {
            char c = t[i * 2 + static_cast<size_t>(k)];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            // "7F" gives 7, then 7 * 16 + 15 = 127.
            x = x * 16 + d;
        }
        v[i] = static_cast<uint8_t>(x);
    }
    out = FromBytes(v[0], v[1], v[2], v[3]);
    return true;
}

std::string Color::ToHtmlRGBA() const {
    // Clamping keeps each channel to two digits; adding 0.5 rounds, so 0.5 becomes 128, written
    // "80".
    auto byte = [](float f) { return static_cast<unsigned>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace platform
