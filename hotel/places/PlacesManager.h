#pragma once
#include <vector>

#include "hotel/places/IPlaceGuest.h"
#include "platform/engine/Component.h"
#include "platform/system/Event.h"

namespace platform {
class GameObjectTemplate;
}

namespace Wadewell {

class Place;

// The places of a zone, for its reception queue: whether a place is free and a free one to hand out.
// In proximity mode the places move (boats) and work a dock: only a place passing within its jump
// distance of the reach point takes a guest, a full one that comes close drops its first passenger at
// the exit, and boardings and unloadings are at least one second of real time apart.
//
// Scene data: {"type": "PlacesManager", "_places": [paths], "_requiresInteraction": true,
// "_requiresProximity": bool, "_reachPoint": path, "_proximityDetectionRate": 0.15, "_exitPosition": path,
// "_puffParticlePrefab": template asset}.
class PlacesManager : public platform::Behaviour {
public:
    // A place's count changed, or the dock took a place.
    platform::Event<> AvailabilityChanged;
    platform::Event<Place*> PlaceUnlocked;

    std::vector<Place*> Places() const;
    bool RequiresInteraction() const { return _requiresInteraction; }
    bool RequiresProximity() const { return _requiresProximity; }
    bool IsCheckingProximity() const { return _currentProximityRoutine.Running(); }

    // Some unlocked place has room (and, in proximity mode, is within reach). In proximity mode, with
    // none in reach, it starts the dock check unless one runs.
    bool HasAvailablePlaces();
    // A uniform pick among the unlocked places with room; in proximity mode the last such place in
    // reach. Null when there is none.
    Place* GetRandomAvailablePlace();
    // The room of every place, locked ones too.
    int GetAvailablePlacesCount() const;
    // Takes the guest off its place to the exit, with a puff where it vanishes and where it shows up; it
    // cheers and collides again.
    void TeleportToExit(IPlaceGuest* guest);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine CheckPlaceProximity();
    bool InReach(Place* place) const;
    void Puff(platform::Vector3 at);

    std::vector<platform::Ref<Place>> _places;
    bool _requiresInteraction = true;
    bool _requiresProximity = false;
    platform::Ref<platform::Transform> _reachPoint;
    float _proximityDetectionRate = 0.15f;
    platform::Ref<platform::Transform> _exitPosition;
    platform::Ref<platform::GameObjectTemplate> _puffParticlePrefab;
    platform::Coroutine _currentProximityRoutine;
    float _lastTimeGuestAssigned = 0;
};

}  // namespace Wadewell
