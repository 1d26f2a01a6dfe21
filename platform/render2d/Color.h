/*
 * Holds a float colour for arithmetic and an 8-bit one for pixels, with conversions between them.
 * Float results may leave [0, 1]; they are clamped only on the way to bytes or text.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

namespace platform {

// A linear RGBA colour, components in [0, 1] by convention.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(Color x, Color y, float t) {
        // Outside 0 to 1 the result stops at x or y instead of running past them.
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From 8-bit channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false on malformed text.
    static bool TryParseHtml(std::string_view text, Color& out);
    std::string ToHtmlRGBA() const;  // "RRGGBBAA"

    // Scales alpha as well, so halving an opaque colour also makes it half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Not clamped: white plus white holds 2 in every channel, and a later multiplication still
    // sees that.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Channels closer than 0.00001 count as equal, which absorbs float rounding but is far finer
    // than one 8-bit step of about 0.004. Such equality is not transitive, so it does not suit
    // keys or hashing.
    bool operator==(const Color& o) const {
        auto near = [](float x, float y) { return (x - y) * (x - y) < 1e-10f; };
        return near(r, o.r) && near(g, o.g) && near(b, o.b) && near(a, o.a);
    }
};

// A colour of 8-bit channels, as pictures store their pixels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1] and rounded to the nearest step.
    static Color32 From(Color c) {
        // Adding 0.5 before the cast rounds: 0.5 gives 127.5 + 0.5 = 128. Without it the cast
        // would always round down.
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    // Color32::From brings the result back to the same bytes.
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    // Exact, unlike Color's comparison.
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace platform
