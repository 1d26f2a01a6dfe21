/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Changes from
 * code and from the pointer both end in Set, which clamps, compares, redraws and then notifies.
 * Pointer input is first turned into a fraction of the track, then into a value. Loading writes
 * the fields directly and so raises no event.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/RectTransform.h"

namespace platform {

NH_REGISTER_COMPONENT(Slider);

namespace {
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
int AxisOf(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1; }
}  // namespace

float Slider::ClampValue(float v) const {
    // NaN would pass through the clamp and never compare equal in Set, so it is replaced by the
    // minimum.
    if (std::isnan(v)) return _minValue;
    // The bounds are sorted because std::clamp requires the lower one first, while a slider may
    // run from 10 down to 0.
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    v = std::clamp(v, lo, hi);
    if (_wholeNumbers) v = std::nearbyint(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float next = ClampValue(v);
    // Equal values stop here, after clamping: setting 15 on a 0 to 10 slider already at 10 neither
    // redraws nor notifies.
    if (next == _value) return;
    _value = next;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float v) {
    _minValue = v;
    Set(_value, true);
    // Set returns early when the value itself is unchanged, yet its place on the track has moved.
    // With value 5, raising the maximum from 10 to 20 takes the fraction from 0.5 to 0.25. The
    // other range setters redraw for the same reason.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    _maxValue = v;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it counts as the start of the track.
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(_minValue + (_maxValue - _minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    const int axis = AxisOf(_direction);
    const float n = normalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // The fill spans from its starting edge to the value. At 0.25 it covers 0 to 0.25 normally
        // and 0.75 to 1 when reversed; the other axis stays fully stretched.
        if (Reversed(_direction)) (axis == 0 ? amin.x : amin.y) = 1 - n;
        else (axis == 0 ? amax.x : amax.y) = n;
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Both anchors on the axis get the same number, which pins the handle to a point instead
        // of stretching it.
        float p = Reversed(_direction) ? 1 - n : n;
        (axis == 0 ? amin.x : amin.y) = p;
        (axis == 0 ? amax.x : amax.y) = p;
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The press point along the slider's own rectangle (the handle's area when there is a handle).
    RectTransform* area = _handleRect && CastComponent<RectTransform>(_handleRect->parent()) ? CastComponent<RectTransform>(_handleRect->parent())
                                                                                             : CastComponent<RectTransform>(transform());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
    Rect r = area->rect();
    const int axis = AxisOf(_direction);
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // The rectangle's origin is subtracted because local coordinates need not start at 0. With r.x
    // -100, width 200 and local.x -50, t is 0.25; on a 0 to 10 slider that gives 2.5, or 7.5 when
    // reversed.
    float t = std::clamp(((axis == 0 ? local.x - r.x : local.y - r.y)) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(_direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(e);
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(e);
}

void Slider::Deserialize(SceneReader& r) {
    Selectable::Deserialize(r);
    r.Read("minValue", _minValue);
    r.Read("maxValue", _maxValue);
    r.Read("wholeNumbers", _wholeNumbers);
    float v;
    // The limits and the whole-number flag must be read before this line, since ClampValue uses
    // them.
    if (r.Read("value", v)) _value = ClampValue(v);
    r.Read("direction", _direction);
    r.ReadRef("fillRect", _fillRect);
    r.ReadRef("handleRect", _handleRect);
    r.ReadEvent("onValueChanged", _onValueChanged);
}

}  // namespace platform
