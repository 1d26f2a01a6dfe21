/*
 * Runs a guest through its place's activities: the main one first, then a secondary one, then zone
 * completion. Each OnEnter picks an activity and hands it to Perform; the finish event comes back
 * through OnActivityFinished to the state's OnFinished, which makes the next move. An activity
 * that is missing or refuses the guest leads to that same move.
 */
#include "hotel/guests/states/ActivityState.h"

#include "hotel/guests/GuestController.h"
#include "hotel/guests/states/GSCompleteZone.h"
#include "hotel/guests/states/GuestFSM.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlaceActivity.h"
#include "hotel/places/PlaceGuest.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"

NH_REGISTER_COMPONENT_AS(Wadewell::GSPerformMainActivity, "GSPerformMainActivity");
NH_REGISTER_COMPONENT_AS(Wadewell::GSPerformSecondaryActivity, "GSPerformSecondaryActivity");

namespace Wadewell {

Place* ActivityState::CurrentPlace() const {
    GuestController* guest = Controller();
    return guest ? dynamic_cast<Place*>(guest->CurrentPlace()) : nullptr;
}

// Needs a controller and a non-null activity; both callers check for them first.
bool ActivityState::Perform(PlaceActivity* activity) {
    GuestController* guest = Controller();
    IPlaceGuest* placeGuest = PlaceGuest::Of(guest);
    if (!activity->RegisterGuest(placeGuest)) {
        platform::Log::Error("[" + Name() + "] " + guest->Name() + " was refused by the activity " + activity->Name() + "; it moves on.", Name());
        return false;
    }
    _currentActivity = activity;
    // Listened to before the activity starts, so a finish told at once is heard.
    _finishedHandle = ListenWhileCurrent(activity->ActivityFinished, [this](PlaceActivity* a, IPlaceGuest* g) { OnActivityFinished(a, g); });
    // May end in a finish before it returns. The result is still true, so OnEnter does not make a
    // second move on top of OnFinished.
    activity->PerformActivity(placeGuest);
    return true;
}

void ActivityState::OnActivityFinished(PlaceActivity*, IPlaceGuest* finished) {
    GuestController* guest = Controller();
    // The event names the guest that finished, and other guests' finishes are ignored. A scared
    // guest's finish makes no move either; the state stays until something else changes it.
    if (!guest || finished != static_cast<IPlaceGuest*>(PlaceGuest::Find(guest)) || guest->IsScared()) return;
    OnFinished();
}

void ActivityState::OnExit() { _currentActivity = nullptr; }

void GSPerformMainActivity::OnEnter() {
    GuestController* guest = RequireGuest("GSPerformMainActivity");
    if (!guest) return;
    Place* place = CurrentPlace();
    if (!place || !place->HasMainActivity() || !Perform(place->MainActivity())) _context->SetState<GSPerformSecondaryActivity>();
}

void GSPerformMainActivity::OnFinished() { _context->SetState<GSPerformSecondaryActivity>(); }

void GSPerformSecondaryActivity::OnEnter() {
    GuestController* guest = RequireGuest("GSPerformSecondaryActivity");
    if (!guest) return;
    Place* place = CurrentPlace();
    PlaceActivity* activity = place ? place->GetRandomSecondaryActivity() : nullptr;
    if (!activity || !Perform(activity)) _context->SetState<GSCompleteZone>();
}

void GSPerformSecondaryActivity::OnFinished() { _context->SetState<GSCompleteZone>(); }

}  // namespace Wadewell
