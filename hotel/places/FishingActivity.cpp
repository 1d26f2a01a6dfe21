/*
 * Hands the guest from the walk to the fishing pose and the wait by callback, so the wait starts
 * only on arrival.
 */
#include "hotel/places/FishingActivity.h"

#include "platform/engine/SceneReader.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(FishingActivity);

void FishingActivity::PerformActivity(IPlaceGuest* guest) {
    BeginPerform(guest);
    GoToActivityPosition(guest, false, [this, guest] {
        guest->LookRight(_lookRight);
        guest->SetFishing();
        WaitToFinish(guest, true, -1);
    });
}

void FishingActivity::FinishActivity(IPlaceGuest* guest, bool isForced) {
    guest->SetIdle();
    // An unforced finish raises nothing here, since the wait reports that one.
    if (isForced) RaiseFinishedActivity(guest);
}

void FishingActivity::Deserialize(platform::SceneReader& reader) {
    PlaceActivity::Deserialize(reader);
    reader.Read("_lookRight", _lookRight);
}

}  // namespace Wadewell
