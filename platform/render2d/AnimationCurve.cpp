/*
 * Builds, edits and evaluates keyframed curves, and converts them to and from JSON. The binary
 * searches need _keys sorted by time, so the bulk setters sort and AddKey inserts in place.
 * Evaluate brings a time outside the key range back into it by the wrap mode, then EvaluateInside
 * finds the segment and blends its two keys. FromJson checks the whole input before it touches the
 * target, and ToJson writes a form that FromJson accepts.
 */
#include "platform/render2d/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
    // Stable, so keys sharing a time keep their given order. Such a pair makes a jump: the earlier
    // one ends the segment on the left, the later one starts the segment on the right.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    Sort();
}

AnimationCurve AnimationCurve::Linear(float ts, float vs, float te, float ve) {
    // Equal times would divide by zero below, so the curve becomes a single key with the start
    // value.
    if (ts == te) return AnimationCurve({Keyframe(ts, vs)});
    float slope = (ve - vs) / (te - ts);
    // With both inner tangents equal to the slope, the cubic reduces to a straight line: (0, 0) to
    // (2, 10) uses slope 5.
    return AnimationCurve({Keyframe(ts, vs, 0, slope), Keyframe(te, ve, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float ts, float vs, float te, float ve) {
    if (ts == te) return AnimationCurve({Keyframe(ts, vs)});
    // Tangents default to zero, so the curve leaves and arrives flat: from 0 to 1, a quarter of
    // the way gives 0.156.
    return AnimationCurve({Keyframe(ts, vs), Keyframe(te, ve)});
}

AnimationCurve AnimationCurve::Constant(float ts, float te, float v) {
    return AnimationCurve({Keyframe(ts, v), Keyframe(te, v)});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The comparison is exact; times that differ at all count as separate keys.
    for (const Keyframe& k : _keys)
        if (k.time == key.time) return -1;
    auto it = std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    auto at = _keys.insert(it, key);
    return static_cast<int>(at - _keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int i = AddKey(Keyframe(time, value));
    if (i < 0) return i;
    // The duplicate check in the other AddKey puts the new time strictly between its neighbours,
    // so the divisor is above zero. Neighbours (0, 0) and (2, 4) give slope 2; their own tangents
    // stay as they were.
    if (i > 0 && i + 1 < length()) {
        const Keyframe &p = _keys[i - 1], &n = _keys[i + 1];
        float slope = (n.value - p.value) / (n.time - p.time);
        _keys[i].inTangent = _keys[i].outTangent = slope;
    }
    return i;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    _keys.erase(_keys.begin() + index);
    int i = AddKey(key);
    return i;
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) _keys.erase(_keys.begin() + index);
}

float AnimationCurve::EvaluateInside(float t) const {
    // The segment whose right key is the first key after t.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (it == _keys.begin()) return _keys.front().value;
    // The last key's own time ends up here too, as no key lies after it.
    if (it == _keys.end()) return _keys.back().value;
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    float d = b.time - a.time;
    if (d <= 0) return b.value;
    // Must come before the blend, where an infinite tangent times a zero weight would give NaN.
    // The value is held until b's time, when b becomes the left key.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (t - a.time) / d;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so d scales them to the segment. Halfway between
    // values 0 and 10 with d = 2 and both tangents 5, this is 5 + 1.25 - 1.25 = 5.
    return h00 * a.value + h10 * d * a.outTangent + h01 * b.value + h11 * d * b.inTangent;
}

float AnimationCurve::Evaluate(float t) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys.front().value;
    float first = _keys.front().time, last = _keys.back().time;
    float span = last - first;
    auto wrap = [&](WrapMode mode) {
        // All keys share one time; fmod by a zero span would give NaN.
        if (span <= 0) return std::clamp(t, first, last);
        if (mode == WrapMode::Loop) {
            float r = std::fmod(t - first, span);
            // fmod keeps the sign of its input, so times before the first key need one more span.
            // With keys from 1 to 3, t = 0 gives -1, then 1, and samples at 2.
            if (r < 0) r += span;
            return first + r;
        }
        if (mode == WrapMode::PingPong) {
            float r = std::fmod(t - first, 2 * span);
            if (r < 0) r += 2 * span;
            // The second half of the doubled period runs backwards: with keys from 1 to 3, t = 4
            // gives r = 3, mirrored to 1, and samples at 2.
            return first + (r <= span ? r : 2 * span - r);
        }
        return std::clamp(t, first, last);
    };
    // Times inside the range, both ends included, skip wrapping, so a looping curve still gives
    // its last value at exactly the last time.
    if (t < first) t = wrap(_pre);
    else if (t > last) t = wrap(_post);
    return EvaluateInside(t);
}

namespace {
// Time and value are required; missing tangents stay zero. On failure k may be partly filled, so
// the caller must discard it.
bool ReadKey(const nlohmann::json& j, Keyframe& k) {
    auto num = [](const nlohmann::json& v, float& out) {
        if (v.is_number()) { out = platform::ToFloat(v); return true; }
        // Step tangents are written as the text "Infinity".
        if (v.is_string() && (v == "Infinity" || v == "-Infinity")) {
            out = v == "Infinity" ? INFINITY : -INFINITY;
            return true;
        }
        return false;
    };
    if (j.is_array()) {
        if (j.size() < 2 || !num(j[0], k.time) || !num(j[1], k.value)) return false;
        if (j.size() > 2 && !num(j[2], k.inTangent)) return false;
        if (j.size() > 3 && !num(j[3], k.outTangent)) return false;
        return true;
    }
    if (!j.is_object() || !j.contains("time") || !j.contains("value")) return false;
    if (!num(j["time"], k.time) || !num(j["value"], k.value)) return false;
    if (j.contains("inTangent") && !num(j["inTangent"], k.inTangent)) return false;
    if (j.contains("outTangent") && !num(j["outTangent"], k.outTangent)) return false;
    return true;
}
bool ReadWrap(const nlohmann::json& j, const char* key, WrapMode& out) {
    // A missing entry counts as success and leaves the caller's default in place.
    if (!j.contains(key)) return true;
    const auto& v = j[key];
    if (v.is_number_integer()) {
        int m = v.get<int>();
        if (m != 0 && m != 1 && m != 2 && m != 4 && m != 8) return false;
        // Zero is stored as ClampForever, so ToJson writes it back as 8.
        out = m == 0 ? WrapMode::ClampForever : static_cast<WrapMode>(m);
        return true;
    }
    if (!v.is_string()) return false;
    std::string s = v.get<std::string>();
    if (s == "Loop") out = WrapMode::Loop;
    else if (s == "PingPong") out = WrapMode::PingPong;
    else if (s == "Clamp" || s == "Once") out = WrapMode::Clamp;
    else if (s == "ClampForever" || s == "Default") out = WrapMode::ClampForever;
    else return false;
    return true;
}
}  // namespace

bool AnimationCurve::FromJson(const nlohmann::json& data, AnimationCurve& out) {
    const nlohmann::json* keys = &data;
    if (data.is_object()) {
        if (!data.contains("keys")) {
            Log::Error("[AnimationCurve] A curve has no \"keys\".");
            return false;
        }
        keys = &data["keys"];
    }
    if (!keys->is_array()) {
        Log::Error("[AnimationCurve] The keys of a curve are not a list.");
        return false;
    }
    std::vector<Keyframe> read;
    for (const auto& k : *keys) {
        Keyframe key;
        if (!ReadKey(k, key)) {
            Log::Error("[AnimationCurve] A key of a curve is malformed: " + k.dump());
            return false;
        }
        read.push_back(key);
    }
    // A bare key array has no wrap modes, so these defaults replace whatever the target had
    // before.
    WrapMode pre = WrapMode::ClampForever, post = WrapMode::ClampForever;
    if (data.is_object() && (!ReadWrap(data, "preWrapMode", pre) || !ReadWrap(data, "postWrapMode", post))) {
        Log::Error("[AnimationCurve] A wrap mode of a curve is not known.");
        return false;
    }
    // SetKeys sorts, so the input may list its keys in any order.
    out.SetKeys(std::move(read));
    out._pre = pre;
    out._post = post;
    return true;
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    auto num = [](float v) -> nlohmann::json {
        // JSON numbers cannot hold infinity, so step tangents go out as the text that ReadKey
        // accepts.
        if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
        return v;
    };
    for (const Keyframe& k : _keys)
        keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", num(k.inTangent)}, {"outTangent", num(k.outTangent)}});
    return {{"keys", keys}, {"preWrapMode", static_cast<int>(_pre)}, {"postWrapMode", static_cast<int>(_post)}};
}

}  // namespace platform
