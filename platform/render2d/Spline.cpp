/*
 * Evaluates a path of cubic Bezier segments by distance travelled, so equal steps of t cover
 * nearly equal lengths. Every change to the knots or flags marks a table of running lengths as
 * stale, and the next length query rebuilds it. Evaluation looks t up in that table to get a
 * segment and a parameter u inside it, then computes the curve there. SplineContainer reads a
 * spline from scene data and evaluates it in world space.
 */
#include "platform/render2d/Spline.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_COMPONENT(SplineContainer);

namespace {
constexpr int kSamples = 64;  // arc-length samples per segment

Vector3 Bezier(const Vector3 (&p)[4], float u) {
    float v = 1 - u;
    return p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) + p[3] * (u * u * u);
}
}  // namespace

Spline::Spline(std::vector<Vector3> points, bool closed) : _closed(closed) {
    for (Vector3 p : points) Add(p);
}

void Spline::SetClosed(bool closed) { _closed = closed; _dirty = true; }
void Spline::SetLinear(bool linear) { _linear = linear; _dirty = true; }
void Spline::Add(Vector3 point) { Add(BezierKnot{point, {}, {}, true}); }
void Spline::Add(const BezierKnot& knot) { _knots.push_back(knot); _dirty = true; }
void Spline::Clear() { _knots.clear(); _dirty = true; }

// Four knots make 3 segments when open and 4 when closed, the last one leading back to the first
// knot.
int Spline::SegmentCount() const {
    int n = Count();
    if (n < 2) return 0;
    return _closed ? n : n - 1;
}

// Gives the four control points of segment i, which must be in 0 to SegmentCount() - 1. Handles
// are offsets from their knot.
void Spline::Segment(int i, Vector3 (&p)[4]) const {
    int n = Count();
    const BezierKnot& a = _knots[i];
    const BezierKnot& b = _knots[(i + 1) % n];
    p[0] = a.position;
    p[3] = b.position;
    if (_linear) {
        // Control points at the thirds make the cubic a straight line run at constant speed in u.
        p[1] = Vector3::Lerp(p[0], p[3], 1.0f / 3);
        p[2] = Vector3::Lerp(p[0], p[3], 2.0f / 3);
        return;
    }
    // Automatic handles follow the neighbours (a Catmull-Rom curve); an open path's ends use themselves.
    auto neighbour = [&](int k) -> Vector3 {
        // The remainder of a negative number is not positive in C++, so n is added: with n = 4, k
        // = -1 gives 3, the last knot.
        if (_closed) return _knots[((k % n) + n) % n].position;
        return _knots[std::clamp(k, 0, n - 1)].position;
    };
    int ib = (i + 1) % n;
    // The Catmull-Rom tangent is half the distance between the neighbours and a Bezier handle is a
    // third of the tangent, hence the 6. At the start of an open path this becomes (p1 - p0) / 6.
    Vector3 outA = a.autoTangents ? (neighbour(i + 1) - neighbour(i - 1)) / 6.0f : a.tangentOut;
    // The neighbours are subtracted the other way round, so this handle points back along the path
    // and can be added like the other.
    Vector3 inB = b.autoTangents ? (neighbour(ib - 1) - neighbour(ib + 1)) / 6.0f : b.tangentIn;
    p[1] = p[0] + outA;
    p[2] = p[3] + inB;
}

Vector3 Spline::Point(int segment, float u) const {
    Vector3 p[4];
    Segment(segment, p);
    return Bezier(p, u);
}

// Fills the table with the running length at each sample: a leading 0, then 64 entries per
// segment, so 3 segments give 193. Lengths are sums of straight chords, a little short of the true
// curve.
void Spline::Rebuild() const {
    _lengths.clear();
    int segs = SegmentCount();
    _lengths.reserve(static_cast<size_t>(segs * kSamples + 1));
    float total = 0;
    _lengths.push_back(0);
    for (int s = 0; s < segs; ++s) {
        Vector3 p[4];
        Segment(s, p);
        Vector3 prev = p[0];
        for (int k = 1; k <= kSamples; ++k) {
            Vector3 q = Bezier(p, static_cast<float>(k) / kSamples);
            total += (q - prev).magnitude();
            _lengths.push_back(total);
            prev = q;
        }
    }
    _dirty = false;
}

float Spline::GetLength() const {
    if (_dirty) Rebuild();
    return _lengths.empty() ? 0 : _lengths.back();
}

