#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace platform {

// How a curve continues before its first key and after its last one.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// One key of a curve: a value at a time, with the slopes of the segments on either side.
// An infinite tangent makes a step: the segment holds the left key's value.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// A keyframed curve with cubic Hermite segments, as authored in editors: between keys a and b,
// with s = (t - a.time) / (b.time - a.time) and d = b.time - a.time,
//   value = h00(s) a.value + h10(s) d a.outTangent + h01(s) b.value + h11(s) d b.inTangent.
// Tangents are unweighted. Outside the key range the wrap modes apply (clamp, loop, ping-pong).
//
// JSON: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...],
//        "preWrapMode": 8, "postWrapMode": 8}; a key may also be [time, value, inTangent, outTangent],
// and the whole curve just the key array.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }
    const Keyframe& operator[](int index) const { return _keys.at(static_cast<size_t>(index)); }
    // Inserts in time order; -1 when a key already sits at that time. The value-only form gives the
    // new key smooth tangents (the slope between its neighbours; flat at an end).
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index`; returns its new index (keys stay sorted), or -1 when out of range.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    WrapMode preWrapMode() const { return _pre; }
    void SetPreWrapMode(WrapMode m) { _pre = m; }
    WrapMode postWrapMode() const { return _post; }
    void SetPostWrapMode(WrapMode m) { _post = m; }

    // Reads the JSON form above; false (logged, curve unchanged) when it is malformed.
    static bool FromJson(const nlohmann::json& data, AnimationCurve& out);
    nlohmann::json ToJson() const;

    bool operator==(const AnimationCurve&) const = default;

private:
    float EvaluateInside(float t) const;
    void Sort();
    std::vector<Keyframe> _keys;
    WrapMode _pre = WrapMode::ClampForever;
    WrapMode _post = WrapMode::ClampForever;
};

inline bool operator==(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
}

}  // namespace platform
