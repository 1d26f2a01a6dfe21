/*
 * Brings a guest to its target zone. OnEnter resets the guest's look and collision and starts the
 * walk; OnEntryReached then reads the target zone again and either queues the guest and switches
 * to GSWaitingTurn or reports the zone completed to the hotel.
 */
#include "hotel/guests/states/GSArriving.h"

#include "hotel/guests/GuestController.h"
#include "hotel/guests/states/GSWaitingTurn.h"
#include "hotel/guests/states/GuestFSM.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"

NH_REGISTER_COMPONENT_AS(Wadewell::GSArriving, "GSArriving");

namespace Wadewell {

using Fennmoor::Nookhaven::HotelController;

void GSArriving::OnEnter() {
    GuestController* guest = RequireGuest("GSArriving");
    if (!guest) return;
    // GSSelectingPlace turns collision off when a guest boards a place, so a guest coming from
    // there needs it back on.
    guest->SetCollisionEnabled(true);
    if (platform::GameObject* balloon = guest->Balloon()) balloon->SetActive(false);
    guest->SetIdle();
    ZoneManager* target = guest->TargetZone();
    if (!target) {
        platform::Log::Error("[GSArriving] " + guest->Name() + " has no zone to walk to; it leaves the inn.", Name());
        HotelController::Instance()->SendGuestToExit(guest);
        return;
    }
    const platform::Vector3 entry = target->Entry() ? target->Entry()->position() : target->transform()->position();
    guest->GoToPoint(target->GetDispersedPosition(entry, platform::Vector3()), WhileCurrent([this] { OnEntryReached(); }));
}

void GSArriving::OnEntryReached() {
    GuestController* guest = Controller();
    ZoneManager* target = guest ? guest->TargetZone() : nullptr;
    if (!target) return;
    ServiceQueue* queue = target->ServiceQueue();
    // Room is checked on arrival, since it can change during the walk. The guest joins the queue
    // before the state change, because GSWaitingTurn asks its zone's queue for a turn on entry.
    if (queue && target->HasAvailableCapacity()) {
        queue->AddToUnorderedQueue(guest);
        _context->SetState<GSWaitingTurn>();
        return;
    }
    HotelController::Instance()->GuestCompletedZone(guest);
}

}  // namespace Wadewell
