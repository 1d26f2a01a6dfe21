/*
 * Runs a lazy spot visit: PerformAt brings the guest in, poses it and starts the wait, and
 * FinishActivity ends the pose and tells the finish.
 */
#include "hotel/places/LazySpotActivity.h"

#include "platform/engine/SceneReader.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(LazySpotAActivity);
NH_REGISTER_COMPONENT(LazySpotBActivity);

void LazySpotActivity::PerformAt(IPlaceGuest* guest, bool jump, void (IPlaceGuest::*pose)()) {
    BeginPerform(guest);
    GoToActivityPosition(guest, jump, [this, guest, pose] {
        guest->LookRight(_lookRight);
        (guest->*pose)();
        WaitToFinish(guest, false, -1);
    });
}

void LazySpotActivity::FinishActivity(IPlaceGuest* guest, bool isForced) {
    // Comes before the branch, so a forced finish leaves the guest idle too.
    guest->SetIdle();
    if (isForced) {
        RaiseFinishedActivity(guest);
        return;
    }
    GoBackToEntry(guest, [this, guest] { RaiseFinishedActivity(guest); });
}

void LazySpotActivity::Deserialize(platform::SceneReader& reader) {
    PlaceActivity::Deserialize(reader);
    reader.Read("_lookRight", _lookRight);
}

}  // namespace Wadewell
