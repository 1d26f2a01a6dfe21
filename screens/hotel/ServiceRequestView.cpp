#include "screens/hotel/ServiceRequestView.h"

#include "core/patterns/EventBus.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/guests/GuestController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(ServiceRequestView);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("ServiceRequestView", "OnClick", &ServiceRequestView::OnClick); });

void ServiceRequestView::OnClick() {
    if (!guest) {
        platform::Log::Warning("[ServiceRequestView] " + Name() + " belongs to no guest; no staff is asked for.");
        return;
    }
    Patterns::EventBus::EventBus::Instance().PublishEvent(this, StaffRequested(guest.Get()));
}

}  // namespace Fennmoor::Nookhaven
