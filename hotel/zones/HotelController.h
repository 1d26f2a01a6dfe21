#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneEvent.h"

namespace Wadewell {
class IZoneGuest;
class ZoneManager;
}  // namespace Wadewell

namespace Fennmoor::Nookhaven {

class CharacterData;
class FoodServiceController;
class GuestsController;
class WorkersController;
class ZoneData;
class ZonesGroup;

// The inn itself, kept for the whole run: its zones and the selected one, the scene's zone managers
// (index 0 the main zone, the others the extra zones) and the controllers of the running inn. It also
// routes a guest that finished a zone on to an extra zone it has not visited, or out.
//
// Scene data: {"type": "HotelController", "_zones": zones group asset, "_defaultZone": zone asset,
// "_workersController": path, "_guestsController": path, "_foodServiceController": path, "_zoneManagers": [paths], "_exitDoor": path,
// "CurrentZoneChanged": [listeners]}.
class HotelController : public Framework::Utilities::Patterns::SceneSingleton<HotelController> {
public:
    // Raised after the current zone changed.
    platform::SceneEvent<> CurrentZoneChanged;
    // A slot for whoever wants to hear of departed guests; the hotel itself neither sets nor calls it.
    std::function<void(CharacterData*)> GuestDeparted;

    ZonesGroup* Zones() const { return _zones.Get(); }
    ZoneData* CurrentZone() const { return _currentZone.Get(); }
    Nookhaven::WorkersController* WorkersController() const { return _workersController.Get(); }
    Nookhaven::GuestsController* GuestsController() const { return _guestsController.Get(); }
    Nookhaven::FoodServiceController* FoodServiceController() const { return _foodServiceController.Get(); }
    // The list itself: index 0 the main zone.
    std::vector<platform::Ref<Wadewell::ZoneManager>>& ZoneManagers() { return _zoneManagers; }
    bool IsInitialized() const { return _isInitialized; }

    // Makes another zone current: its OnSelected, then CurrentZoneChanged. The current zone again does
    // nothing.
    void SelectZone(ZoneData* zoneData);
    // Unlocks every zone that belongs to the bundle set; the others stay as they are.
    void UnlockAllZones();
    // By catalog index; an index outside the zones is the caller's error.
    bool IsZoneUnlocked(int index) const;
    ZoneData* GetZoneData(int index) const;
    // The first manager of that zone, or null.
    Wadewell::ZoneManager* GetZoneManager(const ZoneData* zone) const;
    // The managers from index 1 on, in order (empty without managers).
    std::vector<Wadewell::ZoneManager*> GetExtraZones() const;
    // Whether some zone's visit conversion, capped at 0.9, reaches the roll; the extra zones when null.
    bool ShouldVisitOtherZone(float percentage, const std::vector<Wadewell::ZoneManager*>* zones = nullptr) const;
    std::vector<Wadewell::ZoneManager*> GetNonVisitedZonesByGuest(Wadewell::IZoneGuest* guest) const;
    // A uniform pick among the zones with room and a conversion above 0, or null; every manager when null.
    Wadewell::ZoneManager* GetRandomAvailableExtraZone(const std::vector<Wadewell::ZoneManager*>* zones = nullptr) const;
    // A guest finished a zone, or found no room in the one it walked to: it leaves that zone and goes on
    // to an unvisited extra zone or out. Nothing for a guest that no longer exists.
    void GuestCompletedZone(Wadewell::IZoneGuest* guestHolder);
    // The guest walks out (nothing for a guest that no longer exists).
    void SendGuestToExit(Wadewell::IZoneGuest* guest);

    // The routing's draws: the roll in [0, 1] and a pick in [0, count). The engine's random numbers
    // unless replaced (tests, replays); an empty function restores them.
    void SetRoutingDraws(std::function<float()> roll, std::function<int32_t(int32_t)> pick);

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override;

private:
    float DrawRoll() const;
    int32_t DrawPick(int32_t count) const;

    platform::Ref<ZonesGroup> _zones;
    platform::Ref<ZoneData> _defaultZone;
    platform::Ref<ZoneData> _currentZone;
    platform::Ref<Nookhaven::WorkersController> _workersController;
    platform::Ref<Nookhaven::GuestsController> _guestsController;
    platform::Ref<Nookhaven::FoodServiceController> _foodServiceController;
    std::vector<platform::Ref<Wadewell::ZoneManager>> _zoneManagers;
    platform::Ref<platform::GameObject> _exitDoor;  // guests find the exit door themselves
    bool _isInitialized = false;
    std::function<float()> _roll;
    std::function<int32_t(int32_t)> _pick;
};

}  // namespace Fennmoor::Nookhaven