// Turns a fraction of the whole length into a segment and its u. A closed path wraps, so 1.25 and
// 0.25 are the same point and 1 is the start again; an open one stops at its ends.
void Spline::Locate(float t, int& segment, float& u) const {
    float total = GetLength();
    int segs = SegmentCount();
    if (_closed) {
        t -= std::floor(t);
    } else {
        t = std::clamp(t, 0.0f, 1.0f);
    }
    // Without length, as when all the knots coincide, every t is the start.
    if (total <= 0) {
        segment = 0;
        u = 0;
        return;
    }
    float target = t * total;
    // Finds the first sample at or beyond the target, so the target lies between it and the one
    // before. Index 0 means the very start.
    auto it = std::lower_bound(_lengths.begin(), _lengths.end(), target);
    size_t idx = static_cast<size_t>(it - _lengths.begin());
    if (idx == 0) {
        segment = 0;
        u = 0;
        return;
    }
    if (idx >= _lengths.size()) idx = _lengths.size() - 1;
    float l0 = _lengths[idx - 1], l1 = _lengths[idx];
    float frac = l1 > l0 ? (target - l0) / (l1 - l0) : 0;
    float sample = static_cast<float>(idx - 1) + frac;  // in samples from the path's start
    // Sample 96.5 gives segment 1 and u = 32.5 / 64, about 0.508. The path's end would divide to
    // one segment too many, so it is held to the last one, with u = 1.
    segment = std::min(static_cast<int>(sample / kSamples), segs - 1);
    u = std::clamp((sample - static_cast<float>(segment * kSamples)) / kSamples, 0.0f, 1.0f);
}

Vector3 Spline::EvaluatePosition(float t) const {
    if (_knots.empty()) return {};
    // A single knot has a position but no direction, so EvaluateTangent gives an empty vector for
    // it.
    if (SegmentCount() == 0) return _knots.front().position;
    int s;
    float u;
    Locate(t, s, u);
    return Point(s, u);
}

Vector3 Spline::EvaluateTangent(float t) const {
    if (SegmentCount() == 0) return {};
    int s;
    float u;
    Locate(t, s, u);
    Vector3 p[4];
    Segment(s, p);
    float v = 1 - u;
    // The derivative of the cubic, scaled to unit length below, so it tells direction and not
    // speed.
    Vector3 d = (p[1] - p[0]) * (3 * v * v) + (p[2] - p[1]) * (6 * v * u) + (p[3] - p[2]) * (3 * u * u);
    return d.normalized();
}

bool Spline::FromJson(const nlohmann::json& data, Spline& out) {
    auto vec = [](const nlohmann::json& j, Vector3& v) {
        // Two numbers are enough and leave z at 0.
        if (!j.is_array() || j.size() < 2) return false;
        for (const auto& e : j)
            if (!e.is_number()) return false;
        v = {platform::ToFloat(j[0]), platform::ToFloat(j[1]), j.size() > 2 ? platform::ToFloat(j[2]) : 0.0f};
        return true;
    };
    if (!data.is_object() || !data.contains("knots") || !data["knots"].is_array()) {
        Log::Error("[Spline] A spline needs a list of \"knots\".");
        return false;
    }
    Spline s;
    s._closed = platform::Read<bool>(data, "closed", false);
    s._linear = platform::Read<bool>(data, "linear", false);
    for (const auto& k : data["knots"]) {
        BezierKnot knot;
        bool ok = k.is_array() ? vec(k, knot.position) : (k.is_object() && k.contains("position") && vec(k["position"], knot.position));
        // Naming either handle turns the automatic ones off for both sides; the one not named
        // keeps its default.
        if (ok && k.is_object() && (k.contains("tangentIn") || k.contains("tangentOut"))) {
            knot.autoTangents = false;
            if (k.contains("tangentIn")) ok = ok && vec(k["tangentIn"], knot.tangentIn);
            if (k.contains("tangentOut")) ok = ok && vec(k["tangentOut"], knot.tangentOut);
        }
        if (!ok) {
            Log::Error("[Spline] A knot of a spline is malformed: " + k.dump());
            return false;
        }
        s._knots.push_back(knot);
    }
    // The spline is built aside, so a malformed knot leaves the caller's spline untouched.
    out = std::move(s);
    out._dirty = true;
    return true;
}

// Distance is measured before the transform, so a non-uniform scale makes steps of t uneven in
// world space.
Vector3 SplineContainer::EvaluatePosition(float t) const { return transform()->TransformPoint(spline.EvaluatePosition(t)); }

void SplineContainer::Deserialize(SceneReader& reader) {
    if (const nlohmann::json* j = reader.Raw("spline")) Spline::FromJson(*j, spline);
}

}  // namespace platform
