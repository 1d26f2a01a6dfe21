#pragma once
#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "economy/products/UnlockData.h"
#include "economy/products/UpgradeData.h"

namespace Fennmoor::Nookhaven {
class FurnitureSkinData;
class IapProduct;
class ZoneData;
}  // namespace Fennmoor::Nookhaven

// What makes a red dot light: the facts every badge notifier reads of the products and the wallets.
namespace Fennmoor::Nookhaven::View::BadgeRules {

// The wallet holds the price (false without an economy manager).
bool Affordable(Data::PurchaseData& price);
// Not owned, not waiting for reputation, and affordable.
bool Buyable(IUnlockable& unlockable, IPurchaseable& product);
// Owned, its next level ready, and that level's price affordable.
bool Upgradable(IUnlockable& unlockable, IUpgradeable& upgradeable);
// The next level is ready and its price affordable (no ownership test).
bool NextLevelAffordable(Data::UpgradeData& upgrade);
// The hotel's staff team has someone to hire and the hard currency covers the staff cost.
bool Hireable();
// Not owned, on offer, not waiting for reputation, and affordable.
bool SkinBuyable(FurnitureSkinData& skin);
// Has the new flag and should tell it.
inline bool NewToTell(const Data::UnlockData& unlock) { return unlock.ShouldNotifyNew() && unlock.IsNew(); }
bool ZoneUnlocked(ZoneData* zone);
// A shop offer limited by a purchase cooldown, a time window or a skin bundle in its reward.
bool IsLimited(IapProduct& product);
// A limited offer that should be looked at: on offer, not seen yet (or always told), and with no skin
// bundle or one that is not waiting for reputation.
bool OfferCalls(IapProduct& product, bool alwaysNotify);

// A recipe or a character: buyable, or owned with an affordable upgrade ready.
template <typename Product>
bool BuyableOrUpgradable(Product& product) {
    return Buyable(product, product) || Upgradable(product, product);
}

}  // namespace Fennmoor::Nookhaven::View::BadgeRules
