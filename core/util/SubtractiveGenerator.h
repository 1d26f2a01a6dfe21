#pragma once
#include <array>
#include <cstdint>

namespace Brackenfold {

// A seeded subtractive random generator (Knuth's, over a table of 55 integers) whose samples are the same
// on every run and device. Its arithmetic is 32-bit signed with wrap-around, computed in 64 bits and
// wrapped back at every step so no overflow is undefined.
class SubtractiveGenerator {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    explicit SubtractiveGenerator(int32_t seed = 0);

    // The next raw sample (normally from 0 up to but not including MBIG).
    int32_t Sample();
    // A sample scaled into [0, 1).
    double NextDouble() { return Sample() * (1.0 / MBIG); }

private:
    std::array<int32_t, 56> _table{};  // entry 0 is never used
    int _inext = 0;
    int _inextp = 21;
};

}  // namespace Brackenfold
