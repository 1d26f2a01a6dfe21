/*
 * Takes a guest through ordering, being served and eating, with a possible return to the start.
 * Order reaches TakeOrder directly or through a tap, TakeOrder publishes a request whose callback
 * leads to Served, and Served starts the meal and the wait. FinishActivity then either calls Order
 * again or reports the end.
 */
#include "hotel/places/EatActivity.h"

#include <memory>

#include "core/patterns/EventBus.h"
#include "economy/rewards/ProgressionServices.h"
#include "hotel/events/GuestServiceEvents.h"
#include "platform/system/Log.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(EatActivity);

using Fennmoor::Nookhaven::NormalGuestData;
using Fennmoor::Nookhaven::ProgressionServices;

void EatActivity::PerformActivity(IPlaceGuest* guest) {
    BeginPerform(guest);
    Order(guest);
}

void EatActivity::Order(IPlaceGuest* guest) {
    if (!_requiresInteraction) {
        TakeOrder(guest);
        return;
    }
    guest->RequestInteraction([this, guest] { TakeOrder(guest); }, _activityIcon.Get());
}

void EatActivity::TakeOrder(IPlaceGuest* guest) {
    ProgressionServices::ReportStatistic("TakeOrders", 1);
    ProgressionServices::ReportStatistic("FeverTakeOrders", 1);
    ProgressionServices::ReportPersistentStatistic("AchievementRoomService", 1);
    ProgressionServices::ReportPersistentStatistic("DailyRoomService", 1);
    // One answer per order: the receptionist and a tap may both answer it.
    auto answered = std::make_shared<bool>(false);
    // The answer may come after this activity is destroyed, so the callback holds a Ref and checks
    // it before use. The flag is shared by pointer, so that copies of the callback see the same
    // value.
    platform::Ref<EatActivity> self(this);
    Fennmoor::Patterns::EventBus::EventBus::Instance().PublishEvent(
        this, EatActivityAttentionRequested(guest->Controller(), [self, guest, answered](GuestController*, Fennmoor::Nookhaven::RecipeData* recipe,
                                                                                           Fennmoor::Nookhaven::CharacterData* staff) {
            if (*answered || !self) return;
            *answered = true;
            self->Served(guest, recipe, staff);
        }));
}

void EatActivity::Served(IPlaceGuest* guest, Fennmoor::Nookhaven::RecipeData* recipe, Fennmoor::Nookhaven::CharacterData* staff) {
    // The guest can leave between order and answer.
    if (!Holds(guest)) {
        platform::Log::Warning("[EatActivity] " + Name() + " was served for a guest that left it; the meal is not given.");
        return;
    }
    guest->SetEating(recipe, staff);
    WaitToFinish(guest, false, Shortened(Duration(), guest->GetEffectValue(NormalGuestData::Effect::IncreasedEatingSpeed)));
}

void EatActivity::FinishActivity(IPlaceGuest* guest, bool isForced) {
    guest->SetIdle();
    const float consecutive = guest->GetEffectValue(NormalGuestData::Effect::ConsecutiveRoomService);
    // With an effect of 2, a count of 1 leads to another order and a count of 2 ends the stay. A
    // forced finish never orders again.
    if (!isForced && consecutive > 0 && consecutive > static_cast<float>(guest->CurrentRecipesCount())) {
        Order(guest);
        return;
    }
    RaiseFinishedActivity(guest);
}

}  // namespace Wadewell
