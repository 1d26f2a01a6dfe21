#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace platform {

// Double to integer conversions that saturate instead of being undefined: NaN gives 0.
template <typename Int>
constexpr Int SaturatingCast(double v) {
    static_assert(std::is_integral_v<Int>);
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (v >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

// Truncating cast, as a C-style (int) cast of an in-range value.
inline int32_t ToInt32(double v) { return SaturatingCast<int32_t>(v); }
inline int64_t ToInt64(double v) { return SaturatingCast<int64_t>(v); }

// Round half to even (the runtime's Math.Round and Convert.ToInt32), then saturate.
inline double RoundHalfEven(double v) { return std::nearbyint(v); }
inline int32_t RoundToInt32(double v) { return SaturatingCast<int32_t>(std::nearbyint(v)); }
inline int64_t RoundToInt64(double v) { return SaturatingCast<int64_t>(std::nearbyint(v)); }
inline int32_t FloorToInt32(double v) { return SaturatingCast<int32_t>(std::floor(v)); }
inline int32_t CeilToInt32(double v) { return SaturatingCast<int32_t>(std::ceil(v)); }

inline int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return r;
}
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b < 0 ? INT64_MIN : INT64_MAX;
    return r;
}

}  // namespace platform
