/*
 * Chains the visit from the walk's callback to a coroutine for each guest, which ends by handing
 * over to WaitToFinish. _burningRoutines keeps the coroutines by guest, so that FinishActivity can
 * stop one still under way.
 */
#include "hotel/places/CampfireActivity.h"

#include "economy/recipes/RecipeData.h"
#include "platform/engine/SceneReader.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(CampfireActivity);

void CampfireActivity::PerformActivity(IPlaceGuest* guest) {
    BeginPerform(guest);
    guest->GoToPoint(PositionOf(GetGuestSpot(guest)), [this, guest](Navigator*) {
        // The guest may have been let go while it walked; no routine is started for it then.
        if (!Holds(guest)) return;
        platform::Transform* at = PlaceGuestTransform(guest);
        // A guest left of the fire looks right; one without a transform looks left.
        guest->LookRight(at && at->position().x < PositionOf(_firePosition).x);
        guest->SetAtCampfire();
        _burningRoutines[guest] = StartCoroutine(CampfireRoutine(guest));
    }, false);
}

platform::Routine CampfireActivity::CampfireRoutine(IPlaceGuest* guest) {
    co_await platform::WaitForSeconds{4};
    guest->SetMarshamllowBurning();
    co_await platform::WaitForSeconds{4};
    guest->SetEating(_marshmallow.Get(), nullptr);
    WaitToFinish(guest, true, -1);
}

void CampfireActivity::StopBurning(IPlaceGuest* guest) {
    auto it = _burningRoutines.find(guest);
    if (it == _burningRoutines.end()) return;
    // Copied out first, because the erase invalidates the iterator.
    platform::Coroutine routine = it->second;
    _burningRoutines.erase(it);
    if (routine.Running()) StopCoroutine(routine);
}

void CampfireActivity::FinishActivity(IPlaceGuest* guest, bool isForced) {
    guest->SetIdle();
    if (isForced) RaiseFinishedActivity(guest);
    StopBurning(guest);
}

void CampfireActivity::Deserialize(platform::SceneReader& reader) {
    PlaceActivity::Deserialize(reader);
    reader.ReadRef("_firePosition", _firePosition);
    reader.ReadAsset("_marshmallow", _marshmallow);
}

}  // namespace Wadewell
