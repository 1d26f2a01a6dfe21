#pragma once
#include <functional>
#include <vector>

#include "economy/characters/NormalGuestData.h"
#include "hotel/navigation/Navigator.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Sprite;
class Transform;
}  // namespace platform
namespace Fennmoor::Nookhaven {
class CharacterData;
class RecipeData;
}  // namespace Fennmoor::Nookhaven

namespace Wadewell {

class GuestController;
class Place;
class PlaceActivity;

// A guest as places and their activities see it: the place and activity it holds, its effects and
// eating bill, the poses and moves an activity asks of it, its request balloon and the one state the
// dock asks for. The guest agent implements it; it is always a component, so places hold guests by
// reference and a destroyed guest holds no spot.
class IPlaceGuest {
public:
    using InteractionAction = std::function<void()>;

    virtual ~IPlaceGuest() = default;

    // The guest agent behind it, for the bus messages that name the guest (null for a stand-in).
    virtual GuestController* Controller() = 0;
    virtual bool IsScared() const = 0;
    // Set by a place when it takes the guest and cleared (null) when it lets it go.
    virtual void SetCurrentPlace(Place* place) = 0;
    // Set by an activity when the guest performs it and cleared (null) when it lets it go.
    virtual void SetCurrentActivity(PlaceActivity* activity) = 0;
    // The amount of the guest's effect of that kind; 0 without it.
    virtual float GetEffectValue(Fennmoor::Nookhaven::NormalGuestData::Effect effect) = 0;
    // How many recipes are on the guest's bill in this zone.
    virtual int CurrentRecipesCount() const = 0;
    // The icon the sleeping bubble shows for this guest (null before its visuals exist).
    virtual platform::Sprite* SleepingIcon() = 0;

    // ---- poses ----
    virtual void SetIdle() = 0;
    virtual void SetAtCampfire() = 0;
    virtual void SetMarshamllowBurning() = 0;
    // Adds the food to the bill (tipping the staff member that served it) and shows the meal.
    virtual void SetEating(Fennmoor::Nookhaven::RecipeData* food, Fennmoor::Nookhaven::CharacterData* staff) = 0;
    virtual void SetFishing() = 0;
    virtual void SetSeating() = 0;
    virtual void SetResting() = 0;
    virtual void SetSleeping() = 0;
    virtual void Cheer() = 0;
    virtual void LookRight(bool isLookingRight) = 0;

    // ---- moves; each ends with its callback ----
    virtual void GoToPoint(platform::Vector3 position, Navigator::Callback pointReachedCallback, bool ignoreObstacles) = 0;
    virtual void JumpTo(platform::Vector3 position, Navigator::Callback pointReachedCallback) = 0;
    virtual void SetCollisionEnabled(bool value) = 0;

    // ---- the request balloon ----
    virtual void RequestInteraction(InteractionAction balloonAction, platform::Sprite* icon) = 0;
    virtual void HideInteraction() = 0;

    // The state machine leaves the place for zone completion (GSCompleteZone).
    virtual void SetStateCompleteZone() = 0;
};

// The engine object behind a guest; null for null.
platform::Object* PlaceGuestObject(IPlaceGuest* guest);
// The guest's transform; null for null or a guest that is no component.
platform::Transform* PlaceGuestTransform(IPlaceGuest* guest);

}  // namespace Wadewell
