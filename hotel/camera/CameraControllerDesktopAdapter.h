#pragma once
#include "hotel/camera/ICameraControllerAdapter.h"
#include "hotel/camera/ViewPoint.h"
#include "platform/render2d/Vector.h"

namespace Fennmoor::Nookhaven {

// The mouse to the camera: the wheel zooms toward the point under the pointer, the left button drags.
// Nothing happens while the pointer is over the UI. The controller carries it but pans by touch.
class CameraControllerDesktopAdapter : public ICameraControllerAdapter {
public:
    void Update(CameraController& controller) override;
    void LateUpdate(CameraController& controller) override;

    bool IsDragging() const { return _isDragging; }

private:
    float _zoomSpeed = 2;
    ViewPoint _dragStartWorldPosition;
    platform::Vector2 _dragStartScreenPosition;  // what PositionChanged measures the drag from
    bool _isDragging = false;
    bool _zoomChanged = false;
};

}  // namespace Fennmoor::Nookhaven
