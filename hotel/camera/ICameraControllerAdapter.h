#pragma once

namespace Fennmoor::Nookhaven {

class CameraController;

// Turns one kind of input into the camera controller's pans and zooms. The controller runs the update
// every frame and the late update after the frame's other per-frame work.
class ICameraControllerAdapter {
public:
    virtual ~ICameraControllerAdapter() = default;
    virtual void Update(CameraController& controller) = 0;
    virtual void LateUpdate(CameraController& controller) = 0;
};

}  // namespace Fennmoor::Nookhaven
