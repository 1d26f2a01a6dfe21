/*
 * Gives the formulas inherited from EaseFunctions fixed numbers and offers them in two forms:
 * static lookups by number, and ready-made function objects named after the list members. The
 * list, the count and the table in EasingCurves.cpp depend on one another and have to change
 * together.
 */
#pragma once
#include <cstdint>

#include "core/util/EaseFunctions.h"

namespace ZQV_Framework {

// The ease curves by number; data assets store the number.
class EasingCurves : public EaseFunctions {
public:
    // The values run from 0 to 33 without a gap because they index the function table directly:
    // EaseInCubic is 7 and selects the eighth entry. Since stored data holds these numbers,
    // renumbering a member would make existing data select another curve; a new curve belongs at
    // the end, with Count raised by one.
    enum class List : int32_t {
        Linear = 0, Quadratic = 1, Clerp = 2, Spring = 3,
        EaseInQuad = 4, EaseOutQuad = 5, EaseInOutQuad = 6,
        EaseInCubic = 7, EaseOutCubic = 8, EaseInOutCubic = 9,
        EaseInQuart = 10, EaseOutQuart = 11, EaseInOutQuart = 12,
        EaseInQuint = 13, EaseOutQuint = 14, EaseInOutQuint = 15,
        EaseInSine = 16, EaseOutSine = 17, EaseInOutSine = 18,
        EaseInExpo = 19, EaseOutExpo = 20, EaseInOutExpo = 21,
        EaseInCirc = 22, EaseOutCirc = 23, EaseInOutCirc = 24,
        EaseInBounce = 25, EaseOutBounce = 26, EaseInOutBounce = 27,
        EaseInBack = 28, EaseOutBack = 29, EaseInOutBack = 30,
        EaseInElastic = 31, EaseOutElastic = 32, EaseInOutElastic = 33,
    };
    // One more than the highest List value. It sizes the function table and bounds the lookup. If
    // it is raised without adding a table entry, the code still compiles, but the last slot is
    // null and its number behaves like an unknown one.
    static constexpr int32_t Count = 34;

    // The curve's value at `value`; 0 for a number outside 0..33.
    static float GetEaseValue(List ease, float value);
    // The curve's function; empty for a number outside 0..33.
    static EaseFunction GetEaseFunc(List ease);

    // One function object per member, in list order.
    static inline const EaseFunction Linear{&ComputeLinear};
    // The scoped enum lets these objects reuse the member names: List::Quadratic is a number,
    // EasingCurves::Quadratic is callable. Being inline, they need no definition in a source file.
    // The lookups by number don't read them, so they don't depend on these objects being
    // initialised first.
    static inline const EaseFunction Quadratic{&ComputeQuadratic};
    static inline const EaseFunction Clerp{&ComputeClerp};
    static inline const EaseFunction Spring{&ComputeSpring};
    static inline const EaseFunction EaseInQuad{&ComputeEaseInQuad};
    static inline const EaseFunction EaseOutQuad{&ComputeEaseOutQuad};
    static inline const EaseFunction EaseInOutQuad{&ComputeEaseInOutQuad};
    static inline const EaseFunction EaseInCubic{&ComputeEaseInCubic};
    static inline const EaseFunction EaseOutCubic{&ComputeEaseOutCubic};
    static inline const EaseFunction EaseInOutCubic{&ComputeEaseInOutCubic};
    static inline const EaseFunction EaseInQuart{&ComputeEaseInQuart};
    static inline const EaseFunction EaseOutQuart{&ComputeEaseOutQuart};
    static inline const EaseFunction EaseInOutQuart{&ComputeEaseInOutQuart};
    static inline const EaseFunction EaseInQuint{&ComputeEaseInQuint};
    static inline const EaseFunction EaseOutQuint{&ComputeEaseOutQuint};
    static inline const EaseFunction EaseInOutQuint{&ComputeEaseInOutQuint};
    static inline const EaseFunction EaseInSine{&ComputeEaseInSine};
    static inline const EaseFunction EaseOutSine{&ComputeEaseOutSine};
    static inline const EaseFunction EaseInOutSine{&ComputeEaseInOutSine};
    static inline const EaseFunction EaseInExpo{&ComputeEaseInExpo};
    static inline const EaseFunction EaseOutExpo{&ComputeEaseOutExpo};
    static inline const EaseFunction EaseInOutExpo{&ComputeEaseInOutExpo};
    static inline const EaseFunction EaseInCirc{&ComputeEaseInCirc};
    static inline const EaseFunction EaseOutCirc{&ComputeEaseOutCirc};
    static inline const EaseFunction EaseInOutCirc{&ComputeEaseInOutCirc};
    static inline const EaseFunction EaseInBounce{&ComputeEaseInBounce};
    static inline const EaseFunction EaseOutBounce{&ComputeEaseOutBounce};
    static inline const EaseFunction EaseInOutBounce{&ComputeEaseInOutBounce};
    static inline const EaseFunction EaseInBack{&ComputeEaseInBack};
    static inline const EaseFunction EaseOutBack{&ComputeEaseOutBack};
    static inline const EaseFunction EaseInOutBack{&ComputeEaseInOutBack};
    static inline const EaseFunction EaseInElastic{&ComputeEaseInElastic};
    static inline const EaseFunction EaseOutElastic{&ComputeEaseOutElastic};
    static inline const EaseFunction EaseInOutElastic{&ComputeEaseInOutElastic};
};

}  // namespace ZQV_Framework
