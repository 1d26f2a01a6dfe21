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

// The request balloon over a guest that asked for service: a tap on it asks for staff for that guest.
// The food service tells it whose balloon it is each time it shows it.
//
// Scene data: {"type": "ServiceRequestView"}; a button may bind its click to "OnClick".
class ServiceRequestView : public platform::Behaviour,
                           public IServiceRequestView,
                           public Patterns::EventBus::IEventPublisher,
                           public platform::IPointerClickHandler {
public:
    // The guest the balloon belongs to.
    platform::Ref<Wadewell::GuestController> guest;

    void SetGuest(Wadewell::GuestController* value) override { guest = value; }
    // Publishes StaffRequested for the guest; a balloon whose guest is gone asks nothing (logged).
    void OnClick();
    void OnPointerClick(platform::PointerEventData&) override { OnClick(); }
};

}  // namespace Fennmoor::Nookhaven
