#pragma once
#include "hotel/guests/states/GuestState.h"
#include "platform/system/Event.h"

namespace Wadewell {

class IPlaceGuest;
class Place;
class PlaceActivity;

// What the two activity states share: the guest performs an activity of its place and, when the
// activity tells it finished for this guest and the guest is not scared, the state moves on. It listens
// while current; the exit work forgets the activity.
class ActivityState : public GuestState {
public:
    PlaceActivity* CurrentActivity() const { return _currentActivity.Get(); }
    bool IsListening() const { return _finishedHandle.Active(); }

    void OnExit() override;

protected:
    // The guest's current place as a place, or null.
    Place* CurrentPlace() const;
    // Registers the guest, listens to the finish and performs; false (logged) when the activity
    // refuses the guest.
    bool Perform(PlaceActivity* activity);
    // The move made when this guest's activity finished.
    virtual void OnFinished() = 0;

private:
    void OnActivityFinished(PlaceActivity* activity, IPlaceGuest* guest);

    platform::Ref<PlaceActivity> _currentActivity;
    platform::Listening _finishedHandle;
};

// Performs the place's main activity, or goes straight on to a secondary one when it has none.
class GSPerformMainActivity : public ActivityState {
public:
    void OnEnter() override;

protected:
    void OnFinished() override;
};

// Performs a random available secondary activity of the place, or completes the zone when none is.
class GSPerformSecondaryActivity : public ActivityState {
public:
    void OnEnter() override;

protected:
    void OnFinished() override;
};

}  // namespace Wadewell
