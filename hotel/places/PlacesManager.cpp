/*
 * Tells a queue whether a place is free, hands one out, and in proximity mode watches the dock
 * from a coroutine. A HasAvailablePlaces call that finds nothing in reach starts that coroutine.
 * It polls until a suitable place comes close, then either raises AvailabilityChanged, so
 * listeners can ask again, or takes a passenger off a full place; it seats nobody itself. The time
 * of the last boarding or unloading is kept in _lastTimeGuestAssigned and spaces the passes. Start
 * passes the places' own events on to the manager's listeners.
 */
#include "hotel/places/PlacesManager.h"

#include "hotel/places/Place.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"
#include "shell/view/PoolManager.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(PlacesManager);

namespace {
constexpr float kPuffSeconds = 0.6f;
constexpr float kDockInterval = 1.0f;  // real seconds between two boardings or unloadings
}  // namespace

// Destroyed places drop out here, so callers need no null check. The result holds plain pointers,
// so it must not be used further after a co_await, during which a place may go away.
std::vector<Place*> PlacesManager::Places() const {
    std::vector<Place*> list;
    for (const auto& p : _places)
        if (p) list.push_back(p.Get());
    return list;
}

// Only x and y count. A place exactly at its jump distance is in reach, and without a reach point
// the distance is measured from the origin.
bool PlacesManager::InReach(Place* place) const {
    const platform::Vector2 reach = _reachPoint ? platform::Vector2(_reachPoint->position()) : platform::Vector2();
    return platform::Vector2::Distance(platform::Vector2(place->transform()->position()), reach) <= place->MinDistanceToJump();
}

bool PlacesManager::HasAvailablePlaces() {
    if (!_requiresProximity) {
        for (Place* place : Places())
            if (place->IsUnlocked() && place->AvailableCapacity() > 0) return true;
        return false;
    }
    for (Place* place : Places())
        if (place->IsUnlocked() && place->HasAvailableCapacity() && InReach(place)) return true;
    // The guard matters because a queue may ask again and again: a second loop would announce and
    // unload on its own beside the first.
    if (!_currentProximityRoutine.Running()) _currentProximityRoutine = StartCoroutine(CheckPlaceProximity());
    return false;
}

Place* PlacesManager::GetRandomAvailablePlace() {
    std::vector<Place*> available;
    for (Place* place : Places())
        if (place->IsUnlocked() && place->HasAvailableCapacity() && (!_requiresProximity || InReach(place))) available.push_back(place);
    if (available.empty()) return nullptr;
    if (_requiresProximity) return available.back();
    return available[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(available.size())))];
}

int PlacesManager::GetAvailablePlacesCount() const {
    int count = 0;
    for (Place* place : Places()) count += place->AvailableCapacity();
    return count;
}

void PlacesManager::Puff(platform::Vector3 at) {
    if (!_puffParticlePrefab) return;
    PoolManager::Instance()->SpawnTemporalObject(platform::Vector2(at.x, at.y + 1), _puffParticlePrefab->Name(), _puffParticlePrefab.Get(),
                                                 kPuffSeconds);
}

void PlacesManager::TeleportToExit(IPlaceGuest* guest) {
    platform::Transform* t = PlaceGuestTransform(guest);
    if (!t) return;
    Puff(t->position());
    const platform::Vector3 exit = _exitPosition ? _exitPosition->position() : t->position();
    t->SetPosition(exit);
    // Keeping the world position leaves the guest at the exit; while parented it would move on
    // with the boat.
    t->SetParent(nullptr, true);
    Puff(exit);
    guest->Cheer();
    guest->SetCollisionEnabled(true);
}

platform::Routine PlacesManager::CheckPlaceProximity() {
    for (;;) {
        const float sinceLast = platform::Time::realtimeSinceStartup() - _lastTimeGuestAssigned;
        // A boarding at 10.0 and a pass begun at 10.4 give a wait of 0.6. The stored time starts
        // at 0, so a check started in the first second waits as well.
        if (sinceLast < kDockInterval) co_await platform::WaitForSecondsRealtime{kDockInterval - sinceLast};

        bool selected = false, tookAvailable = false;
        while (!selected) {
            for (Place* place : Places()) {
                if (!place->isActiveAndEnabled() || !InReach(place)) continue;
                if (place->IsUnlocked() && place->HasAvailableCapacity()) {
                    selected = tookAvailable = true;
                    _lastTimeGuestAssigned = platform::Time::realtimeSinceStartup();
                    break;
                }
                const std::vector<IPlaceGuest*> riders = place->CurrentGuest();
                if (riders.empty()) continue;
                // A full boat at the dock: its first passenger gets off and completes the zone.
                auto rider = platform::InterfaceRef<IPlaceGuest>::FromObject(PlaceGuestObject(riders.front()));
                TeleportToExit(rider.Get());
                co_await platform::WaitForSeconds{_proximityDetectionRate};
                // The guest may be destroyed during the wait, so it is fetched from the reference
                // again instead of reusing the earlier pointer.
                if (IPlaceGuest* guest = rider.Get()) guest->SetStateCompleteZone();
                selected = true;
                _lastTimeGuestAssigned = platform::Time::realtimeSinceStartup();
                break;
            }
            // This pause also follows a successful pass, so the notice below comes one detection
            // period after the place was found.
            co_await platform::WaitForSeconds{_proximityDetectionRate};
        }
        // An unloading raises nothing here, because the rider still holds its spot; the place's
        // CountChanged brings the notice once it is released.
        if (tookAvailable) AvailabilityChanged.Raise();

        // One locked or full place keeps the check going. When all have room it ends, and the next
        // query that finds none in reach starts a new one.
        bool anyUnavailable = false;
        for (Place* place : Places())
            if (!place->IsUnlocked() || place->AvailableCapacity() <= 0) anyUnavailable = true;
        if (!anyUnavailable) break;
    }
}

void PlacesManager::Start() {
    for (Place* place : Places()) {
        Listen(place->CountChanged, [this](Place*) { AvailabilityChanged.Raise(); });
        Listen(place->Unlocked, [this](Place* p) { PlaceUnlocked.Raise(p); });
    }
}

void PlacesManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadRefs("_places", _places);
    reader.Read("_requiresInteraction", _requiresInteraction);
    reader.Read("_requiresProximity", _requiresProximity);
    reader.ReadRef("_reachPoint", _reachPoint);
    reader.Read("_proximityDetectionRate", _proximityDetectionRate);
    reader.ReadRef("_exitPosition", _exitPosition);
    reader.ReadAsset("_puffParticlePrefab", _puffParticlePrefab);
}

}  // namespace Wadewell
