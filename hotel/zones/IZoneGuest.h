#pragma once
#include <vector>

namespace platform {
class Object;
}

namespace Wadewell {

class ZoneManager;

// A guest as the zones and the hotel see it: the routing state it carries from zone to zone and the two
// moves the hotel asks of its state machine. The guest agent implements it; it is always a component
// (an engine object), so zones hold it by reference and tell when it is gone.
class IZoneGuest {
public:
    virtual ~IZoneGuest() = default;

    // The zone whose guest list holds the guest, or null.
    virtual ZoneManager* CurrentZone() const = 0;
    virtual ZoneManager* TargetZone() const = 0;
    virtual void SetTargetZone(ZoneManager* zone) = 0;
    // The zones the guest joined in this life, in order.
    virtual std::vector<ZoneManager*> VisitedZones() const = 0;
    virtual bool IsScared() const = 0;
    // The guest joined the zone's queue: it becomes the current zone and is appended to the visited ones.
    virtual void RegisterVisitedZone(ZoneManager* zone) = 0;

    // The state machine walks to the target zone and asks to enter it (GSArriving).
    virtual void SetStateArriving() = 0;
    // The state machine walks out through the exit (GSLeaveLodgery).
    virtual void SetStateLeaveLodgery() = 0;
};

// The engine object behind a guest; null for null.
platform::Object* ZoneGuestObject(IZoneGuest* guest);
// A guest that is set and whose object has not been destroyed.
bool IsZoneGuestAlive(IZoneGuest* guest);

}  // namespace Wadewell
