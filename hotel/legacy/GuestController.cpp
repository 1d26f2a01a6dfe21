/*
 * Carries a guest through a visit as a chain of walks, where each arrival callback starts the next
 * stage: entry, assigned spot, main activity, then whatever an activity sends it to, until Leave.
 * The navigator does the walking, while the place supplies the spot and the activities take and
 * release the guest. _currentPlace is read again on arrival, so a stage acts on its value at that
 * time. The pose setters are partial: SetIdle and SetSwimming also set the land or water look,
 * layer and collider, and the others build on what those left.
 */
#include "hotel/legacy/GuestController.h"

#include <utility>

#include "hotel/legacy/Navigator.h"
#include "hotel/legacy/PlaceActivity.h"
#include "hotel/legacy/PlaceController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render2d/ParticleSystem.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/system/Log.h"
#include "platform/ui/Graphic.h"
#include "shell/view/TweenUtilities.h"

// Named with its namespace: the live guest agent has the plain name's twin.
NH_REGISTER_COMPONENT_AS(Bogstead::GuestController, "Bogstead.GuestController");

namespace Bogstead {

using platform::Ref;
using platform::Vector3;

namespace {
// Makes the tap handler reachable by name, so the name here must match the one scene data binds
// to.
void RegisterGuestMethods() {
    platform::ComponentRegistry::RegisterMethod("Bogstead.GuestController", "OnBallonClicked", &GuestController::OnBallonClicked);
}
NH_STATIC_INIT(RegisterGuestMethods);

void Show(const Ref<platform::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

PlaceController* GuestController::CurrentPlace() const { return _currentPlace.Get(); }
PlaceActivity* GuestController::CurrentActivity() const { return _currentActivity.Get(); }
Navigator* GuestController::GetNavigator() const { return _navigator.Get(); }

void GuestController::Awake() {
    if (_navigator) _navigator->Initialize(this);
    Show(_balloon, false);
    ShowLand(false);
}

// ---- the way ----

void GuestController::GoToPlace(PlaceController* place) {
    _currentPlace = place;
    // The callback can come after the guest is destroyed, so it holds a Ref and tests it instead
    // of using a bare this.
    Ref<GuestController> self(this);
    if (_navigator && place && place->Entry())
        _navigator->GoToPoint(place->Entry()->position(), [self] {
            if (self) self->OnPlaceEntryReached();
        });
    else platform::Log::Error("[GuestController] " + Name() + " was sent to a place without an entry or has no navigator.", Name());
    SetSwimming();
}

// Leaves _currentPlace as it is: with a place already set the arrival goes on to that place's
// spot, with none the guest just turns idle where it arrived.
void GuestController::GoToPoint(Vector3 position) {
    Ref<GuestController> self(this);
    if (_navigator)
        _navigator->GoToPoint(position, [self] {
            if (self) self->OnPlaceEntryReached();
        });
    SetSwimming();
}

void GuestController::OnPlaceEntryReached() {
    PlaceController* place = _currentPlace.Get();
    if (place && place->VisualsContainer) transform()->SetParent(place->VisualsContainer.Get(), true);
    SetIdle();
    // The place must have assigned the spot before the walk ends; without one the guest stays idle
    // at the entry.
    platform::Transform* spot = place ? place->GetAssignedSpot(this) : nullptr;
    if (!spot || !_navigator) return;
    Ref<GuestController> self(this);
    _navigator->GoToPoint(spot->position(), [self] {
        if (self) self->OnSpotReached();
    });
}

void GuestController::OnSpotReached() {
    PlaceController* place = _currentPlace.Get();
    PlaceActivity* main = place ? place->MainActivity() : nullptr;
    if (!main) return;
    _currentActivity = main;
    // A busy main activity (other than eating) does not take the guest, which stays idle at its spot.
    main->AssignGuest(this);
}

void GuestController::GoToActivity(platform::Transform* target, PlaceActivity* activity) {
    // Set before the target is checked, so the activity is current even when no walk can start,
    // and Leave will then release it.
    _currentActivity = activity;
    if (!target || !_navigator) return;
    Ref<GuestController> self(this);
    // Both ends are checked on arrival, since guest or activity may be gone by then.
    Ref<PlaceActivity> reached(activity);
    _navigator->GoToPoint(target->position(), [self, reached] {
        if (self && reached) reached->OnGuestReachedPosition(self.Get());
    });
}

void GuestController::RequestSecondActivity() {
    PlaceController* place = _currentPlace.Get();
    if (PlaceActivity* activity = place ? place->GetPlaceActivity() : nullptr) activity->AssignGuest(this);
}

// Spot and activity are given up before the walk starts, so others can take them while this guest
// is still on its way. The exit walk has no callback: the guest simply remains where it ends.
void GuestController::Leave() {
    if (PlaceController* place = _currentPlace.Get()) place->RemoveGuest(this);
    if (PlaceActivity* activity = _currentActivity.Get()) activity->ReleaseGuest(this);
    SetIdle();
    if (platform::GameObject* exit = platform::GameObject::Find("Exit")) {
        if (_navigator) _navigator->GoToPoint(exit->transform()->position());
    } else {
        platform::Log::Error("[GuestController] There is no scene object named \"Exit\"; " + Name() + " stays where it is.", Name());
    }
    // Read in the same call that starts the walk, so the coin and dirt lie where the guest stood,
    // not at the exit.
    const Vector3 at = transform()->position();
    Drop(_coinPrefab, at);
    Drop(_dirtPrefab, at);
}

void GuestController::Drop(const Ref<platform::GameObjectTemplate>& drop, Vector3 at) {
    if (drop) platform::Instantiate(drop.Get(), at, platform::Quaternion::identity());
}

// ---- the balloon ----

void GuestController::RequestInteraction(Action action, platform::Sprite* icon) {
    Show(_balloon, true);
    if (icon && _balloonIcon) _balloonIcon->SetSprite(icon);
    _balloonAction = std::move(action);
    _isRequestingInteraction = true;
}

void GuestController::OnBallonClicked() {
    // A tap with no request pending does nothing, so a second tap on an answered request does not
    // run its action again.
    if (!_isRequestingInteraction) return;
    // The request is over before its action runs, so the action may ask again.
    Action action = std::exchange(_balloonAction, {});
    Show(_balloon, false);
    _isRequestingInteraction = false;
    if (action) action(this);
}

// ---- looks ----

void GuestController::LookRight(bool lookRight) {
    // Facing is a mirror of the visual container: scale x is 1 to the right and -1 to the left,
    // which leaves the guest's own transform alone.
    if (_visualContainer) _visualContainer->SetLocalScale({lookRight ? 1.0f : -1.0f, 1, 1});
}

void GuestController::ShowLand(bool onLand) {
    Show(_groundState, onLand);
    Show(_waterState, !onLand);
}

void GuestController::SetLayer(const char* layer) {
    if (_sortingGroup) _sortingGroup->SetSortingLayerName(layer);
}

void GuestController::SleepingParticles(bool play) {
    if (!_sleepingParticles) return;
    if (play) _sleepingParticles->Play();
    else _sleepingParticles->Stop();
}

void GuestController::GroundSprite(const Ref<platform::Sprite>& sprite) {
    if (_groundRenderer) _groundRenderer->SetSprite(sprite.Get());
}

void GuestController::ShowFood(bool show) { Show(_food, show); }

// Undoes both the land poses and SetSwimming's layer and collider changes; SetEating, SetFishing
// and SetBenchSleeping don't touch those two, so they count on this having run first.
void GuestController::SetIdle() {
    SleepingParticles(false);
    GroundSprite(_idle);
    if (_eatingTween) _eatingTween->KillAll(true);
    if (_idleTween) _idleTween->TweenAll();
    ShowFood(false);
    ShowLand(true);
    SetLayer("World");
    if (_collider) _collider->SetEnabled(true);
    _isSwimming = false;
}

void GuestController::SetSwimming() {
    if (_swimmingRenderer) _swimmingRenderer->SetSprite(_swimming.Get());
    ShowLand(false);
    SetLayer("Water");
    if (_collider) _collider->SetEnabled(false);
    if (_splashParticles) _splashParticles->Play();
    _isSwimming = true;
}

void GuestController::SetEating() {
    SleepingParticles(false);
    GroundSprite(_eating);
    if (_idleTween) _idleTween->KillAll(true);
    if (_eatingTween) _eatingTween->TweenAll();
    ShowFood(true);
}

void GuestController::SetFishing() {
    SleepingParticles(false);
    GroundSprite(_fishing);
    // Fishing plays the idle tween, so the eating one is stopped first to keep both from running
    // at once.
    if (_eatingTween) _eatingTween->KillAll(true);
    if (_idleTween) _idleTween->TweenAll();
    ShowFood(false);
}

void GuestController::SetBenchSleeping() {
    SleepingParticles(true);
    GroundSprite(_benchSleeping);
    if (_eatingTween) _eatingTween->KillAll(true);
    if (_idleTween) _idleTween->KillAll(true);
    ShowFood(false);
}

// Adds particles and nothing else, so the guest keeps the sprite it had; from idle it sleeps in
// the idle sprite.
void GuestController::SetSleeping() { SleepingParticles(true); }

// Changes the look and layer only; the collider and _isSwimming keep what the last pose gave them.
// The collider passed in is not looked at, so any trigger counts as land.
void GuestController::OnTriggerEnter2D(platform::Collider2D*) {
    ShowLand(true);
    SetLayer("World");
}

void GuestController::OnTriggerExit2D(platform::Collider2D*) {
    ShowLand(false);
    if (_swimmingRenderer) _swimmingRenderer->SetSprite(_swimming.Get());
    SetLayer("Water");
}

void GuestController::Deserialize(platform::SceneReader& r) {
    r.Read("IsAquatic", IsAquatic);
    r.ReadRef("_visualContainer", _visualContainer);
    r.ReadRef("_groundState", _groundState);
    r.ReadRef("_waterState", _waterState);
    r.ReadRef("_groundRenderer", _groundRenderer);
    r.ReadRef("_swimmingRenderer", _swimmingRenderer);
    platform::ReadSprite(r, "_idle", _idle);
    platform::ReadSprite(r, "_eating", _eating);
    platform::ReadSprite(r, "_benchSleeping", _benchSleeping);
    platform::ReadSprite(r, "_fishing", _fishing);
    platform::ReadSprite(r, "_floating", _floating);
    platform::ReadSprite(r, "_swimming", _swimming);
    r.ReadRef("_idleTween", _idleTween);
    r.ReadRef("_eatingTween", _eatingTween);
    r.ReadRef("_food", _food);
    r.ReadRef("_sleepingParticles", _sleepingParticles);
    r.ReadRef("_splashParticles", _splashParticles);
    r.ReadRef("_navigator", _navigator);
    r.ReadRef("_balloon", _balloon);
    r.ReadRef("_balloonIcon", _balloonIcon);
    r.ReadRef("_collider", _collider);
    r.ReadRef("_sortingGroup", _sortingGroup);
    r.ReadAsset("_coinPrefab", _coinPrefab);
    r.ReadAsset("_dirtPrefab", _dirtPrefab);
}

}  // namespace Bogstead
