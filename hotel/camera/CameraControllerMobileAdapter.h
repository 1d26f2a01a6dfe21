#pragma once
#include <vector>

#include "hotel/camera/ICameraControllerAdapter.h"
#include "hotel/camera/ViewPoint.h"
#include "platform/input/Input.h"
#include "platform/render2d/Vector.h"

namespace Fennmoor::Nookhaven {

// Touches to the camera: one finger pans, two fingers pinch to zoom and pan by their midpoint. Only
// fingers that began off the UI count, in the order they were accepted; lifting one finger of two goes
// on panning with the other from where it is.
class CameraControllerMobileAdapter : public ICameraControllerAdapter {
public:
    void Update(CameraController& controller) override;
    void LateUpdate(CameraController& controller) override;

    bool IsDragging() const { return _isDragging; }
    bool IsPinching() const { return _isPinching; }
    const std::vector<int>& CurrentValidTouches() const { return _currentValidTouches; }

    // Finger distances (screen pixels) below this are too close to measure a pinch by.
    static constexpr float kMinPinchDistance = 1e-3f;

private:
    void AcceptNewTouches();
    void UpdateTwoTouches(CameraController& controller, const platform::Touch& t1, const platform::Touch& t2);

    bool _isDragging = false;
    bool _isPinching = false;
    ViewPoint _previousWorldPosition;
    float _previousDistance = 0;
    std::vector<int> _currentValidTouches;
};

}  // namespace Fennmoor::Nookhaven
