#pragma once
#include <cstdint>

#include "core/util/EasingCurves.h"
#include "platform/render2d/Bounds.h"
#include "platform/render2d/Quaternion.h"
#include "platform/render2d/Vector.h"

namespace platform {
class AssetReader;
class Camera;
class SceneReader;
}  // namespace platform

// A camera set-up and the boxes it may move in, as authored: the drag camera applies it. The back box lies
// on the camera's near plane, the front box on the plane z = boundsPlaneDepth.
class CameraSettings {
public:
    enum class DragAxis { Horizontal = 0, Vertical = 1, All = 2 };
    enum class Side { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    platform::Vector3 Position() const { return position; }
    platform::Quaternion Rotation() const { return rotation; }
    int32_t CullingMask() const { return cullingMask; }
    float FOV() const { return fov; }
    float NearClipPlane() const { return nearClipPlane; }
    float FarClipPlane() const { return farClipPlane; }
    float BoundsPlaneDepth() const { return boundsPlaneDepth; }
    float FocusTime() const { return focusTime; }
    ZQV_Framework::EasingCurves::List FocusTimeEaseModifier() const { return focusTimeEaseModifier; }
    DragAxis DraggableAxis() const { return draggableAxis; }
    const platform::Bounds& BackMoveBounds() const { return backMoveBounds; }
    const platform::Bounds& FrontMoveBounds() const { return frontMoveBounds; }
    // The front box has a size in both x and y.
    bool HasSetBounds() const { return frontMoveBounds.size().x != 0 && frontMoveBounds.size().y != 0; }

    // Takes the camera's world rotation and position, culling mask, field of view and clip distances.
    void SetDefaultSettings(const platform::Camera& camera);
    // What the camera sees at its near plane (back) and on the bounds plane (front).
    void ComputeBounds(const platform::Camera& camera, platform::Bounds& backBounds, platform::Bounds& frontBounds) const;
    // Where the camera's view centre may go while its whole front view stays inside frontMoveBounds (flat at
    // the view's depth). When the box is smaller than the view its minimum exceeds its maximum.
    platform::Bounds GetBoundsForCamera(const platform::Camera& camera) const;
    // x and y within the box (the minimum wins below it, the maximum otherwise); z unchanged.
    static platform::Vector3 GetClampedPosition(platform::Vector3 position, const platform::Bounds& bounds);
    // Authoring aid: moves one side of each movement box to that side of the camera's view (both boxes start
    // as the views when none are set), then flattens each box onto its view's depth.
    void SetSideOfBounds(const platform::Camera& camera, Side side);

    // Scene data: "position" [x, y, z], "rotation" [x, y, z, w], "cullingMask", "fov", "nearClipPlane",
    // "farClipPlane", "boundsPlaneDepth", "focusTime", "focusTimeEaseModifier", "draggableAxis",
    // "backMoveBounds" and "frontMoveBounds" ({"center": [x, y, z], "extents": [x, y, z]}).
    void Read(platform::SceneReader& reader);
    // The same fields inside a data asset (a narrative scene's camera set-up).
    void Read(const platform::AssetReader& reader);

private:
    template <typename Reader>
    void ReadFields(Reader& reader);

    platform::Vector3 position;
    platform::Quaternion rotation = platform::Quaternion::identity();
    int32_t cullingMask = 0;
    float fov = 0;
    float nearClipPlane = 0, farClipPlane = 0;
    float boundsPlaneDepth = 0;
    float focusTime = 0;
    ZQV_Framework::EasingCurves::List focusTimeEaseModifier = ZQV_Framework::EasingCurves::List::Linear;
    DragAxis draggableAxis = DragAxis::Horizontal;
    platform::Bounds backMoveBounds;
    platform::Bounds frontMoveBounds;
};
