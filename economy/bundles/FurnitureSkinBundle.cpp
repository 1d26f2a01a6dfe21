/*
 * Presents a set of furniture skins and skin groups as one unlockable product whose ownership,
 * status and reputation are worked out from its items. Read stores the authored entries, and
 * LoadItems turns them once into a flat list and a list by zone, which the other methods work on.
 * Initialize hooks the items' unlock events, and from then on each change refreshes the bundle's
 * own record, unlocks completed zones and may announce completion. SetUnlocked grants the items
 * themselves and leaves those follow-ups to the events, so they happen only if Initialize has run.
 */
#include "economy/bundles/FurnitureSkinBundle.h"

#include <algorithm>
#include <string>

#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/furniture/FurnitureSkinGroup.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/AssetReader.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace Fennmoor::Nookhaven {
using Data::AvailableStatus;

NH_REGISTER_ASSET(FurnitureSkinBundle);

namespace {
// Gives null for an item that is not unlockable. LoadItems drops such items, which is why the code
// working on _subCatalog uses the result unchecked.
IUnlockable* AsUnlockable(ICatalogable* item) { return dynamic_cast<IUnlockable*>(item); }

std::string NameOf(ICatalogable* item) {
    auto* asset = dynamic_cast<platform::Asset*>(item);
    return asset ? asset->Name() : std::string("?");
}

// The point at the centre of the main camera's view, where a bundle's reward particles start.
platform::Vector2 ScreenCentre() {
    // Without a main camera the reward starts from a default Vector2 instead.
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return {};
    const platform::Vector3 p = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
    return {p.x, p.y};
}
}  // namespace

void ZoneBundle::Read(const platform::AssetReader& r) {
    r.ReadAsset("Zone", Zone);
    std::vector<platform::Asset*> items;
    // When the list can't be read, Skins keeps what it held; otherwise it is replaced as a whole.
    if (!r.ReadAssets("Skins", items)) return;
    Skins.clear();
    for (platform::Asset* item : items) Skins.push_back(platform::InterfaceRef<ICatalogable>::FromObject(item));
}

// ---- items ----

void FurnitureSkinBundle::LoadItems() {
    if (_itemsLoaded) return;  // built once, so content errors are told once
    _itemsLoaded = true;
    _subCatalog.clear();
    _skinsIndexedByZone.clear();
    for (size_t z = 0; z < _allSkins.size(); ++z) {
        const ZoneBundle& entry = _allSkins[z];
        ZoneData* zone = entry.Zone.Get();
        if (!zone) {
            platform::Log::Error("[FurnitureSkinBundle] The bundle " + Name() + " lists items without a zone at " + std::to_string(z) +
                                     "; they are left out.",
                                 Name());
            continue;
        }
        // Zones are compared by address. The second entry is dropped with all its items, which
        // then count neither towards the bundle nor towards the zone.
        const bool listed = std::any_of(_skinsIndexedByZone.begin(), _skinsIndexedByZone.end(),
                                        [zone](const ZoneItems& e) { return e.first == zone; });
        if (listed) {
            platform::Log::Error("[FurnitureSkinBundle] The bundle " + Name() + " lists the zone " + zone->Name() +
                                     " twice; the second entry is left out.",
                                 Name());
            continue;
        }
        // The zone is listed before its items are checked, so it stays even if none of them is
        // accepted. The reference remains valid because nothing else is added to
        // _skinsIndexedByZone while it is in use.
        ZoneItems& items = _skinsIndexedByZone.emplace_back(zone, std::vector<ICatalogable*>{});
        for (const auto& reference : entry.Skins) {
            ICatalogable* item = reference.Get();
            // Both interfaces are required here so that later casts to them can be dereferenced
            // without a check.
            if (!item || !AsUnlockable(item) || !dynamic_cast<IReputationIncreaser*>(item)) {
                platform::Log::Error("[FurnitureSkinBundle] The bundle " + Name() + " lists " + (item ? NameOf(item) : "nothing") +
                                         " in " + zone->Name() + ", which is not a skin or a skin group; it is left out.",
                                     Name());
                continue;
            }
            // The same pointer goes into both lists. Repeats are kept, so an item listed twice
            // counts twice in the totals.
            items.second.push_back(item);
            _subCatalog.push_back(item);
        }
    }
}

