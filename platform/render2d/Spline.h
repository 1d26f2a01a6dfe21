#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render2d/Vector.h"

namespace platform {

// A control point of a spline with its Bezier handles, relative to the point.
struct BezierKnot {
    Vector3 position;
    Vector3 tangentIn;   // handle towards the previous knot
    Vector3 tangentOut;  // handle towards the next knot
    bool autoTangents = true;  // handles computed from the neighbours (a smooth curve through the knots)
};

// A path of cubic Bezier segments through knots, open or closed, evaluated by normalised length:
// t = 0 is the first knot, t = 0.5 the point halfway along the path. On a closed path t wraps, so any
// t gives a point and t and t + 1 are the same point.
class Spline {
public:
    Spline() = default;
    Spline(std::vector<Vector3> points, bool closed);

    bool closed() const { return _closed; }
    void SetClosed(bool closed);
    // Straight segments between the knots instead of smooth ones.
    bool linear() const { return _linear; }
    void SetLinear(bool linear);
    const std::vector<BezierKnot>& knots() const { return _knots; }
    int Count() const { return static_cast<int>(_knots.size()); }
    void Add(Vector3 point);
    void Add(const BezierKnot& knot);
    void Clear();

    float GetLength() const;
    // The point at normalised length t; (0, 0, 0) without knots.
    Vector3 EvaluatePosition(float t) const;
    // The direction of travel at t (unit length, zero without a segment).
    Vector3 EvaluateTangent(float t) const;

    // {"closed": true, "linear": false, "knots": [[x, y, z], {"position": [..], "tangentIn": [..],
    // "tangentOut": [..]}, ...]}; false (logged) when malformed.
    static bool FromJson(const nlohmann::json& data, Spline& out);

private:
    int SegmentCount() const;
    void Segment(int i, Vector3 (&p)[4]) const;
    Vector3 Point(int segment, float u) const;
    // The segment and its local parameter at normalised length t.
    void Locate(float t, int& segment, float& u) const;
    void Rebuild() const;
    std::vector<BezierKnot> _knots;
    bool _closed = false;
    bool _linear = false;
    // Arc-length table: cumulative length at every sample of every segment.
    mutable std::vector<float> _lengths;
    mutable bool _dirty = true;
};

// A component holding a spline in its object's local space.
class SplineContainer : public Behaviour {
public:
    Spline spline;
    // The world position of the point at normalised length t.
    Vector3 EvaluatePosition(float t) const;
    void Deserialize(SceneReader& reader) override;
};

}  // namespace platform
