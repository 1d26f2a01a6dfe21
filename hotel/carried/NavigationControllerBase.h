#pragma once
#include <deque>
#include <optional>
#include <string>

#include "hotel/carried/Area.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {

// The base of a carried walker: destinations go area to area; one requested while walking is queued and
// walked to after a short pause at the one before.
//
// Scene data: {"_movementSpeed": 2.5, "_waitBetweenDestinations": 0.3, "_shouldLog": false}.
class NavigationControllerBase : public platform::Behaviour {
public:
    platform::Event<NavigationControllerBase*> CurrentAreaChanged;
    platform::Event<NavigationControllerBase*> TargetPointReached;
    platform::Event<NavigationControllerBase*> MovementStopped;

    float MovementSpeed() const { return _movementSpeed; }
    void SetMovementSpeed(float value) { _movementSpeed = value; }
    Area* PreviousArea() const { return _previousArea.Get(); }
    Area* CurrentArea() const { return _currentWalkableArea.Get(); }
    // A different area moves the old one to PreviousArea and raises CurrentAreaChanged.
    void SetCurrentArea(Area* area);
    bool IsMoving() const { return _movingRoutine.has_value(); }
    size_t QueuedDestinations() const { return _targetDestinations.size(); }
    size_t PathPoints() const { return _currentPath.size(); }

    // Walks to target (to targetPoint in it when usePoint). While walking the destination is queued; while
    // idle it is walked to only with forceReach. clearPath drops the points of the walk under way.
    void MoveToPoint(Area* target, bool usePoint, platform::Vector2 targetPoint, bool forceReach, bool clearPath);
    virtual void StopMovement();

    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    virtual platform::Routine OnTargetPointDequeued(TargetPoint targetPoint) = 0;
    void Trace(const std::string& message) const;

    float _movementSpeed = 2.5f;
    float _waitBetweenDestinations = 0.3f;
    platform::Ref<Area> _previousArea;
    platform::Ref<Area> _currentWalkableArea;
    std::deque<TargetPoint> _currentPath;
    std::deque<TargetPoint> _targetDestinations;
    std::optional<platform::Coroutine> _movingRoutine;
    bool _shouldLog = false;

private:
    platform::Routine Navigate();
};

}  // namespace Fennmoor::Nookhaven
