#pragma once
#include <utility>
#include <vector>

#include "core/patterns/EventListener.h"
#include "hotel/events/GuestServiceEvents.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace platform {
class GameObjectTemplate;
}
namespace Wadewell {
class GuestController;
}

namespace Fennmoor::Nookhaven {

class RecipeData;
class ZoneData;

// The inn's kitchen: per zone, the recipes on offer (those unlocked, in the order they became so), the
// draw of the dish an ordering guest is served (each draw is one sale of it), and at start the balance
// between recipes and guests: once every recipe that can still be bought is owned, a locked regular guest
// is unlocked. It also shows request balloons over guests that ask for service.
//
// Scene data: {"type": "FoodServiceController", "_requestBalloonPrefab": template asset, "_defaultFood":
// recipe asset}.
class FoodServiceController : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    using PendingService = ::PendingService;
    static constexpr const char* PoolName = "requestBalloon";
    // How far above its guest a request balloon floats.
    static constexpr float BalloonOffset = 1.9f;

    // A uniform pick among the zone's recipes on offer, the default food when it offers none; the dish
    // counts one sale. Null (logged) only when the default food is needed and not set: callers then
    // serve nothing.
    RecipeData* GetFoodRecipe(ZoneData* zone);
    RecipeData* GetZoneRandomFood(ZoneData* zone) { return GetFoodRecipe(zone); }
    // The dish of the hotel's second zone; null (logged) when the hotel has fewer than two zones.
    RecipeData* GetCafeFood();
    // Puts the recipe on offer in the zone; one already on offer stays where it is.
    void AddAvailableFood(RecipeData* recipeData, ZoneData* zone);
    // The recipes on offer in the zone, in order; null when the zone has never offered one.
    const std::vector<platform::Ref<RecipeData>>* AvailableRecipes(const ZoneData* zone) const;

    // The highest and the mean (rounded half to even) amount of the current level among the zone's
    // recipes; 0 for a zone that offers none.
    double GetTopFoodServicePrice(const ZoneData* zone) const;
    double GetAverageFoodServicePrice(const ZoneData* zone) const;
    // Locked recipes of every zone with a food catalog, each zone's own unlock recipe aside.
    int GetRemainingFoodToUnlock() const;
    // Unlocks one random regular guest when guests remain locked but no recipe is left to buy.
    void AdjustGuestsFoodBalance();

    // The request-balloon service. A second request for a guest replaces the first (logged).
    void OnServiceRequested(Patterns::EventBus::IEventPublisher* publisher, const ServiceRequested& message);
    void OnServiceFulfilled(Patterns::EventBus::IEventPublisher* publisher, const ServiceFulfilled& message);
    void OnServiceCancelled(Patterns::EventBus::IEventPublisher* publisher, const ServiceCancelled& message);
    // Returns the guest's balloon to the pool and forgets its request; nothing without one.
    void DismissPendingService(Wadewell::GuestController* guest);
    // The guest's open request, or null.
    const PendingService* FindPendingService(const Wadewell::GuestController* guest) const;

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    struct ZoneRecipes {
        platform::Ref<ZoneData> Zone;
        std::vector<platform::Ref<RecipeData>> Recipes;
    };
    struct OpenRequest {
        platform::Ref<Wadewell::GuestController> Guest;
        PendingService Service;
    };

    platform::Routine StartUp();
    void FollowRecipes();
    const ZoneRecipes* Find(const ZoneData* zone) const;
    ZoneRecipes* Find(const ZoneData* zone) { return const_cast<ZoneRecipes*>(std::as_const(*this).Find(zone)); }

    std::vector<ZoneRecipes> _availableRecipes;
    std::vector<OpenRequest> _pendingServices;
    platform::Ref<platform::GameObjectTemplate> _requestBalloonPrefab;
    platform::Ref<RecipeData> _defaultFood;
    // The locked recipes waiting to go on offer, followed while the controller lives.
};

}  // namespace Fennmoor::Nookhaven
