#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {
class CharacterData;
class StaffTeamController;
}  // namespace Fennmoor::Nookhaven
namespace Wadewell {
class Place;
class PlacesManager;
}  // namespace Wadewell

namespace Wadewell::Gameplay {

class PlaceStaffServiceController;

// Keeps the staff team's active members seated at the stations of a zone's places: when they are put to
// work, after the first frame, and when a place is unlocked; frees their spot when they are taken off.
//
// Scene data: {"type": "StaffSlotsController", "_places": path, "_staffTeam": path (the hotel's staff
// team when unset)}.
class StaffSlotsController : public platform::Behaviour {
public:
    // The station of the first place whose station has room, or null.
    PlaceStaffServiceController* GetPlaceWithEmptySpot() const;
    void OnStaffEnabled(Fennmoor::Nookhaven::CharacterData& staff);
    void OnStaffDisabled(Fennmoor::Nookhaven::CharacterData& staff);
    void OnPlaceUnlocked(Wadewell::Place* place);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine StartUp();
    Fennmoor::Nookhaven::StaffTeamController* Team() const;

    platform::Ref<Wadewell::PlacesManager> _places;
    platform::Ref<Fennmoor::Nookhaven::StaffTeamController> _staffTeam;
};

}  // namespace Wadewell::Gameplay
