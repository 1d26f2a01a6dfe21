#pragma once

namespace Wadewell {
class GuestController;
}

namespace Fennmoor::Nookhaven {

// The view on a request balloon, as the food service sees it: it is told whose balloon it is. The game
// screens' balloon view implements it; tapping the balloon asks for staff for that guest.
class IServiceRequestView {
public:
    virtual ~IServiceRequestView() = default;
    virtual void SetGuest(Wadewell::GuestController* guest) = 0;
};

}  // namespace Fennmoor::Nookhaven
