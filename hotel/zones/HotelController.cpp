/*
 * Keeps the selected zone and decides where a guest goes after finishing one. GuestCompletedZone
 * takes the guest out of its zone, collects the extra zones it has not visited and rolls once
 * against their conversions. If the roll succeeds, GetRandomAvailableExtraZone picks among those
 * with room; if either step fails, the guest is sent to the exit. Both random draws pass through
 * DrawRoll and DrawPick, so a test can fix the whole route.
 */
#include "hotel/zones/HotelController.h"

#include <algorithm>
#include <cassert>

#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "hotel/food/FoodServiceController.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/IZoneGuest.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/system/Random.h"

namespace Fennmoor::Nookhaven {
using Wadewell::IZoneGuest;
using Wadewell::ZoneManager;

NH_REGISTER_COMPONENT(HotelController);

namespace {
// Every guest keeps at least this chance of leaving after a zone.
constexpr float MaxVisitsConversion = 0.9f;

// The group's zones in order; none without a group.
const std::vector<ZoneData*>& ZonesOf(const ZonesGroup* group) {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<ZoneData*> none;
    return group ? group->Zones() : none;
}

void RegisterHotelMethods() {
    platform::ComponentRegistry::RegisterMethod("HotelController", "UnlockAllZones", &HotelController::UnlockAllZones);
}
NH_STATIC_INIT(RegisterHotelMethods);
}  // namespace

void HotelController::Deserialize(platform::SceneReader& reader) {
    SceneSingleton::Deserialize(reader);
    reader.ReadEvent("CurrentZoneChanged", CurrentZoneChanged);
    reader.ReadAsset("_zones", _zones);
    reader.ReadAsset("_defaultZone", _defaultZone);
    reader.ReadRef("_workersController", _workersController);
    reader.ReadRef("_guestsController", _guestsController);
    reader.ReadRef("_foodServiceController", _foodServiceController);
    reader.ReadRefs("_zoneManagers", _zoneManagers);
    reader.ReadRef("_exitDoor", _exitDoor);
}

void HotelController::InitializeSingleton() {
    SetAsPersistentSingleton();
    // Zones are initialized before the default one is selected, since SelectZone calls its
    // OnSelected at once.
    for (ZoneData* zone : ZonesOf(_zones.Get()))
        if (zone) zone->Initialize();
    SelectZone(_defaultZone.Get());
    // Set after the selection, so listeners of that first CurrentZoneChanged still see
    // IsInitialized as false. Without a default zone SelectZone finds null equal to null and
    // raises nothing.
    _isInitialized = true;
}

void HotelController::SelectZone(ZoneData* zoneData) {
    if (zoneData == _currentZone.Get()) return;
    // Stored before the calls below, so OnSelected and the listeners already read the new zone
    // from CurrentZone. A null zone clears the selection and still raises the event.
    _currentZone = zoneData;
    if (zoneData) zoneData->OnSelected();
    CurrentZoneChanged.Invoke();
}

void HotelController::UnlockAllZones() {
    for (ZoneData* zone : ZonesOf(_zones.Get()))
        if (zone && zone->UnlockedFromBundle()) zone->SetUnlocked();
}

bool HotelController::IsZoneUnlocked(int index) const {
    ZoneData* zone = GetZoneData(index);
    return zone && zone->UnlockData().IsUnlocked();
}

ZoneData* HotelController::GetZoneData(int index) const {
    const std::vector<ZoneData*>& zones = ZonesOf(_zones.Get());
    assert(index >= 0 && static_cast<size_t>(index) < zones.size() && "zone index outside the hotel's zones");
    // Where asserts are compiled out, a bad index ends here as null, and IsZoneUnlocked turns that
    // into false.
    if (index < 0 || static_cast<size_t>(index) >= zones.size()) return nullptr;
    return zones[static_cast<size_t>(index)];
}

ZoneManager* HotelController::GetZoneManager(const ZoneData* zone) const {
    for (const auto& manager : _zoneManagers)
        if (manager && manager->ZoneData() == zone) return manager.Get();
    return nullptr;
}

std::vector<ZoneManager*> HotelController::GetExtraZones() const {
    std::vector<ZoneManager*> extra;
    // Counting from 1 skips the main zone and also handles an empty list, where the loop does not
    // run.
    for (size_t i = 1; i < _zoneManagers.size(); ++i)
        if (_zoneManagers[i]) extra.push_back(_zoneManagers[i].Get());
    return extra;
}

bool HotelController::ShouldVisitOtherZone(float percentage, const std::vector<ZoneManager*>* zones) const {
    // The list is held in a named variable so that the loop below can refer to it; it stays empty
    // when the caller brings zones.
    const std::vector<ZoneManager*> extra = zones ? std::vector<ZoneManager*>{} : GetExtraZones();
    for (ZoneManager* zone : zones ? *zones : extra) {
        if (!zone || !zone->ZoneData()) continue;
        // One roll is compared with each zone, so the highest conversion decides: with 0.3 and 0.6
        // a roll of 0.5 succeeds through the second. A conversion of 1.0 counts as 0.9, so a roll
        // of 0.95 still fails.
        const float conversion = std::clamp(zone->ZoneData()->VisitsConversion(), 0.0f, MaxVisitsConversion);
        if (conversion >= percentage) return true;
    }
    return false;
}

std::vector<ZoneManager*> HotelController::GetNonVisitedZonesByGuest(IZoneGuest* guest) const {
    std::vector<ZoneManager*> unvisited = GetExtraZones();
    // Without a guest nothing counts as visited, so all extra zones are returned.
    if (!guest) return unvisited;
    const std::vector<ZoneManager*> visited = guest->VisitedZones();
    std::erase_if(unvisited, [&visited](ZoneManager* z) { return std::find(visited.begin(), visited.end(), z) != visited.end(); });
    return unvisited;
}

ZoneManager* HotelController::GetRandomAvailableExtraZone(const std::vector<ZoneManager*>* zones) const {
    std::vector<ZoneManager*> candidates;
    auto consider = [&candidates](ZoneManager* zone) {
        // A conversion of 0 can still meet a roll of exactly 0 in ShouldVisitOtherZone; this test
        // keeps such a zone from being picked.
        if (zone && zone->HasAvailableCapacity() && zone->ZoneData()->VisitsConversion() > 0) candidates.push_back(zone);
    };
    if (zones) {
        for (ZoneManager* zone : *zones) consider(zone);
    } else {
        for (const auto& zone : _zoneManagers) consider(zone.Get());
    }
    if (candidates.empty()) return nullptr;
    const int32_t count = static_cast<int32_t>(candidates.size());
    // The clamp guards against a replaced pick that leaves its range: with 3 candidates a result
    // of 3 becomes 2, the last index.
    return candidates[static_cast<size_t>(std::clamp(DrawPick(count), 0, count - 1))];
}

void HotelController::GuestCompletedZone(IZoneGuest* guestHolder) {
    if (!guestHolder) return;
    // The guest gives up its place before the next zone is chosen.
    if (ZoneManager* current = guestHolder->CurrentZone()) current->RemoveGuestFromZone(guestHolder);
    // Asked after the removal, so a guest that ended during it is not used any further.
    if (!Wadewell::IsZoneGuestAlive(guestHolder)) return;

    const std::vector<ZoneManager*> unvisited = GetNonVisitedZonesByGuest(guestHolder);
    // The order of the tests matters for replays: a scared guest, or one with no zone left, uses
    // up no roll.
    if (!unvisited.empty() && !guestHolder->IsScared() && ShouldVisitOtherZone(DrawRoll(), &unvisited)) {
        // The roll ignores room, the pick does not. If a full zone with 0.8 passes a roll of 0.5,
        // the guest may go to another one with 0.2 that has room; if all are full, the result is
        // null and the guest leaves.
        if (ZoneManager* next = GetRandomAvailableExtraZone(&unvisited)) {
            // The target is set first, so the arriving state begins with its destination known.
            guestHolder->SetTargetZone(next);
            guestHolder->SetStateArriving();
            return;
        }
    }
    SendGuestToExit(guestHolder);
}

void HotelController::SendGuestToExit(IZoneGuest* guest) {
    if (!Wadewell::IsZoneGuestAlive(guest)) return;
    guest->SetStateLeaveLodgery();
}

void HotelController::SetRoutingDraws(std::function<float()> roll, std::function<int32_t(int32_t)> pick) {
    _roll = std::move(roll);
    _pick = std::move(pick);
}

// The choice is made at each draw, so a replacement counts from the next one on, and replacing
// just one of the two leaves the other random.
float HotelController::DrawRoll() const { return _roll ? _roll() : platform::Random::Value(); }
int32_t HotelController::DrawPick(int32_t count) const { return _pick ? _pick(count) : platform::Random::Range(0, count); }

}  // namespace Fennmoor::Nookhaven
