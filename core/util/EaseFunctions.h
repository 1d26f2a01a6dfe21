#pragma once
#include <functional>

namespace ZQV_Framework {

// Maps a normalised time to an eased progress.
using EaseFunction = std::function<float(float)>;

// General-purpose ease names for data and callers; no operation here reads them.
enum class EaseType {
    Linear = 0, Clerp = 1, Spring = 2, Punch = 3, Quad = 4, Cubic = 5, Quart = 6, Quint = 7,
    Sine = 8, Expo = 9, Circ = 10, Bounce = 11, Back = 12, Elastic = 13
};
enum class EaseMode { In = 0, Out = 1, InOut = 2 };

// The ease curves, each from 0 to 1 over t (start 0, change 1), in 32-bit floats. Only Linear and Spring
// clamp t. Shared by Easings (the flag-keyed table) and EasingCurves (the numbered list).
class EaseFunctions {
public:
    static float ComputeLinear(float value);
    static float ComputeQuadratic(float value);  // 0 at both ends, 1 at 0.5
    static float ComputeClerp(float value);      // value unchanged
    static float ComputeSpring(float value);
    // 0 at exactly 0 and 1, else amplitude * 2^(-10t) * sin(t * 2pi / 0.3).
    static float ComputePunch(float amplitude, float value);

    static float ComputeEaseInQuad(float value);
    static float ComputeEaseOutQuad(float value);
    static float ComputeEaseInOutQuad(float value);
    static float ComputeEaseInCubic(float value);
    static float ComputeEaseOutCubic(float value);
    static float ComputeEaseInOutCubic(float value);
    static float ComputeEaseInQuart(float value);
    static float ComputeEaseOutQuart(float value);
    static float ComputeEaseInOutQuart(float value);
    static float ComputeEaseInQuint(float value);
    static float ComputeEaseOutQuint(float value);
    static float ComputeEaseInOutQuint(float value);
    static float ComputeEaseInSine(float value);
    static float ComputeEaseOutSine(float value);
    static float ComputeEaseInOutSine(float value);
    static float ComputeEaseInExpo(float value);
    static float ComputeEaseOutExpo(float value);
    static float ComputeEaseInOutExpo(float value);
    static float ComputeEaseInCirc(float value);
    static float ComputeEaseOutCirc(float value);
    static float ComputeEaseInOutCirc(float value);
    static float ComputeEaseInBounce(float value);
    static float ComputeEaseOutBounce(float value);
    static float ComputeEaseInOutBounce(float value);
    static float ComputeEaseInBack(float value);
    static float ComputeEaseOutBack(float value);
    static float ComputeEaseInOutBack(float value);
    static float ComputeEaseInElastic(float value);
    static float ComputeEaseOutElastic(float value);
    static float ComputeEaseInOutElastic(float value);
};

}  // namespace ZQV_Framework
