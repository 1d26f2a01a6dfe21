#pragma once
#include "hotel/camera/CameraControllerDesktopAdapter.h"
#include "hotel/camera/CameraControllerMobileAdapter.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Camera;
class Transform;
class VirtualCamera;
}  // namespace platform

namespace Fennmoor::Nookhaven {

// The inn's camera: a virtual camera follows `CameraTarget`, panning moves the target and zooming sets
// the virtual camera's orthographic size; both are kept so that the view stays inside the bounds the
// four bound transforms give (x of left and right, y of bottom and top). The touch adapter turns the
// player's fingers into pans and pinches; the mouse adapter is carried beside it.
//
// Scene data: {"type": "CameraController", "_left"/"_right"/"_top"/"_bottom": paths, "MinZoom": size,
// "VirtualCamera": path, "CameraTarget": path, "_forceTouch": bool, "ZoomChanged": [listeners],
// "PositionChanged": [listeners]}.
class CameraController : public platform::Behaviour {
public:
    // Raised when a pinch or a wheel zoom ends.
    platform::SceneEvent<> ZoomChanged;
    // Raised when a drag ends, with the finger's last movement in screen pixels (zero when cut off).
    platform::SceneEvent<platform::Vector2> PositionChanged;

    // The smallest orthographic half-height (the closest zoom).
    float MinZoom = 4.5f;

    platform::VirtualCamera* VirtualCamera() const { return _virtualCamera.Get(); }
    platform::Transform* CameraTarget() const { return _cameraTarget.Get(); }
    platform::Camera* MainCamera() const { return _mainCamera.Get(); }
    ICameraControllerAdapter* CurrentAdapter() const { return _currentAdapter; }

    // The orthographic size the virtual camera's lens asks for (what the main camera shows from the end
    // of this frame); the main camera's own size when there is no virtual camera.
    float Zoom() const;
    // The world point under a screen point, through the main camera at depth 0.
    platform::Vector3 ScreenToWorld(platform::Vector2 screen) const;

    platform::Vector2 MinBounds() const;
    platform::Vector2 MaxBounds() const;
    float CameraAspectRatio() const;
    // The half extents of the view (half width, half height) in world units, at the lens's size: the main
    // camera takes a new zoom only at the end of the frame, and the bounds must hold for the new one.
    platform::Vector2 CameraSizeHalf() const;
    // The orthographic size at which the view is exactly as wide as the bounds (fully zoomed out).
    float MaxZoom() const;

    // Moves the target by `delta`, kept so that the half view stays inside the bounds; z becomes 0.
    void SetCameraPositionTarget(platform::Vector3 delta);
    // Adds `zoomIncrement` to the lens size, kept within [MinZoom, MaxZoom]; whether the size changed.
    bool SetCameraZoomTarget(float zoomIncrement);
    // Keeps the target's current position inside the bounds again (after a zoom changed the view).
    void UpdateCameraOnZoom();
    // Raises PositionChanged with a finished drag's movement.
    void DragPerformed(platform::Vector2 dragMagnitude);
    // Raises ZoomChanged (the adapters raise it themselves; kept for scene bindings).
    void PinchPerformed();

    // The orthographic size at which a view through the main camera is `width` world units wide.
    static float SizeToFitWidth(const platform::Camera* camera, float width);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    // A value kept within [lower, upper]; where the range is empty the lower limit wins.
    static float Clamp(float value, float lower, float upper);

    platform::Ref<platform::Transform> _left, _right, _top, _bottom;
    CameraControllerDesktopAdapter _desktopAdapter;
    CameraControllerMobileAdapter _mobileAdapter;
    bool _forceTouch = false;
    ICameraControllerAdapter* _currentAdapter = nullptr;
    platform::Ref<platform::VirtualCamera> _virtualCamera;
    platform::Ref<platform::Transform> _cameraTarget;
    platform::Ref<platform::Camera> _mainCamera;
};

}  // namespace Fennmoor::Nookhaven
