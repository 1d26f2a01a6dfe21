/*
 * Works out, from a product's unlock, upgrade and price data, the hotel's staff and the wallets,
 * whether a dot should light. Nothing is stored here, so each call gives the answer of that moment
 * and a notifier has to ask again after a change. `Buyable`, `NextLevelAffordable` and
 * `SkinBuyable` end in `Affordable`, while `Hireable` puts the staff cost to the wallet itself.
 * The last functions give the notifiers the hotel's zones and log what a dot leaves out.
 */
#include "screens/badges/BadgeRules.h"

#include <string>
#include <vector>

#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/shop/IapProduct.h"
#include "economy/zones/ZoneData.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "economy/zones/ZonesGroup.h"
#include "hotel/zones/HotelController.h"
#include "platform/system/Log.h"
#include "screens/badges/BadgeNotifier.h"

namespace Fennmoor::Nookhaven::View::BadgeRules {

using Data::AvailableStatus;

bool Affordable(Data::PurchaseData& price) {
    return EconomyManager::IsInstanceAvailable() && EconomyManager::Instance()->HasEnoughCurrency(price.Price(), price.CurrencyType());
}

// `BuyableOrUpgradable` passes one product for both parameters. Any status but Locked will do, so
// a product just discovered counts as well.
bool Buyable(IUnlockable& unlockable, IPurchaseable& product) {
    Data::UnlockData& unlock = unlockable.UnlockData();
    return !unlock.IsUnlocked() && unlock.Status() != AvailableStatus::Locked && Affordable(product.PurchaseData());
}

bool NextLevelAffordable(Data::UpgradeData& upgrade) {
    if (!upgrade.HasUpgradeAvailable()) return false;
    // Null, when there is no data for a next level, gives false.
    Data::UpgradeProgressionData* next = upgrade.GetNextLevelData();
    return next && Affordable(next->PurchaseData());
}

bool Upgradable(IUnlockable& unlockable, IUpgradeable& upgradeable) {
    return unlockable.UnlockData().IsUnlocked() && NextLevelAffordable(upgradeable.UpgradeData());
}

bool Hireable() {
    // A hotel without workers or a staff team also answers false, like one with nobody left to
    // hire.
    if (!HotelController::IsInstanceAvailable() || !EconomyManager::IsInstanceAvailable()) return false;
    WorkersController* workers = HotelController::Instance()->WorkersController();
    StaffTeamController* staff = workers ? workers->StaffTeamController() : nullptr;
    return staff && staff->HasStaffToUnlock() && EconomyManager::Instance()->HasEnoughCurrency(staff->StaffCost(), CurrencyType::HardCurrency);
}

bool SkinBuyable(FurnitureSkinData& skin) {
    Data::UnlockData& unlock = skin.UnlockData();
    return !unlock.IsUnlocked() && skin.IsAvailable() && unlock.Status() != AvailableStatus::Locked && Affordable(skin.PurchaseData());
}

bool ZoneUnlocked(ZoneData* zone) { return zone && zone->UnlockData().IsUnlocked(); }

namespace {
// Null when the reward has no skin bundle; both callers test for that.
FurnitureSkinBundle* SkinBundleOf(IapProduct& product) { return product.RewardableData().RewardData().SkinBundle(); }
}  // namespace

bool IsLimited(IapProduct& product) {
    return product.HasPurchaseCooldown() || product.TempType() != TemporalType::None || SkinBundleOf(product) != nullptr;
}

bool OfferCalls(IapProduct& product, bool alwaysNotify) {
    // A seen offer passes only with `alwaysNotify`. Whether the offer is limited is not tested
    // here; `IsLimited` answers that.
    if (!product.IsAvailable() || !(alwaysNotify || !product.AlreadySeen())) return false;
    FurnitureSkinBundle* bundle = SkinBundleOf(product);
    return !bundle || bundle->UnlockData().Status() != AvailableStatus::Locked;
}

}  // namespace Fennmoor::Nookhaven::View::BadgeRules

namespace Fennmoor::Nookhaven::View::BadgeRules {

void ReportSkipped(const char* notifier, const ProductsCatalogData* catalog) {
    platform::Log::Error(std::string("[") + notifier + "] The catalog " + (catalog ? catalog->Name() : std::string("?")) +
                         " lists a product of another kind; its dot leaves it out.");
}

std::vector<ZoneData*> HotelZones() {
    if (!HotelController::IsInstanceAvailable()) return {};
    ZonesGroup* zones = HotelController::Instance()->Zones();
    return zones ? zones->Zones() : std::vector<ZoneData*>{};
}

ZoneData* TabZone(int index, const char* notifier) {
    const std::vector<ZoneData*> zones = HotelZones();
    // The range test comes before the cast, which would turn -1 into a huge index. With two zones,
    // 0 and 1 are in range and 2 gives null; a null entry in the list is logged the same way.
    ZoneData* zone = index >= 0 && index < static_cast<int>(zones.size()) ? zones[static_cast<size_t>(index)] : nullptr;
    if (!zone)
        platform::Log::Error(std::string("[") + notifier + "] The hotel has no zone " + std::to_string(index) + "; the tab's dot stays off.");
    return zone;
}

}  // namespace Fennmoor::Nookhaven::View::BadgeRules
