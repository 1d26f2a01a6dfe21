/*
 * Turns each dequeued point into movement: a door is walked into or come out of, a point at the
 * walker's height is walked to, and one at another height is jumped to. Walking moves this
 * transform step by step, while a jump puts it at the landing at once and leaves the agent's
 * visual behind to catch up. The routines wait for the agent's figure before they move, and
 * _fromDoor remembers between points that a door was entered and its partner is still to come.
 */
#include "hotel/carried/TuftkinNavigationController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(TuftkinNavigationController);

using platform::Vector2;
using platform::Vector3;

INavigatorAgent::JumpParameters::JumpParameters(Area* targetArea, Area* currentArea,
                                                std::function<void(JumpParameters&)> callback)
    : TargetArea(targetArea), CurrentArea(currentArea), Callback(std::move(callback)) {}

void TuftkinNavigationController::Initialize(INavigatorAgent* navigatorAgent) {
    // The interface is cross-cast to the engine object behind it; an agent that is not an Object
    // gives null here.
    _navigatorAgent = platform::InterfaceRef<INavigatorAgent>::FromObject(dynamic_cast<platform::Object*>(navigatorAgent));
    _fromDoor = nullptr;
}

void TuftkinNavigationController::StopMovement() {
    NavigationControllerBase::StopMovement();
    // The stopped coroutine never reaches its own StopWalk, so the animation is ended here.
    if (auto* agent = _navigatorAgent.Get()) agent->StopWalk();
}

bool TuftkinNavigationController::FigureLoading() const {
    auto* agent = _navigatorAgent.Get();
    // A missing agent counts as loading too, so the routines hold until one is set.
    return !agent || !agent->FigureLoaded();
}

Vector2 TuftkinNavigationController::Position2D() const {
    auto p = transform()->position();
    return {p.x, p.y};
}

void TuftkinNavigationController::StepToward(float x) {
    auto p = transform()->position();
    float step = _movementSpeed * platform::Time::deltaTime();
    float distance = x - p.x;
    // The smaller of step and remaining distance, with the sign of the distance: at speed 2.5 and
    // a 0.02 s frame the step is 0.05, but with -0.03 left the walker moves -0.03 and lands
    // exactly on x.
    p.x += std::copysign(std::min(step, std::fabs(distance)), distance);
    transform()->SetPosition(p);
}

platform::Routine TuftkinNavigationController::OnTargetPointDequeued(TargetPoint targetPoint) {
    co_await platform::WaitWhile{[this] { return FigureLoading(); }};
    // Read after the wait, since the area may have gone by then. Without one the point is skipped
    // and Navigate goes on to the next.
    Area* target = targetPoint.TargetArea.Get();
    if (!target) co_return;
    Vector2 nearest = target->GetNearestPositionTo(Position2D(), Vector2::zero());

    if (target->IsDoor()) {
        if (_fromDoor) {
            // The second door of a passage: show the walker at it.
            SetCurrentArea(target);
            _fromDoor = nullptr;
            // With the 0.2 s that ends WalkThroughDoor, two consecutive door points keep the
            // walker hidden for about 0.35 s.
            co_await platform::WaitForSeconds{0.15f};
            auto door = target->transform()->position();
            transform()->SetPosition(door);
        } else {
            // Set before the walk, so that the next door point is treated as the way out.
            _fromDoor = target;
            co_await WalkThroughDoor(nearest);
            SetCurrentArea(target);
        }
        // Doors end here: no sorting is applied and a target position in the point is not used.
        co_return;
    }

    auto position = transform()->position();
    // An exact comparison: the slightest difference in height takes the branch that may jump.
    if (nearest.y == position.y) {
        co_await WalkRoutine(nearest);
    } else {
        if (std::fabs(nearest.x - position.x) > _minDistanceToJump) co_await WalkRoutine(nearest);
        // Read again because the walk moved the walker. If it left its area on the way,
        // WalkRoutine has already jumped it to this very point, and the check below prevents a
        // second jump.
        position = transform()->position();
        bool there = std::fabs(position.x - nearest.x) <= 0.1f && std::fabs(position.y - nearest.y) <= 0.1f &&
                     std::fabs(position.z) <= 0.1f;
        if (!there) {
            co_await platform::WaitForSeconds{_waitBeforeJump};
            JumpIntoArea(target);
            // Losing the agent in mid-jump ends this wait as well.
            co_await platform::WaitWhile{[this] { return _navigatorAgent && _navigatorAgent->IsJumping(); }};
            co_await platform::WaitForSeconds{_waitAfterJump};
        }
    }
    // Entered only now, so the walk towards the area was still tested against the bounds of the
    // old one; the walk below is tested against the new one.
    EnterArea(target);
    if (targetPoint.UseTargetPosition) co_await WalkRoutine(targetPoint.ClampedTargetPosition);
}

void TuftkinNavigationController::EnterArea(Area* area) {
    SetCurrentArea(area);
    if (area->OverrideSortingLayer())
        if (auto* agent = _navigatorAgent.Get()) agent->SetSorting(area->Layer(), area->SortingOrder());
}

