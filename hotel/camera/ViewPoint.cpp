/*
 * Pairs a world point with the main camera's position at that moment, so Get can add the camera's
 * move since: a point at x 3, camera gone from 1 to 2, reads 4.
 */
#include "hotel/camera/ViewPoint.h"

#include "hotel/camera/CameraController.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/Camera.h"

namespace Fennmoor::Nookhaven {

void ViewPoint::Set(const CameraController& controller, platform::Vector3 point) {
    world = point;
    if (auto* camera = controller.MainCamera()) cameraPosition = camera->transform()->position();
}

platform::Vector3 ViewPoint::Get(const CameraController& controller) const {
    auto* camera = controller.MainCamera();
    if (!camera) return world;
    platform::Vector3 moved = camera->transform()->position() - cameraPosition;
    return {world.x + moved.x, world.y + moved.y, world.z};
}

}  // namespace Fennmoor::Nookhaven
