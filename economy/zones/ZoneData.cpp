/*
 * Takes a zone from start-up through unlocking and selection, and works out its price, its
 * conversion share and its completion. Initialize walks the furniture catalog, nested ones
 * included, and follows the unlock events of the skins; the figures look at the direct slots
 * alone, through DirectFurniture. Unlock states are read anew on each call, while the total number
 * of skins is cached. Minigames join through AddMinigame and are then told of unlocking and
 * selection. ZonesGroup gathers the furniture catalogs of its zones.
 */
#include "economy/zones/ZoneData.h"

#include <algorithm>

#include "core/patterns/EventBus.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/shop/IapProduct.h"
#include "economy/zones/CatalogWalk.h"
#include "economy/minigames/MiniGameData.h"
#include "economy/zones/IZoneMinigame.h"
#include "economy/zones/ZoneUnlocked.h"
#include "economy/zones/ZonesGroup.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "shell/popups/AnalyticsSink.h"

namespace Fennmoor::Nookhaven {
using Data::AvailableStatus;

NH_REGISTER_ASSET(ZoneData);
NH_REGISTER_ASSET(ZonesGroup);

// ---- start-up ----

void ZoneData::Initialize() {
    _unlockData.SetOwner(this);
    _skinListeners.DropAll();  // a second start follows the skins once, not twice
    if (ProductsCatalogData* furniture = FurnitureCatalog()) InitializeFurniture(furniture->Products(), furniture);
    if (ProductsCatalogData* food = FoodServiceCatalog()) {
        // Unlike furniture, recipes are not looked for in nested catalogs: a catalog listed here
        // fails the cast and is logged as not a recipe. An empty entry casts to null too, so both
        // end in the same branch.
        for (ICatalogable* item : food->Products()) {
            if (auto* recipe = dynamic_cast<RecipeData*>(item)) recipe->Initialize(this);
            else
                platform::Log::Error("[ZoneData] The food catalog of " + Name() + " lists " +
                                         (item ? "an entry that is not a recipe" : "an empty entry") + "; it is skipped.",
                                     Name());
        }
    }
}

void ZoneData::InitializeFurniture(const std::vector<ICatalogable*>& items, ICatalogable* within) {
    // The starting catalog goes along as the last argument, so the walk can recognise it when a
    // nested catalog lists it again.
    ForEachFurniture(
        items,
        [this](FurnitureData& slot) {
            slot.Initialize(this);
            // The slot is initialized before its skins are followed, so changes its own start-up
            // makes to them do not raise FurnitureUnlocked from here. The event carries the zone,
            // not the skin.
            for (FurnitureSkinData* skin : slot.Skins())
                _skinListeners.Listen(skin->UnlockData().UnlockStateChanged,
                                      [this](Data::UnlockData&) { FurnitureUnlocked.Raise(*this); });
        },
        Name(), within);
}

// ---- unlocking and selection ----

void ZoneData::SetUnlocked() {
    if (!_unlockData.IsUnlocked()) {
        // The state changes before anything is sent out, so a listener of the event below finds
        // the zone and its recipe already unlocked.
        _unlockData.SetUnlocked();
        if (RecipeData* recipe = FoodToUnlock()) recipe->SetUnlocked();
        using Brackenfold::CentrilizedManager::AnalyticsSink;
        AnalyticsSink::SendEvent("ZoneUnlocked", AnalyticsSink::Data{{"ProductId", _unlockData.SaveName()},
                                                                    {"UserDay", ProgressionServices::CurrentDay()},
                                                                    {"UserSession", ProgressionServices::CurrentSession()}});
        Patterns::EventBus::EventBus::Instance().PublishEvent(this, Events::Gameplay::ZoneUnlocked(this));
    }
    // Walks a copy, because a minigame may add another from inside its callback, which could
    // reallocate the list. One added that way is not told in this round.
    for (IZoneMinigame* minigame : std::vector<IZoneMinigame*>(_minigames)) minigame->OnEnabled();
}

void ZoneData::OnSelected() {
    // Locked stays locked: selecting a zone does not unlock it.
    if (_unlockData.Status() == AvailableStatus::JustDiscovered) _unlockData.SetStatus(AvailableStatus::Available);
    for (IZoneMinigame* minigame : std::vector<IZoneMinigame*>(_minigames)) minigame->OnZoneSelected();
}

Data::PurchaseData& ZoneData::PurchaseData() {
    // The base class is named explicitly, as a plain call would enter this override again. The
    // result refers to stored data and is chosen per call, so ask again after a status change.
    if (_unlockData.Status() == AvailableStatus::Locked) return GameProduct::PurchaseData();
    IapProduct* promo = IapPromo();
    return promo && promo->IsAvailable() ? _discountPurchaseData.Price1() : _normalPurchaseData.Price1();
}

// ---- figures ----

std::vector<FurnitureData*> ZoneData::DirectFurniture() {
    // The cast drops nested catalogs and empty entries alike, so the result holds no null.
    std::vector<FurnitureData*> slots;
    if (ProductsCatalogData* catalog = FurnitureCatalog())
        for (ICatalogable* item : catalog->Products())
            if (auto* slot = dynamic_cast<FurnitureData*>(item)) slots.push_back(slot);
    return slots;
}

// Only the slots listed directly count here; nested catalogs do not.
float ZoneData::VisitsConversion() {
    if (!_unlockData.IsUnlocked()) return 0;
    // A skin counts here by its own state, even if its slot is not unlocked; OwnedSkinsCount also
    // asks for the slot. With a share of 0.3 and skins of 0.5 and 0.4 the sum is 1.2, returned as
    // 1.
    float sum = ReputationData().VisitsConversion();
    for (FurnitureData* slot : DirectFurniture())
        for (FurnitureSkinData* skin : slot->Skins())
            if (skin->UnlockData().IsUnlocked()) sum += skin->ReputationData().VisitsConversion();
    return std::clamp(sum, 0.f, 1.f);
}

int ZoneData::AllSkinsCount() {
    // -1 means not counted yet, since 0 is a real result. The first count is kept, so skins added
    // to a slot later do not change it.
    if (_allSkinsCount < 0) {
        int count = 0;
        for (FurnitureData* slot : DirectFurniture()) count += static_cast<int>(slot->Skins().size());
        _allSkinsCount = count;
    }
    return _allSkinsCount;
}

int ZoneData::OwnedSkinsCount() {
    int count = 0;
    for (FurnitureData* slot : DirectFurniture()) {
        if (!slot->UnlockData().IsUnlocked()) continue;
        for (FurnitureSkinData* skin : slot->Skins()) count += skin->UnlockData().IsUnlocked() ? 1 : 0;
    }
    return count;
}

bool ZoneData::IsCompleted() {
    const int all = AllSkinsCount();
    // Without the first test a zone with no skins would pass as completed, since 0 >= 0.
    return all > 0 && OwnedSkinsCount() >= all;
}

// The key is built from the asset name, "LakeCompletion" for Lake, so renaming the asset loses the
// stored mark.
bool ZoneData::IsCompletionRegistered() const { return platform::Preferences::GetInt(Name() + "Completion", 0) == 1; }
void ZoneData::SetIsCompletionRegistered(bool value) { platform::Preferences::SetInt(Name() + "Completion", value ? 1 : 0); }

// ---- minigames ----

void ZoneData::AddMinigame(MiniGameData* minigame) { AddMinigame(static_cast<IZoneMinigame*>(minigame)); }

void ZoneData::AddMinigame(IZoneMinigame* minigame) {
    if (!minigame) return;
    // The zone keeps a plain pointer and does not own the minigame, which must outlive the calls
    // made through this list. Duplicates are not filtered: one added twice is told twice.
    _minigames.push_back(minigame);
    _minigameListeners.Listen(minigame->AvailabilityChangedEvent(), [this] { MiniGameAvailabilityChanged.Raise(); });
}

bool ZoneData::HasMinigamesReady() {
    return std::any_of(_minigames.begin(), _minigames.end(),
                       [](IZoneMinigame* m) { return m->IsReady() && m->ShouldShowNotification(); });
}

// ---- development helpers ----

void ZoneData::UnlockAll() {
    // The skins are copied first, so the loop holds even if SetCurrentSkin changes the slot's
    // list. The zone's own unlock state is not touched.
    for (FurnitureData* slot : DirectFurniture())
        for (FurnitureSkinData* skin : std::vector<FurnitureSkinData*>(slot->Skins())) slot->SetCurrentSkin(skin);
}

void ZoneData::TestConversion() { platform::Log::Error(platform::ToString(VisitsConversion())); }

void ZoneData::DebugUnlockedCount() {
    platform::Log::Error(platform::ToString(OwnedSkinsCount()) + "/" + platform::ToString(AllSkinsCount()));
}

void ZoneData::Read(const platform::AssetReader& r) {
    GameProduct::Read(r);
    r.ReadRecord("_discountPurchaseData", [this](const platform::AssetReader& p) { _discountPurchaseData.Read(p); });
    r.ReadRecord("_normalPurchaseData", [this](const platform::AssetReader& p) { _normalPurchaseData.Read(p); });
    r.ReadRecord("_unlockData", [this](const platform::AssetReader& u) { _unlockData.Read(u); });
    r.ReadAsset("_iapPromo", _iapPromo);
    r.ReadAsset("_furnitureCatalog", _furnitureCatalog);
    r.ReadAsset("_foodServiceCatalog", _foodServiceCatalog);
    r.ReadAsset("_workersCatalog", _workersCatalog);
    r.ReadAsset("_foodToUnlock", _foodToUnlock);
    r.Read("_unlockedFromBundle", _unlockedFromBundle);
    r.Read("_showDefaultFurnitureCatalog", _showDefaultFurnitureCatalog);
    r.Read("_unlockMessage", _unlockMessage);
    r.Read("_lockedMessage", _lockedMessage);
    r.Read("_overrideUnlockedScreen", _overrideUnlockedScreen);
    r.Read("_receivesGuests", _receivesGuests);
    r.Read("_totalGuestsLimit", _totalGuestsLimit);
    r.Read("_dropsToNotify", _dropsToNotify);
    r.Read("_dropsLimit", _dropsLimit);
    // The four neighbour fields carry no leading underscore in the content, unlike the ones above.
    r.ReadAsset("RightZone", _rightZone);
    r.ReadAsset("LeftZone", _leftZone);
    r.ReadAsset("DownwardsZone", _downwardsZone);
    r.ReadAsset("UpwardsZone", _upwardsZone);
}

// ---- the group ----

std::vector<ProductsCatalogData*> ZonesGroup::Catalogs() {
    std::vector<ProductsCatalogData*> catalogs;
    // Positions here do not match zone indices, because zones without a catalog leave no gap. A
    // zone listed twice gives its catalog twice.
    for (ZoneData* zone : _zones)
        if (ProductsCatalogData* c = zone->FurnitureCatalog()) catalogs.push_back(c);
    return catalogs;
}

void ZonesGroup::Read(const platform::AssetReader& r) { r.ReadAssets("_zones", _zones); }

}  // namespace Fennmoor::Nookhaven
