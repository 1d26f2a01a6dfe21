#pragma once
#include <functional>
#include <vector>

#include "hotel/guests/BaseGuestController.h"
#include "hotel/guests/IGuestPlace.h"
#include "hotel/zones/IZoneGuest.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform
namespace Fennmoor::Nookhaven {
class NormalGuestData;
class RecipeData;
}  // namespace Fennmoor::Nookhaven

namespace Wadewell {

// The agent of a normal guest: the zones it visits, the place and activity it uses, its eating bill,
// the request balloon over its head, tips paid at meals and the scared reaction.
class GuestController : public BaseGuestController, public IZoneGuest {
public:
    using BalloonAction = std::function<void(GuestController*)>;

    platform::SceneEvent<> InteractionRequested;
    platform::SceneEvent<> InteractionReceived;

    platform::GameObject* Balloon() const { return _balloon.Get(); }
    // The data as a normal guest (null for any other character).
    Fennmoor::Nookhaven::NormalGuestData* CharacterData() const;
    const std::vector<platform::Ref<Fennmoor::Nookhaven::RecipeData>>& CurrentRecipes() const { return _currentRecipes; }

    // ---- the zones ----
    // The zone the guest was last admitted to; it stays when the guest is recycled.
    ZoneManager* CurrentZone() const override;
    ZoneManager* TargetZone() const override;
    void SetTargetZone(ZoneManager* zone) override;
    std::vector<ZoneManager*> VisitedZones() const override;
    bool IsScared() const override { return _isScared; }
    void RegisterVisitedZone(ZoneManager* zone) override;
    void SetStateArriving() override;
    void SetStateLeaveLodgery() override;

    // ---- the place and activity held (set and cleared by them; they stay when recycled) ----
    IGuestPlace* CurrentPlace() const { return _currentPlace.Get(); }
    void SetCurrentPlace(platform::InterfaceRef<IGuestPlace> place) { _currentPlace = place; }
    IGuestActivity* CurrentActivity() const { return _currentActivity.Get(); }
    void SetCurrentActivity(platform::InterfaceRef<IGuestActivity> activity) { _currentActivity = activity; }

    // Heads for the zone with empty lists, at the default speed raised by the guest's moving-speed
    // effect, and counts one step of the character's upgrade progress.
    void Initialize(ZoneManager* currentZone) override;

    void ClearEatingBill() { _currentRecipes.clear(); }
    // Adds the food to the bill; served by staff, the guest also tips: the recipe's amount times the
    // staff member's percentage, rounded half to even, times the guest's tips multiplier when above 0.
    // Without food nothing happens (logged).
    void SetEating(Fennmoor::Nookhaven::RecipeData* food, Fennmoor::Nookhaven::CharacterData* staff);
    void SetAtCampfire();
    void SetMarshamllowBurning();

    // Shows the balloon (with the icon, when given) and tells the bus and the scene.
    void RequestInteraction(BalloonAction balloonAction, platform::Sprite* icon);
    // The balloon was answered: runs its action (kept for later answers), hides it.
    void OnBallonClicked();
    // Hides the balloon without running its action.
    void HideInteraction();
    // Drops activity and place, looks scared, runs at twice the default speed, and leaves the zone.
    void SetScared();

    void Deserialize(platform::SceneReader& reader) override;

protected:
    // Landing resets the pose to idle: a scared guest looks scared again.
    void OnContactBegin(platform::Collider2D* other) override;

private:
    platform::Ref<platform::GameObject> _balloon;
    platform::Ref<platform::Image> _balloonIcon;
    BalloonAction _balloonAction;
    platform::Ref<ZoneManager> _currentZone;
    platform::Ref<ZoneManager> _targetZone;
    platform::InterfaceRef<IGuestPlace> _currentPlace;
    platform::InterfaceRef<IGuestActivity> _currentActivity;
    std::vector<platform::Ref<Fennmoor::Nookhaven::RecipeData>> _currentRecipes;
    std::vector<platform::Ref<ZoneManager>> _visitedZones;
    bool _isScared = false;
};

}  // namespace Wadewell
