/*
 * Builds keyframed curves from a key list or from JSON, and samples them. The constructor sorts
 * the keys by time, which the binary search in Evaluate relies on. FromJson collects the keys in a
 * local list and assigns the result only at the end, so a failure half-way leaves the caller's
 * curve alone.
 */
#include "shell/ui/TweenCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Fennmoor::Framework::UI::Utilities {

TweenCurve::TweenCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // The sort is stable, so keys with equal times keep their given order. Two such keys between
    // others make a jump: the curve arrives at the first one's value and goes on from the
    // second's.
    std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float TweenCurve::Evaluate(float t) const {
    if (_keys.empty()) return 0;
    if (t <= _keys.front().time) return _keys.front().value;
    if (t >= _keys.back().time) return _keys.back().value;
    // The first key later than t ends the segment, and the key before it begins it.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, const CurveKey& k) { return v < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float d = b.time - a.time;
    if (d <= 0) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // a step
    const float s = (t - a.time) / d;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so d scales them to the segment's length. From (0, 0)
    // to (2, 1) with flat tangents, t = 0.5 gives s = 0.25 and h01 = 0.1875 - 0.03125, so the
    // value is 0.15625.
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * d * a.outTangent + h01 * b.value + h11 * d * b.inTangent;
}

bool TweenCurve::FromJson(const nlohmann::json& data, TweenCurve& out) try {
    const nlohmann::json* keys = &data;
    if (data.is_object()) {
        auto it = data.find("keys");
        if (it == data.end()) return false;
        keys = &*it;
    }
    if (!keys->is_array()) return false;
    std::vector<CurveKey> parsed;
    for (const auto& k : *keys) {
        CurveKey key;
        // The short form may leave out the tangents: [0.5, 1] is a key with both slopes 0.
        if (k.is_array() && k.size() >= 2 && k.size() <= 4) {
            float* fields[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
            for (size_t i = 0; i < k.size(); ++i) {
                if (!k[i].is_number()) return false;
                *fields[i] = k[i].get<float>();
            }
        } else if (k.is_object()) {
            key.time = k.value("time", 0.0f);
            key.value = k.value("value", 0.0f);
            key.inTangent = k.value("inTangent", 0.0f);
            key.outTangent = k.value("outTangent", 0.0f);
        } else {
            return false;
        }
        parsed.push_back(key);
    }
    // An empty array is accepted too and gives an empty curve, which evaluates to 0 at any time.
    out = TweenCurve(std::move(parsed));
    return true;
} catch (const nlohmann::json::exception&) {
    return false;  // a key member of the wrong type
}

}  // namespace Fennmoor::Framework::UI::Utilities
