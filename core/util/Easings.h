#pragma once
#include <array>
#include <cstdint>
#include <map>

#include "core/util/EaseFunctions.h"

namespace ZQV_Framework {

// The ease table keyed by a type flag combined with a mode flag.
class Easings : public EaseFunctions {
public:
    enum class Type : uint32_t {
        Nothing = 0,
        Linear = 1024,
        Quadratic = 2048,
        Spring = 8192,
        Quad = 16384,
        Cubic = 32768,
        Quart = 65536,
        Quint = 131072,
        Sine = 262144,
        Expo = 524288,
        Circ = 1048576,
        Bounce = 2097152,
        Back = 4194304,
        Elastic = 8388608,
        Everything = 16772096,
    };
    enum class Mode : uint32_t { Nothing = 0, Basic = 2, In = 4, Out = 8, InOut = 16, Everything = 30 };

    // The valid combinations, each one type flag OR one mode flag.
    enum class All : uint32_t {
        Linear = 1024 | 2,
        Quadratic = 2048 | 2,
        Spring = 8192 | 2,
        EaseInQuad = 16384 | 4, EaseOutQuad = 16384 | 8, EaseInOutQuad = 16384 | 16,
        EaseInCubic = 32768 | 4, EaseOutCubic = 32768 | 8, EaseInOutCubic = 32768 | 16,
        EaseInQuart = 65536 | 4, EaseOutQuart = 65536 | 8, EaseInOutQuart = 65536 | 16,
        EaseInQuint = 131072 | 4, EaseOutQuint = 131072 | 8, EaseInOutQuint = 131072 | 16,
        EaseInSine = 262144 | 4, EaseOutSine = 262144 | 8, EaseInOutSine = 262144 | 16,
        EaseInExpo = 524288 | 4, EaseOutExpo = 524288 | 8, EaseInOutExpo = 524288 | 16,
        EaseInCirc = 1048576 | 4, EaseOutCirc = 1048576 | 8, EaseInOutCirc = 1048576 | 16,
        EaseInBounce = 2097152 | 4, EaseOutBounce = 2097152 | 8, EaseInOutBounce = 2097152 | 16,
        EaseInBack = 4194304 | 4, EaseOutBack = 4194304 | 8, EaseInOutBack = 4194304 | 16,
        EaseInElastic = 8388608 | 4, EaseOutElastic = 8388608 | 8, EaseInOutElastic = 8388608 | 16,
    };

    // Every member of All, in declaration order.
    static const std::array<All, 33>& Members();
    // All 33 members, each mapped to the function of the same name.
    static const std::map<All, EaseFunction>& Functions();

    // The function of mode OR type at `time`; -1 when the combination is not a member of All.
    static float GetValue(Mode mode, Type type, float time);
    // Functions()[ease](time); a value that is not a member throws std::out_of_range.
    static float GetValue(All ease, float time);
};

constexpr uint32_t operator|(Easings::Mode m, Easings::Type t) {
    return static_cast<uint32_t>(m) | static_cast<uint32_t>(t);
}

}  // namespace ZQV_Framework
