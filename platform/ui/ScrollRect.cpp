/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position. Both
 * are measured in the viewport's local space, and CalculateOffset gives the correction that brings
 * the content back to the view's edges. A drag stores its starting point in OnBeginDrag, and
 * OnDrag places the content relative to it. LateUpdate samples the velocity during the drag and
 * afterwards applies inertia or the return to an edge. Drags, the wheel and inertia move the
 * content through MoveContent, while SetNormalized writes the position itself.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace platform {

NH_REGISTER_COMPONENT(ScrollRect);

namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

// Without a viewport of its own, the scroll rect's own rectangle is the view. Callers check for
// null, as the object may have a plain transform.
RectTransform* ScrollRect::viewport() const { return _viewport ? _viewport.Get() : CastComponent<RectTransform>(transform()); }

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* v = viewport();
    RectTransform* c = _content.Get();
    if (!v || !c) return {};
    // Going through world space takes in the content's scale and rotation; the result is the
    // upright box around its corners as the viewport sees them.
    auto corners = c->GetWorldCorners();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector3 w : corners) {
        Vector3 l = v->InverseTransformPoint(w);
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect view = ViewBounds(), content = ContentBounds();
    // Content that fits leaves no range to divide by, so the answer is just 0 or 1, depending on
    // whether it sticks out past the view's low edge.
    if (content.width <= view.width || std::fabs(content.width - view.width) < 1e-4f) return view.xMin() > content.xMin() ? 1.0f : 0.0f;
    // The hidden part before the view as a share of everything hidden: view 0..100 over content
    // -50..250 gives 50 / 200 = 0.25.
    return (view.xMin() - content.xMin()) / (content.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect view = ViewBounds(), content = ContentBounds();
    if (content.height <= view.height || std::fabs(content.height - view.height) < 1e-4f) return view.yMin() > content.yMin() ? 1.0f : 0.0f;
    // y grows upwards, so 0 is the bottom of the content and 1 its top.
    return (view.yMin() - content.yMin()) / (content.height - view.height);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = _content.Get();
    if (!c) return;
    Rect view = ViewBounds(), content = ContentBounds();
    float hidden = Get(content.size(), axis) - Get(view.size(), axis);
    // The getter solved for the content's low edge. View 0..100, content 300 long and value 1 give
    // -200, so the far end meets the view's at 100. The value is not clamped.
    float wantedMin = Get(view.min(), axis) - value * hidden;
    float move = wantedMin - Get(content.min(), axis);
    // Convert the move from viewport space to the content's parent space (uniform scale assumed).
    RectTransform* v = viewport();
    Transform* parent = c->parent();
    if (v && parent) {
        // Subtracting two transformed points cancels the translation and leaves the move's length
        // in the parent's units.
        Vector3 a = parent->InverseTransformPoint(v->TransformPoint({0, 0, 0}));
        Vector3 b = parent->InverseTransformPoint(v->TransformPoint(axis == 0 ? Vector3{move, 0, 0} : Vector3{0, move, 0}));
        move = axis == 0 ? b.x - a.x : b.y - a.y;
    }
    // Setting the position already shown raises no event, so a listener that writes the same value
    // back does not loop.
    if (std::fabs(move) < 1e-4f) return;
    Vector2 p = c->anchoredPosition();
    SetAxis(p, axis, Get(p, axis) + move);
    c->SetAnchoredPosition(p);
    // Left-over inertia would carry the content away from the position just set.
    _velocity = {};
    _onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    // Each axis moves and reports by itself, so there can be two events, and the first still
    // carries the old y.
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds(), content = ContentBounds();
    Vector2 min = content.min() + delta, max = content.max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        // A locked axis reports no offset, which keeps the elastic return from moving it.
        if (axis == 0 && !_horizontal) continue;
        if (axis == 1 && !_vertical) continue;
        float vmin = Get(view.min(), axis), vmax = Get(view.max(), axis);
        float cmin = Get(min, axis), cmax = Get(max, axis);
        float o = 0;
        if (cmax - cmin <= vmax - vmin) {
            // Smaller content stays at the start edge (top for vertical, left for horizontal).
            o = axis == 1 ? vmax - cmax : vmin - cmin;
        } else if (cmin > vmin) {
            // A gap before the content: view 0..100 with content at 20..320 needs -20.
            o = vmin - cmin;
        } else if (cmax < vmax) {
            o = vmax - cmax;
        }
        SetAxis(offset, axis, o);
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = _content.Get();
    if (!c || (delta.x == 0 && delta.y == 0)) return;
    if (!_horizontal) delta.x = 0;
    if (!_vertical) delta.y = 0;
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
    _onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::Dragging(const PointerEventData& e) const { return e.button == PointerEventData::InputButton::Left && isActiveAndEnabled(); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // A press stops gliding content, even when no drag follows.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!Dragging(e) || !_content) return;
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, e.pressEventCamera(), local);
    _pointerStartLocal = local;
    _contentStartPosition = _content->anchoredPosition();
    // Starting from the present position keeps the first velocity sample from spanning movement
    // before the drag.
    _prevPosition = _contentStartPosition;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !Dragging(e) || !_content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, e.pressEventCamera(), local)) return;
    // Measuring from the start of the drag, not from the last event, means that movement held back
    // at an edge does not accumulate: the content lines up with the pointer again when it returns.
    Vector2 wanted = _contentStartPosition + (local - _pointerStartLocal);
    Vector2 now = _content->anchoredPosition();
    Vector2 delta = wanted - now;
    if (!_horizontal) delta.x = 0;
    if (!_vertical) delta.y = 0;
    Vector2 offset = CalculateOffset(delta);
    if (_movementType == MovementType::Clamped) {
        delta += offset;
    } else if (_movementType == MovementType::Elastic) {
        // Past an edge the content follows the pointer less the further it goes.
        Rect view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            float o = Get(offset, axis);
            if (o == 0) continue;
            float viewSize = Get(view.size(), axis);
            float over = -o;
            // The visible overshoot approaches the view's size but never reaches it: with a view
            // of 100, going 100 too far shows as about 35.
            float rubber = viewSize > 0 ? (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1 : 1) : 0;
            // Adding o first puts the content on the edge; the damped overshoot is then added from
            // there.
            SetAxis(delta, axis, Get(delta, axis) + o + rubber);
        }
    }
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // The velocity is left alone, since LateUpdate turns it into inertia from here on.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !_content) return;
    Vector2 d = e.scrollDelta;
    d.y *= -1;  // the wheel moves the content up when rolled down
    if (_vertical && !_horizontal) {
        // With one axis enabled, the stronger wheel component drives it, so a sideways wheel still
        // scrolls a vertical list.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vector2 delta = d * _scrollSensitivity;
    // Elastic content may overshoot here, and LateUpdate brings it back.
    if (_movementType == MovementType::Clamped) delta += CalculateOffset(delta);
    MoveContent(delta);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    if (_dragging) {
        if (_inertia && dt > 0) {
            Vector2 v = (c->anchoredPosition() - _prevPosition) / dt;
            // Smoothing keeps one jerky frame from setting the speed: at 60 frames a second a
            // sample weighs about 0.17, and from 0.1 seconds up it counts in full.
            _velocity = Vector2::Lerp(_velocity, v, std::min(dt * 10, 1.0f));
        }
        _prevPosition = c->anchoredPosition();
        return;
    }
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    Vector2 move;
    for (int axis = 0; axis < 2; ++axis) {
        float o = Get(offset, axis);
        float v = Get(_velocity, axis);
        if (_movementType == MovementType::Elastic && o != 0) {
            // Back to the edge, most of the way within `elasticity` seconds.
            float step = o * std::min(1.0f, dt / std::max(_elasticity, 1e-4f));
            SetAxis(move, axis, std::fabs(o) < 0.5f ? o : step);
            SetAxis(_velocity, axis, 0);
        } else if (_inertia) {
            // Raising the rate to dt makes the decay independent of the frame rate: a rate of 0.1
            // leaves a tenth of the speed after one second. Below 1 unit per second the motion
            // ends.
            v *= std::pow(_decelerationRate, dt);
            if (std::fabs(v) < 1) v = 0;
            SetAxis(_velocity, axis, v);
            SetAxis(move, axis, v * dt);
        } else {
            SetAxis(_velocity, axis, 0);
        }
    }
    // Correcting the move before it is applied stops the content at the edge without a frame
    // beyond it.
    if (_movementType == MovementType::Clamped) move += CalculateOffset(move);
    MoveContent(move);
    _prevPosition = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    // OnDrag requires this flag, so a drag cut off by disabling does not resume when the component
    // is enabled again.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::Deserialize(SceneReader& r) {
    r.ReadRef("content", _content);
    r.ReadRef("viewport", _viewport);
    r.Read("horizontal", _horizontal);
    r.Read("vertical", _vertical);
    r.Read("movementType", _movementType);
    r.Read("elasticity", _elasticity);
    r.Read("inertia", _inertia);
    r.Read("decelerationRate", _decelerationRate);
    r.Read("scrollSensitivity", _scrollSensitivity);
    r.ReadEvent("onValueChanged", _onValueChanged);
}

}  // namespace platform
