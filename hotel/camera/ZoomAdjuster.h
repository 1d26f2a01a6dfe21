#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Transform;
class VirtualCamera;
}  // namespace platform

namespace Fennmoor::Nookhaven {

// Sets a virtual camera, at start, to the orthographic size at which the main camera's view is exactly
// as wide as the space between two transforms.
//
// Scene data: {"type": "ZoomAdjuster", "_left": path, "_right": path, "_virtualCamera": path}.
class ZoomAdjuster : public platform::Behaviour {
public:
    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::Transform> _left, _right;
    platform::Ref<platform::VirtualCamera> _virtualCamera;
};

}  // namespace Fennmoor::Nookhaven
