/*
 * Runs the part of a guest's stay that all activities share: taking a spot, walking to the
 * performing position, waiting out a duration and leaving. RegisterGuest must succeed first,
 * because the walk callbacks and the release act only for a guest that holds a spot. WaitToFinish
 * then starts a coroutine that ends in FinishActivity and, if asked, RaiseFinishedActivity, which
 * frees the spot. The guest list and the map of running waits are separate state, so releasing a
 * guest does not stop its wait.
 */
#include "hotel/places/PlaceActivity.h"

#include <algorithm>

#include "hotel/places/FurnitureHolder.h"
#include "hotel/places/PlaceGuest.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Random.h"

namespace Wadewell {

platform::Vector3 PositionOf(const platform::Ref<platform::Transform>& t) { return t ? t->position() : platform::Vector3(); }

float PlaceActivity::Duration() const {
    return platform::Random::Range(_activityDuration - _durationVariance, _activityDuration + _durationVariance);
}

// An effect of 0.25 turns 4 into 3; an effect of 1.5 would give -2 and is held at 0, since
// WaitToFinish reads a negative duration as a request to draw one.
float PlaceActivity::Shortened(float duration, float effect) { return std::max(0.0f, duration * (1 - effect)); }

bool PlaceActivity::IsAvailable() const {
    return (!_furniture || _furniture->IsUnlocked()) && AvailableCapacity() > 0 && gameObject()->activeInHierarchy();
}

void PlaceActivity::Initialize(Place*) {
    if (_isInitialized) return;
    _isInitialized = true;
    // _spots must be filled by now: the guest list is set up from it here, while AvailableCapacity
    // counts _spots itself.
    _guests.Reset(_spots);
}

platform::Transform* PlaceActivity::RegisterGuest(IPlaceGuest* guest) {
    if (!guest || !IsAvailable() || _guests.Holds(guest)) return nullptr;
    platform::Transform* spot = _guests.Take(guest);
    if (spot) CountChanged.Raise();
    return spot;
}

void PlaceActivity::ReleaseGuest(IPlaceGuest* guest) {
    // A repeated release stops here, so it cannot clear an activity the guest has taken up
    // elsewhere since.
    if (!_guests.Release(guest)) return;
    guest->SetCurrentActivity(nullptr);
    CountChanged.Raise();
}

bool PlaceActivity::IsInUse() const {
    const auto guests = _guests.Guests();
    // Scared guests keep their spots until released, so OccupiedCapacity can be 1 while this is
    // false.
    return std::any_of(guests.begin(), guests.end(), [](IPlaceGuest* g) { return !g->IsScared(); });
}

IPlaceGuest* PlaceActivity::GetNearestGuestInActivity(platform::Vector2 position) const {
    return NearestNotScared(_guests.Guests(), position);
}

void PlaceActivity::GoToActivityPosition(IPlaceGuest* guest, bool jump, std::function<void()> arrived) {
    guest->GoToPoint(PositionOf(_activityEntry), [this, guest, jump, arrived = std::move(arrived)](Navigator*) {
        // The guest may have been released during the walk, so each leg checks again before going
        // on.
        if (!Holds(guest)) return;
        auto there = [this, guest, arrived](Navigator*) {
            if (Holds(guest)) arrived();
        };
        if (jump) guest->JumpTo(PositionOf(_activityPosition), there);
        else guest->GoToPoint(PositionOf(_activityPosition), there, true);
    }, false);
}

void PlaceActivity::GoBackToEntry(IPlaceGuest* guest, std::function<void()> arrived) {
    guest->GoToPoint(PositionOf(_activityEntry), [this, guest, arrived = std::move(arrived)](Navigator*) {
        if (Holds(guest)) arrived();
    }, true);
}

void PlaceActivity::ForceFinishActivity(IPlaceGuest* guest) {
    // The wait goes first; otherwise it could resume later and finish the guest a second time, as
    // unforced.
    RemoveWaitRoutine(guest, true);
    FinishActivity(guest, true);
}

void PlaceActivity::ForceFinishActivity(GuestController* guest) {
    PlaceGuest* side = PlaceGuest::Find(guest);
    if (side && Holds(side)) ForceFinishActivity(static_cast<IPlaceGuest*>(side));
}

void PlaceActivity::WaitToFinish(IPlaceGuest* guest, bool invokeFinishedEvent, float duration) {
    const uint64_t id = ++_nextWait;
    // Recorded before the routine's first step runs, so a wait that ends at once forgets its own record.
    _activeRoutines[guest] = Wait{{}, id};
    platform::Coroutine routine = StartCoroutine(WaitToFinishActivityRoutine(guest, invokeFinishedEvent, duration, id));
    // The first step may already have erased the record or a newer wait replaced it, so the handle
    // is stored only under a matching id.
    auto it = _activeRoutines.find(guest);
    if (it != _activeRoutines.end() && it->second.id == id) it->second.routine = routine;
}

platform::Routine PlaceActivity::WaitToFinishActivityRoutine(IPlaceGuest* guest, bool invokeFinishedEvent, float duration, uint64_t wait) {
    ActivityStarted.Raise(this, guest);
    const float finalDuration = duration >= 0 ? duration : Duration();
    float elapsed = 0;
    // With a duration of 1 and frames of 0.25 this waits four frames; a duration of 0 finishes
    // without waiting.
    while (finalDuration > elapsed) {
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    FinishActivity(guest, false);
    if (invokeFinishedEvent) RaiseFinishedActivity(guest);
    // Looked up afresh because the finish and its listeners may have changed the map. If they
    // started wait 2 for this guest, wait 1 finds id 2 and leaves it.
    auto it = _activeRoutines.find(guest);
    if (it != _activeRoutines.end() && it->second.id == wait) _activeRoutines.erase(it);
}

void PlaceActivity::RaiseFinishedActivity(IPlaceGuest* guest) {
    guest->HideInteraction();
    // Released before the event, so listeners see the spot free and the guest without an activity.
    ReleaseGuest(guest);
    ActivityFinished.Raise(this, guest);
}

void PlaceActivity::RemoveWaitRoutine(IPlaceGuest* guest, bool forceStop) {
    auto it = _activeRoutines.find(guest);
    if (it == _activeRoutines.end()) return;
    // Copied out because erasing destroys the record; the handle is still empty while the
    // routine's first step runs inside WaitToFinish.
    platform::Coroutine routine = it->second.routine;
    _activeRoutines.erase(it);
    if (forceStop && routine.Valid()) StopCoroutine(routine);
}

bool PlaceActivity::IsWaiting(IPlaceGuest* guest) const {
    auto it = _activeRoutines.find(guest);
    return it != _activeRoutines.end() && it->second.routine.Running();
}

void PlaceActivity::Deserialize(platform::SceneReader& reader) {
    reader.Read("_requiresInteraction", _requiresInteraction);
    platform::ReadSprite(reader, "_activityIcon", _activityIcon);
    reader.ReadRef("_activityEntry", _activityEntry);
    reader.ReadRef("_activityPosition", _activityPosition);
    reader.Read("_activityDuration", _activityDuration);
    reader.Read("_durationVariance", _durationVariance);
    reader.ReadRef("_furniture", _furniture);
    reader.ReadRefs("_spots", _spots);
}

}  // namespace Wadewell
