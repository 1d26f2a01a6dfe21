/*
 * Computes easing curves as pure functions of t, with no shared state. Many Out forms shift t to r
 * = t - 1, which runs from -1 to 0, and add the end value back. Many InOut forms double t to s and
 * join two half-height pieces at s = 1, where both give 0.5. Outside 0 to 1 the unclamped
 * polynomial curves simply continue.
 */
#include "core/util/EaseFunctions.h"

#include <cmath>

namespace ZQV_Framework {
namespace {

constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticShift = 0.075f;  // a quarter period
// Being exactly one more than the overshoot makes the back curves end on 1, so change the two
// constants of a pair together.
constexpr float BackIn = 2.70158f;      // overshoot 1.70158 + 1
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutIn = 3.5949094f;  // overshoot 1.70158 * 1.525, + 1
constexpr float BackInOutOvershoot = 2.5949094f;

float Clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }
float Pow2(float e) { return std::pow(2.0f, e); }

}  // namespace

float EaseFunctions::ComputeLinear(float t) { return Clamp01(t); }
float EaseFunctions::ComputeQuadratic(float t) { return 4.0f * t - 4.0f * t * t; }
float EaseFunctions::ComputeClerp(float t) { return t; }

float EaseFunctions::ComputeSpring(float t) {
    // The clamp also keeps the base of the power below from going negative, which would give NaN
    // with the exponent 2.2.
    float u = Clamp01(t);
    return (u + std::sin(Pi * u * (0.2f + 2.5f * u * u * u)) * std::pow(1.0f - u, 2.2f)) * (1.0f + 1.2f * (1.0f - u));
}

float EaseFunctions::ComputePunch(float amplitude, float t) {
    // At t = 1 the formula would still leave about 0.0008 * amplitude, so the end is set to 0
    // outright.
    if (t == 0.0f || t == 1.0f) return 0.0f;
    return amplitude * Pow2(-10.0f * t) * std::sin(t * TwoPi / ElasticPeriod);
}

float EaseFunctions::ComputeEaseInQuad(float t) { return t * t; }
float EaseFunctions::ComputeEaseOutQuad(float t) { return -t * (t - 2.0f); }
float EaseFunctions::ComputeEaseInOutQuad(float t) {
    float s = 2.0f * t;
    if (s < 1.0f) return 0.5f * s * s;
    // For t = 0.75, s is 1.5 and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
    return -0.5f * ((s - 1.0f) * (s - 3.0f) - 1.0f);
}

float EaseFunctions::ComputeEaseInCubic(float t) { return t * t * t; }
float EaseFunctions::ComputeEaseOutCubic(float t) {
    float r = t - 1.0f;
    return r * r * r + 1.0f;
}
float EaseFunctions::ComputeEaseInOutCubic(float t) {
    float s = 2.0f * t;
    if (s < 1.0f) return 0.5f * s * s * s;
    float r = s - 2.0f;
    return 0.5f * (r * r * r + 2.0f);
}

float EaseFunctions::ComputeEaseInQuart(float t) { return t * t * t * t; }
float EaseFunctions::ComputeEaseOutQuart(float t) {
    float r = t - 1.0f;
    // An even power loses the sign of r, hence the negation: t = 0.5 gives -(0.0625 - 1) = 0.9375.
    // The cubic and quintic forms keep the sign and add 1 instead.
    return -(r * r * r * r - 1.0f);
}
float EaseFunctions::ComputeEaseInOutQuart(float t) {
    float s = 2.0f * t;
    if (s < 1.0f) return 0.5f * s * s * s * s;
    float r = s - 2.0f;
    return -0.5f * (r * r * r * r - 2.0f);
}

float EaseFunctions::ComputeEaseInQuint(float t) { return t * t * t * t * t; }
float EaseFunctions::ComputeEaseOutQuint(float t) {
    float r = t - 1.0f;
    return r * r * r * r * r + 1.0f;
}
float EaseFunctions::ComputeEaseInOutQuint(float t) {
    float s = 2.0f * t;
    if (s < 1.0f) return 0.5f * s * s * s * s * s;
    float r = s - 2.0f;
    return 0.5f * (r * r * r * r * r + 2.0f);
}

float EaseFunctions::ComputeEaseInSine(float t) { return 1.0f - std::cos(t * (Pi / 2.0f)); }
float EaseFunctions::ComputeEaseOutSine(float t) { return std::sin(t * (Pi / 2.0f)); }
float EaseFunctions::ComputeEaseInOutSine(float t) { return -0.5f * (std::cos(Pi * t) - 1.0f); }

