/*
 * Supplies the progress and limits of quests that count things in the game world and not a plain
 * statistic: claimed quests, unlocked products or skins, and upgrade levels. On initialising, a
 * target listens to the things it counts and passes their events on as an update of the owning
 * quest. It keeps no running total: progress is counted from scratch at each read, so a missed
 * event cannot make it drift. The limits work the other way, counting once when initialised and
 * keeping the number, so a catalog that changes later needs another initialisation.
 */
#include "progression/quests/QuestTargetData.h"

#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/UnlockData.h"
#include "economy/products/UpgradeData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "platform/engine/AssetReader.h"
#include "progression/quests/QuestDescriptionData.h"

namespace Fennmoor::Nookhaven::Quests {

NH_REGISTER_ASSET(CompleteAllQuestsTargetData);
NH_REGISTER_ASSET(UnlockableQuestTargetData);
NH_REGISTER_ASSET(UnlockFurnitureQuestTargetData);
NH_REGISTER_ASSET(UpgradeableQuestTargetData);
NH_REGISTER_ASSET(CatalogCountLimit);
NH_REGISTER_ASSET(FurnitureLimit);
NH_REGISTER_ASSET(UpgradesCountLimit);

// Flattens the catalogs of a group into one list, skipping null catalogs and products; a null
// group gives an empty list. Duplicates stay, so a product listed in two catalogs counts twice.
std::vector<ICatalogable*> GroupProducts(IProductCatalogGroup* catalogs) {
    std::vector<ICatalogable*> products;
    if (!catalogs) return products;
    for (ProductsCatalogData* catalog : catalogs->Catalogs())
        if (catalog)
            for (ICatalogable* product : catalog->Products())
                if (product) products.push_back(product);
    return products;
}

namespace {
// The runtime skins of a group type in a zone's furniture catalog.
template <typename Fn>
void ForEachSkin(ZoneData& zone, const std::string& groupType, Fn&& fn) {
    // A zone without a furniture catalog contributes nothing. Products that are not furniture, or
    // whose group type is not exactly the one asked for, are passed over.
    ProductsCatalogData* catalog = zone.FurnitureCatalog();
    if (!catalog) return;
    for (ICatalogable* product : catalog->Products())
        if (auto* furniture = dynamic_cast<FurnitureData*>(product); furniture && furniture->GroupType() == groupType)
            for (FurnitureSkinData* skin : furniture->Skins())
                if (skin) fn(*skin);
}
}  // namespace

void QuestTargetData::Initialize(QuestDescriptionData* quest) {
    // Old listeners go first, so initialising again does not raise each update twice. The
    // overrides have to call this before they add their own listeners, or those would be dropped
    // here.
    _listeners.DropAll();
    _questOwner = quest;
}

void QuestTargetData::RaiseOwnerUpdated() {
    // Does nothing when no owner is set. The event is raised on the quest itself, so whoever
    // follows the quest need not know its target data.
    if (auto* owner = _questOwner.Get()) owner->QuestUpdated.Raise(owner);
}

// ---- all of these quests claimed ----

void CompleteAllQuestsTargetData::Initialize(QuestDescriptionData* quest) {
    QuestTargetData::Initialize(quest);
    for (QuestDescriptionData* listed : _questsToComplete)
        if (listed) _listeners.Listen(listed->QuestClaimed, [this](View::IQuest*) { RaiseOwnerUpdated(); });
}

// Counts the listed quests that are claimed at this moment: with three listed and two claimed the
// result is 2, and it falls again if one of them is reset.
double CompleteAllQuestsTargetData::GetProgress() {
    double claimed = 0;
    for (QuestDescriptionData* listed : _questsToComplete)
        if (listed && listed->IsClaimed()) ++claimed;
    return claimed;
}

double CompleteAllQuestsTargetData::GetProgressNormilized() {
    const double target = GetTarget();
    // No quests listed: 0 of 0 is not a completion.
    return target == 0 ? 0 : GetProgress() / target;
}

void CompleteAllQuestsTargetData::Read(const platform::AssetReader& r) { r.ReadAssets("_questsToComplete", _questsToComplete); }

// ---- unlocked products ----

void UnlockableQuestTargetData::Initialize(QuestDescriptionData* quest) {
    QuestTargetData::Initialize(quest);
    // Products that cannot be unlocked are left out here and in the count below, so both cover the
    // same set. The update is raised on a change in either direction.
    for (ICatalogable* product : GroupProducts(_unlockableCatalog.Get()))
        if (auto* unlockable = dynamic_cast<IUnlockable*>(product))
            _listeners.Listen(unlockable->UnlockData().UnlockStateChanged, [this](Data::UnlockData&) { RaiseOwnerUpdated(); });
}

double UnlockableQuestTargetData::GetProgress() {
    double unlocked = 0;
    for (ICatalogable* product : GroupProducts(_unlockableCatalog.Get()))
        if (auto* unlockable = dynamic_cast<IUnlockable*>(product); unlockable && unlockable->UnlockData().IsUnlocked()) ++unlocked;
    return unlocked;
}

void UnlockableQuestTargetData::Read(const platform::AssetReader& r) { r.ReadInterface("_unlockableCatalog", _unlockableCatalog); }

// ---- unlocked furniture skins ----

void UnlockFurnitureQuestTargetData::Initialize(QuestDescriptionData* quest) {
    // Called ahead of the check for a zones group, so listeners from an earlier setup are dropped
    // even when no group is set.
    QuestTargetData::Initialize(quest);
    if (!_zonesGroup) return;
    // Shared by zones and skins. It raises the update on an unlock and stays silent on other state
    // changes.
    auto onUnlocked = [this](Data::UnlockData& unlock) {
        if (unlock.IsUnlocked()) RaiseOwnerUpdated();
    };
    for (ZoneData* zone : _zonesGroup->Zones()) {
        if (!zone) continue;
        // The zone is followed as well as its skins, because opening it makes skins that are
        // already unlocked count at once.
        _listeners.Listen(zone->UnlockData().UnlockStateChanged, onUnlocked);
        ForEachSkin(*zone, _groupType, [&](FurnitureSkinData& skin) { _listeners.Listen(skin.UnlockData().UnlockStateChanged, onUnlocked); });
    }
}

// Skins count only in unlocked zones. If one open zone has 3 of 5 skins unlocked and a locked zone
// has 2, the result is 3.
double UnlockFurnitureQuestTargetData::GetProgress() {
    double unlocked = 0;
    if (!_zonesGroup) return 0;
    for (ZoneData* zone : _zonesGroup->Zones())
        if (zone && zone->UnlockData().IsUnlocked())
            ForEachSkin(*zone, _groupType, [&](FurnitureSkinData& skin) { unlocked += skin.UnlockData().IsUnlocked() ? 1 : 0; });
    return unlocked;
}

void UnlockFurnitureQuestTargetData::Read(const platform::AssetReader& r) {
    r.ReadAsset("_zonesGroup", _zonesGroup);
    r.Read("_groupType", _groupType);
}

// ---- upgrade levels ----

void UpgradeableQuestTargetData::Initialize(QuestDescriptionData* quest) {
    QuestTargetData::Initialize(quest);
    for (ICatalogable* product : GroupProducts(_upgradeableCatalog.Get()))
        if (auto* upgradeable = dynamic_cast<IUpgradeable*>(product))
            _listeners.Listen(upgradeable->UpgradeData().LevelUpdated, [this](Data::UpgradeData&) { RaiseOwnerUpdated(); });
}

// Adds up the levels and not the products: upgrades at levels 2, 0 and 3 give 5.
double UpgradeableQuestTargetData::GetProgress() {
    double levels = 0;
    for (ICatalogable* product : GroupProducts(_upgradeableCatalog.Get()))
        if (auto* upgradeable = dynamic_cast<IUpgradeable*>(product)) levels += upgradeable->UpgradeData().CurrentLevel();
    return levels;
}

void UpgradeableQuestTargetData::Read(const platform::AssetReader& r) { r.ReadInterface("_upgradeableCatalog", _upgradeableCatalog); }

// ---- limits ----

void CatalogCountLimit::Initialize() { _count = static_cast<int32_t>(GroupProducts(_catalog.Get()).size()); }
void CatalogCountLimit::Read(const platform::AssetReader& r) { r.ReadInterface("_catalog", _catalog); }

void FurnitureLimit::Initialize() {
    // Starts from 0 so that initialising again does not add to the earlier count. Unlike the
    // furniture progress, this takes in skins that are still locked and zones not yet open, so it
    // is the total that progress can grow to.
    _count = 0;
    if (!_zonesGroup) return;
    for (ZoneData* zone : _zonesGroup->Zones())
        if (zone) ForEachSkin(*zone, _groupType, [this](FurnitureSkinData&) { ++_count; });
}
void FurnitureLimit::Read(const platform::AssetReader& r) {
    r.ReadAsset("_zonesGroup", _zonesGroup);
    r.Read("_groupType", _groupType);
}

void UpgradesCountLimit::Initialize() {
    _count = 0;
    for (ICatalogable* product : GroupProducts(_upgradeableCatalog.Get()))
        if (auto* upgradeable = dynamic_cast<IUpgradeable*>(product)) {
            // Each product adds one less than its number of progression entries, so 5 entries add
            // 4. The size is unsigned, so without the check an empty list would wrap to a huge
            // number on subtracting 1.
            const auto levels = upgradeable->UpgradeData().ProgressionData().size();
            if (levels >= 1) _count += static_cast<int32_t>(levels - 1);
        }
}
void UpgradesCountLimit::Read(const platform::AssetReader& r) { r.ReadInterface("_upgradeableCatalog", _upgradeableCatalog); }

}  // namespace Fennmoor::Nookhaven::Quests
