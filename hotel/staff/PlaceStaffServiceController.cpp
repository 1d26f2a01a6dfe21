/*
 * Seats staff members on a station's spots and tells callers whether the station can serve.
 * RegisterStaff moves a spot from the free list to the occupied map, and ReleaseStaff moves it
 * back. The staff list, the free list and the map describe the same seating, so they have to
 * change together. The holder is told of its spot on seating and made to forget it on release.
 */
#include "hotel/staff/PlaceStaffServiceController.h"

#include <algorithm>

#include "hotel/places/FurnitureHolder.h"
#include "hotel/places/Place.h"
#include "hotel/staff/StaffHolder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "shell/view/PoolManager.h"

namespace Wadewell::Gameplay {

NH_REGISTER_COMPONENT_AS(Wadewell::Gameplay::PlaceStaffServiceController, "PlaceStaffServiceController");

// Seating uses up this copy, while _spots keeps its full length as the total that
// AvailableCapacity subtracts from. The spots have to be read from the scene before this runs.
void PlaceStaffServiceController::Awake() { _availableSpots = _spots; }

void PlaceStaffServiceController::Initialize(Wadewell::Place* place) { _place = place; }

const std::vector<StaffHolder*> PlaceStaffServiceController::CurrentStaff() const {
    std::vector<StaffHolder*> out;
    for (const auto& staff : _currentStaff)
        if (staff) out.push_back(staff.Get());
    return out;
}

int PlaceStaffServiceController::AvailableCapacity() const {
    return static_cast<int>(_spots.size()) - static_cast<int>(_currentStaff.size());
}

bool PlaceStaffServiceController::FurnitureUnlocked() const { return _furniture && _furniture->IsUnlocked(); }

bool PlaceStaffServiceController::IsOpen() const { return FurnitureUnlocked(); }

bool PlaceStaffServiceController::IsAvailable() const {
    // Missing furniture counts as unlocked here but as closed in IsOpen, so such a station can
    // seat staff and still refuse service.
    return (!_furniture || _furniture->IsUnlocked()) && AvailableCapacity() > 0;
}

platform::Transform* PlaceStaffServiceController::RegisterStaff(StaffHolder* staff) {
    // The last test guarantees a count of at least 1, without which the clamp below would have an
    // upper bound of -1.
    if (!staff || !IsAvailable() || ContainsStaff(staff) || _availableSpots.empty()) return nullptr;
    _currentStaff.emplace_back(staff);
    const int count = static_cast<int>(_availableSpots.size());
    int index = _draw ? _draw(count) : platform::Random::Range(0, count);
    // A replaced draw may return anything: with 3 free spots, a 5 becomes 2 and a -1 becomes 0.
    index = std::clamp(index, 0, count - 1);
    platform::Ref<platform::Transform> spot = _availableSpots[static_cast<size_t>(index)];
    _availableSpots.erase(_availableSpots.begin() + index);
    _occupiedSpots[staff] = spot;
    const platform::Vector3 from = staff->transform()->position();
    if (_puffParticlePrefab)
        PoolManager::Instance()->SpawnTemporalObject({from.x, from.y + 0.3f}, _puffParticlePrefab->Name(), _puffParticlePrefab.Get(), 0.6f);
    if (spot) staff->transform()->SetPosition(spot->position());
    staff->AssignRestingSpot(this, spot.Get());
    return spot.Get();
}

void PlaceStaffServiceController::ReleaseStaff(StaffHolder* staff) {
    platform::Log::Error("Releasing");
    auto it = _occupiedSpots.find(staff);
    // Null is never registered, so a null or unseated staff member leaves here, before the pointer
    // is used.
    if (it == _occupiedSpots.end()) return;
    _availableSpots.push_back(it->second);
    _occupiedSpots.erase(it);
    // References that have gone empty are swept out along with the released member, since they
    // would still count against the capacity.
    std::erase_if(_currentStaff, [staff](const platform::Ref<StaffHolder>& s) { return !s || s.Get() == staff; });
    staff->ClearTarget();
}

bool PlaceStaffServiceController::ContainsStaff(const StaffHolder* staff) const { return _occupiedSpots.contains(staff); }

bool PlaceStaffServiceController::CanGiveService() const {
    if (!IsOpen()) return false;
    for (const auto& staff : _currentStaff)
        if (staff && !staff->IsWorking()) return true;
    return IsAvailable();
}

void PlaceStaffServiceController::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_puffParticlePrefab", _puffParticlePrefab);
    reader.ReadRef("_furniture", _furniture);
    reader.ReadRefs("_spots", _spots);
}

}  // namespace Wadewell::Gameplay
