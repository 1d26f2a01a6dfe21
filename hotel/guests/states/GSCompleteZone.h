#pragma once
#include "hotel/guests/states/GuestState.h"

namespace Wadewell {

// The guest finished the zone: it leaves dirt (in zones that drop trash) and its payment, bill plus the
// inn's extra income, and a second payment for its extra-income effect; it frees its place, and the
// hotel routes it to another zone or out.
class GSCompleteZone : public GuestState {
public:
    void OnEnter() override;
    void OnExit() override {}
};

}  // namespace Wadewell
