#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/render2d/Vector.h"
#include "platform/ui/EventData.h"

namespace platform {
class GameObjectTemplate;
}

namespace Bogstead {

// Flings its parent (a coin or dirt left by a guest) by a random offset along the curve when enabled; a tap
// puffs it away. These drops pay nothing and are not pooled.
//
// Scene data: {"type": "DropController", "_curve": curve, "_min": [x, y], "_max": [x, y], "_dropDuration": 0.3,
// "_puffParticles": template path}.
class DropController : public platform::Behaviour, public platform::IPointerDownHandler {
public:
    void OnEnable() override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Transform* Dropped() const;
    platform::Routine Fling(platform::Vector2 offset, platform::Vector3 start);

    platform::AnimationCurve _curve;
    platform::Vector2 _min;
    platform::Vector2 _max;
    float _dropDuration = 0.3f;
    platform::Ref<platform::GameObjectTemplate> _puffParticles;
};

}  // namespace Bogstead
