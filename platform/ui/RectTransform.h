#pragma once
#include <array>

#include "platform/engine/GameObject.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/Vector.h"

namespace platform {

class Camera;

// The placement of a UI element inside its parent's rectangle: anchors (fractions of the parent),
// pivot (a fraction of its own rectangle), the anchored position (pivot relative to the anchor reference
// point) and the size delta (size beyond the anchors' span). Replaces the plain transform of its object;
// its local position always follows these values and the parent's rectangle.
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };
    RectTransform() { MarkUi(); }

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const { return {_anchoredPosition.x, _anchoredPosition.y, localPosition().z}; }
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Corners in the order bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches to fill the parent (anchors 0..1, no offsets).
    void Stretch();

    // The parent's rectangle size (zero when the parent is no rect transform).
    Vector2 ParentSize() const;
    // Re-places this element and its descendants after the parent's rectangle changed.
    void RefreshPlacement();

    void OnTransformChanged() override;
    void Deserialize(SceneReader& reader) override;

    // False when a point of the world's x-y plane is surely outside the rectangle as seen along the z
    // axis (its world corners' bounds, grown by far more than any rounding of the exact test): hit tests
    // on a screen-space overlay skip the exact test then.
    bool MayContainAlongZ(float x, float y) const;
    // A mark a reader sets once it has read the placement; it reads as gone once this transform or one
    // above it changes.
    void MarkPlacement() const { KeepDerived(kMarkKept); }
    bool PlacementMarked() const { return DerivedKept(kMarkKept); }

private:
    Vector2 AnchorReference() const;
    void Apply();  // writes the local position from the anchor values
    void RefreshChildren();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    bool _applying = false;
    // The size and the world bounds are kept with the placement: every change of anchors, size or pivot
    // places the transform anew (Apply), which drops what it and those under it keep; so does a new parent.
    static constexpr uint8_t kSizeKept = kDerivedA, kBoundsKept = kDerivedB, kMarkKept = kDerivedC;
    mutable Vector2 _size;
    mutable float _bounds[4] = {};  // x min, y min, x max, y max
};

// Helpers over rect transforms and screen points.
class RectTransformUtility {
public:
    // The screen point as a point in the rectangle's local plane; the camera is the canvas's event camera
    // (none for an overlay canvas, whose world space is the screen).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace platform
