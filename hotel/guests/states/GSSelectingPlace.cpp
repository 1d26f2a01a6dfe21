/*
 * Gets a guest whose turn has come to a spot at a place. OnEnter asks the zone's queue for a place
 * and the place for a spot, then takes one of two routes. A place reached on foot gets a walk that
 * ends in GSPerformMainActivity. Other places are boarded by TeleportToPlace, at once or from the
 * WaitToBoard coroutine when the place comes close enough.
 */
#include "hotel/guests/states/GSSelectingPlace.h"

#include "hotel/guests/GuestController.h"
#include "hotel/guests/states/GSPerformMainActivity.h"
#include "hotel/guests/states/GuestFSM.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlaceGuest.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "shell/view/PoolManager.h"

NH_REGISTER_COMPONENT_AS(Wadewell::GSSelectingPlace, "GSSelectingPlace");

namespace Wadewell {

namespace {
constexpr float kPuffSeconds = 0.6f;
constexpr float kPuffHeight = 1;
}  // namespace

void GSSelectingPlace::OnEnter() {
    GuestController* guest = RequireGuest("GSSelectingPlace");
    if (!guest) return;
    // Cleared so that a failed entry does not keep the place or spot of an earlier one.
    _targetPlace = nullptr;
    _targetSpot = nullptr;
    ZoneManager* zone = CurrentZone();
    ServiceQueue* queue = zone ? zone->ServiceQueue() : nullptr;
    if (queue) _targetPlace = queue->RequestAvailablePlace();
    if (_targetPlace) _targetSpot = _targetPlace->RegisterGuest(PlaceGuest::Of(guest));
    if (!_targetSpot) {
        // The message depends on _targetPlace, so that is cleared only after the log line.
        platform::Log::Error("[GSSelectingPlace] " + guest->Name() + (_targetPlace ? " was refused by its place" : " found no free place") +
                                 "; it moves on.",
                             Name());
        _targetPlace = nullptr;
        Fennmoor::Nookhaven::HotelController::Instance()->GuestCompletedZone(guest);
        return;
    }
    if (_targetPlace->CanBeReachedWalking()) {
        guest->GoToPoint(_targetSpot->position(), WhileCurrent([this] { _context->SetState<GSPerformMainActivity>(); }));
        return;
    }
    if (CloseEnoughToBoard()) TeleportToPlace();
    else _boarding = StartCoroutine(WaitToBoard(Entry()));
}

bool GSSelectingPlace::CloseEnoughToBoard() const {
    GuestController* guest = Controller();
    if (!guest || !_targetPlace) return false;
    // Measured to the place itself, not the spot, and the limit counts as close enough: a place 3
    // across and 4 up is 5 away and is boarded when MinDistanceToJump is 5 but not when it is 4.
    return platform::Vector2::Distance(platform::Vector2(guest->transform()->position()), platform::Vector2(_targetPlace->transform()->position())) <=
           _targetPlace->MinDistanceToJump();
}

platform::Routine GSSelectingPlace::WaitToBoard(uint64_t entry) {
    for (;;) {
        co_await platform::NextFrame{};
        // During the frame wait the state can be left or the place can vanish, so both are tested
        // before each distance check.
        if (!IsCurrent(entry) || !_targetPlace) co_return;
        if (CloseEnoughToBoard()) break;
    }
    TeleportToPlace();
}

void GSSelectingPlace::TeleportToPlace() {
    GuestController* guest = Controller();
    if (!guest || !_targetSpot) return;
    guest->SetCollisionEnabled(false);
    Puff(guest->transform()->position());
    guest->transform()->SetPosition(_targetSpot->position());
    // As a child of the spot the guest is carried along when the place moves.
    guest->transform()->SetParent(_targetSpot.Get(), true);
    Puff(_targetSpot->position());
    guest->LookRight(false);
    guest->SetSeating();
}

void GSSelectingPlace::OnActivityPositionReached() {
    GuestController* guest = Controller();
    if (!guest || !_targetSpot) return;
    if (Navigator* navigator = guest->Navigator()) navigator->transform()->SetParent(_targetSpot.Get(), true);
    guest->LookRight(false);
    guest->SetSeating();
}

// Does nothing without a prefab. A puff for a guest at (2, 3) appears at (2, 4), with 0.6 seconds
// as its time.
void GSSelectingPlace::Puff(platform::Vector3 at) const {
    if (!_puffParticlePrefab) return;
    PoolManager::Instance()->SpawnTemporalObject(platform::Vector2(at.x, at.y + kPuffHeight), _puffParticlePrefab->Name(), _puffParticlePrefab.Get(),
                                                 kPuffSeconds);
}

void GSSelectingPlace::OnExit() {
    if (_boarding.Running()) StopCoroutine(_boarding);
}

void GSSelectingPlace::Deserialize(platform::SceneReader& r) { r.ReadAsset("_puffParticlePrefab", _puffParticlePrefab); }

}  // namespace Wadewell
