/*
 * Lets place activities drive a guest through the IPlaceGuest calls by passing them on to the
 * GuestController on the same object. Of attaches the component when needed and binds it to its
 * guest, while Find only looks it up. Until it is bound, actions do nothing and queries return
 * false, 0 or null.
 */
#include "hotel/places/PlaceGuest.h"

#include "economy/characters/NormalGuestData.h"
#include "hotel/guests/GuestController.h"
#include "hotel/guests/GuestVisuals.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlaceActivity.h"
#include "platform/system/Log.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(PlaceGuest);

PlaceGuest* PlaceGuest::Find(GuestController* guest) { return guest ? guest->GetComponent<PlaceGuest>() : nullptr; }

PlaceGuest* PlaceGuest::Of(GuestController* guest) {
    if (!guest) return nullptr;
    PlaceGuest* side = Find(guest);
    if (!side) side = guest->gameObject()->AddComponent<PlaceGuest>();
    // Set on every call, not only after adding, so a component that was already there gets bound
    // too.
    side->_guest = guest;
    return side;
}

bool PlaceGuest::IsScared() const { return _guest && _guest->IsScared(); }

void PlaceGuest::SetCurrentPlace(Place* place) {
    if (_guest) _guest->SetCurrentPlace(place);
}

// PlaceActivity::ReleaseGuest passes null through here to clear the guest's activity.
void PlaceGuest::SetCurrentActivity(PlaceActivity* activity) {
    if (_guest) _guest->SetCurrentActivity(activity);
}

float PlaceGuest::GetEffectValue(Fennmoor::Nookhaven::NormalGuestData::Effect effect) {
    Fennmoor::Nookhaven::NormalGuestData* data = _guest ? _guest->CharacterData() : nullptr;
    // Without character data the effect is 0, which leaves a duration unchanged in
    // PlaceActivity::Shortened: 4 x (1 - 0) = 4.
    return data ? data->GetEffectValue(effect) : 0;
}

int PlaceGuest::CurrentRecipesCount() const { return _guest ? static_cast<int>(_guest->CurrentRecipes().size()) : 0; }

platform::Sprite* PlaceGuest::SleepingIcon() {
    GuestVisuals* visuals = _guest ? _guest->Visuals() : nullptr;
    return visuals ? visuals->SleepingIcon.Get() : nullptr;
}

void PlaceGuest::SetIdle() {
    if (_guest) _guest->SetIdle();
}
void PlaceGuest::SetAtCampfire() {
    if (_guest) _guest->SetAtCampfire();
}
void PlaceGuest::SetMarshamllowBurning() {
    if (_guest) _guest->SetMarshamllowBurning();
}
void PlaceGuest::SetEating(Fennmoor::Nookhaven::RecipeData* food, Fennmoor::Nookhaven::CharacterData* staff) {
    if (_guest) _guest->SetEating(food, staff);
}
void PlaceGuest::SetFishing() {
    if (_guest) _guest->SetFishing();
}
void PlaceGuest::SetSeating() {
    if (_guest) _guest->SetSeating();
}
void PlaceGuest::SetResting() {
    if (_guest) _guest->SetResting();
}
void PlaceGuest::SetSleeping() {
    if (_guest) _guest->SetSleeping();
}
void PlaceGuest::Cheer() {
    if (_guest) _guest->Cheer();
}
void PlaceGuest::LookRight(bool isLookingRight) {
    if (_guest) _guest->LookRight(isLookingRight);
}

// With no guest bound the callback is dropped, not called, so steps chained on arrival never run.
void PlaceGuest::GoToPoint(platform::Vector3 position, Navigator::Callback pointReachedCallback, bool ignoreObstacles) {
    if (_guest) _guest->GoToPoint(position, std::move(pointReachedCallback), ignoreObstacles);
}
void PlaceGuest::JumpTo(platform::Vector3 position, Navigator::Callback pointReachedCallback) {
    if (_guest) _guest->JumpTo(position, std::move(pointReachedCallback));
}
void PlaceGuest::SetCollisionEnabled(bool value) {
    if (_guest) _guest->SetCollisionEnabled(value);
}

void PlaceGuest::RequestInteraction(InteractionAction balloonAction, platform::Sprite* icon) {
    if (!_guest) return;
    // The guest's callback receives the controller, while a place's action takes no argument, so
    // this wrapper bridges the two. It owns the action, which has to outlast this call, and an
    // empty action makes the interaction do nothing.
    _guest->RequestInteraction([action = std::move(balloonAction)](GuestController*) {
        if (action) action();
    }, icon);
}
void PlaceGuest::HideInteraction() {
    if (_guest) _guest->HideInteraction();
}

void PlaceGuest::SetStateCompleteZone() {
    // Not every state machine need support zone completion, so the interface is looked for at run
    // time. A missing guest, a missing machine and a machine without the interface all give null
    // here, and unlike the other calls this one logs an error instead of passing silently.
    auto* machine = _guest ? dynamic_cast<IZoneCompletion*>(_guest->StateMachine()) : nullptr;
    if (!machine) {
        platform::Log::Error("[PlaceGuest] " + Name() + " has no state machine that completes a zone.");
        return;
    }
    machine->SetStateCompleteZone();
}

}  // namespace Wadewell
