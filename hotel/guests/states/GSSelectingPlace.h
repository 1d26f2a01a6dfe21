#pragma once
#include "hotel/guests/states/GuestState.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObjectTemplate;
class Transform;
}  // namespace platform

namespace Wadewell {

class Place;

// Takes a free place of the zone and a spot at it: walks to the spot of a place on foot, or boards a
// moving place as soon as it passes close enough. No free place, or a place that refuses the guest,
// hands the guest back to the hotel, which frees its zone slot and routes it on or out.
//
// Scene data: {"type": "GSSelectingPlace", "_puffParticlePrefab": template asset}.
class GSSelectingPlace : public GuestState {
public:
    Place* TargetPlace() const { return _targetPlace.Get(); }
    platform::Transform* TargetSpot() const { return _targetSpot.Get(); }

    void OnEnter() override;
    // Stops waiting to board.
    void OnExit() override;

    // Parents the guest to its spot, looks left and sits (an arrival at an activity position).
    void OnActivityPositionReached();

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine WaitToBoard(uint64_t entry);
    bool CloseEnoughToBoard() const;
    void TeleportToPlace();
    void Puff(platform::Vector3 at) const;

    platform::Ref<platform::GameObjectTemplate> _puffParticlePrefab;
    platform::Ref<platform::Transform> _targetSpot;
    platform::Ref<Place> _targetPlace;
    platform::Coroutine _boarding;
};

}  // namespace Wadewell
