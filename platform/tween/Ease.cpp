/*
 * Maps a tween's linear progress to eased progress with one switch over the ease kinds. Most kinds
 * are closed formulas, and the in-out forms use one expression for each half of the range. The
 * bounce, elastic and flash kinds share the helpers at the top. Nothing is stored between calls,
 * and a and p are local copies that the elastic cases may adjust. Back and elastic results can
 * leave the range 0 to 1, so callers must not assume it.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;

// Four arcs of the same parabola, each shifted to its own stretch of time and lifted so that its
// low points come nearer to 1: 0.75, 0.9375, 0.984375. For t = 0.5 the second arc applies: t
// becomes about -0.045, and the result is 0.7656. At t = 1 the last arc gives 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The elastic phase shift for an amplitude and period (an amplitude below 1 is taken as 1).
float ElasticShift(float& amplitude, float period) {
    // asin needs an argument of at most 1, hence the floor on the amplitude. It is written back
    // through the reference because the caller multiplies by it.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    // Chosen so that the sine at -shift is -1 / amplitude; OutElastic's formula therefore starts
    // from -1 + 1 = 0 for any amplitude.
    return period / kTwoPi * std::asin(1 / amplitude);
}

// A triangle wave of `flashes` half-waves: 0 to 1, back to 0, and so on.
float FlashWave(float t, float flashes) {
    int n = std::max(1, static_cast<int>(std::lround(flashes)));
    float phase = t * n;
    // At t = 1 the phase equals n, and the cap keeps it in the last half-wave. With 4 flashes and
    // t = 0.3 the phase is 1.2, so segment 1 is falling and gives 1 - 0.2 = 0.8.
    int segment = std::min(n - 1, static_cast<int>(phase));
    float local = phase - segment;
    return segment % 2 == 0 ? local : 1 - local;
}
}  // namespace

float Evaluate(Ease ease, float t, float a, float p) {
    switch (ease) {
    case Ease::InternalZero: return 0;
    case Ease::Linear:
    // A curve-driven ease passes through as linear; the curve itself is not evaluated here.
    case Ease::InternalCustom: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::Unset:
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: { if (t < 0.5f) return 4 * t * t * t; float u = 2 * t - 2; return 0.5f * u * u * u + 1; }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
    case Ease::InOutQuart: { if (t < 0.5f) return 8 * t * t * t * t; float u = t - 1; return 1 - 8 * u * u * u * u; }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = t - 1; return u * u * u * u * u + 1; }
    case Ease::InOutQuint: { if (t < 0.5f) return 16 * t * t * t * t * t; float u = 2 * t - 2; return 0.5f * u * u * u * u * u + 1; }
    // The power is still about 0.001 at t = 0, so the start is pinned to exactly 0; OutExpo pins
    // its end likewise.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    // Rounding may carry t slightly past 1, and the floor at 0 keeps the square root from
    // returning NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: { float u = t - 1; return std::sqrt(std::max(0.0f, 1 - u * u)); }
    case Ease::InOutCirc: {
        float u = 2 * t;
        if (u < 1) return -0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) - 1);
        u -= 2;
        return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
    }
    case Ease::InElastic: {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        // The sine below divides by the period, so 0 has to be replaced first.
        if (p == 0) p = 0.3f;
        float s = ElasticShift(a, p);
        float u = t - 1;
        return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p));
    }
    case Ease::OutElastic: {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        if (p == 0) p = 0.3f;
        float s = ElasticShift(a, p);
        return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
    }
    case Ease::InOutElastic: {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        if (p == 0) p = 0.45f;
        float s = ElasticShift(a, p);
        // Runs from -1 to 1, and its sign picks the half; both halves give 0.5 at u = 0, so they
        // join without a jump.
        float u = 2 * t - 1;
        if (u < 0) return -0.5f * (a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p));
        return a * std::pow(2.0f, -10 * u) * std::sin((u - s) * kTwoPi / p) * 0.5f + 1;
    }
    // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((a + 1) * t - a);
    case Ease::OutBack: { float u = t - 1; return u * u * ((a + 1) * u + a) + 1; }
    case Ease::InOutBack: {
        float s = a * 1.525f;
        float u = 2 * t;
        if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
        u -= 2;
        return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    // The out bounce mirrored in both time and value.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
    // An even number of half-waves ends at 0, so the end is pinned to 1 to land the tween on its
    // target.
    case Ease::Flash: return t >= 1 ? 1 : FlashWave(t, a);
    case Ease::InFlash: return t >= 1 ? 1 : FlashWave(t, a) * t;
    case Ease::OutFlash: return t >= 1 ? 1 : t + (1 - t) * FlashWave(t, a) * (1 - t);
    case Ease::InOutFlash:
        if (t >= 1) return 1;
        return t < 0.5f ? FlashWave(t, a) * t : t + (1 - t) * FlashWave(t, a) * (1 - t);
    }
    // A value outside the enum, such as a bad number from stored data, acts as linear.
    return t;
}

}  // namespace platform
