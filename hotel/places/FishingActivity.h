#pragma once
#include "hotel/places/PlaceActivity.h"

namespace Wadewell {

// Fishing from a shared spot: the guest walks to the entry, then straight to the spot, faces the water
// and fishes for the activity's duration; the wait tells the finish.
//
// Scene data: the activity's fields and "_lookRight".
class FishingActivity : public PlaceActivity {
public:
    void PerformActivity(IPlaceGuest* guest) override;
    void FinishActivity(IPlaceGuest* guest, bool isForced) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _lookRight = false;
};

}  // namespace Wadewell
