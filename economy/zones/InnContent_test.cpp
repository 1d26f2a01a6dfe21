// The inn's authored products, read from the repository's content: every catalog entry resolves, every
// product owns an inventory item and a defined save variable, names are localized, and a first start
// gives a playable economy.
#include <gtest/gtest.h>

#include <set>

#include "core/save/SaveManager.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/zones/CatalogWalk.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/localization/Localization.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

struct InnContentTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    ZonesGroup* zones = nullptr;
    CatalogGroup* guests = nullptr;
    InnContentTest() {
        SaveManager::Initialize();
        zones = Resources::Load<ZonesGroup>("Products/Zones/Zones");
        guests = Resources::Load<CatalogGroup>("Products/Catalogs/Guests");
    }
    // Every unlockable of the inn with a text naming it.
    std::vector<std::pair<std::string, IUnlockable*>> Unlockables() {
        std::vector<std::pair<std::string, IUnlockable*>> all;
        auto add = [&all](const std::string& what, ICatalogable* item) {
            if (auto* u = dynamic_cast<IUnlockable*>(item)) all.emplace_back(what, u);
        };
        for (ZoneData* zone : zones->Zones()) {
            all.emplace_back(zone->Name(), zone);
            ForEachFurniture(
                zone->FurnitureCatalog()->Products(),
                [&](FurnitureData& slot) {
                    all.emplace_back(slot.Name(), &slot);
                    for (FurnitureSkinData* skin : slot.DefinitionSkins()) all.emplace_back(skin->Name(), skin);
                },
                zone->Name());
            for (ICatalogable* recipe : zone->FoodServiceCatalog()->Products()) add(zone->Name() + " recipe", recipe);
            if (zone->WorkersCatalog())
                for (ProductsCatalogData* c : zone->WorkersCatalog()->Catalogs())
                    for (ICatalogable* worker : c->Products()) add(c->Name(), worker);
        }
        for (ProductsCatalogData* c : guests->Catalogs())
            for (ICatalogable* guest : c->Products()) add(c->Name(), guest);
        return all;
    }
};

}  // namespace

TEST_F(InnContentTest, EveryProductResolvesWithItsInventoryItemSaveVariableAndName) {
    ASSERT_NE(zones, nullptr);
    ASSERT_NE(guests, nullptr);
    ASSERT_GE(zones->Zones().size(), 4u);
    EXPECT_TRUE(zones->Zones()[0]->UnlockData().IsUnlocked());  // the main zone is open from the start
    std::set<std::string> items;
    for (auto& [what, u] : Unlockables()) {
        const Data::UnlockData& unlock = u->UnlockData();
        EXPECT_NE(unlock.ItemData(), nullptr) << what << " has no inventory item " << unlock.SaveName();
        EXPECT_TRUE(items.insert(unlock.SaveName()).second) << what << " shares its item " << unlock.SaveName();
        if (dynamic_cast<ISaveable*>(u)) {
            EXPECT_TRUE(SaveManager::ExistPersistentVariable(unlock.Guid())) << what << " has no record variable";
        }
        if (auto* named = dynamic_cast<INameable*>(u)) {
            EXPECT_TRUE(Lexmere::Localization::KeyExist(named->NameData().Name())) << what << ": " << named->NameData().Name();
        }
    }
    EXPECT_FALSE(log.ContainsSubstring("[Resources]")) << "a content reference named nothing";
    // The managers first and the staff second; the normal guests first and the unique ones second.
    ASSERT_EQ(zones->Zones()[0]->WorkersCatalog()->Catalogs().size(), 2u);
    ASSERT_EQ(guests->Catalogs().size(), 2u);
    EXPECT_NE(dynamic_cast<NormalGuestData*>(guests->Catalogs()[0]->Products()[0]), nullptr);
}

TEST_F(InnContentTest, AFirstStartOpensTheMeadowWithItsFirstFurnitureAndLeavesTheOtherZonesToReach) {
    auto* economy = GameObject::Create("Economy")->AddComponent<EconomyManager>();
    economy->Progression() = Gameplay::ProgressionData({0, 20, 50, 100, 180, 300, 450, 650, 900}, true);
    economy->SetZones(zones);
    economy->SetGuests(guests);
    for (ZoneData* zone : zones->Zones()) zone->Initialize();
    world.Step();
    // The first campfire and tent, and the first tea.
    EXPECT_EQ(economy->Reputation(), 15);
    EXPECT_EQ(economy->Progression().CurrentLevel(), 0);
    ZoneData* meadow = zones->Zones()[0];
    for (FurnitureData* slot : meadow->DirectFurniture()) {
        if (slot->UnlockData().IsUnlocked()) {
            ASSERT_NE(slot->CurrentSkin(), nullptr) << slot->Name();
            EXPECT_EQ(slot->CurrentSkin(), slot->Skins()[0]);
        }
    }
    // Each further zone waits for more reputation than the one before, and is bought for more.
    for (size_t i = 1; i < zones->Zones().size(); ++i) {
        ZoneData* zone = zones->Zones()[i];
        EXPECT_EQ(zone->UnlockData().Status(), Data::AvailableStatus::Locked) << zone->Name();
        EXPECT_GT(zone->UnlockData().ReputationNeeded(), zones->Zones()[i - 1]->UnlockData().ReputationNeeded());
        EXPECT_NE(zone->FoodToUnlock(), nullptr) << zone->Name();
        EXPECT_FALSE(zone->DirectFurniture().empty()) << zone->Name();
    }
    // Something is on offer in the main zone for a player with a few hundred coins.
    economy->AddCurrency(500, CurrencyType::SoftCurrency);
    bool onOffer = false;
    for (FurnitureData* slot : meadow->DirectFurniture()) onOffer = onOffer || slot->HasAvailableSkins();
    EXPECT_TRUE(onOffer);
}
