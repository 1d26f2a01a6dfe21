/*
 * Measures the gap between two placed transforms once, in Start, and sizes the virtual camera's
 * lens to it; later moves of either transform change nothing.
 */
#include "hotel/camera/ZoomAdjuster.h"

#include "hotel/camera/CameraController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/VirtualCamera.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(ZoomAdjuster);

void ZoomAdjuster::Start() {
    if (!_virtualCamera || !_left || !_right) {
        platform::Log::Error("[ZoomAdjuster] The virtual camera or a bound is not set; the zoom stays as it is.");
        return;
    }
    // The width is right minus left, so _right has to lie at the larger x: -4 and 6 give 10.
    _virtualCamera->lens.OrthographicSize =
        CameraController::SizeToFitWidth(platform::Camera::main(), _right->position().x - _left->position().x);
}

void ZoomAdjuster::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_left", _left);
    r.ReadRef("_right", _right);
    r.ReadRef("_virtualCamera", _virtualCamera);
}

}  // namespace Fennmoor::Nookhaven
