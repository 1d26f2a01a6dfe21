#pragma once
#include "hotel/places/PlaceActivity.h"

namespace Wadewell {

class SleepingBalloon;
class SleepingSpot;

// Sleeping in a tent: the guest walks to the entry, then straight into the tent, which closes; its icon
// joins the sleeping bubble while it sleeps for the activity's duration, shortened by its sleeping
// speed. On waking the tent opens, the guest walks back to the entry and the finish is told; the tent
// closes again when exactly one sleeper remains.
//
// Scene data: the activity's fields and "_balloon": path of a SleepingBalloon. The tent is the
// SleepingSpot among the activity's children (the furniture's visual brings it).
class SleepActivity : public PlaceActivity {
public:
    void PerformActivity(IPlaceGuest* guest) override;
    void FinishActivity(IPlaceGuest* guest, bool isForced) override;
    // Bound to the tent furniture's SkinLoaded: a new tent visual is closed while someone sleeps.
    void OnSkinChanged(platform::GameObject* visual);

    void Deserialize(platform::SceneReader& reader) override;

private:
    SleepingSpot* Tent() const;
    void AfterWaking(IPlaceGuest* guest);

    platform::Ref<SleepingBalloon> _balloon;
};

}  // namespace Wadewell
