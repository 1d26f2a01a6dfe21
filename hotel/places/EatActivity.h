#pragma once
#include "core/patterns/EventListener.h"
#include "hotel/places/PlaceActivity.h"

namespace Fennmoor::Nookhaven {
class CharacterData;
class RecipeData;
}  // namespace Fennmoor::Nookhaven

namespace Wadewell {

// Room service: the guest stays at its place spot and orders (through its request balloon when the
// activity asks for a tap). A taken order is counted in the statistics and published as
// EatActivityAttentionRequested; whoever serves it answers the order's callback once (later answers
// of the same order are ignored). The guest eats for the activity's duration, shortened by its eating
// speed, and orders again while its room-service effect is above the meals on its bill.
class EatActivity : public PlaceActivity, public Fennmoor::Patterns::EventBus::IEventPublisher {
public:
    void PerformActivity(IPlaceGuest* guest) override;
    void FinishActivity(IPlaceGuest* guest, bool isForced) override;

private:
    void Order(IPlaceGuest* guest);
    void TakeOrder(IPlaceGuest* guest);
    void Served(IPlaceGuest* guest, Fennmoor::Nookhaven::RecipeData* recipe, Fennmoor::Nookhaven::CharacterData* staff);
};

}  // namespace Wadewell
