/*
 * Pans and zooms the camera from the touches accepted into a list of finger ids. Update refreshes
 * the list and picks a path by its length: one finger starts or ends a drag, two also set the zoom
 * from the change in their distance, three or more are ignored there. LateUpdate then moves the
 * view by how far the finger or the midpoint has left the remembered point, and last drops the
 * fingers that lifted, which Update still had to see to handle their end.
 */
#include "hotel/camera/CameraControllerMobileAdapter.h"

#include <algorithm>
#include <optional>

#include "hotel/camera/CameraController.h"
#include "platform/ui/EventSystem.h"

namespace Fennmoor::Nookhaven {
using platform::Input;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;
using platform::Vector3;

namespace {
bool IsEnded(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// The list holds ids, so phase and position are read afresh through here.
const Touch* FindTouch(int fingerId) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Vector3 Midpoint(Vector3 a, Vector3 b) { return (a + b) * 0.5f; }
}  // namespace

void CameraControllerMobileAdapter::AcceptNewTouches() {
    // A finger that went away unseen (the camera was off when it lifted) would otherwise hold its place
    // in the list for good and stop every later pan and pinch.
    std::erase_if(_currentValidTouches, [](int id) { return FindTouch(id) == nullptr; });
    platform::EventSystem* events = platform::EventSystem::current();
    for (const Touch& t : Input::touches()) {
        if (t.phase != TouchPhase::Began) continue;
        // The UI is asked only as a touch begins: a finger that starts on a button stays out until
        // it lifts, even when it slides off.
        if (events && events->IsPointerOverUI(t.fingerId)) continue;
        if (std::find(_currentValidTouches.begin(), _currentValidTouches.end(), t.fingerId) != _currentValidTouches.end()) continue;
        _currentValidTouches.push_back(t.fingerId);
    }
}

void CameraControllerMobileAdapter::Update(CameraController& controller) {
    if (!controller.MainCamera()) return;
    AcceptNewTouches();
    switch (_currentValidTouches.size()) {
        case 0:
            if (_isDragging) {
                _isDragging = false;
                // Reached when the fingers left the list without a reported end, as when three
                // lift in one frame; their last movement is gone by now, so zero goes out.
                controller.DragPerformed(Vector2::zero());
            }
            break;
        case 1: {
            // Not null: AcceptNewTouches has just dropped the ids that have no touch. The
            // two-finger case leans on the same.
            const Touch& t = *FindTouch(_currentValidTouches[0]);
            if (t.phase == TouchPhase::Began) {
                Vector3 world = controller.ScreenToWorld(t.position);
                _previousWorldPosition.Set(controller, {world.x, world.y, 0});
                _isDragging = true;
            } else if (IsEnded(t)) {
                controller.DragPerformed(t.deltaPosition);
                _isDragging = false;
            } else {
                _isDragging = true;
            }
            break;
        }
        case 2:
            UpdateTwoTouches(controller, *FindTouch(_currentValidTouches[0]), *FindTouch(_currentValidTouches[1]));
            break;
        default:
            break;
    }
}

void CameraControllerMobileAdapter::UpdateTwoTouches(CameraController& controller, const Touch& t1, const Touch& t2) {
    const bool ended1 = IsEnded(t1), ended2 = IsEnded(t2);
    if (ended1 && ended2) {
        if (_isPinching) controller.ZoomChanged.Invoke();
        // Clearing the drag flag here keeps the next Update, with an empty list, from reporting a
        // drag for a finished pinch.
        _isDragging = _isPinching = false;
        return;
    }
    if (ended1 || ended2) {
        // The remaining finger goes on panning from where it is.
        _isDragging = true;
        _previousWorldPosition.Set(controller, controller.ScreenToWorld(ended1 ? t2.position : t1.position));
        if (_isPinching) controller.ZoomChanged.Invoke();
        return;
    }
    const float distance = Vector2::Distance(t1.position, t2.position);
    if (t1.phase == TouchPhase::Began || t2.phase == TouchPhase::Began) {
        // A new finger moves the reference to the midpoint; measured from the first finger's old
        // point, the view would jump.
        _previousWorldPosition.Set(controller, Midpoint(controller.ScreenToWorld(t1.position), controller.ScreenToWorld(t2.position)));
        _previousDistance = distance;
        _isDragging = true;
        return;
    }
    if (t1.phase != TouchPhase::Moved && t2.phase != TouchPhase::Moved) return;
    _isDragging = true;
    // Fingers on (almost) one point give no measure of a pinch: the zoom waits for a distance.
    if (distance >= kMinPinchDistance && _previousDistance >= kMinPinchDistance) {
        const float size = controller.Zoom();
        // The size scales by old over new distance: from 200 to 400 pixels at size 10 gives 5, so
        // -5 is added. The controller clamps the result.
        controller.SetCameraZoomTarget(_previousDistance / distance * size - size);
        if (distance != _previousDistance) _isPinching = true;
    }
    // Stored even when the zoom was skipped, so that the next move measures from here.
    _previousDistance = distance;
}

void CameraControllerMobileAdapter::LateUpdate(CameraController& controller) {
    if (!controller.MainCamera()) return;
    if (_isDragging) {
        std::optional<Vector3> point;
        if (_currentValidTouches.size() == 1) {
            const Touch& t = *FindTouch(_currentValidTouches[0]);
            if (!IsEnded(t)) point = controller.ScreenToWorld(t.position);
        } else if (_currentValidTouches.size() >= 2 && Input::touchCount() == 2) {
            const Touch& t1 = *FindTouch(_currentValidTouches[0]);
            const Touch& t2 = *FindTouch(_currentValidTouches[1]);
            if (IsEnded(t1)) point = controller.ScreenToWorld(t2.position);
            else if (IsEnded(t2)) point = controller.ScreenToWorld(t1.position);
            else point = Midpoint(controller.ScreenToWorld(t1.position), controller.ScreenToWorld(t2.position));
        }
        if (point) {
            // The grabbed point stays under the finger: move the view by how far the finger has left it.
            Vector3 previous = _previousWorldPosition.Get(controller);
            controller.SetCameraPositionTarget({previous.x - point->x, previous.y - point->y, previous.z});
            _previousWorldPosition.Set(controller, {point->x, point->y, 0});
        }
    }
    std::erase_if(_currentValidTouches, [](int id) {
        const Touch* t = FindTouch(id);
        return !t || IsEnded(*t);
    });
}

}  // namespace Fennmoor::Nookhaven