// Compares x only and stops short of the point: with _minDistanceToJump 0.1 and a target x of 1, a
// walker stepping from 0.87 to 0.92 is done. The point's y matters only if the walk turns into a
// jump.
platform::Routine TuftkinNavigationController::WalkRoutine(Vector2 point) {
    co_await platform::WaitWhile{[this] { return FigureLoading(); }};
    // FigureLoading has just been false, so there is an agent; after later frames it is checked
    // again.
    _navigatorAgent->AnimateWalk();
    while (std::fabs(point.x - transform()->position().x) > _minDistanceToJump) {
        float x = transform()->position().x;
        int direction = point.x > x ? 1 : -1;
        if (auto* agent = _navigatorAgent.Get()) agent->SetDirection(direction);
        StepToward(point.x);
        Area* current = CurrentArea();
        if (current) {
            Vector2 now = Position2D();
            float centerX = current->Center()->position().x;
            // The product is positive only past the centre in the walking direction. With the
            // centre at 5 and walking right, an outside x of 7.1 gives 2.1 and jumps, while 2.9
            // gives -2.1: the walker is still approaching the area and walks on.
            if (!current->IsInsideArea(now) && (now.x - centerX) * static_cast<float>(direction) > 0) {
                // Walked off the far side of the area: jump straight to the point.
                JumpToPosition(point, std::make_shared<INavigatorAgent::JumpParameters>());
                co_await platform::WaitWhile{[this] { return _navigatorAgent && _navigatorAgent->IsJumping(); }};
                break;
            }
        }
        co_await platform::NextFrame{};
    }
    if (auto* agent = _navigatorAgent.Get()) agent->StopWalk();
}

platform::Routine TuftkinNavigationController::WalkThroughDoor(Vector2 point) {
    co_await platform::WaitWhile{[this] { return FigureLoading(); }};
    _navigatorAgent->AnimateWalk();
    // With _minDistanceToJump 0.1 the stages end 0.2 and then 0.1 from the door; at 0.04 the first
    // already ends at 0.08 and the second adds nothing. Unlike WalkRoutine, there is no test for
    // leaving the area, so this walk never becomes a jump.
    for (float reach : {2 * _minDistanceToJump, 0.1f}) {
        while (std::fabs(point.x - transform()->position().x) > reach) {
            StepToward(point.x);
            co_await platform::NextFrame{};
        }
    }
    // Moved out of sight rather than deactivated: OnDisable would stop the movement and clear the
    // remaining points, the second door among them.
    transform()->SetPosition({HiddenCoordinate, HiddenCoordinate, HiddenCoordinate});
    if (auto* agent = _navigatorAgent.Get()) agent->StopWalk();
    co_await platform::WaitForSeconds{0.2f};
}

void TuftkinNavigationController::JumpToPosition(Vector2 position,
                                                 std::shared_ptr<INavigatorAgent::JumpParameters> parameters) {
    auto* agent = _navigatorAgent.Get();
    if (!agent) return;
    Vector3 old = transform()->position();
    transform()->SetPosition({position.x, position.y, 0});
    if (position.x != old.x) agent->SetDirection(position.x > old.x ? 1 : -1);
    // Must follow the walker's own move, which would carry along a visual parented under it. From
    // here the walker counts as landed while its figure is still at the start.
    if (auto* visual = agent->VisualContainer()) visual->SetPosition(old);
    agent->JumpVisualToPivot(std::move(parameters));
}

void TuftkinNavigationController::JumpIntoArea(Area* target) {
    // With the default 0.1 this is 0.05 on each axis, within the distance at which WalkRoutine
    // takes a point as reached.
    float dispersion = 0.5f * _minDistanceToJump;
    Vector2 landing = target->GetNearestPositionTo(Position2D(), {dispersion, dispersion});
    // The callback does nothing up to the halfway mark: in a 0.4 s jump it sets the sorting on
    // every update past 0.2 s. EnterArea sets it again after landing.
    auto parameters = std::make_shared<INavigatorAgent::JumpParameters>(
        target, CurrentArea(), [this](INavigatorAgent::JumpParameters& jump) {
            // Mid-air, the walker takes the sorting of the area it lands in.
            if (!jump.Sequence || jump.Sequence.Elapsed(false) <= jump.Sequence.Duration(false) / 2) return;
            Area* area = jump.TargetArea.Get();
            if (area && area->OverrideSortingLayer())
                if (auto* agent = _navigatorAgent.Get()) agent->SetSorting(area->Layer(), area->SortingOrder());
        });
    JumpToPosition(landing, std::move(parameters));
}

void TuftkinNavigationController::Deserialize(platform::SceneReader& reader) {
    NavigationControllerBase::Deserialize(reader);
    reader.Read("_minDistanceToJump", _minDistanceToJump);
    reader.Read("_waitBeforeJump", _waitBeforeJump);
    reader.Read("_waitAfterJump", _waitAfterJump);
    // An agent named in the scene data stays in use until Initialize replaces it.
    reader.ReadInterface("_navigatorAgent", _navigatorAgent);
}

}  // namespace Fennmoor::Nookhaven
