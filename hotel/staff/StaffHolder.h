#pragma once
#include <vector>

#include "hotel/navigation/INavigationAgent.h"
#include "hotel/navigation/Navigator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"

namespace Fennmoor::Nookhaven {
class CharacterData;
}
namespace Wadewell {
class VisualContainer;
}

namespace Wadewell::Gameplay {

class PlaceStaffServiceController;

// A staff member in the scene: its data and figure, its navigator, the station and spot it rests at and
// whether it is serving a guest.
//
// Scene data: {"type": "StaffHolder", "_visualContainer": path, "_navigator": path}.
class StaffHolder : public platform::Behaviour, public INavigationAgent {
public:
    Fennmoor::Nookhaven::CharacterData* StaffData() const { return _staffData.Get(); }
    Wadewell::Navigator* Navigator() const { return _navigator.Get(); }
    PlaceStaffServiceController* CurrentPlace() const { return _currentPlace.Get(); }
    platform::Transform* RestTarget() const { return _restTarget.Get(); }
    Wadewell::VisualContainer* VisualContainer() const { return _visualContainer.Get(); }
    bool IsWorking() const { return _isWorking; }

    // Keeps the data, loads its figure and becomes its navigator's agent.
    void Initialize(Fennmoor::Nookhaven::CharacterData* data);
    void AssignRestingSpot(PlaceStaffServiceController* station, platform::Transform* spot);
    void ClearTarget();
    void SetWorking() { _isWorking = true; }
    void SetResting() { _isWorking = false; }
    // Walks to its spot and rests there; without a spot it rests at once.
    void ReturnToRestingSpot();
    void GoToPoint(platform::Vector3 position, Wadewell::Navigator::Callback callback, bool ignoreObstacles = false);
    void JumpTo(platform::Vector3 position, Wadewell::Navigator::Callback callback);
    void GoToPoint(std::vector<platform::Vector3Int> path, Wadewell::Navigator::Callback callback);

    // ---- the navigator's agent ----
    // Mirrors the figure; walking leaves the pose as it is.
    void LookRight(bool isLookingRight) override;
    void StartWalking() override {}
    void StopWalking() override {}

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<Fennmoor::Nookhaven::CharacterData> _staffData;
    platform::Ref<Wadewell::VisualContainer> _visualContainer;
    platform::Ref<Wadewell::Navigator> _navigator;
    platform::Ref<platform::Transform> _restTarget;
    platform::Ref<PlaceStaffServiceController> _currentPlace;
    bool _isWorking = false;
};

}  // namespace Wadewell::Gameplay
