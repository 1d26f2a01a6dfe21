#pragma once
#include "core/patterns/EventListener.h"
#include "hotel/food/IServiceRequestView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventData.h"

namespace Wadewell {
class GuestController;
}

namespace Fennmoor::Nookhaven {

// The request balloon over a guest that asked for service: a tap on it asks for staff for that guest and
// counts a room-service order ("TakeOrders", "FeverTakeOrders"; saved: "AchievementRoomService",
// "DailyRoomService"). The food service tells it whose balloon it is each time it shows it.
//
// Scene data: {"type": "ServiceRequestView"}; a button may bind its click to "OnRequestClicked" (or "OnClick").
class ServiceRequestView : public platform::Behaviour,
                           public IServiceRequestView,
                           public Patterns::EventBus::IEventPublisher,
                           public platform::IPointerClickHandler {
public:
    // The guest the balloon belongs to.
    platform::Ref<Wadewell::GuestController> guest;

    void Initialize(Wadewell::GuestController* value) { guest = value; }
    void SetGuest(Wadewell::GuestController* value) override { Initialize(value); }
    // Publishes StaffRequested for the guest and reports the order; a balloon whose guest is gone asks
    // nothing and counts nothing (logged).
    void OnRequestClicked();
    void OnClick() { OnRequestClicked(); }
    void OnPointerClick(platform::PointerEventData&) override { OnRequestClicked(); }
};

}  // namespace Fennmoor::Nookhaven
