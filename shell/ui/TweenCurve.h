#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Fennmoor::Framework::UI::Utilities {

// One key of a curve: a value at a time with the slopes on either side.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const CurveKey&) const = default;
};

// A keyframed easing curve (cubic Hermite segments, held flat outside its keys) as the UI tweener's
// channels are authored. Scene data: [{"time", "value", "inTangent", "outTangent"}, ...] or
// [[time, value, inTangent, outTangent], ...], or {"keys": [...]}.
class TweenCurve {
public:
    TweenCurve() = default;
    explicit TweenCurve(std::vector<CurveKey> keys);

    const std::vector<CurveKey>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }
    float Evaluate(float time) const;

    // False (curve unchanged) when the data is not a curve.
    static bool FromJson(const nlohmann::json& data, TweenCurve& out);
    bool operator==(const TweenCurve&) const = default;

private:
    std::vector<CurveKey> _keys;  // in time order
};

}  // namespace Fennmoor::Framework::UI::Utilities
