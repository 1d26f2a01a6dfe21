#pragma once
#include <memory>

#include "hotel/carried/INavigatorAgent.h"
#include "hotel/carried/NavigationControllerBase.h"
#include "platform/engine/InterfaceRef.h"

namespace Fennmoor::Nookhaven {

// A carried walker: walks its agent horizontally inside areas, jumps between areas at different heights,
// passes door areas hidden (out of sight at (100, 100, 100) between two doors).
//
// Scene data: the base's fields and {"type": "TuftkinNavigationController", "_minDistanceToJump": 0.1,
// "_waitBeforeJump": 0.3, "_waitAfterJump": 0.3, "_navigatorAgent": path}.
class TuftkinNavigationController : public NavigationControllerBase {
public:
    // Sets the agent and forgets the door just come through.
    void Initialize(INavigatorAgent* navigatorAgent);
    INavigatorAgent* NavigatorAgent() const { return _navigatorAgent.Get(); }
    Area* FromDoor() const { return _fromDoor.Get(); }

    void StopMovement() override;
    void Deserialize(platform::SceneReader& reader) override;

    static constexpr float HiddenCoordinate = 100;

protected:
    platform::Routine OnTargetPointDequeued(TargetPoint targetPoint) override;

private:
    bool FigureLoading() const;
    platform::Vector2 Position2D() const;
    // Moves the walker horizontally toward x by the speed of one frame, no further than x.
    void StepToward(float x);
    platform::Routine WalkRoutine(platform::Vector2 point);
    platform::Routine WalkThroughDoor(platform::Vector2 point);
    void JumpToPosition(platform::Vector2 position, std::shared_ptr<INavigatorAgent::JumpParameters> parameters);
    void JumpIntoArea(Area* target);
    void EnterArea(Area* area);

    float _minDistanceToJump = 0.1f;
    float _waitBeforeJump = 0.3f;
    float _waitAfterJump = 0.3f;
    platform::InterfaceRef<INavigatorAgent> _navigatorAgent;
    platform::Ref<Area> _fromDoor;
};

}  // namespace Fennmoor::Nookhaven
