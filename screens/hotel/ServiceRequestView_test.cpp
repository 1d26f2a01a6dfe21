/*
 * Checks that a tapped balloon publishes nothing while it has no guest, and one StaffRequested per
 * tap once it has one. A listener component on the event bus records what arrives, and the test
 * taps through both the pointer handler and OnClick.
 */
#include "screens/hotel/ServiceRequestView.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/patterns/EventBus.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/guests/GuestController.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

class StaffListener : public Behaviour {
public:
    void OnStaffRequested(IEventPublisher* publisher, const StaffRequested& message) {
        // Guest and publisher go in at the same index, so entry 0 of both lists describes one
        // event.
        guests.push_back(message.Guest);
        publishers.push_back(publisher);
    }
    std::vector<Wadewell::GuestController*> guests;
    std::vector<IEventPublisher*> publishers;
};

TEST(ServiceRequestViewTest, ATapAsksForStaffForTheBalloonsGuestOnly) {
    testkit::World world;
    testkit::LogCapture log;
    auto* listener = GameObject::Create("Listener")->AddComponent<StaffListener>();
    EventBus::Instance().SubscribeListener<StaffRequested>(listener, &StaffListener::OnStaffRequested);
    auto* view = GameObject::Create("Balloon")->AddComponent<ServiceRequestView>();
    PointerEventData tap;

    view->OnPointerClick(tap);
    EXPECT_TRUE(listener->guests.empty()) << "a balloon of nobody asks nothing";
    EXPECT_TRUE(log.ContainsSubstring("belongs to no guest"));

    auto* guest = GameObject::Create("Guest")->AddComponent<Wadewell::GuestController>();
    static_cast<IServiceRequestView*>(view)->SetGuest(guest);
    view->OnPointerClick(tap);
    view->OnClick();
    // One event from the pointer tap and one from OnClick; the earlier tap added none. ASSERT ends
    // the test on a wrong size, before the indexing below.
    ASSERT_EQ(listener->guests.size(), 2u);
    EXPECT_EQ(listener->guests[0], guest);
    EXPECT_EQ(listener->publishers[0], view);
}

}  // namespace
