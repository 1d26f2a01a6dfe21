#pragma once
#include <functional>

namespace platform {

// The tween package's easing kinds, numbered as stored in scene data. 0 (unset) reads as the default
// ease; the last two are for the package's own use (a zero ease and a curve-driven ease).
enum class Ease {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    InternalZero,
    InternalCustom,
};

constexpr int kEaseCount = 38;
// The overshoot of the back eases and the amplitude of the elastic ones when none is given.
constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at `t` in [0, 1]. `amplitude` is the overshoot of the back eases, the amplitude of
// the elastic ones and the number of flashes of the flash eases; `period` is the elastic period as a
// fraction of the duration (0 picks the usual 0.3, or 0.45 for in-out) and, for the flash eases, how
// the flashes fade (below 0 they grow, above 0 they shrink).
float Evaluate(Ease ease, float t, float amplitude = kDefaultOvershoot, float period = 0);

// An ease taken from a curve over [0, 1] (a keyframed curve evaluated at the progress).
using EaseCurve = std::function<float(float)>;

}  // namespace platform
