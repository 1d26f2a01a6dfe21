/*
 * Turns the wheel and the left button into zooms and pans of the controller it is given, which
 * keeps both within the bounds. Update reads the input, applies a wheel zoom at once and marks
 * where a drag starts and ends; LateUpdate then brings the target back inside the bounds after a
 * zoom, raises ZoomChanged and moves the view with the drag. Update must run first in a frame,
 * since LateUpdate acts on the flags it sets.
 */
#include "hotel/camera/CameraControllerDesktopAdapter.h"

#include "hotel/camera/CameraController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace Fennmoor::Nookhaven {
using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {
Vector2 Pointer() {
    Vector3 m = Input::mousePosition();
    return {m.x, m.y};
}
}  // namespace

void CameraControllerDesktopAdapter::Update(CameraController& controller) {
    if (!controller.MainCamera()) return;
    // A drag ends when the button is let go, wherever the pointer is.
    if (_isDragging && !Input::GetMouseButton(0)) {
        _isDragging = false;
        // Unlike the touch adapter, this reports the whole way from press to release.
        controller.DragPerformed(Pointer() - _dragStartScreenPosition);
    }
    platform::EventSystem* events = platform::EventSystem::current();
    if (events && events->IsPointerOverUI()) return;

    const Vector3 pointerWorld = controller.ScreenToWorld(Pointer());
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel != 0) {
        if (platform::Transform* target = controller.CameraTarget()) {
            Vector3 toPointer = pointerWorld - target->position();
            // The target goes nine tenths of the way: a pointer 10 units to the right pulls it 9,
            // as far as the bounds allow.
            controller.SetCameraPositionTarget({toPointer.x * 0.9f, toPointer.y * 0.9f, 0});
        }
        if (controller.SetCameraZoomTarget(platform::Time::deltaTime() * -wheel * _zoomSpeed)) _zoomChanged = true;
    }
    if (Input::GetMouseButtonDown(0)) {
        _dragStartWorldPosition.Set(controller, pointerWorld);
        _dragStartScreenPosition = Pointer();
        _isDragging = true;
    }
}

void CameraControllerDesktopAdapter::LateUpdate(CameraController& controller) {
    if (!controller.MainCamera()) return;
    if (_zoomChanged) {
        controller.UpdateCameraOnZoom();
        _zoomChanged = false;
        controller.ZoomChanged.Invoke();
    }
    if (_isDragging) {
        const Vector3 pointerWorld = controller.ScreenToWorld(Pointer());
        const Vector3 start = _dragStartWorldPosition.Get(controller);
        controller.SetCameraPositionTarget({start.x - pointerWorld.x, start.y - pointerWorld.y, 0});
        _dragStartWorldPosition.Set(controller, pointerWorld);
    }
}

}  // namespace Fennmoor::Nookhaven
