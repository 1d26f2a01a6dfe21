/*
 * Fills rewards and their currency payouts from authored content and picks the icon to show for a
 * payout; the values are just held here until the rewards manager pays them.
 */
#include "economy/rewards/RewardData.h"

#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "platform/engine/AssetReader.h"
#include "platform/render2d/RenderReaders.h"

namespace Fennmoor::Nookhaven {

// Without an override, the economy manager is asked at each call, so nothing is cached in the
// payout.
platform::Sprite* RewardPayout::Icon() const {
    if (IconOverride) return IconOverride.Get();
    return EconomyManager::Instance()->GetCurrencyIcon(CurrencyType);
}

void RewardPayout::Read(const platform::AssetReader& r) {
    r.Read("CurrencyType", CurrencyType);
    r.Read("Amount", Amount);
    r.Read("Limit", Limit);
    r.Read("IsDynamic", IsDynamic);
    platform::ReadSprite(r, "IconOverride", IconOverride);
}

// Defined here because the header just forward-declares the skin type.
void RewardData::SetUnlockedFish(FurnitureSkinData* value) { _unlockedFish = value; }

void RewardData::Read(const platform::AssetReader& r) {
    // List order is kept, since payouts are paid in that order.
    r.ReadRecords("_payouts", _payouts);
    r.ReadAsset("_normalGuest", _normalGuest);
    r.ReadAsset("_specialGuest", _specialGuest);
    r.Read("_unlockedGuest", _unlockedGuest);
    r.Read("_unlockedGuest2", _unlockedGuest2);
    r.ReadAsset("_unlockedManager", _unlockedManager);
    r.Read("_isNewFish", _isNewFish);
    r.ReadAsset("_unlockedFish", _unlockedFish);
    r.ReadAsset("_skinBundle", _skinBundle);
}

}  // namespace Fennmoor::Nookhaven
