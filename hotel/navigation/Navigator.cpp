/*
 * Moves an object from cell to cell inside a coroutine. GoToPoint turns a world position into a
 * list of cells, FollowPath stores the list and starts FollowPathRoutine, and each step of that
 * routine turns the agent through OnMovementUpdated. They share moveRoutine: FollowPath uses it to
 * cancel the walk in progress, and the routine clears it before it reports the end. JumpTo runs on
 * a tween instead and touches none of this.
 */
#include "hotel/navigation/Navigator.h"

#include "hotel/navigation/AstarGrid.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

// Named with its namespace: the older guest simulation carries a navigator of its own.
NH_REGISTER_COMPONENT_AS(Wadewell::Navigator, "Wadewell.Navigator");

namespace Wadewell {

using namespace platform;
using Bogstead::AstarGrid;

namespace {
// How close to a waypoint counts as there.
constexpr float kArrivalDistance = 0.05f;
}  // namespace

void Navigator::Initialize(INavigationAgent* agent) {
    _agent = agent;
    // The cast gives null for a plain agent; Agent() then hands out the raw pointer unchecked, so
    // such an agent must outlive its walks.
    Object* object = dynamic_cast<Object*>(agent);
    _agentObject = object;
    _agentIsObject = object != nullptr;
}

INavigationAgent* Navigator::Agent() const {
    // An agent that is an engine object counts as gone once destroyed (asked every frame of a walk: what
    // kind of agent it is was seen once).
    if (_agentIsObject && !_agentObject) return nullptr;
    return _agent;
}

void Navigator::GoToPoint(Vector3 target, Callback finishedCallback, bool ignoreObstacles) {
    AstarGrid* grid = AstarGrid::Instance();
    if (!grid) {
        Log::Error("[Navigator] There is no walking grid; the walk ends where it starts.", Name());
        // An empty path still runs the whole routine, so the callback comes even without a grid.
        FollowPath({}, std::move(finishedCallback), true);
        return;
    }
    Vector3Int start = grid->WorldToCell(transform()->position());
    Vector3Int goal = grid->WorldToCell(target);
    if (ignoreObstacles) {
        FollowPath({start, goal}, std::move(finishedCallback), true);
        return;
    }
    std::optional<std::vector<Vector3Int>> path = grid->FindPathAStar(start, goal, false);
    if (!path) {
        // Callers go on only at the callback (a guest holds its queue ticket and zone slot until then).
        Log::Warning("[Navigator] No path from " + start.ToString() + " to " + goal.ToString() + "; walking straight there.",
                     Name());
        // Passing true keeps SimplifyPath away from the two cells.
        FollowPath({start, goal}, std::move(finishedCallback), true);
        return;
    }
    FollowPath(std::move(*path), std::move(finishedCallback), false);
}

void Navigator::FollowPath(std::vector<Vector3Int> path, Callback finishedCallback, bool ignoreObstacles) {
    if (!ignoreObstacles)
        if (AstarGrid* grid = AstarGrid::Instance()) path = grid->SimplifyPath(path);
    _currentPath = path;
    if (moveRoutine.Valid()) {
        StopCoroutine(moveRoutine);
        moveRoutine = {};
    }
    moveRoutine = StartCoroutine(FollowPathRoutine(std::move(path), std::move(finishedCallback)));
}

Routine Navigator::FollowPathRoutine(std::vector<Vector3Int> path, Callback finishedCallback) {
    if (INavigationAgent* agent = Agent()) agent->StartWalking();
    for (const Vector3Int& cell : path) {
        AstarGrid* grid = AstarGrid::Instance();
        // Without a grid the waypoint is the object's own position, so a cell costs one frame and
        // no movement.
        Vector3 waypoint = grid ? grid->CellCenter(cell) : transform()->position();
        // Only x and y are compared, so a difference in depth cannot keep the loop going.
        while (Vector2::Distance(transform()->position(), waypoint) > kArrivalDistance) {
            Vector2 next = Vector2::MoveTowards(transform()->position(), waypoint, speed * Time::deltaTime());
            transform()->SetPosition({next.x, next.y, 0});
            OnMovementUpdated();
            co_await NextFrame{};
        }
        // The snap removes the last 0.05 or less, so the error does not add up over the cells.
        transform()->SetPosition(waypoint);
        co_await NextFrame{};
    }
    if (INavigationAgent* agent = Agent()) agent->StopWalking();
    // Cleared before listeners and callback run: one of them may start a new walk, and FollowPath
    // would otherwise stop this routine while it is still executing.
    moveRoutine = {};
    PathFinished.Invoke();
    if (finishedCallback) finishedCallback(this);
}

void Navigator::OnMovementUpdated() {
    Vector3 position = transform()->position();
    // Purely vertical travel gives a difference of 0, which counts as right.
    if (INavigationAgent* agent = Agent()) agent->LookRight(position.x - _previousPosition.x >= 0);
    _previousPosition = position;
}

void Navigator::JumpTo(Vector3 target, Callback finishedCallback) {
    Ref<Navigator> self(this);
    Tweens::Jump(transform(), target, _jumpPower, 1, _jumpDuration).OnComplete([self, finishedCallback] {
        // The hop can outlast the navigator; the callback is then dropped.
        if (Navigator* navigator = self.Get(); navigator && finishedCallback) finishedCallback(navigator);
    });
}

void Navigator::Deserialize(SceneReader& r) {
    r.ReadEvent("PathFinished", PathFinished);
    r.Read("speed", speed);
    r.Read("_jumpPower", _jumpPower);
    r.Read("_jumpDuration", _jumpDuration);
    r.Read("_debugPath", _debugPath);
}

}  // namespace Wadewell
