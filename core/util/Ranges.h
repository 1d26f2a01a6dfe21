#pragma once
#include <cstdint>

namespace ZQV_Framework {

// A closed range of floats; nothing enforces start <= end.
class FloatRange {
public:
    float start = 0;
    float end = 0;

    FloatRange() = default;
    FloatRange(float start_, float end_) : start(start_), end(end_) {}

    float Lenght() const { return end - start; }
    bool InRange(float value) const { return start <= value && value <= end; }
    // Uniform in [start, end], both ends included, from the engine's global random generator.
    float GetRandomValue() const;
};

// A closed range of integers; nothing enforces start <= end.
class IntRange {
public:
    int32_t start = 0;
    int32_t end = 0;

    IntRange() = default;
    IntRange(int32_t start_, int32_t end_) : start(start_), end(end_) {}

    int32_t Lenght() const { return end - start; }
    bool InRange(int32_t value) const { return start <= value && value <= end; }
    // In [start, end): end is never returned; start when the range is empty.
    int32_t GetRandomValue() const;
};

}  // namespace ZQV_Framework
