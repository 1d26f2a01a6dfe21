/*
 * Settles a guest's stay in a zone in one pass on entry. It drops dirt and payment where the guest
 * stands, then frees the place, then reports to the hotel, which picks the next move. The guest's
 * position is read once at the start, so all drops use the same spot.
 */
#include "hotel/guests/states/GSCompleteZone.h"

#include <cmath>

#include "economy/characters/NormalGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/recipes/RecipeData.h"
#include "hotel/drops/DropsManager.h"
#include "hotel/guests/GuestController.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT_AS(Wadewell::GSCompleteZone, "GSCompleteZone");

namespace Wadewell {

using Fennmoor::Nookhaven::EconomyManager;
using Fennmoor::Nookhaven::HotelController;
using Fennmoor::Nookhaven::NormalGuestData;

namespace {
// Above this draw a guest leaves a second dirt drop.
constexpr float kSecondDirtDraw = 0.5f;

// Adds up the current level's amount of each recipe; an empty entry or one without level data adds
// nothing.
double Bill(const GuestController& guest) {
    double bill = 0;
    for (const auto& recipe : guest.CurrentRecipes()) {
        if (!recipe) continue;
        if (auto* level = recipe->UpgradeData().GetCurrentLevelData()) bill += level->SkillData().Amount();
    }
    return bill;
}
}  // namespace

void GSCompleteZone::OnEnter() {
    GuestController* guest = RequireGuest("GSCompleteZone");
    if (!guest) return;
    ZoneManager* zone = CurrentZone();
    const platform::Vector3 at = guest->transform()->position();
    const platform::Vector2 position(at.x, at.y);
    platform::GameObject* zoneObject = zone ? zone->gameObject() : nullptr;
    DropsManager* drops = DropsManager::Instance();

    if (!zone || zone->ShouldDropTrashOnComplete()) {
        drops->DropDirt(position, zoneObject);
        if (platform::Random::Range(0.0f, 1.0f) > kSecondDirtDraw) drops->DropDirt(position, zoneObject);
    }

    // Added up before ClearEatingBill, so the sum does not depend on what that call does to the
    // recipes.
    const double bill = Bill(*guest);
    if (!guest->CurrentRecipes().empty()) guest->ClearEatingBill();
    const double payment = bill + EconomyManager::Instance()->CurrentExtraIncome();
    drops->DropPayment(payment, position, zoneObject);
    NormalGuestData* data = guest->CharacterData();
    const float effect = data ? data->GetEffectValue(NormalGuestData::Effect::ExtraIncome) : 0.0f;
    // Paid on top of the first payment and rounded to a whole amount: a bill of 40 plus 10 extra
    // income drops 50, and an effect of 0.25 adds 12.5, which the default rounding to even makes
    // 12.
    if (effect > 0) drops->DropPayment(std::nearbyint(payment * effect), position, zoneObject);

    if (IGuestPlace* place = guest->CurrentPlace()) place->ReleaseGuest(guest);
    if (HotelController::IsInstanceAvailable()) HotelController::Instance()->GuestCompletedZone(guest);
}

}  // namespace Wadewell
