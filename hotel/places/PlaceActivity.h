#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "hotel/guests/IGuestPlace.h"
#include "hotel/places/GuestSpots.h"
#include "hotel/places/IPlaceGuest.h"
#include "platform/engine/Component.h"
#include "platform/system/Event.h"

namespace platform {
class Sprite;
}
namespace Fennmoor::Nookhaven::Gameplay {
class FurnitureHolder;
}

namespace Wadewell {

class Place;

// What a guest does at a place. An activity keeps its own spots and guests, times each guest's activity
// with a waiting routine, and tells ActivityStarted (the timed wait begins) and ActivityFinished (the
// guest is done and its spot free). The kinds say how a guest performs and finishes.
//
// Scene data (every kind): "_requiresInteraction", "_activityIcon": sprite, "_activityEntry": path,
// "_activityPosition": path, "_activityDuration": 4, "_durationVariance": 0, "_furniture": path of a
// FurnitureHolder, "_spots": [paths].
class PlaceActivity : public platform::Behaviour, public IGuestActivity {
public:
    platform::Event<PlaceActivity*, IPlaceGuest*> ActivityStarted;
    platform::Event<PlaceActivity*, IPlaceGuest*> ActivityFinished;
    // A guest registered or was released.
    platform::Event<> CountChanged;

    bool RequiresInteraction() const { return _requiresInteraction; }
    // The registered guests in the order they registered.
    std::vector<IPlaceGuest*> CurrentGuests() const { return _guests.Guests(); }

    // A fresh draw in [duration - variance, duration + variance].
    float Duration() const;
    int AvailableCapacity() const { return static_cast<int>(_spots.size()) - _guests.Count(); }
    int OccupiedCapacity() const { return _guests.Count(); }
    // Its furniture (when it has one) is unlocked, a spot is free and its object is active.
    bool IsAvailable() const;

    // The first call frees every spot; later calls change nothing.
    virtual void Initialize(Place* place);
    // The guest's spot; null when the activity is unavailable or already holds the guest.
    virtual platform::Transform* RegisterGuest(IPlaceGuest* guest);
    // Frees the guest's spot and clears its activity; nothing for a guest without a spot here.
    void ReleaseGuest(IPlaceGuest* guest);
    platform::Transform* GetGuestSpot(IPlaceGuest* guest) const { return _guests.SpotOf(guest); }

    // Some registered guest is not scared.
    bool IsInUse() const;
    // The nearest registered guest that is not scared; the earlier registered on a tie.
    IPlaceGuest* GetNearestGuestInActivity(platform::Vector2 position) const;

    virtual void PerformActivity(IPlaceGuest* guest) = 0;
    virtual void FinishActivity(IPlaceGuest* guest, bool isForced) = 0;
    // Stops the guest's waiting routine, then finishes at once.
    virtual void ForceFinishActivity(IPlaceGuest* guest);
    // The guest agent cuts the activity short (a scared guest).
    void ForceFinishActivity(GuestController* guest) override;

    // Starts the guest's timed wait (a negative duration draws one) and records it for the guest.
    void WaitToFinish(IPlaceGuest* guest, bool invokeFinishedEvent, float duration);
    // Hides the guest's balloon, releases it and tells ActivityFinished.
    void RaiseFinishedActivity(IPlaceGuest* guest);
    // Forgets the guest's waiting routine; with forceStop it also stops it.
    void RemoveWaitRoutine(IPlaceGuest* guest, bool forceStop);
    bool IsWaiting(IPlaceGuest* guest) const;

    void Deserialize(platform::SceneReader& reader) override;

protected:
    // The wait: tells ActivityStarted, lets the duration pass frame by frame, finishes and, when asked,
    // tells the finish; then forgets its own record (a newer wait of the same guest keeps its own).
    virtual platform::Routine WaitToFinishActivityRoutine(IPlaceGuest* guest, bool invokeFinishedEvent, float duration, uint64_t wait);
    // Whether the guest is still this activity's (walk callbacks come back after a forced finish only
    // when nothing replaced the walk; then they do nothing).
    bool Holds(IPlaceGuest* guest) const { return _guests.Holds(guest); }
    // Every kind starts here: the activity becomes the guest's current one.
    void BeginPerform(IPlaceGuest* guest) { guest->SetCurrentActivity(this); }
    // By path to the entry, then straight (or with a jump) to the performing position; `arrived` runs
    // there while the guest is still this activity's.
    void GoToActivityPosition(IPlaceGuest* guest, bool jump, std::function<void()> arrived);
    // Straight back to the entry; `arrived` runs there while the guest is still this activity's.
    void GoBackToEntry(IPlaceGuest* guest, std::function<void()> arrived);
    // A duration shortened by a guest effect: duration x (1 - effect), never below 0.
    static float Shortened(float duration, float effect);

    bool _requiresInteraction = false;
    platform::Ref<platform::Sprite> _activityIcon;
    platform::Ref<platform::Transform> _activityEntry;
    platform::Ref<platform::Transform> _activityPosition;
    float _activityDuration = 4;
    float _durationVariance = 0;
    platform::Ref<Fennmoor::Nookhaven::Gameplay::FurnitureHolder> _furniture;
    std::vector<platform::Ref<platform::Transform>> _spots;

private:
    struct Wait {
        platform::Coroutine routine;
        uint64_t id = 0;
    };
    GuestSpots _guests;
    std::map<IPlaceGuest*, Wait> _activeRoutines;
    uint64_t _nextWait = 0;
    bool _isInitialized = false;
};

// Positions of scene transforms; (0, 0, 0) for none.
platform::Vector3 PositionOf(const platform::Ref<platform::Transform>& t);

}  // namespace Wadewell
