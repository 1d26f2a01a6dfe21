/*
 * Declares the settings, state and event entry points for moving one rectangle inside another.
 * Pointer and wheel events come in through the handler interfaces, while LateUpdate and OnDisable
 * tie the class to the component life cycle. The inline setters just store their value, so calling
 * one does not by itself move the content. Position is exchanged as normalized values, and speed
 * is kept in a vector that outside code can read or overwrite.
 */
#pragma once
#include "platform/ui/RectTransform.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Rect.h"
#include "platform/ui/EventData.h"

namespace platform {


// A content rectangle moved inside a viewport by drags and the wheel, with clamped or elastic edges and
// inertia. Normalized positions run from 0 (bottom or left) to 1 (top or right).
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return _content.Get(); }
    // Replaces the reference and nothing else: the velocity and the recorded positions carry over
    // to the new content. Call StopMovement as well to drop the old speed.
    void SetContent(RectTransform* c) { _content = c; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { _viewport = v; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType m) { _movementType = m; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float v) { _elasticity = v; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool v) { _inertia = v; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float v) { _decelerationRate = v; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float v) { _scrollSensitivity = v; }
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }

    // Computed from the two axis getters on each call; no field caches the result.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    // Axis 0 is horizontal and axis 1 vertical; the index lets both setters share SetNormalized.
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    // Clears the speed but leaves _dragging alone, so it does not end a drag in progress.
    void StopMovement() { _velocity = {}; }
    // Handed out by reference so that callers subscribe to this object's own event and not to a
    // copy.
    SceneEvent<Vector2>& onValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    void Deserialize(SceneReader& reader) override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalized(float value, int axis);
    void MoveContent(Vector2 delta);
    bool Dragging(const PointerEventData& e) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
    SceneEvent<Vector2> _onValueChanged;
};

}  // namespace platform
