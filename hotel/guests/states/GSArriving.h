#pragma once
#include "hotel/guests/states/GuestState.h"

namespace Wadewell {

// Walks to a random point of the target zone's entry area and joins the zone's queue when the zone has
// room; otherwise the hotel sends the guest on to another zone or out.
class GSArriving : public GuestState {
public:
    void OnEnter() override;
    void OnExit() override {}

private:
    void OnEntryReached();
};

}  // namespace Wadewell
