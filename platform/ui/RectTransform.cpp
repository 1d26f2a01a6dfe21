/*
 * Turns anchor values into a local position and back. Setters store their value and call Apply,
 * which writes the local position from the parent's rectangle and then re-places the children, so
 * a change runs down the tree. A local position set from elsewhere arrives in OnTransformChanged,
 * which solves for the anchored position instead; the _applying flag tells the two directions
 * apart. Size and world bounds are computed when first read and kept until the placement changes.
 * The utility functions at the end project a screen point onto a rectangle's plane.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Camera.h"

namespace platform {

NH_REGISTER_COMPONENT(RectTransform);

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

Vector2 RectTransform::ParentSize() const {
    auto* p = CastComponent<RectTransform>(parent());
    return p ? p->rect().size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
    auto* p = CastComponent<RectTransform>(parent());
    if (!p) return {};
    Rect pr = p->rect();
    // The anchored position is measured from the spot at the pivot's fraction of the anchor span.
    // With a parent at x -200..200, anchors 0 and 1 and pivot 0.25, that is -200 + 400 * 0.25 =
    // -100.
    return pr.min() + Vector2::Scale(pr.size(), Lerp2(_anchorMin, _anchorMax, _pivot));
}

Rect RectTransform::rect() const {
    if (!DerivedKept(kSizeKept)) {
        // A 400 wide parent with anchors 0..1 and a delta of -20 gives 380. ParentSize reads the
        // parent's rect(), so one read fills the kept sizes up the chain.
        _size = Vector2::Scale(ParentSize(), _anchorMax - _anchorMin) + _sizeDelta;
        KeepDerived(kSizeKept);
    }
    const Vector2 size = _size;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::Apply() {
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    Vector3 wanted{ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, lp.z};
    // An OnTransformChanged raised by this write must return at once, or it would derive the
    // anchored position from the very value being written and refresh the children twice.
    _applying = true;
    SetLocalPosition(wanted);
    _applying = false;
    // Children are placed relative to this rectangle's size and pivot, so they need this even when
    // the position came out unchanged.
    RefreshChildren();
}

void RectTransform::RefreshChildren() {
    // Direct children are enough: each one's Apply goes on to its own, and a rect transform below
    // a plain transform has a zero reference and parent size anyway.
    for (Transform* c : Children())
        if (auto* rt = CastComponent<RectTransform>(c)) rt->RefreshPlacement();
}

void RectTransform::RefreshPlacement() { Apply(); }

void RectTransform::OnTransformChanged() {
    if (_applying) return;
    // Moved by its local position (a tween, a re-parent): the anchored position follows.
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    // The inverse of Apply; anchors and size delta stay as they are.
    _anchoredPosition = {lp.x - ref.x, lp.y - ref.y};
    RefreshChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    _anchorMin = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    _anchorMax = v;
    Apply();
}
void RectTransform::SetPivot(Vector2 v) { _pivot = v; Apply(); }
void RectTransform::SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; Apply(); }
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    _anchoredPosition = {v.x, v.y};
    Vector3 lp = localPosition();
    // Apply carries over the current z, so the new z has to be in the local position before it
    // runs. The flag protects the anchored position stored above, as this write still has the old
    // x and y.
    _applying = true;
    SetLocalPosition({lp.x, lp.y, v.z});
    _applying = false;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    _sizeDelta = v;
    Apply();
}

// With position 0, delta -40 and pivot 0.5, offsetMin is 20 and offsetMax is -20.
Vector2 RectTransform::offsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
Vector2 RectTransform::offsetMax() const { return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    // Size and position change together so that offsetMax stays put. From position 0, delta 0 and
    // pivot 0.5, an offset of 10 gives delta -10 and position 5, and offsetMax is still 5 - 5 = 0.
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::one() - _pivot);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 parentSize = ParentSize();
    Vector2 span = Vector2::Scale(parentSize, _anchorMax - _anchorMin);
    // Solves size = span + delta. The result holds for the parent's present size: with anchors
    // apart, a later resize of the parent changes it again.
    if (i == 0) _sizeDelta.x = size - span.x;
    else _sizeDelta.y = size - span.y;
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 parentSize = ParentSize();
    if (horizontal) {
        _anchorMin.x = _anchorMax.x = anchor;
        _sizeDelta.x = size;
        // With both anchors on one edge the span is zero, so the delta is the size itself. Inset
        // 10, size 100 and pivot 0.5 put the pivot 60 after the left edge, or at -60 from the
        // right one.
        _anchoredPosition.x = fromEnd ? -inset - size * (1 - _pivot.x) : inset + size * _pivot.x;
    } else {
        _anchorMin.y = _anchorMax.y = anchor;
        _sizeDelta.y = size;
        _anchoredPosition.y = fromEnd ? -inset - size * (1 - _pivot.y) : inset + size * _pivot.y;
    }
    (void)parentSize;
    Apply();
}

void RectTransform::Stretch() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {};
    _anchoredPosition = {};
    Apply();
}

void RectTransform::Deserialize(SceneReader& r) {
    r.Read("anchorMin", _anchorMin);
    r.Read("anchorMax", _anchorMax);
    r.Read("pivot", _pivot);
    r.Read("anchoredPosition", _anchoredPosition);
    r.Read("sizeDelta", _sizeDelta);
    Vector2 v;
    // Offsets come after the other fields because their setters solve against the anchors, pivot,
    // position and delta already read, and they override the last two.
    if (r.Read("offsetMin", v)) SetOffsetMin(v);
    if (r.Read("offsetMax", v)) SetOffsetMax(v);
    // The reads above write the fields directly, so this places the element when no offset was
    // given.
    Apply();
}

bool RectTransform::MayContainAlongZ(float x, float y) const {
    if (!DerivedKept(kBoundsKept)) {
        const auto corners = GetWorldCorners();
        float lo[2] = {corners[0].x, corners[0].y}, hi[2] = {corners[0].x, corners[0].y};
        bool finite = true;
        for (const Vector3& c : corners) {
            finite = finite && std::isfinite(c.x) && std::isfinite(c.y);
            lo[0] = std::min(lo[0], c.x), lo[1] = std::min(lo[1], c.y);
            hi[0] = std::max(hi[0], c.x), hi[1] = std::max(hi[1], c.y);
        }
        if (finite) {
            // The relative part grows with the coordinates, as float rounding does, and the fixed
            // part covers bounds near zero: a largest coordinate of 1200 gives 1.2 + 0.01 = 1.21.
            const float margin = 1e-3f * std::max({std::fabs(lo[0]), std::fabs(lo[1]), std::fabs(hi[0]), std::fabs(hi[1])}) + 1e-2f;
            _bounds[0] = lo[0] - margin, _bounds[1] = lo[1] - margin, _bounds[2] = hi[0] + margin, _bounds[3] = hi[1] + margin;
        } else {
            // Infinite bounds reject no point, which leaves the decision to the exact test.
            const float inf = std::numeric_limits<float>::infinity();
            _bounds[0] = _bounds[1] = -inf, _bounds[2] = _bounds[3] = inf;
        }
        KeepDerived(kBoundsKept);
    }
    // A point that is not a number is left to the exact test.
    return !(x < _bounds[0] || y < _bounds[1] || x > _bounds[2] || y > _bounds[3]);
}

// ---- utility ----

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector3& world) {
    world = {};
    if (!rect) return false;
    Vector3 origin, dir;
    if (camera) {
        origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        dir = camera->transform()->forward();
    } else {
        origin = {screen.x, screen.y, -100000.0f};
        dir = Vector3::forward();
    }
    Vector3 normal = rect->rotation() * Vector3::back();
    float denom = Vector3::Dot(dir, normal);
    // A plane seen edge-on has no single crossing point, and the division below would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(rect->position() - origin, normal) / denom;
    world = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera, Vector2& local) {
    local = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera) {
    // Without a camera the screen point is the world point of the rectangle's plane seen along z.
    if (!camera && rect && !rect->MayContainAlongZ(screen.x, screen.y)) return false;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    Rect r = rect->rect();
    // Edges count as inside, so a point on the shared edge of two rectangles is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace platform
