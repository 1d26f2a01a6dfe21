/*
 * Turns a curve number into its formula by indexing a constant table of function pointers. Both
 * public lookups go through Find and differ in what they do with the pointer: one calls it, the
 * other wraps it. Table order is the contract: the entry at index n must be the formula of the
 * List member with value n.
 */
#include "core/util/EasingCurves.h"

namespace ZQV_Framework {
namespace {

using Curve = float (*)(float);

// The formulas in list order; evaluated directly, without the function objects.
constexpr Curve Curves[EasingCurves::Count] = {
    &EaseFunctions::ComputeLinear,          &EaseFunctions::ComputeQuadratic,
    &EaseFunctions::ComputeClerp,           &EaseFunctions::ComputeSpring,
    &EaseFunctions::ComputeEaseInQuad,      &EaseFunctions::ComputeEaseOutQuad,
    &EaseFunctions::ComputeEaseInOutQuad,   &EaseFunctions::ComputeEaseInCubic,
    &EaseFunctions::ComputeEaseOutCubic,    &EaseFunctions::ComputeEaseInOutCubic,
    &EaseFunctions::ComputeEaseInQuart,     &EaseFunctions::ComputeEaseOutQuart,
    &EaseFunctions::ComputeEaseInOutQuart,  &EaseFunctions::ComputeEaseInQuint,
    &EaseFunctions::ComputeEaseOutQuint,    &EaseFunctions::ComputeEaseInOutQuint,
    &EaseFunctions::ComputeEaseInSine,      &EaseFunctions::ComputeEaseOutSine,
    &EaseFunctions::ComputeEaseInOutSine,   &EaseFunctions::ComputeEaseInExpo,
    &EaseFunctions::ComputeEaseOutExpo,     &EaseFunctions::ComputeEaseInOutExpo,
    &EaseFunctions::ComputeEaseInCirc,      &EaseFunctions::ComputeEaseOutCirc,
    &EaseFunctions::ComputeEaseInOutCirc,   &EaseFunctions::ComputeEaseInBounce,
    &EaseFunctions::ComputeEaseOutBounce,   &EaseFunctions::ComputeEaseInOutBounce,
    &EaseFunctions::ComputeEaseInBack,      &EaseFunctions::ComputeEaseOutBack,
    &EaseFunctions::ComputeEaseInOutBack,   &EaseFunctions::ComputeEaseInElastic,
    &EaseFunctions::ComputeEaseOutElastic,  &EaseFunctions::ComputeEaseInOutElastic,
};

// The signed range test covers both sides: -1 and 34 give nullptr, while 33 gives
// ComputeEaseInOutElastic.
Curve Find(EasingCurves::List ease) {
    auto n = static_cast<int32_t>(ease);
    return n >= 0 && n < EasingCurves::Count ? Curves[n] : nullptr;
}

}  // namespace

float EasingCurves::GetEaseValue(List ease, float value) {
    Curve c = Find(ease);
    // The 0 for an unknown number is also an ordinary curve result, so a caller that must tell
    // them apart should use GetEaseFunc and test the returned object.
    return c ? c(value) : 0.0f;
}

EaseFunction EasingCurves::GetEaseFunc(List ease) {
    Curve c = Find(ease);
    return c ? EaseFunction(c) : EaseFunction();
}

}  // namespace ZQV_Framework
