#pragma once
#include <cstring>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A 128-bit identifier, written lowercase in the 8-4-4-4-12 form.
class Guid {
public:
    Guid() = default;
    explicit Guid(const std::array<uint8_t, 16>& bytes) : _bytes(bytes) {}

    static Guid Empty() { return Guid(); }
    static Guid NewGuid();  // random (version 4)
    // The 8-4-4-4-12 form (optionally in braces or parentheses) or 32 hex digits, any letter case.
    static std::optional<Guid> TryParse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    std::string ToString() const;  // "D": lowercase 8-4-4-4-12
    void AppendTo(std::string& out) const;  // appends the "D" form
    std::string ToString(std::string_view format) const;  // "N", "D", "B", "P"
    const std::array<uint8_t, 16>& Bytes() const { return _bytes; }
    auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> _bytes{};
};

}  // namespace platform

template <>
struct std::hash<platform::Guid> {
    size_t operator()(const platform::Guid& g) const noexcept {
        // Both halves mixed at once: a lookup by id is one of the commonest things the game does.
        uint64_t lo, hi;
        std::memcpy(&lo, g.Bytes().data(), 8);
        std::memcpy(&hi, g.Bytes().data() + 8, 8);
        uint64_t h = lo * 0x9E3779B97F4A7C15ULL ^ (hi + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
        h ^= h >> 29;
        return static_cast<size_t>(h);
    }
};
