/*
 * Turns a tap on the request balloon into one StaffRequested event and a set of statistic reports,
 * all in OnRequestClicked. The static block registers the method names to which scene data can
 * bind a button's click; both lead to that same method.
 */
#include "screens/hotel/ServiceRequestView.h"

#include "core/patterns/EventBus.h"
#include "economy/rewards/ProgressionServices.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/guests/GuestController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(ServiceRequestView);
NH_STATIC_INIT([] {
    platform::ComponentRegistry::RegisterMethod("ServiceRequestView", "OnClick", &ServiceRequestView::OnClick);
    platform::ComponentRegistry::RegisterMethod("ServiceRequestView", "OnRequestClicked", &ServiceRequestView::OnRequestClicked);
});

void ServiceRequestView::OnRequestClicked() {
    if (!guest) {
        platform::Log::Warning("[ServiceRequestView] " + Name() + " belongs to no guest; no staff is asked for.");
        return;
    }
    // The guest check must come first: the event carries the raw guest pointer, and an ownerless
    // tap must not raise the order counts below.
    Patterns::EventBus::EventBus::Instance().PublishEvent(this, StaffRequested(guest.Get()));
    ProgressionServices::ReportStatistic("TakeOrders", 1);
    ProgressionServices::ReportStatistic("FeverTakeOrders", 1);
    ProgressionServices::ReportPersistentStatistic("AchievementRoomService", 1);
    ProgressionServices::ReportPersistentStatistic("DailyRoomService", 1);
}

}  // namespace Fennmoor::Nookhaven
