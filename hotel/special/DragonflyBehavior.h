#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"
#include "platform/ui/EventData.h"

namespace platform {
class Transform;
}

namespace Wadewell {

// A tappable decoration: a dragonfly that rests a moment at one of its points, then flies straight to
// another, facing the way it flies. A tap ends its rest at once, or turns it to a new point mid-flight.
// Its facing flips the flyer's x and y scale; the z scale is kept as authored, so the flyer's transform
// always stays invertible.
//
// Scene data: {"type": "DragonflyBehavior", "_movementSpeed": units per second, "_points": [paths],
// "_target": path (the flyer), "_minTimeWaiting": 2, "_maxTimeWaiting": 4}.
class DragonflyBehavior : public platform::Behaviour, public platform::IPointerDownHandler {
public:
    platform::Transform* CurrentTarget() const { return _currentTarget.Get(); }
    // Whether it rests at a point now.
    bool IsResting() const { return _resting; }

    void OnEnable() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Fly();
    platform::Transform* RandomPoint() const;
    void UpdateFacing();

    float _movementSpeed = 1;
    std::vector<platform::Ref<platform::Transform>> _points;
    bool _isWaiting = false;  // authored; nothing reads it
    platform::Ref<platform::Transform> _currentTarget;
    platform::Ref<platform::Transform> _target;
    float _minTimeWaiting = 2;
    float _maxTimeWaiting = 4;
    float _elapsedWait = 0;
    platform::Vector3 _previousPosition;
    platform::Vector2 _previousFacing{-1, -1};
    bool _tapReceived = false;
    bool _resting = false;
};

}  // namespace Wadewell