std::vector<ICatalogable*> FurnitureSkinBundle::SubCatalog() {
    LoadItems();
    return _subCatalog;
}

const std::vector<FurnitureSkinBundle::ZoneItems>& FurnitureSkinBundle::SkinsIndexedByZone() {
    LoadItems();
    return _skinsIndexedByZone;
}

int FurnitureSkinBundle::GetBundleCount() {
    LoadItems();
    return static_cast<int>(_subCatalog.size());
}

int FurnitureSkinBundle::GetUnlockedCount() {
    LoadItems();
    int count = 0;
    for (ICatalogable* item : _subCatalog)
        if (AsUnlockable(item)->UnlockData().IsUnlocked()) ++count;
    return count;
}

// A bundle without items compares 0 with 0 and so counts as purchased.
bool FurnitureSkinBundle::IsPurchased() { return GetUnlockedCount() >= GetBundleCount(); }

// ---- worked out from the items ----

Data::UnlockData& FurnitureSkinBundle::GetUnlockData() {
    LoadItems();
    // These starting values are also the answer for a bundle without items: owned, available and
    // needing no reputation.
    bool owned = true;
    AvailableStatus status = AvailableStatus::Available;
    double needed = 0;
    for (ICatalogable* item : _subCatalog) {
        Data::UnlockData& u = AsUnlockable(item)->UnlockData();
        owned = owned && u.IsUnlocked();
        // The least available item decides for the whole bundle, which relies on the order of the
        // AvailableStatus values. For the reputation needed the largest counts: items needing 100
        // and 250 make it 250.
        status = std::min(status, u.Status());
        needed = std::max(needed, u.ReputationNeeded());
    }
    // The record is marked as unlocked once and is not locked again here, even if an item no
    // longer counts as owned.
    if (owned && !_unlockData.IsUnlocked()) _unlockData.SetUnlocked();
    _unlockData.SetStatus(status);
    _unlockData.SetReputationNeeded(needed);
    return _unlockData;
}

Data::ReputationData& FurnitureSkinBundle::ReputationData() {
    LoadItems();
    // The sum starts afresh on each call, so repeated calls don't add up. The returned reference
    // is to a member that the next call overwrites.
    Data::ReputationData sum;
    for (ICatalogable* item : _subCatalog) AddReputationEffects(sum, dynamic_cast<IReputationIncreaser*>(item)->ReputationData());
    _reputationData = sum;
    return _reputationData;
}

// ---- following the items ----

void FurnitureSkinBundle::Initialize(platform::Object*) {
    LoadItems();
    for (ICatalogable* item : _subCatalog) {
        // This loop runs on every call, so a product set since the last one still reaches the
        // items; the guard below covers only the listening.
        if (auto* bundleable = dynamic_cast<IBundleable*>(item)) bundleable->SetBundle(_bundle.Get());
        if (auto* group = dynamic_cast<FurnitureSkinGroup*>(item)) group->Initialize();
    }
    // Without this guard a second call would register the handlers again, and one unlock would be
    // reported twice.
    if (_initialized) return;  // the items are watched once
    _initialized = true;
    for (ICatalogable* item : _subCatalog) {
        Data::UnlockData& u = AsUnlockable(item)->UnlockData();
        _listeners.Listen(u.UnlockStateChanged, [this](Data::UnlockData&) { OnItemUnlockChanged(); });
        // A change of status can't alter the count, so it merely refreshes the bundle's own
        // record.
        _listeners.Listen(u.AvailableStatusChanged, [this](Data::UnlockData&) { GetUnlockData(); });
    }
}

