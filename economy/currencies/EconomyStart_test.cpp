/*
 * Starts the economy on a small made-up inn and checks what its first step works out: total
 * reputation, level, availability of products, extra income and visits conversion. The fixture
 * writes the assets and the earlier run's ownership, initializes the zones and leaves the manager
 * created but not yet started. The first world.Step() in a test does the start, so saves,
 * subscriptions and level rewards that should affect it are put in place before that call. Later
 * gains and unlocks are then made directly on the manager and the loaded assets.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/recipes/RecipeData.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;
using Data::AvailableStatus;

namespace {

// Two zones. Main (owned) has a fire slot with skins worth 10 and 15 reputation (owned, extra income 2
// and 3, conversion 0.1 each) and a third at 40 not owned, a soup worth 5 (owned) and a manager waiting
// for 40. Lake (locked, needs 20) has a hammock skin needing 25 and one needing 60. Guests: a fox that
// needs nothing and a bear that needs 100. Reputation at start: 10 + 15 + 5 = 30.
struct InnStartTest : ::testing::Test {
    testkit::World world;
    // Not owned here: the component belongs to the game object made in the constructor.
    EconomyManager* economy = nullptr;

    // The order matters: records and assets first, then the save, then what was owned, and only
    // then the loading of zones and guests, whose state depends on all of these.
    InnStartTest() {
        // A furniture inventory lists the slot's own item first and its skins after it. Each
        // record's id is repeated as the _saveGUID of the asset that saves through it, so the two
        // must be changed together.
        producttest::Content()
            .Inventory("Zones", {"Main", "Lake"})
            .Inventory("Main_Fire", {"Fire", "Ember", "Blaze", "Inferno"})
            .Inventory("Lake_Hammock", {"Hammock", "Net", "Swing"})
            .Inventory("Food", {"Soup"})
            .Inventory("Characters", {"Owl", "Fox", "Bear"})
            .Record(producttest::Id('f', 1), "FurnitureCurrentSkin", "Main_Fire")
            .Record(producttest::Id('f', 2), "FurnitureCurrentSkin", "Lake_Hammock")
            .Record(producttest::Id('d', 1), "FoodServiceProgress", "Soup")
            .Record(producttest::Id('d', 2), "CharactersProgress", "Owl")
            .Wallets()
            .Install(world);
        // A skin asset names an item but no inventory; its ownership is saved under the inventory
        // of its slot, as with Main_Fire and Ember below.
        auto skin = [&](const std::string& name, double reputation, double needed, double income, float conversion) {
            world.AddAsset("Skins/" + name, R"({"type":"FurnitureSkinData","_reputationData":{"_reputationIncrease":)" +
                                                std::to_string(reputation) + R"(,"_extraIncome":)" + std::to_string(income) +
                                                R"(,"_visitsConversion":)" + std::to_string(conversion) +
                                                R"(},"_unlockData":{"_inventoryItemName":")" + name +
                                                R"(","_reputationNeeded":)" + std::to_string(needed) + "}}");
        };
        skin("Ember", 10, 0, 2, 0.1f);
        skin("Blaze", 15, 0, 3, 0.1f);
        // Not owned, with large values so that a wrong inclusion shows: reputation would be 70
        // instead of 30, extra income 12 instead of 5.
        skin("Inferno", 40, 40, 7, 0.5f);
        // The two hammock skins lie on either side of the starting reputation of 30: 25 is
        // reached, 60 is not.
        skin("Net", 8, 25, 1, 0.2f);
        skin("Swing", 9, 60, 1, 0.2f);
        // The order of _skins sets the indexes the tests pass to Skin(): 0 is Ember, 1 Blaze, 2
        // Inferno.
        world.AddAsset("Furniture/Fire", R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + producttest::Id('f', 1) +
                                             R"(","_inventoryName":"Main_Fire","_inventoryItemName":"Fire"},
            "_skins":["Skins/Ember","Skins/Blaze","Skins/Inferno"]})");
        world.AddAsset("Furniture/Hammock", R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + producttest::Id('f', 2) +
                                                R"(","_inventoryName":"Lake_Hammock","_inventoryItemName":"Hammock"},
            "_skins":["Skins/Net","Skins/Swing"]})");
        world.AddAsset("Recipes/Soup", R"({"type":"RecipeData","_reputationData":{"_reputationIncrease":5},
            "_unlockData":{"_saveGUID":")" + producttest::Id('d', 1) + R"(","_inventoryName":"Food","_inventoryItemName":"Soup"}})");
        auto character = [&](const std::string& name, double needed, const std::string& guid = "") {
            world.AddAsset("Characters/" + name, R"({"type":"CharacterData","_unlockData":{"_saveGUID":")" + guid +
                                                     R"(","_inventoryName":"Characters","_inventoryItemName":")" + name +
                                                     R"(","_reputationNeeded":)" + std::to_string(needed) + "}}");
        };
        character("Owl", 40, producttest::Id('d', 2));
        character("Fox", 0);
        character("Bear", 100);
        world.AddAsset("Catalogs/MainFurniture", R"({"type":"ProductsCatalogData","_products":["Furniture/Fire"]})");
        world.AddAsset("Catalogs/MainFood", R"({"type":"ProductsCatalogData","_products":["Recipes/Soup"]})");
        world.AddAsset("Catalogs/Managers", R"({"type":"ProductsCatalogData","_products":["Characters/Owl"]})");
        world.AddAsset("Catalogs/Workers", R"({"type":"CatalogGroup","_catalogs":["Catalogs/Managers"]})");
        world.AddAsset("Catalogs/LakeFurniture", R"({"type":"ProductsCatalogData","_products":["Furniture/Hammock"]})");
        world.AddAsset("Catalogs/GuestList", R"({"type":"ProductsCatalogData","_products":["Characters/Fox","Characters/Bear"]})");
        world.AddAsset("Catalogs/Guests", R"({"type":"CatalogGroup","_catalogs":["Catalogs/GuestList"]})");
        // Unlocked by default, so Main needs no entry among the unlocks written below; Lake has no
        // such flag and starts locked.
        world.AddAsset("Zones/Main", R"({"type":"ZoneData","_reputationData":{"_visitsConversion":0.2},
            "_unlockData":{"_inventoryName":"Zones","_inventoryItemName":"Main","_isUnlockedByDefault":true},
            "_furnitureCatalog":"Catalogs/MainFurniture","_foodServiceCatalog":"Catalogs/MainFood","_workersCatalog":"Catalogs/Workers"})");
        world.AddAsset("Zones/Lake", R"({"type":"ZoneData","_reputationData":{"_visitsConversion":0.3},
            "_unlockData":{"_inventoryName":"Zones","_inventoryItemName":"Lake","_reputationNeeded":20},
            "_furnitureCatalog":"Catalogs/LakeFurniture"})");
        world.AddAsset("Zones/All", R"({"type":"ZonesGroup","_zones":["Zones/Main","Zones/Lake"]})");
        // Comes after the records are installed and before the unlocks and the current skin are
        // written.
        SaveManager::Initialize();
        // What an earlier run owned.
        for (auto [inventory, item] : {std::pair{"Main_Fire", "Ember"}, {"Main_Fire", "Blaze"}, {"Main_Fire", "Fire"}, {"Food", "Soup"}})
            Data::UnlockData(inventory, item).SetUnlocked();
        // The slot's current skin is saved as the item name, not the asset path. It has to be
        // there before the zones are initialized, because that is when a slot picks up its skin.
        SaveManager::SetPersistentVariable(*Guid::TryParse(producttest::Id('f', 1)), std::string("Blaze"));

        // Adding the component does not run the start yet: reputation stays at -1 until the first
        // step, which leaves room to set progression, zones and guests.
        economy = GameObject::Create("Economy")->AddComponent<EconomyManager>();
        // Levels count from 0 and each number is the reputation at which a level begins: 30 lies
        // between 25 and 50, which is level 2.
        economy->Progression() = Gameplay::ProgressionData({0, 10, 25, 50}, true);
        economy->SetZones(Resources::Load<ZonesGroup>("Zones/All"));
        economy->SetGuests(Resources::Load<CatalogGroup>("Catalogs/Guests"));
        // The hotel initializes the zones before the economy starts.
        for (ZoneData* zone : economy->Zones()->Zones()) zone->Initialize();
    }
    // Yields the same object the economy works with, so a change made through it, such as
    // unlocking Lake, shows in the economy's results.
    template <typename T>
    T* Load(const std::string& path) { return Resources::Load<T>(path); }
    FurnitureSkinData* Skin(const std::string& slot, size_t i) { return Load<FurnitureData>("Furniture/" + slot)->Skins()[i]; }
};

}  // namespace

TEST_F(InnStartTest, StartSumsReputationAndSetsLevelAvailabilityIncomeAndConversion) {
    // Both listeners are attached before the first step so that they would catch anything
    // published during the start.
    int levelEvents = 0;
    economy->Progression().LevelUpdated.Subscribe([&](Gameplay::ProgressionData&) { ++levelEvents; });
    std::vector<double> told;
    economy->SubscribeReputationChanged([&](double v) { told.push_back(v); });
    // -1 marks a total that has not been worked out, as distinct from a real 0.
    EXPECT_EQ(economy->Reputation(), -1);

    world.Step();
    // 10 for Ember, 15 for Blaze and 5 for the soup. Ember counts although the slot shows Blaze:
    // owning a skin is enough for its reputation.
    EXPECT_EQ(economy->Reputation(), 30);
    // Listeners hear the finished total once, not the running sums 10, 25 and 30.
    EXPECT_EQ(told, (std::vector<double>{30}));
    EXPECT_EQ(economy->Progression().CurrentLevel(), 2);
    EXPECT_EQ(levelEvents, 0);  // the level is set without events at start

    auto status = [](IUnlockable* u) { return u->UnlockData().Status(); };
    EXPECT_EQ(status(Load<ZoneData>("Zones/Main")), AvailableStatus::Available);
    // A locked zone that reputation already reaches is announced; a skin in the same case is on offer.
    EXPECT_EQ(status(Load<ZoneData>("Zones/Lake")), AvailableStatus::JustDiscovered);
    // Net needs 25 and is on offer at 30 even though its zone, Lake, is still locked.
    EXPECT_EQ(status(Skin("Hammock", 0)), AvailableStatus::Available);
    EXPECT_EQ(status(Skin("Hammock", 1)), AvailableStatus::Locked);
    EXPECT_EQ(status(Skin("Fire", 2)), AvailableStatus::Locked);
    EXPECT_EQ(status(Load<RecipeData>("Recipes/Soup")), AvailableStatus::Available);
    EXPECT_EQ(status(Load<CharacterData>("Characters/Owl")), AvailableStatus::Locked);
    EXPECT_EQ(status(Load<CharacterData>("Characters/Fox")), AvailableStatus::Available);
    EXPECT_EQ(status(Load<CharacterData>("Characters/Bear")), AvailableStatus::Locked);

    EXPECT_EQ(economy->CurrentExtraIncome(), 5);  // both owned fire skins, the slot showing Blaze
    // Main's own 0.2 plus 0.1 for each of the two owned skins. The sum is made of floats, hence
    // the tolerant comparison.
    EXPECT_FLOAT_EQ(Load<ZoneData>("Zones/Main")->VisitsConversion(), 0.4f);
    // Lake's own 0.3 does not count while the zone is locked.
    EXPECT_EQ(Load<ZoneData>("Zones/Lake")->VisitsConversion(), 0);

    // A gain of 15 (30 -> 45) discovers the manager waiting for 40; the level follows.
    economy->AddCurrency(15, CurrencyType::Reputation);
    EXPECT_EQ(status(Load<CharacterData>("Characters/Owl")), AvailableStatus::JustDiscovered);
    // 45 is still short of 50, so the level holds and no event is sent.
    EXPECT_EQ(economy->Progression().CurrentLevel(), 2);
    EXPECT_EQ(levelEvents, 0);
    economy->AddCurrency(5, CurrencyType::Reputation);  // 50: level 3
    // Exactly 50 is enough, so a threshold belongs to the level it opens. This gain crosses one
    // threshold and sends one event.
    EXPECT_EQ(levelEvents, 1);
}

// Adds the conditions one at a time: an owned skin alone pays nothing, nor does unlocking its
// zone, until the slot also shows a skin.
TEST_F(InnStartTest, ExtraIncomeNeedsAnUnlockedZoneAndAShownSkin) {
    // Written after the fixture has initialized the zones, so the hammock slot does not take Net
    // from this save.
    SaveManager::SetPersistentVariable(*Guid::TryParse(producttest::Id('f', 2)), std::string("Net"));
    Data::UnlockData("Lake_Hammock", "Net").SetUnlocked();
    world.Step();
    EXPECT_EQ(economy->CurrentExtraIncome(), 5);  // Lake is locked
    Load<ZoneData>("Zones/Lake")->SetUnlocked();
    EXPECT_EQ(economy->CurrentExtraIncome(), 5);  // its slot was initialized without a current skin
    // The last missing condition: Net's income of 1 joins the 5 from Main, with no further step
    // needed.
    Load<FurnitureData>("Furniture/Hammock")->SetCurrentSkin(Skin("Hammock", 0));
    EXPECT_EQ(economy->CurrentExtraIncome(), 6);
}

// Reputation 30 puts the inn at level 2, so both rewards belong to levels it has already reached
// when it starts.
TEST_F(InnStartTest, LevelRewardsGrantTheirUnlocksAgainAtStartButPayNoCurrency) {
    // Level 1's reward gives 100 coins and the manager; level 2's 5 gems.
    RewardData first, other;
    const nlohmann::json level1 = nlohmann::json::parse(R"({"_payouts":[{"CurrencyType":0,"Amount":100}],"_unlockedManager":"Characters/Owl"})");
    const nlohmann::json level2 = nlohmann::json::parse(R"({"_payouts":[{"CurrencyType":1,"Amount":5}]})");
    first.Read(AssetReader(level1, nullptr));
    other.Read(AssetReader(level2, nullptr));
    // Set before the first step, since the start is what goes through the rewards. The first entry
    // is for level 1, not level 0.
    economy->Rewards() = {first, other};
    world.Step();
    // Two more seconds, so that a payout arriving late would also be seen by the checks below.
    world.StepSeconds(2);
    // The owl needs 40 and reputation is only 30, so this unlock can come only from the level 1
    // reward.
    EXPECT_TRUE(Load<CharacterData>("Characters/Owl")->UnlockData().IsUnlocked());
    EXPECT_EQ(economy->SoftCurrency(), 0);
    EXPECT_EQ(economy->HardCurrency(), 0);
}
