/*
 * Turns a target point into a path of grid cells and walks the guest along it, frame by frame, in
 * a coroutine. GoToPoint asks the grid for the path and hands it to FollowPath, which stops the
 * walk under way before it starts Follow. The handle in moveRoutine ties these together: it marks
 * a walk as running and lets the next one cancel it.
 */
#include "hotel/legacy/Navigator.h"

#include "hotel/legacy/GuestController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"

// Named with its namespace: the live guests have a navigator of their own.
NH_REGISTER_COMPONENT_AS(Bogstead::Navigator, "Bogstead.Navigator");

namespace Bogstead {

using platform::Vector2;
using platform::Vector3;

namespace {
// How close to a cell's centre counts as there.
constexpr float kReachDistance = 0.05f;
}  // namespace

void Navigator::Initialize(GuestController* guest) { _guest = guest; }

void Navigator::StopMoving() {
    // Stopping the coroutine also drops its ending, so a replaced walk neither raises PathFinished
    // nor calls back.
    if (moveRoutine.Valid()) StopCoroutine(moveRoutine);
    moveRoutine = {};
}

void Navigator::GoToPoint(Vector3 target, Callback finishedCallback) {
    AstarGrid* grid = AstarGrid::Instance();
    std::optional<CellPath> path;
    if (grid) path = grid->SimplifyPath(grid->FindPathAStar(grid->WorldToCell(transform()->position()), grid->WorldToCell(target), false));
    if (!path) {
        // The guest stays where it is and its walk never calls back.
        StopMoving();
        platform::Log::Warning("[Navigator] " + Name() + (grid ? " finds no path to " + target.ToString() : std::string(" has no walking grid")) +
                                   "; it stops where it is.",
                               Name());
        return;
    }
    FollowPath(std::move(*path), std::move(finishedCallback));
}

void Navigator::FollowPath(CellPath path, Callback finishedCallback) {
    StopMoving();
    // Copied before the move below empties `path`; it stays readable through CurrentPath after the
    // walk ends.
    _currentPath = path;
    moveRoutine = StartCoroutine(Follow(std::move(path), std::move(finishedCallback)));
}

platform::Routine Navigator::Follow(CellPath path, Callback finishedCallback) {
    for (const Cell& cell : path) {
        AstarGrid* grid = AstarGrid::Instance();
        // Losing the grid ends the walk early, but the finish below still runs.
        if (!grid) break;
        const Vector3 centre = grid->CellCenter(cell);
        while (Vector2::Distance(transform()->position(), centre) > kReachDistance) {
            _previousPosition = transform()->position();
            // At speed 3 and a 0.02 s frame a step is 0.06: from 0.1 away the guest gets to 0.04,
            // inside the reach distance, and the loop ends.
            Vector2 next = Vector2::MoveTowards(_previousPosition, centre, speed * platform::Time::deltaTime());
            transform()->SetPosition({next.x, next.y, 0});
            // A purely vertical step leaves x equal and so faces right.
            if (GuestController* guest = _guest.Get()) guest->LookRight(next.x >= _previousPosition.x);
            co_await platform::NextFrame{};
        }
        // Snaps away the remainder, so it doesn't carry into the next cell.
        transform()->SetPosition(centre);
    }
    // Cleared before the listeners run: one that starts a new walk stores its handle here, and
    // clearing later would lose it.
    moveRoutine = {};
    PathFinished.Invoke();
    if (finishedCallback) finishedCallback();
}

void Navigator::Deserialize(platform::SceneReader& reader) {
    reader.ReadEvent("PathFinished", PathFinished);
    reader.Read("speed", speed);
}

}  // namespace Bogstead
