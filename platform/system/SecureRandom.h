#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// A cryptographically strong random source (the operating system's). Tests may replace it with a
// scripted source to make draws repeatable.
class SecureRandom {
public:
    using Source = std::function<void(uint8_t* out, size_t count)>;
    static std::vector<uint8_t> Bytes(size_t count);
    static void Fill(uint8_t* out, size_t count);
    static void SetSource(Source source);  // empty restores the operating system's
};

}  // namespace platform
