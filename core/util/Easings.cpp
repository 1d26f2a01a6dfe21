/*
 * Holds the flag-keyed ease tables: the list of valid combinations and the map from each to its
 * formula. Both are built on first call and then shared by reference. They are written out
 * separately, so a new member of All needs an entry in each. The two GetValue overloads read the
 * map and differ in how they answer a key it lacks.
 */
#include "core/util/Easings.h"

namespace ZQV_Framework {

const std::array<Easings::All, 33>& Easings::Members() {
    using A = All;
    // Clerp has no flag combination, hence 33 entries against the 34 numbered curves. The array
    // type rejects one entry too many, but a missing one would leave a trailing 0, which is no
    // member of All.
    static const std::array<All, 33> members{
        A::Linear,        A::Quadratic,      A::Spring,          A::EaseInQuad,     A::EaseOutQuad,
        A::EaseInOutQuad, A::EaseInCubic,    A::EaseOutCubic,    A::EaseInOutCubic, A::EaseInQuart,
        A::EaseOutQuart,  A::EaseInOutQuart, A::EaseInQuint,     A::EaseOutQuint,   A::EaseInOutQuint,
        A::EaseInSine,    A::EaseOutSine,    A::EaseInOutSine,   A::EaseInExpo,     A::EaseOutExpo,
        A::EaseInOutExpo, A::EaseInCirc,     A::EaseOutCirc,     A::EaseInOutCirc,  A::EaseInBounce,
        A::EaseOutBounce, A::EaseInOutBounce, A::EaseInBack,     A::EaseOutBack,    A::EaseInOutBack,
        A::EaseInElastic, A::EaseOutElastic, A::EaseInOutElastic,
    };
    return members;
}

const std::map<Easings::All, EaseFunction>& Easings::Functions() {
    using A = All;
    // The map sorts by numeric value. That matches declaration order, because later types have
    // higher flags and the modes rise from In to InOut.
    static const std::map<All, EaseFunction> functions{
        {A::Linear, &ComputeLinear},
        {A::Quadratic, &ComputeQuadratic},
        {A::Spring, &ComputeSpring},
        {A::EaseInQuad, &ComputeEaseInQuad},
        {A::EaseOutQuad, &ComputeEaseOutQuad},
        {A::EaseInOutQuad, &ComputeEaseInOutQuad},
        {A::EaseInCubic, &ComputeEaseInCubic},
        {A::EaseOutCubic, &ComputeEaseOutCubic},
        {A::EaseInOutCubic, &ComputeEaseInOutCubic},
        {A::EaseInQuart, &ComputeEaseInQuart},
        {A::EaseOutQuart, &ComputeEaseOutQuart},
        {A::EaseInOutQuart, &ComputeEaseInOutQuart},
        {A::EaseInQuint, &ComputeEaseInQuint},
        {A::EaseOutQuint, &ComputeEaseOutQuint},
        {A::EaseInOutQuint, &ComputeEaseInOutQuint},
        {A::EaseInSine, &ComputeEaseInSine},
        {A::EaseOutSine, &ComputeEaseOutSine},
        {A::EaseInOutSine, &ComputeEaseInOutSine},
        {A::EaseInExpo, &ComputeEaseInExpo},
        {A::EaseOutExpo, &ComputeEaseOutExpo},
        {A::EaseInOutExpo, &ComputeEaseInOutExpo},
        {A::EaseInCirc, &ComputeEaseInCirc},
        {A::EaseOutCirc, &ComputeEaseOutCirc},
        {A::EaseInOutCirc, &ComputeEaseInOutCirc},
        {A::EaseInBounce, &ComputeEaseInBounce},
        {A::EaseOutBounce, &ComputeEaseOutBounce},
        {A::EaseInOutBounce, &ComputeEaseInOutBounce},
        {A::EaseInBack, &ComputeEaseInBack},
        {A::EaseOutBack, &ComputeEaseOutBack},
        {A::EaseInOutBack, &ComputeEaseInOutBack},
        {A::EaseInElastic, &ComputeEaseInElastic},
        {A::EaseOutElastic, &ComputeEaseOutElastic},
        {A::EaseInOutElastic, &ComputeEaseInOutElastic},
    };
    return functions;
}

float Easings::GetValue(Mode mode, Type type, float time) {
    const auto& functions = Functions();
    // In (4) with Quad (16384) gives 16388, which is EaseInQuad. Basic (2) with Quad gives 16386,
    // which is no key. The cast is well defined even then, because All has a fixed underlying
    // type.
    auto it = functions.find(static_cast<All>(mode | type));
    if (it == functions.end()) return -1.0f;
    return it->second(time);
}

// Here the key is expected to be valid, so at() reports a bad one by throwing before any formula
// runs.
float Easings::GetValue(All ease, float time) { return Functions().at(ease)(time); }

}  // namespace ZQV_Framework
