/*
 * Runs a guest through an activity in stages that hand over by callback. AssignGuest claims the
 * place and calls PerformActivity, which sends the guest off together with a pointer to the
 * activity; OnGuestReachedPosition then raises ActivityStarted and starts the timer, directly or
 * after a short move, and the timer ends in FinishActivity. Eating differs: it claims no place and
 * starts from an interaction instead of an arrival. The stages lie frames apart, so the waits and
 * moves between them hold Refs and check them again before going on.
 */
#include "hotel/legacy/PlaceActivity.h"

#include "hotel/legacy/GuestController.h"
#include "hotel/legacy/PlaceController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

// The older simulation's twins of live activities carry the namespace in their names.
NH_REGISTER_COMPONENT_AS(Bogstead::ChillActivity, "ChillActivity");
NH_REGISTER_COMPONENT_AS(Bogstead::EatActivity, "Bogstead.EatActivity");
NH_REGISTER_COMPONENT_AS(Bogstead::FishingActivity, "Bogstead.FishingActivity");
NH_REGISTER_COMPONENT_AS(Bogstead::SleepActivity, "Bogstead.SleepActivity");
NH_REGISTER_COMPONENT_AS(Bogstead::SleepBenchActivity, "SleepBenchActivity");

namespace Bogstead {

using platform::Ref;

// ---- the base ----

bool PlaceActivity::IsAvailable() const { return !_currentGuest; }
GuestController* PlaceActivity::CurrentGuest() const { return _currentGuest.Get(); }
PlaceController* PlaceActivity::Place() const { return _place.Get(); }
void PlaceActivity::SetPlace(PlaceController* place) { _place = place; }

void PlaceActivity::ReleaseGuest(GuestController* guest) {
    // The comparison keeps a late release by an earlier guest from freeing a place that someone
    // else now holds.
    if (_currentGuest.Get() == guest) _currentGuest = nullptr;
}

void PlaceActivity::AssignGuest(GuestController* guest) {
    // A taken place or a null guest is ignored without notice; callers can check IsAvailable
    // first.
    if (!IsAvailable() || !guest) return;
    // Set before performing, so the place already counts as taken while PerformActivity runs. The
    // finish steps don't clear it; ReleaseGuest does.
    _currentGuest = guest;
    PerformActivity(guest);
}

platform::Routine PlaceActivity::WaitToFinishActivity(GuestController* guest) {
    Ref<GuestController> held(guest);
    float elapsed = 0;
    // Time is added after the wait, so the frame that starts the timer isn't counted. With a
    // duration of 4 and frames of 0.5 s it finishes after eight frames; a duration of zero or less
    // finishes without waiting.
    while (elapsed < _activityDuration) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
    // The guest may be gone by the time the wait ends; then there is nobody to finish for.
    if (held) FinishActivity(held.Get());
}

// The coroutine's handle isn't kept, so timers for several guests can run side by side, as eating
// needs.
void PlaceActivity::StartTimer(GuestController* guest) { StartCoroutine(WaitToFinishActivity(guest)); }

void PlaceActivity::MoveGuestToPosition(GuestController* guest, platform::Transform* target, std::function<void()> callback) {
    // Without a guest or a target the callback is dropped too, so the steps chained behind the
    // move don't run.
    if (!guest || !target) return;
    const float duration = _activityPosition ? platform::Vector3::Distance(guest->transform()->position(), _activityPosition->position()) * 0.5f : 0;
    platform::Tweens::Move(guest->transform(), target->position(), duration).OnComplete(std::move(callback));
}

void PlaceActivity::MoveInAndRest(GuestController* guest, std::function<void(GuestController*)> rest) {
    Ref<PlaceActivity> self(this);
    Ref<GuestController> resting(guest);
    // Here the target is the activity's position itself, so a guest 3 units away takes 1.5 s to
    // move in.
    MoveGuestToPosition(guest, _activityPosition.Get(), [self, resting, rest = std::move(rest)] {
        if (!self || !resting) return;
        self->ActivityStarted.Invoke();
        rest(resting.Get());
        // Started only after the move, so the way in doesn't shorten the rest.
        self->StartTimer(resting.Get());
    });
}

void PlaceActivity::GetUpAndLeave(GuestController* guest) {
    guest->SetIdle();
    Ref<GuestController> leaving(guest);
    // Holds only the guest, not the activity: once the move is under way, leaving doesn't depend
    // on the activity still being there.
    MoveGuestToPosition(guest, _activityEntry.Get(), [leaving] {
        if (leaving) leaving->Leave();
    });
}

void PlaceActivity::Deserialize(platform::SceneReader& reader) {
    reader.ReadEvent("ActivityStarted", ActivityStarted);
    platform::ReadSprite(reader, "_activityIcon", _activityIcon);
    reader.ReadRef("_activityEntry", _activityEntry);
    reader.ReadRef("_activityPosition", _activityPosition);
    reader.Read("_activityDuration", _activityDuration);
}

// ---- chilling ----

void ChillActivity::PerformActivity(GuestController* guest) { guest->GoToActivity(_activityPosition.Get(), this); }

// Sets no pose of its own; the guest just stays at the position until the timer ends.
void ChillActivity::OnGuestReachedPosition(GuestController* guest) {
    ActivityStarted.Invoke();
    StartTimer(guest);
}

void ChillActivity::FinishActivity(GuestController* guest) { guest->Leave(); }

// ---- eating ----

void EatActivity::AssignGuest(GuestController* guest) {
    // Any number of guests eat at once: the activity holds none of them.
    if (guest) PerformActivity(guest);
}

void EatActivity::PerformActivity(GuestController* guest) {
    // The guest may be served much later, so the activity is held by Ref and checked then.
    Ref<EatActivity> self(this);
    guest->RequestInteraction(
        [self](GuestController* served) {
            if (!self) return;
            self->ActivityStarted.Invoke();
            served->SetEating();
            // The duration counts from the serving, not from the assignment, so waiting for food
            // costs no meal time.
            self->StartTimer(served);
        },
        _activityIcon.Get());
}

// Empty because eating never sends the guest to a position; the meal starts in the interaction
// above.
void EatActivity::OnGuestReachedPosition(GuestController*) {}

// Unlike the other activities, the guest isn't sent away here but goes on to ask for another.
void EatActivity::FinishActivity(GuestController* guest) {
    guest->SetIdle();
    guest->RequestSecondActivity();
}

// ---- fishing ----

void FishingActivity::PerformActivity(GuestController* guest) { guest->GoToActivity(_activityPosition.Get(), this); }

void FishingActivity::OnGuestReachedPosition(GuestController* guest) {
    ActivityStarted.Invoke();
    guest->SetFishing();
    // Set on arrival because Navigator turns its guest with every step of a walk.
    guest->LookRight(_lookRight);
    StartTimer(guest);
}

void FishingActivity::FinishActivity(GuestController* guest) { guest->Leave(); }

void FishingActivity::Deserialize(platform::SceneReader& reader) {
    // The base reads the shared fields, among them the position and duration used above.
    PlaceActivity::Deserialize(reader);
    reader.Read("_lookRight", _lookRight);
}

// ---- the tent ----

void SleepActivity::ShowTent(const Ref<platform::Sprite>& sprite) {
    // The renderer is optional: without one the guest still sleeps and leaves, only the picture
    // doesn't change.
    if (_renderer) _renderer->SetSprite(sprite.Get());
}

// Walks to the entry, not the position; MoveInAndRest covers the last stretch.
void SleepActivity::PerformActivity(GuestController* guest) { guest->GoToActivity(_activityEntry.Get(), this); }

void SleepActivity::OnGuestReachedPosition(GuestController* guest) {
    // Capturing plain `this` is enough, as MoveInAndRest checks that the activity still exists
    // before it calls this.
    MoveInAndRest(guest, [this](GuestController* sleeper) {
        // Runs once the guest has arrived inside, so the tent doesn't close during the move.
        ShowTent(_closed);
        sleeper->SetSleeping();
    });
}

void SleepActivity::FinishActivity(GuestController* guest) {
    // Opened before the guest starts to move out.
    ShowTent(_open);
    GetUpAndLeave(guest);
}

void SleepActivity::Deserialize(platform::SceneReader& reader) {
    PlaceActivity::Deserialize(reader);
    reader.ReadRef("_renderer", _renderer);
    platform::ReadSprite(reader, "_open", _open);
    platform::ReadSprite(reader, "_closed", _closed);
}

// ---- the bench ----

void SleepBenchActivity::PerformActivity(GuestController* guest) { guest->GoToActivity(_activityEntry.Get(), this); }

void SleepBenchActivity::OnGuestReachedPosition(GuestController* guest) {
    // Same course as the tent, with a pose and a fixed facing in place of the sprite change;
    // `this` is covered by the same check.
    MoveInAndRest(guest, [this](GuestController* sleeper) {
        sleeper->SetBenchSleeping();
        sleeper->LookRight(_lookRight);
    });
}

void SleepBenchActivity::FinishActivity(GuestController* guest) { GetUpAndLeave(guest); }

void SleepBenchActivity::Deserialize(platform::SceneReader& reader) {
    PlaceActivity::Deserialize(reader);
    reader.Read("_lookRight", _lookRight);
}

}  // namespace Bogstead
