#pragma once
#include "hotel/places/PlaceActivity.h"

namespace Wadewell {

// What the two lazy spots share: the guest walks to the entry, gets onto the spot, faces the set side
// and lazes for the activity's duration, then walks straight back to the entry, where the finish is
// told (a forced finish tells it at once).
//
// Scene data: the activity's fields and "_lookRight".
class LazySpotActivity : public PlaceActivity {
public:
    void FinishActivity(IPlaceGuest* guest, bool isForced) override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    // Onto the spot with a jump or straight, then the pose.
    void PerformAt(IPlaceGuest* guest, bool jump, void (IPlaceGuest::*pose)());

    bool _lookRight = false;
};

// A lazy spot the guest jumps onto and sits at.
class LazySpotAActivity : public LazySpotActivity {
public:
    void PerformActivity(IPlaceGuest* guest) override { PerformAt(guest, true, &IPlaceGuest::SetSeating); }
};

// A lazy spot the guest walks onto and rests at.
class LazySpotBActivity : public LazySpotActivity {
public:
    void PerformActivity(IPlaceGuest* guest) override { PerformAt(guest, false, &IPlaceGuest::SetResting); }
};

}  // namespace Wadewell
