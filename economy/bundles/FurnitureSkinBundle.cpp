#include "economy/bundles/FurnitureSkinBundle.h"

#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/AssetReader.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(FurnitureSkinBundle);

void ZoneBundle::Read(const platform::AssetReader& r) {
    r.ReadAsset("Zone", Zone);
    std::vector<platform::Asset*> items;
    if (!r.ReadAssets("Skins", items)) return;
    Skins.clear();
    for (platform::Asset* item : items) Skins.push_back(platform::InterfaceRef<ICatalogable>::FromObject(item));
}

// Resolved afresh from the authored references, so an item that went away is never reached.
void FurnitureSkinBundle::LoadItems() {
    _subCatalog.clear();
    for (const ZoneBundle& zone : _allSkins)
        for (const auto& item : zone.Skins)
            if (ICatalogable* c = item.Get()) _subCatalog.push_back(c);
}

std::vector<ICatalogable*> FurnitureSkinBundle::SubCatalog() {
    LoadItems();
    return _subCatalog;
}

IUnlockable* FurnitureSkinBundle::AsUnlockable(ICatalogable* item) { return dynamic_cast<IUnlockable*>(item); }

int FurnitureSkinBundle::GetBundleCount() {
    LoadItems();
    return static_cast<int>(_subCatalog.size());
}

int FurnitureSkinBundle::GetUnlockedCount() {
    LoadItems();
    int count = 0;
    for (ICatalogable* item : _subCatalog)
        if (IUnlockable* u = AsUnlockable(item); u && u->UnlockData().IsUnlocked()) ++count;
    return count;
}

bool FurnitureSkinBundle::IsPurchased() { return GetUnlockedCount() >= GetBundleCount(); }

void FurnitureSkinBundle::SetUnlocked() {
    LoadItems();
    double sum = 0;
    for (ICatalogable* item : _subCatalog) {
        auto* skin = dynamic_cast<FurnitureSkinData*>(item);
        if (!skin) continue;
        auto* slot = dynamic_cast<FurnitureData*>(skin->Owner());
        if (!slot) {
            platform::Log::Error("Owner not found: " + skin->Name());
            continue;
        }
        if (!skin->UnlockData().IsUnlocked()) sum += skin->ReputationData().ReputationIncrease();
        slot->SetCurrentSkin(skin);
    }
    platform::Vector2 centre;
    if (platform::Camera* camera = platform::Camera::main()) {
        const platform::Vector3 p = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
        centre = {p.x, p.y};
    }
    RewardsManager::Instance()->ClaimReward(sum, CurrencyType::Reputation, centre, 1);
    platform::Log::Error("Check if we need to unlock zones");
}

void FurnitureSkinBundle::Read(const platform::AssetReader& r) {
    r.ReadRecord("_nameData", [this](const platform::AssetReader& n) { _nameData.Read(n); });
    r.ReadRecord("_unlockData", [this](const platform::AssetReader& u) { _unlockData.Read(u); });
    r.ReadRecords("_allSkins", _allSkins);
}

}  // namespace Fennmoor::Nookhaven
