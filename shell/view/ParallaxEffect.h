#pragma once
#include "platform/engine/Component.h"
#include "platform/render2d/Camera.h"

// A scenery layer that follows the main camera by a fraction of its movement while its shadow stays put.
class ParallaxEffect : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> _shadow;
    float _height = 0.1f;
    float _verticalInfluence = 1;
    float _horizontalInfluence = 1;

    void Start() override;
    void LateUpdate() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::Camera> _mainCamera;
    platform::Vector3 _previouseCameraPosition;
    platform::Vector2 _originalShadowPosition;
};
