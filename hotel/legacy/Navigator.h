#pragma once
#include <functional>

#include "hotel/navigation/AstarGrid.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"

namespace Bogstead {

class GuestController;

// Swims its guest over the scene's walking grid: an A* path that respects obstacles, simplified, followed
// cell centre by cell centre at `speed`, the guest facing the way it goes. A new walk replaces the one
// under way. A walk with no path stops the guest where it stands and never calls back.
//
// Scene data: {"type": "Bogstead.Navigator", "PathFinished": listeners, "speed": 3}.
class Navigator : public platform::Behaviour {
public:
    using Callback = std::function<void()>;

    platform::SceneEvent<> PathFinished;

    float Speed() const { return speed; }
    const CellPath& CurrentPath() const { return _currentPath; }
    bool IsMoving() const { return moveRoutine.Running(); }

    void Initialize(GuestController* guest);
    void GoToPoint(platform::Vector3 target, Callback finishedCallback = {});
    // Follows the cells' centres (as given) and then raises PathFinished and calls back.
    void FollowPath(CellPath path, Callback finishedCallback = {});

    void Deserialize(platform::SceneReader& reader) override;

private:
    void StopMoving();
    platform::Routine Follow(CellPath path, Callback finishedCallback);

    float speed = 3;
    platform::Vector3 _previousPosition;
    platform::Coroutine moveRoutine;
    platform::Ref<GuestController> _guest;
    CellPath _currentPath;
};

}  // namespace Bogstead
