#pragma once
#include <map>
#include <vector>

#include "hotel/zones/IZoneGuest.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/render2d/Vector.h"

namespace Fennmoor::Nookhaven {
class ZoneData;
}

namespace Wadewell {

class ServiceQueue;

// The scene side of one zone: where guests arrive, its reception queue, the guests in it and what a
// guest does when it completes the zone. A guest belongs to the zone from joining its queue until the
// hotel routes it on; while it belongs, it counts against the zone's guest limit.
//
// Scene data: {"type": "ZoneManager", "_zone": zone asset, "_zoneIndex": n, "_entry": path,
// "_defaultDispersedEntry": [w, h], "_serviceQueue": path, "_shouldDropTrashOnComplete",
// "_shouldPayExtraIncome", "_shouldPayFoodBill"}.
class ZoneManager : public platform::Behaviour {
public:
    Fennmoor::Nookhaven::ZoneData* ZoneData() const { return _zone.Get(); }
    platform::Transform* Entry() const { return _entry.Get(); }
    Wadewell::ServiceQueue* ServiceQueue() const { return _serviceQueue.Get(); }
    // The guests in the zone that still exist.
    int GuestsInZoneCount() const;
    bool ShouldDropTrashOnComplete() const { return _shouldDropTrashOnComplete; }
    // Exposed for content; the payment does not read them.
    bool ShouldPayExtraIncome() const { return _shouldPayExtraIncome; }
    bool ShouldPayFoodBill() const { return _shouldPayFoodBill; }
    // The zone data says unlocked.
    bool IsAvailable() const;

    // Available, below the zone's guest limit, and a free spot in the queue, tested in that order.
    bool HasAvailableCapacity() const;
    // The guest joined the queue: appended to the zone's guests and told of its new zone. A guest already
    // in is logged and left as it is.
    void AssignGuestToZone(IZoneGuest* guest);
    void RemoveGuestFromZone(IZoneGuest* guest);
    // A random point around the origin, up to the dispersion on each axis either way. A zero dispersion
    // stands for half the zone's arrival area (width and height) with no spread in depth.
    platform::Vector3 GetDispersedPosition(platform::Vector3 origin, platform::Vector3 dispersion) const;

    // The live manager registered under a zone index, or null.
    static ZoneManager* GetZoneByIndex(int index);

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

private:
    // Every zone manager by zone index, for the whole run. A live manager keeps its index; a later one
    // with the same index replaces it only once it is gone.
    static std::map<int, platform::Ref<ZoneManager>>& Zones();

    platform::Ref<Fennmoor::Nookhaven::ZoneData> _zone;
    int _zoneIndex = 0;
    platform::Ref<platform::Transform> _entry;
    platform::Vector2 _defaultDispersedEntry;
    platform::Ref<Wadewell::ServiceQueue> _serviceQueue;
    std::vector<platform::InterfaceRef<IZoneGuest>> _guestsInZone;
    bool _shouldDropTrashOnComplete = true;
    bool _shouldPayExtraIncome = true;
    bool _shouldPayFoodBill = true;
};

}  // namespace Wadewell
