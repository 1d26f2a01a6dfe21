#pragma once
#include "hotel/places/IPlaceGuest.h"
#include "platform/engine/Component.h"

namespace Wadewell {

// The guest's state machine as the dock needs it: a rider taken off at the exit completes the zone.
// The guest state machine implements it.
class IZoneCompletion {
public:
    virtual ~IZoneCompletion() = default;
    virtual void SetStateCompleteZone() = 0;
};

// A normal guest at places: the guest agent's side that places and activities use, on the guest's own
// object. It forwards to the agent (poses, moves, balloon, effects, bill) and records the place and
// activity in the agent, so a scared guest lets them go.
class PlaceGuest : public platform::Behaviour, public IPlaceGuest {
public:
    // The guest's component, added on first use; null for null.
    static PlaceGuest* Of(GuestController* guest);
    // The guest's component when it has one.
    static PlaceGuest* Find(GuestController* guest);

    GuestController* Controller() override { return _guest.Get(); }
    bool IsScared() const override;
    void SetCurrentPlace(Place* place) override;
    void SetCurrentActivity(PlaceActivity* activity) override;
    float GetEffectValue(Fennmoor::Nookhaven::NormalGuestData::Effect effect) override;
    int CurrentRecipesCount() const override;
    platform::Sprite* SleepingIcon() override;

    void SetIdle() override;
    void SetAtCampfire() override;
    void SetMarshamllowBurning() override;
    void SetEating(Fennmoor::Nookhaven::RecipeData* food, Fennmoor::Nookhaven::CharacterData* staff) override;
    void SetFishing() override;
    void SetSeating() override;
    void SetResting() override;
    void SetSleeping() override;
    void Cheer() override;
    void LookRight(bool isLookingRight) override;

    void GoToPoint(platform::Vector3 position, Navigator::Callback pointReachedCallback, bool ignoreObstacles) override;
    void JumpTo(platform::Vector3 position, Navigator::Callback pointReachedCallback) override;
    void SetCollisionEnabled(bool value) override;

    void RequestInteraction(InteractionAction balloonAction, platform::Sprite* icon) override;
    void HideInteraction() override;
    // Through the guest's state machine; logged when it cannot complete a zone.
    void SetStateCompleteZone() override;

private:
    platform::Ref<GuestController> _guest;
};

}  // namespace Wadewell
