#pragma once
#include "platform/engine/Component.h"
#include "platform/render2d/Vector.h"

namespace platform {

class Camera;
class Transform;

// What a virtual camera asks of the real one.
struct LensSettings {
    float OrthographicSize = 5;
    float FieldOfView = 60;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
};

// A shot description that drives the main camera: the live virtual camera (the enabled one of highest
// priority; among equals the one enabled last) places the main camera at its follow target plus
// followOffset (at its own position when it follows nothing) and gives it its lens, every frame after
// LateUpdate. It follows at once, without damping.
class VirtualCamera : public Behaviour {
public:
    LensSettings lens;
    Vector3 followOffset{0, 0, -10};
    int priority = 10;

    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }
    LensSettings& Lens() { return lens; }

    // The live virtual camera, or null.
    static VirtualCamera* Live();
    // Applies the live virtual camera to `camera` (the main camera when null) now.
    static void ApplyLive(Camera* camera = nullptr);

    void OnEnable() override;
    void OnDisable() override;
    // "follow" (object path), "followOffset", "priority", "orthographicSize", "fieldOfView",
    // "nearClipPlane", "farClipPlane".
    void Deserialize(SceneReader& reader) override;

private:
    Ref<Transform> _follow;
    uint64_t _enabledAt = 0;
};

}  // namespace platform
