/*
 * Seats active staff by reacting to three events: a member put in use, a member taken out of use,
 * and a place being unlocked. StartUp connects the staff events first, waits for the frame to end,
 * seats the members already active, then follows unlocked places. The seat itself is recorded by
 * the station and the holder; this class keeps no list of its own. With no free spot a member
 * stays active but unseated until a later event gives it a place.
 */
#include "hotel/staff/StaffSlotsController.h"

#include "economy/characters/CharacterData.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlacesManager.h"
#include "hotel/staff/PlaceStaffServiceController.h"
#include "hotel/staff/StaffHolder.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Wadewell::Gameplay {

NH_REGISTER_COMPONENT_AS(Wadewell::Gameplay::StaffSlotsController, "StaffSlotsController");

using Fennmoor::Nookhaven::CharacterData;
using Fennmoor::Nookhaven::HotelController;
using Fennmoor::Nookhaven::StaffTeamController;

namespace {
// A null place, a place without a staff controller and one of another kind come back as the same
// null, so callers need one check.
PlaceStaffServiceController* StationOf(const Wadewell::Place* place) {
    return place ? dynamic_cast<PlaceStaffServiceController*>(place->StaffController()) : nullptr;
}
}  // namespace

// The scene's reference wins over the hotel's team. It is resolved anew on each call, so callers
// must handle null every time.
StaffTeamController* StaffSlotsController::Team() const {
    if (_staffTeam) return _staffTeam.Get();
    if (!HotelController::IsInstanceAvailable()) return nullptr;
    auto* workers = HotelController::Instance()->WorkersController();
    return workers ? workers->StaffTeamController() : nullptr;
}

void StaffSlotsController::Start() { StartCoroutine(StartUp()); }

platform::Routine StaffSlotsController::StartUp() {
    StaffTeamController* team = Team();
    if (!team) {
        platform::Log::Error("[StaffSlotsController] " + gameObject()->Name() + " finds no staff team; no staff is seated.");
        co_return;
    }
    // Connected before the wait, so a member enabled or disabled during the first frame is not
    // missed.
    Listen(team->StaffEnabled, [this](CharacterData& staff) { OnStaffEnabled(staff); });
    Listen(team->StaffDisabled, [this](CharacterData& staff) { OnStaffDisabled(staff); });
    co_await platform::WaitForEndOfFrame{};
    // LoadSlots: a copy, since seating does not change the list but a handler might.
    const std::vector<CharacterData*> active = team->ActiveStaff();
    for (CharacterData* staff : active) OnStaffEnabled(*staff);
    if (_places) Listen(_places->PlaceUnlocked, [this](Wadewell::Place* place) { OnPlaceUnlocked(place); });
}

PlaceStaffServiceController* StaffSlotsController::GetPlaceWithEmptySpot() const {
    if (!_places) return nullptr;
    // Places are tried in list order, so an earlier place fills up before a later one gets
    // anybody.
    for (Wadewell::Place* place : _places->Places())
        if (PlaceStaffServiceController* station = StationOf(place); station && station->IsAvailable()) return station;
    return nullptr;
}

void StaffSlotsController::OnStaffEnabled(CharacterData& staff) {
    PlaceStaffServiceController* station = GetPlaceWithEmptySpot();
    StaffTeamController* team = Team();
    if (!station || !team) return;
    StaffHolder* holder = team->GetStaffHolder(&staff);
    if (!holder) return;
    station->RegisterStaff(holder);
    holder->gameObject()->SetActive(true);
}

// Looks the holder up without creating one. This relies on the team raising the event before it
// unloads the figure.
void StaffSlotsController::OnStaffDisabled(CharacterData& staff) {
    StaffTeamController* team = Team();
    StaffHolder* holder = team ? team->FindStaffHolder(&staff) : nullptr;
    if (holder && holder->CurrentPlace()) holder->CurrentPlace()->ReleaseStaff(holder);
}

void StaffSlotsController::OnPlaceUnlocked(Wadewell::Place* place) {
    PlaceStaffServiceController* station = StationOf(place);
    StaffTeamController* team = Team();
    if (!station || !team) return;
    const std::vector<CharacterData*> active = team->ActiveStaff();
    for (CharacterData* staff : active) {
        StaffHolder* holder = team->GetStaffHolder(staff);
        if (!holder || holder->CurrentPlace()) continue;
        station->RegisterStaff(holder);
        // This reads the place's capacity, not the station's: with one of two guest spots taken it
        // is 1, and the loop ends after one member.
        if (place->AvailableCapacity() == 1) break;
    }
}

void StaffSlotsController::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_places", _places);
    reader.ReadRef("_staffTeam", _staffTeam);
}

}  // namespace Wadewell::Gameplay
