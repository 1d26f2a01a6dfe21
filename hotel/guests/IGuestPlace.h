#pragma once

namespace Wadewell {

class GuestController;

// The place a guest holds, as the guest sees it: it can let the guest go. Places implement it.
class IGuestPlace {
public:
    virtual ~IGuestPlace() = default;
    virtual void ReleaseGuest(GuestController* guest) = 0;
};

// The activity a guest performs at a place, as the guest sees it: it can be cut short. Place activities
// implement it.
class IGuestActivity {
public:
    virtual ~IGuestActivity() = default;
    virtual void ForceFinishActivity(GuestController* guest) = 0;
};

}  // namespace Wadewell
