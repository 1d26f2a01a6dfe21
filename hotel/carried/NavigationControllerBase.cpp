/*
 * Runs a walker through two queues: the points of the walk under way, and the destinations asked
 * for meanwhile. One coroutine drains the first, handing each point to the subclass's
 * OnTargetPointDequeued, then announces the arrival, pauses and feeds one waiting destination back
 * through MoveToPoint. Whether _movingRoutine holds a value decides which queue a request lands
 * in.
 */
#include "hotel/carried/NavigationControllerBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

void NavigationControllerBase::SetCurrentArea(Area* area) {
    if (_currentWalkableArea.Get() == area) return;
    _previousArea = _currentWalkableArea;
    _currentWalkableArea = area;
    // Raised last, so listeners already read both the new area and the one before.
    CurrentAreaChanged(this);
}

void NavigationControllerBase::MoveToPoint(Area* target, bool usePoint, platform::Vector2 targetPoint, bool forceReach,
                                           bool clearPath) {
    // The point being walked has already left the path, so clearing does not interrupt it.
    if (clearPath) {
        Trace("Clearing path");
        _currentPath.clear();
    }
    if (IsMoving()) {
        Trace("Enqueuing Destination: " + (target ? target->ToString() : std::string("null")));
        _targetDestinations.emplace_back(target, usePoint, targetPoint);
        return;
    }
    Trace("New movement coroutine");
    // Idle, a destination is walked to only when it must be reached.
    if (!forceReach) return;
    _currentPath.emplace_back(target, usePoint, targetPoint);
    if (!gameObject()->activeInHierarchy()) {
        Trace("Object inactive trying to move");
        return;
    }
    _movingRoutine = StartCoroutine(Navigate());
}

platform::Routine NavigationControllerBase::Navigate() {
    Trace("Starting navigation");
    while (!_currentPath.empty()) {
        TargetPoint point = _currentPath.front();
        _currentPath.pop_front();
        Trace("Dequeuing point: " + (point.TargetArea ? point.TargetArea->ToString() : std::string("null")) +
              " --|-- Points left: " + std::to_string(_currentPath.size()));
        co_await OnTargetPointDequeued(point);
    }
    Trace("Target reached");
    // Reset before the event: to its listeners the walker is idle, and the MoveToPoint below
    // starts a new walk instead of queuing again.
    _movingRoutine.reset();
    TargetPointReached(this);
    co_await platform::WaitForSeconds{_waitBetweenDestinations};
    if (!_targetDestinations.empty()) {
        TargetPoint next = _targetDestinations.front();
        _targetDestinations.pop_front();
        Trace("Dequeuing Destination: " + (next.TargetArea ? next.TargetArea->ToString() : std::string("null")));
        // One destination per walk; the others wait for the end of the walk started here. Nothing
        // is under way, so forceReach must be true or the destination would be dropped.
        MoveToPoint(next.TargetArea.Get(), next.UseTargetPosition, next.ClampedTargetPosition, true, false);
    }
}

void NavigationControllerBase::StopMovement() {
    Trace("Stopping movement");
    _currentPath.clear();
    _targetDestinations.clear();
    // This also ends a Navigate in its closing pause, when _movingRoutine is already empty.
    StopAllCoroutines();
    _movingRoutine.reset();
    MovementStopped(this);
}

void NavigationControllerBase::OnDisable() { StopMovement(); }

void NavigationControllerBase::Trace(const std::string& message) const {
    if (_shouldLog) platform::Log::Write(platform::LogLevel::Error, message, "NavigationController");
}

void NavigationControllerBase::Deserialize(platform::SceneReader& reader) {
    reader.Read("_movementSpeed", _movementSpeed);
    reader.Read("_waitBetweenDestinations", _waitBetweenDestinations);
    reader.Read("_shouldLog", _shouldLog);
}

}  // namespace Fennmoor::Nookhaven
