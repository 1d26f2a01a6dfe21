#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"

namespace platform {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace Bogstead {

class GuestController;
class PlaceController;

// What a guest does at a place of the older simulation, one guest at a time: the guest is sent to the
// activity's position, the activity starts there and ends after its duration of frame time.
//
// Scene data: {"ActivityStarted": listeners, "_activityIcon": sprite, "_activityEntry", "_activityPosition":
// paths, "_activityDuration": 4}.
class PlaceActivity : public platform::Behaviour {
public:
    platform::SceneEvent<> ActivityStarted;

    bool IsAvailable() const;
    GuestController* CurrentGuest() const;
    PlaceController* Place() const;
    void SetPlace(PlaceController* place);
    float ActivityDuration() const { return _activityDuration; }
    // Forgets the guest when it is this activity's guest.
    void ReleaseGuest(GuestController* guest);

    // Takes the guest while the activity is free, then performs it.
    virtual void AssignGuest(GuestController* guest);
    // Counts frame time up to the duration, then finishes the activity for the guest.
    virtual platform::Routine WaitToFinishActivity(GuestController* guest);
    virtual void PerformActivity(GuestController* guest) = 0;
    virtual void FinishActivity(GuestController* guest) = 0;
    virtual void OnGuestReachedPosition(GuestController* guest) = 0;
    // Moves the guest to the target over half its distance to the activity's position in seconds, then
    // calls back.
    virtual void MoveGuestToPosition(GuestController* guest, platform::Transform* target, std::function<void()> callback);

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void StartTimer(GuestController* guest);
    // The two ends of a rest at the activity (a tent, a bench): the guest moves from the entry into the
    // activity's position and then rests; and it gets up (idle), moves back to the entry and leaves.
    void MoveInAndRest(GuestController* guest, std::function<void(GuestController*)> rest);
    void GetUpAndLeave(GuestController* guest);

    platform::Ref<platform::Sprite> _activityIcon;
    platform::Ref<platform::Transform> _activityEntry;
    platform::Ref<platform::Transform> _activityPosition;
    float _activityDuration = 4;
    platform::Ref<PlaceController> _place;
    platform::Ref<GuestController> _currentGuest;
};

// Chilling: the guest walks to the position, chills for the duration and leaves.
class ChillActivity : public PlaceActivity {
public:
    void PerformActivity(GuestController* guest) override;
    void FinishActivity(GuestController* guest) override;
    void OnGuestReachedPosition(GuestController* guest) override;
};

// Eating: any number of guests at once. A guest asks for its food by the balloon (the activity's icon); the
// tap starts its meal, after which it goes idle and asks for a second activity.
class EatActivity : public PlaceActivity {
public:
    void AssignGuest(GuestController* guest) override;
    void PerformActivity(GuestController* guest) override;
    void FinishActivity(GuestController* guest) override;
    void OnGuestReachedPosition(GuestController* guest) override;
};

// Fishing: the guest walks to the position, fishes facing by _lookRight and leaves.
//
// Scene data: the activity's fields and "_lookRight".
class FishingActivity : public PlaceActivity {
public:
    void PerformActivity(GuestController* guest) override;
    void FinishActivity(GuestController* guest) override;
    void OnGuestReachedPosition(GuestController* guest) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _lookRight = false;
};

// A tent: the guest walks to its entry, slips in (the tent closes, it sleeps), then comes out (the tent
// opens) to the entry and leaves.
//
// Scene data: the activity's fields and "_renderer" (path), "_open", "_closed" (sprites).
class SleepActivity : public PlaceActivity {
public:
    void PerformActivity(GuestController* guest) override;
    void FinishActivity(GuestController* guest) override;
    void OnGuestReachedPosition(GuestController* guest) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ShowTent(const platform::Ref<platform::Sprite>& sprite);

    platform::Ref<platform::SpriteRenderer> _renderer;
    platform::Ref<platform::Sprite> _open;
    platform::Ref<platform::Sprite> _closed;
};

// A bench: the guest walks to its entry, moves onto the bench and sleeps facing by _lookRight, then moves
// back to the entry and leaves.
//
// Scene data: the activity's fields and "_lookRight".
class SleepBenchActivity : public PlaceActivity {
public:
    void PerformActivity(GuestController* guest) override;
    void FinishActivity(GuestController* guest) override;
    void OnGuestReachedPosition(GuestController* guest) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _lookRight = false;
};

}  // namespace Bogstead
