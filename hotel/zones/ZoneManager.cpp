/*
 * Keeps the list of guests in one zone and answers whether another fits. Awake registers the
 * manager under its index and listens to its service queue; each visitor the queue reports goes to
 * AssignGuestToZone, which records the guest and tells it of its new zone. Guests are held as
 * references that turn false once the object is destroyed, so counting skips dead entries, and
 * joining or removing clears them out.
 */
#include "hotel/zones/ZoneManager.h"

#include <algorithm>

#include "economy/zones/ZoneData.h"
#include "hotel/reception/ServiceQueue.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(ZoneManager);

// IZoneGuest does not derive from Object, so this casts across to the other base of the concrete
// guest; a null guest gives null.
platform::Object* ZoneGuestObject(IZoneGuest* guest) { return dynamic_cast<platform::Object*>(guest); }
bool IsZoneGuestAlive(IZoneGuest* guest) { return platform::IsAlive(ZoneGuestObject(guest)); }

std::map<int, platform::Ref<ZoneManager>>& ZoneManager::Zones() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::map<int, platform::Ref<ZoneManager>> zones;
    return zones;
}

ZoneManager* ZoneManager::GetZoneByIndex(int index) {
    auto it = Zones().find(index);
    return it == Zones().end() ? nullptr : it->second.Get();
}

int ZoneManager::GuestsInZoneCount() const {
    return static_cast<int>(std::count_if(_guestsInZone.begin(), _guestsInZone.end(), [](const auto& g) { return static_cast<bool>(g); }));
}

bool ZoneManager::IsAvailable() const {
    auto* zone = _zone.Get();
    return zone && zone->UnlockData().IsUnlocked();
}

bool ZoneManager::HasAvailableCapacity() const {
    if (!IsAvailable()) return false;
    // IsAvailable has already established that the zone data is set, so it can be read here. A
    // limit of 0 admits nobody.
    if (GuestsInZoneCount() >= _zone->TotalGuestsLimit()) return false;
    return _serviceQueue && _serviceQueue->HasAvailableSpace();
}

void ZoneManager::AssignGuestToZone(IZoneGuest* guest) {
    if (!IsZoneGuestAlive(guest)) {
        platform::Log::Error("[ZoneManager] A guest that no longer exists cannot join " + Name() + ".");
        return;
    }
    for (const auto& g : _guestsInZone)
        if (g.Get() == guest) {
            platform::Log::Error("Guests is already in");
            return;
        }
    std::erase_if(_guestsInZone, [](const auto& g) { return !g; });
    _guestsInZone.push_back(platform::InterfaceRef<IZoneGuest>::FromObject(ZoneGuestObject(guest)));
    // Told last, when the list already holds the guest, so a guest that asks for the count here is
    // included.
    guest->RegisterVisitedZone(this);
}

void ZoneManager::RemoveGuestFromZone(IZoneGuest* guest) {
    auto it = std::find_if(_guestsInZone.begin(), _guestsInZone.end(), [guest](const auto& g) { return g.Get() == guest; });
    if (it != _guestsInZone.end()) _guestsInZone.erase(it);
    std::erase_if(_guestsInZone, [](const auto& g) { return !g; });
}

platform::Vector3 ZoneManager::GetDispersedPosition(platform::Vector3 origin, platform::Vector3 dispersion) const {
    // Compares the squared length, so anything shorter than 0.00001 counts as zero. An arrival
    // area of 4 by 2 then gives offsets of up to 2 on x and 1 on y.
    if (dispersion.x * dispersion.x + dispersion.y * dispersion.y + dispersion.z * dispersion.z < 1e-10f)
        dispersion = {_defaultDispersedEntry.x / 2, _defaultDispersedEntry.y / 2, 0};
    // Drawn in the order x, y, z; the z draw is made even for a flat area.
    const float x = platform::Random::Range(-dispersion.x, dispersion.x);
    const float y = platform::Random::Range(-dispersion.y, dispersion.y);
    const float z = platform::Random::Range(-dispersion.z, dispersion.z);
    return {origin.x + x, origin.y + y, origin.z + z};
}

void ZoneManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_zone", _zone);
    reader.Read("_zoneIndex", _zoneIndex);
    reader.ReadRef("_entry", _entry);
    reader.Read("_defaultDispersedEntry", _defaultDispersedEntry);
    reader.ReadRef("_serviceQueue", _serviceQueue);
    reader.Read("_shouldDropTrashOnComplete", _shouldDropTrashOnComplete);
    reader.Read("_shouldPayExtraIncome", _shouldPayExtraIncome);
    reader.Read("_shouldPayFoodBill", _shouldPayFoodBill);
}

void ZoneManager::Awake() {
    // The lookup creates an empty entry for a new index, so a first registration and one whose
    // manager is gone take the same path.
    auto& entry = Zones()[_zoneIndex];
    if (!entry) entry = this;
    else if (entry.Get() != this)
        platform::Log::Warning("[ZoneManager] Zone index " + std::to_string(_zoneIndex) + " is already registered by " +
                               entry->Name() + "; " + Name() + " keeps its queue but is not registered.");

    // Checked after registering, so a manager without a queue can still be found by its index.
    if (!_serviceQueue) {
        platform::Log::Error("[ZoneManager] " + Name() + " has no service queue: no guest can join it.");
        return;
    }
    // For the manager's whole life; a queue that outlives it no longer reaches it.
    Listen(_serviceQueue->VisitorAdded, [this](IZoneGuest* guest) { AssignGuestToZone(guest); });
}

}  // namespace Wadewell
