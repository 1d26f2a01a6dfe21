#pragma once
#include <functional>
#include <vector>

#include "hotel/navigation/INavigationAgent.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"

namespace Wadewell {

// Walks its object over the scene's AstarGrid: asks for a path, moves along the cell centres at
// `speed` units per second, turns the agent by the direction of travel, and reports the end of the
// walk. A new walk replaces the one in progress at once; the replaced walk gets no callback and its
// agent no StopWalking. Every walk that is not replaced ends with PathFinished and its callback.
class Navigator : public platform::Behaviour {
public:
    using Callback = std::function<void(Navigator*)>;

    platform::SceneEvent<> PathFinished;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    const std::vector<platform::Vector3Int>& CurrentPath() const { return _currentPath; }
    bool IsFollowingPath() const { return moveRoutine.Running(); }

    // Must come before any walk.
    void Initialize(INavigationAgent* agent);
    // Walks to the centre of the cell holding `target`: along an A* path, or straight from the centre
    // of the agent's own cell when ignoreObstacles. When no path exists the walk goes straight too
    // (with a warning), so the callback always comes.
    void GoToPoint(platform::Vector3 target, Callback finishedCallback = {}, bool ignoreObstacles = false);
    // Follows the cells' centres, simplified by line of sight unless ignoreObstacles.
    void FollowPath(std::vector<platform::Vector3Int> path, Callback finishedCallback = {}, bool ignoreObstacles = false);
    // One hop to `target` over _jumpDuration seconds; leaves a running walk and the walking pose alone.
    void JumpTo(platform::Vector3 target, Callback finishedCallback = {});

    // "PathFinished" (listeners), "speed", "_jumpPower", "_jumpDuration", "_debugPath".
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine FollowPathRoutine(std::vector<platform::Vector3Int> path, Callback finishedCallback);
    void OnMovementUpdated();
    INavigationAgent* Agent() const;

    float speed = 3;
    platform::Vector3 _previousPosition;
    platform::Coroutine moveRoutine;
    INavigationAgent* _agent = nullptr;
    platform::Ref<platform::Object> _agentObject;  // the agent, when it is an engine object
    bool _agentIsObject = false;
    std::vector<platform::Vector3Int> _currentPath;
    float _jumpPower = 0.3f;
    float _jumpDuration = 0.2f;
    bool _debugPath = false;
};

}  // namespace Wadewell