void FurnitureSkinBundle::OnItemUnlockChanged() {
    const int count = GetUnlockedCount();
    // Listeners hear the new count before the bundle's record and the zones are brought up to date
    // below.
    UnlockedCountChanged.Raise(count);
    GetUnlockData();
    for (const auto& [zone, items] : _skinsIndexedByZone) {
        // A zone left with an empty item list passes this test too. Zones already unlocked are
        // skipped, so they are not granted again.
        const bool allOwned =
            std::all_of(items.begin(), items.end(), [](ICatalogable* item) { return AsUnlockable(item)->UnlockData().IsUnlocked(); });
        if (allOwned && !zone->UnlockData().IsUnlocked()) zone->SetUnlocked();
    }
    if (count != _previousCount && GetUnlockedCount() >= GetBundleCount()) BundleCompleted.Raise();
}

// ---- granting ----

void FurnitureSkinBundle::SetUnlocked() {
    LoadItems();
    double sum = 0;
    for (ICatalogable* item : _subCatalog) {
        if (auto* skin = dynamic_cast<FurnitureSkinData*>(item)) {
            auto* slot = dynamic_cast<FurnitureData*>(skin->Owner());
            // A skin without a furniture slot can't be made current, so it is skipped and its
            // reputation is not paid.
            if (!slot) {
                platform::Log::Error("Owner not found: " + skin->Name());
                continue;
            }
            // Ownership is read before the skin is made current, since a skin unlocked by that
            // step would no longer add its reputation. Skins worth 10, 20 and 30 with the second
            // already owned pay 40.
            if (!skin->UnlockData().IsUnlocked()) sum += skin->ReputationData().ReputationIncrease();
            slot->SetCurrentSkin(skin);
        } else if (auto* group = dynamic_cast<FurnitureSkinGroup*>(item)) {
            // The same order matters for a group: what remains has to be read before the group is
            // granted.
            sum += group->GetRemainingReputation();
            group->SetUnlocked();
        }
    }
    // Claimed once after the loop, so the player gets one reward rather than one per item. The
    // call is made even when the sum is 0.
    RewardsManager::Instance()->ClaimReward(sum, CurrencyType::Reputation, ScreenCentre(), 1);
    platform::Log::Error("Check if we need to unlock zones");
}

// ---- development helpers ----

void FurnitureSkinBundle::TestReward() {
    LoadItems();
    double remaining = 0;
    for (ICatalogable* item : _subCatalog) {
        if (auto* skin = dynamic_cast<FurnitureSkinData*>(item)) {
            if (dynamic_cast<FurnitureData*>(skin->Owner()) && !skin->UnlockData().IsUnlocked())
                remaining += skin->ReputationData().ReputationIncrease();
        } else if (auto* group = dynamic_cast<FurnitureSkinGroup*>(item)) {
            remaining += group->GetRemainingReputation();
        }
    }
    platform::Log::Error("Total reputation: " + platform::ToString(ReputationData().ReputationIncrease()) +
                         " | Remaining: " + platform::ToString(remaining));
}

void FurnitureSkinBundle::TestRepeated() {
    LoadItems();
    for (ICatalogable* item : _subCatalog) {
        // Items are compared by address, and each occurrence is logged, so an item listed twice
        // gives two messages.
        if (std::count(_subCatalog.begin(), _subCatalog.end(), item) < 2) continue;
        const char* kind = dynamic_cast<FurnitureSkinGroup*>(item) ? "Repeated group: " : "Repeated skin: ";
        platform::Log::Error(kind + NameOf(item));
    }
}

void FurnitureSkinBundle::Read(const platform::AssetReader& r) {
    r.ReadRecord("_drawableData", [this](const platform::AssetReader& d) { _drawableData.Read(d); });
    r.ReadRecord("_nameData", [this](const platform::AssetReader& n) { _nameData.Read(n); });
    r.ReadRecord("_unlockData", [this](const platform::AssetReader& u) { _unlockData.Read(u); });
    r.ReadAsset("_bundle", _bundle);
    // Only the authored entries are filled here. They must be read before anything calls
    // LoadItems, which does not build its lists a second time.
    r.ReadRecords("_allSkins", _allSkins);
    r.Read("_previousCount", _previousCount);
}

}  // namespace Fennmoor::Nookhaven