// The exponential curves have no end checks: this one gives 2^-10, about 0.001, at t = 0, and the
// Out form gives about 0.999 at t = 1.
float EaseFunctions::ComputeEaseInExpo(float t) { return Pow2(10.0f * (t - 1.0f)); }
float EaseFunctions::ComputeEaseOutExpo(float t) { return 1.0f - Pow2(-10.0f * t); }
float EaseFunctions::ComputeEaseInOutExpo(float t) {
    float s = 2.0f * t;
    if (s < 1.0f) return 0.5f * Pow2(10.0f * (s - 1.0f));
    return 0.5f * (2.0f - Pow2(-10.0f * (s - 1.0f)));
}

// Beyond -1 to 1 the root's argument is negative and the result is NaN. Inside, t = 0.6 gives 1 -
// 0.8 = 0.2.
float EaseFunctions::ComputeEaseInCirc(float t) { return -(std::sqrt(1.0f - t * t) - 1.0f); }
float EaseFunctions::ComputeEaseOutCirc(float t) {
    float r = t - 1.0f;
    return std::sqrt(1.0f - r * r);
}
float EaseFunctions::ComputeEaseInOutCirc(float t) {
    float s = 2.0f * t;
    if (s < 1.0f) return -0.5f * (std::sqrt(1.0f - s * s) - 1.0f);
    float r = s - 2.0f;
    return 0.5f * (std::sqrt(1.0f - r * r) + 1.0f);
}

// Four parabolas of equal steepness. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75; each later one is shifted to its own lowest point and raised so that it meets its
// neighbours at 1. For t = 0.5 the second gives 0.015625 + 0.75 = 0.765625.
float EaseFunctions::ComputeEaseOutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (static_cast<double>(t) < 2.5 / 2.75) {  // this threshold is compared in double precision
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float EaseFunctions::ComputeEaseInBounce(float t) { return 1.0f - ComputeEaseOutBounce(1.0f - t); }
float EaseFunctions::ComputeEaseInOutBounce(float t) {
    if (t < 0.5f) return 0.5f * ComputeEaseInBounce(2.0f * t);
    return 0.5f * ComputeEaseOutBounce(2.0f * t - 1.0f) + 0.5f;
}

// Negative until t is about 0.63, which makes the pull backwards: t = 0.5 gives 0.25 * (1.35079 -
// 1.70158), about -0.088.
float EaseFunctions::ComputeEaseInBack(float t) { return t * t * (BackIn * t - BackOvershoot); }
float EaseFunctions::ComputeEaseOutBack(float t) {
    float r = t - 1.0f;
    return r * r * (BackIn * r + BackOvershoot) + 1.0f;
}
float EaseFunctions::ComputeEaseInOutBack(float t) {
    float s = 2.0f * t;
    if (s < 1.0f) return 0.5f * (s * s * (BackInOutIn * s - BackInOutOvershoot));
    float r = s - 2.0f;
    return 0.5f * (r * r * (BackInOutIn * r + BackInOutOvershoot) + 2.0f);
}

float EaseFunctions::ComputeEaseInElastic(float t) {
    // Without this check t = 0 would give about -0.0005 instead of 0.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    float r = t - 1.0f;
    return -(Pow2(10.0f * r) * std::sin((r - ElasticShift) * TwoPi / ElasticPeriod));
}
float EaseFunctions::ComputeEaseOutElastic(float t) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return Pow2(-10.0f * t) * std::sin((t - ElasticShift) * TwoPi / ElasticPeriod) + 1.0f;
}
float EaseFunctions::ComputeEaseInOutElastic(float t) {
    if (t == 0.0f) return 0.0f;
    float s = 2.0f * t;
    // Doubling a float is exact, so this holds just when t is 1.
    if (s == 2.0f) return 1.0f;
    float r = s - 1.0f;
    // At r = 0 the quarter-period shift makes the sine -1, so this piece and the next both give
    // 0.5 and join without a jump.
    if (s < 1.0f) return -0.5f * (Pow2(10.0f * r) * std::sin((r - ElasticShift) * TwoPi / ElasticPeriod));
    return Pow2(-10.0f * r) * std::sin((r - ElasticShift) * TwoPi / ElasticPeriod) * 0.5f + 1.0f;
}

}  // namespace ZQV_Framework
