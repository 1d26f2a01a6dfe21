#pragma once
#include <map>

#include "hotel/places/PlaceActivity.h"

namespace Fennmoor::Nookhaven {
class RecipeData;
}

namespace Wadewell {

// Sitting at the campfire: each guest walks to its own spot, faces the fire, toasts a marshmallow for
// 4 s, lets it burn for 4 s more, eats it (on the bill, no tip) and then waits the activity's duration,
// after which the wait tells the finish.
//
// Scene data: the activity's fields and "_firePosition": path, "_marshmallow": recipe asset.
class CampfireActivity : public PlaceActivity {
public:
    void PerformActivity(IPlaceGuest* guest) override;
    void FinishActivity(IPlaceGuest* guest, bool isForced) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine CampfireRoutine(IPlaceGuest* guest);
    void StopBurning(IPlaceGuest* guest);

    platform::Ref<platform::Transform> _firePosition;
    platform::Ref<Fennmoor::Nookhaven::RecipeData> _marshmallow;
    std::map<IPlaceGuest*, platform::Coroutine> _burningRoutines;
};

}  // namespace Wadewell
