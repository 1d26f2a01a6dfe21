#pragma once
#include "platform/render2d/Vector.h"

namespace Fennmoor::Nookhaven {

class CameraController;

// A world point taken through the main camera, carried along by the camera's moves since. The camera
// follows its target only at the end of the frame, so a point taken before a pan is read where it lies
// in the moved view: the point grabbed under a finger stays the same point from frame to frame.
struct ViewPoint {
    platform::Vector3 world;
    platform::Vector3 cameraPosition;

    void Set(const CameraController& controller, platform::Vector3 point);
    // The point now: x and y moved as the main camera moved since it was set; z as it was taken.
    platform::Vector3 Get(const CameraController& controller) const;
};

}  // namespace Fennmoor::Nookhaven
