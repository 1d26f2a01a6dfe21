/*
 * Runs the badge notifiers in a small hotel scene and checks which dots are lit as wallets,
 * ownership, statuses and new flags change. The builder functions write assets as JSON; the
 * fixture installs them, loads the scene and sets up the tabs before each test body. A test then
 * changes the economy or a product and reads the dot objects. No test body steps the world, so a
 * dot has to follow within the call that causes the change. Asset paths, inventory names and
 * record ids tie the pieces together by text and must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/recipes/RecipeData.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "screens/badges/FoodBadges.h"
#include "screens/badges/FurnitureBadges.h"
#include "screens/badges/GuestsBadges.h"
#include "screens/badges/WorkersBadges.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"
#include "shell/view/ViewNotificationIndicator.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::View;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// `record` numbers the save id and has to match the `Record` entry of the same recipe in the
// fixture. The curve reaches 1 at progress 10, and the level after the first costs 30 in currency
// 0, so an owned recipe lights a dot at progress 10 with 30 coins.
std::string Recipe(const std::string& name, double price, int record) {
    return R"({"type": "RecipeData", "_shouldUnlockGuest": false, "_purchaseData": {"_price": )" + std::to_string(price) + R"(, "_currencyType": 0},
        "_unlockData": {"_saveGUID": ")" + producttest::Id('d', record) + R"(", "_inventoryName": "Food", "_inventoryItemName": ")" + name + R"("},
        "_upgradeData": {"_progression": {"keys": [{"time": 0, "value": 0}, {"time": 10, "value": 1}]},
                         "_progressionData": [{"_purchaseData": {"_price": 0}}, {"_purchaseData": {"_price": 30, "_currencyType": 0}}]}})";
}

// `name` must be one of the items listed for the inventory "Zone00_Tent". `tellsNew` sets the flag
// that `NewToTell` needs beside the new mark; without it, a newly owned skin has nothing to tell.
std::string Skin(const std::string& name, double price, bool tellsNew = false) {
    return R"({"type": "FurnitureSkinData", "_purchaseData": {"_price": )" + std::to_string(price) + R"(, "_currencyType": 0},
        "_unlockData": {"_inventoryName": "Zone00_Tent", "_inventoryItemName": ")" + name + R"(", "_shouldNotifyNew": )" +
           (tellsNew ? "true" : "false") + "}}";
}

// The same curve as a recipe's, with the upgrade at 40 in currency 0 whatever the buying currency.
// A `currency` of 0 is paid in coins and 1 in gems, as the tests show with the owl and the fox.
std::string Character(const std::string& name, double price, int currency, int record) {
    return R"({"type": "CharacterData", "_purchaseData": {"_price": )" + std::to_string(price) + R"(, "_currencyType": )" + std::to_string(currency) +
           R"(}, "_unlockData": {"_saveGUID": ")" + producttest::Id('f', record) +
           R"(", "_inventoryName": "Team", "_inventoryItemName": ")" + name + R"("},
        "_upgradeData": {"_progression": {"keys": [{"time": 0, "value": 0}, {"time": 10, "value": 1}]},
                         "_progressionData": [{}, {"_purchaseData": {"_price": 40, "_currencyType": 0}}]}})";
}

// A dot over its notifier, as the HUD and the tab headers carry them.
std::string Dot(const std::string& name, const std::string& notifier) {
    // `notifier` goes in as a whole JSON object and becomes the first component, so it must be
    // complete and without a trailing comma. The dot child starts inactive: one that is lit was
    // switched on later.
    return R"({"name": ")" + name + R"(", "components": [)" + notifier + R"(, {"type": "ViewNotificationIndicator", "notification": "./Dot"}],
               "children": [{"name": "Dot", "active": false}]})";
}

// Two zones, the meadow open and the riverside locked, each with its recipes (soup 50 and stew 80 coins;
// pie 10 in the riverside), the meadow's tent with two skins (owned at start, 60 coins) and a new-telling
// third (90 coins); the team: the owl manager (100 coins) and three staff members of whom S1 is hired.
// The HUD carries the food, furniture, staff and team dots; the tabs are set up by the test.
struct BadgesTest : ::testing::Test {
    testkit::World world;
    // The order matters: the assets go in first, as the scene and `Resources::Load` find them by
    // path. S1 is hired before the scene loads, so the staff team starts with one member and the
    // next hire costs 15 gems.
    BadgesTest() {
        producttest::Content()
            .Inventory("Food", {"Soup", "Stew", "Pie"})
            .Inventory("Zone00_Tent", {"Tent1", "Tent2", "Tent3", "Slot"})
            .Inventory("Team", {"Owl", "S1", "S2", "S3", "Fox", "Mole"})
            .Record(producttest::Id('d', 1), "FoodServiceProgress", "Soup")
            .Record(producttest::Id('d', 2), "FoodServiceProgress", "Stew")
            .Record(producttest::Id('d', 3), "FoodServiceProgress", "Pie")
            .Record(producttest::Id('f', 1), "FurnitureCurrentSkin", "Zone00_Tent")
            .Record(producttest::Id('f', 10), "CharactersProgress", "Owl")
            .Record(producttest::Id('f', 11), "CharactersProgress", "S1")
            .Record(producttest::Id('f', 12), "CharactersProgress", "S2")
            .Record(producttest::Id('f', 13), "CharactersProgress", "S3")
            .Record(producttest::Id('f', 14), "CharactersProgress", "Fox")
            .Record(producttest::Id('f', 15), "CharactersProgress", "Mole")
            .Wallets()
            .Install(world);
        world.AddAsset("Food/Soup", Recipe("Soup", 50, 1));
        world.AddAsset("Food/Stew", Recipe("Stew", 80, 2));
        // At 10 coins the pie is the cheapest recipe, so it would be the first to light the food
        // dots if the lock of its zone were ignored.
        world.AddAsset("Food/Pie", Recipe("Pie", 10, 3));
        world.AddAsset("Skins/Tent1", Skin("Tent1", 0));
        world.AddAsset("Skins/Tent2", Skin("Tent2", 60));
        world.AddAsset("Skins/Tent3", Skin("Tent3", 90, true));
        producttest::AddSlotAsset(world, "Tent", producttest::Id('f', 1), "Zone00_Tent", {"Tent1", "Tent2", "Tent3"});
        world.AddAsset("Catalogs/MeadowFood", R"({"type": "ProductsCatalogData", "_products": ["Food/Soup", "Food/Stew"]})");
        world.AddAsset("Catalogs/RiversideFood", R"({"type": "ProductsCatalogData", "_products": ["Food/Pie"]})");
        world.AddAsset("Catalogs/MeadowFurniture", R"({"type": "ProductsCatalogData", "_products": ["Furniture/Tent"]})");
        world.AddAsset("Zones/Meadow", R"({"type": "ZoneData", "_unlockData": {"_isUnlockedByDefault": true},
            "_foodServiceCatalog": "Catalogs/MeadowFood", "_furnitureCatalog": "Catalogs/MeadowFurniture"})");
        world.AddAsset("Zones/Riverside", R"({"type": "ZoneData", "_foodServiceCatalog": "Catalogs/RiversideFood"})");
        world.AddAsset("Zones/Group", R"({"type": "ZonesGroup", "_zones": ["Zones/Meadow", "Zones/Riverside"]})");
        world.AddAsset("Team/Owl", Character("Owl", 100, 0, 10));
        // Records 11 to 13, after the owl's 10. Their own price of 0 plays no part in `Hireable`,
        // which asks the staff team for its cost.
        for (int i = 1; i <= 3; ++i) world.AddAsset("Team/S" + std::to_string(i), Character("S" + std::to_string(i), 0, 9, 10 + i));
        world.AddAsset("Guests/Fox", Character("Fox", 25, 1, 14));
        world.AddAsset("Guests/Mole", Character("Mole", 500, 1, 15));
        world.AddAsset("Catalogs/Managers", R"({"type": "ProductsCatalogData", "_products": ["Team/Owl"]})");
        world.AddAsset("Catalogs/Staff", R"({"type": "ProductsCatalogData", "_products": ["Team/S1", "Team/S2", "Team/S3"]})");
        world.AddAsset("Catalogs/Workers", R"({"type": "CatalogGroup", "_catalogs": ["Catalogs/Managers", "Catalogs/Staff"]})");
        world.AddAsset("Catalogs/Guests", R"({"type": "ProductsCatalogData", "_products": ["Guests/Fox", "Guests/Mole"]})");
        world.AddAsset("Catalogs/GuestsGroup", R"({"type": "CatalogGroup", "_catalogs": ["Catalogs/Guests"]})");
        // The tab controller names this template for its headers; Badge and Dot form the path the
        // guests test looks up.
        world.AddAsset("Test/Header", R"({"type": "Template", "root": {"name": "Header",
            "components": [{"type": "CatalogTabHeader", "_tabNotifier": "./Badge"}],
            "children": [)" + Dot("Badge", R"({"type": "GuestsTabNotifier"})") + "]}}");
        // `Lit` and `Tab` search by the HUD object names. The staff and team dots are handed their
        // catalogs here, while the food and furniture ones carry none and go by the hotel's zones.
        world.AddAsset("Scenes/Badges", R"({"objects": [
          {"name": "Economy", "components": [{"type": "EconomyManager", "_zones": "Zones/Group"}]},
          {"name": "Hotel", "components": [{"type": "HotelController", "_zones": "Zones/Group", "_defaultZone": "Zones/Meadow",
             "_workersController": "Workers"}]},
          {"name": "Workers", "components": [{"type": "WorkersController", "_workers": "Catalogs/Workers", "_staffTeamController": "Workers/Team"}],
           "children": [{"name": "Team", "components": [{"type": "StaffTeamController"}]}]},
          {"name": "Hud", "children": [)" +
                                             Dot("Food", R"({"type": "FoodNotificationListener"})") + "," +
                                             Dot("Furniture", R"({"type": "FurnitureNotificationsListener"})") + "," +
                                             Dot("Staff", R"({"type": "BuyStaffNotificationListener", "_staffCatalog": "Catalogs/Staff"})") + "," +
                                             Dot("Team", R"({"type": "WorkersNotificationListener", "_workersCatalog": "Catalogs/Workers"})") + "," +
                                             Dot("FoodTab0", R"({"type": "FoodTabNotifier"})") + "," + Dot("FoodTab1", R"({"type": "FoodTabNotifier"})") +
                                             "," + Dot("FurnitureTab0", R"({"type": "FurnitureTabNotifier"})") + R"(]},
          {"name": "Guests", "components": [{"type": "CatalogTabController", "_catalogsGroup": {"asset": "Catalogs/GuestsGroup"},
              "_autoPopulate": true, "_headersParent": "./Headers", "_tabHeaderTemplate": "Test/Header", "_resetOnEnable": false,
              "_tabDatas": [{"Index": -1, "TabContainer": "./Headers"}]}],
           "children": [{"name": "Headers"}]}]})");
        SaveManager::Initialize();
        Resources::Load<CharacterData>("Team/S1")->SetUnlocked();
        SceneManager::LoadSceneNow("Badges");
        // Tent1 costs 0, so it has to count as owned from here on: left for sale, even an empty
        // wallet would cover it.
        Furniture()->SetCurrentSkin(Furniture()->Skins()[0]);
        world.Step(2);
        // Outside the zones' catalogs the managers and guests wait for no reputation here.
        for (const char* path : {"Team/Owl", "Guests/Fox", "Guests/Mole"})
            Resources::Load<CharacterData>(path)->UnlockData().SetStatus(Data::AvailableStatus::Available);
        // The index picks the zone in the order of Zones/Group: 0 is the meadow, 1 the locked
        // riverside.
        Tab<FoodTabNotifier>("FoodTab0")->Initialize(nullptr, 0);
        Tab<FoodTabNotifier>("FoodTab1")->Initialize(nullptr, 1);
        Tab<FurnitureTabNotifier>("FurnitureTab0")->Initialize(nullptr, 0);
    }
    // Reads the dot object's own active flag rather than the notifier's state, so the indicator's
    // part in the chain is tested too.
    static bool Lit(const std::string& hudObject) { return GameObject::Find("Hud/" + hudObject)->transform()->Find("Dot")->gameObject()->activeSelf(); }
    template <typename T>
    static T* Tab(const std::string& name) { return GameObject::Find("Hud/" + name)->GetComponent<T>(); }
    static FurnitureData* Furniture() { return Resources::Load<FurnitureData>("Furniture/Tent"); }
    static RecipeData* Food(const std::string& name) { return Resources::Load<RecipeData>("Food/" + name); }
    static EconomyManager* Economy() { return EconomyManager::Instance(); }
    // Sets the wallet to an absolute amount by adding the difference: with 60 held, `Coins(10)`
    // adds -50.
    static void Coins(double amount) { Economy()->AddCurrency(amount - Economy()->SoftCurrency(), CurrencyType::SoftCurrency); }
};

TEST_F(BadgesTest, BuyingTheOnlyBuyableRecipeTurnsTheFoodDotsOffAndALockedZonesRecipeLightsNothing) {
    EXPECT_FALSE(Lit("Food")) << "no coins";
    Coins(60);  // soup only (the riverside's pie at 10 is in a locked zone)
    EXPECT_TRUE(Lit("Food"));
    EXPECT_TRUE(Lit("FoodTab0"));
    EXPECT_FALSE(Lit("FoodTab1")) << "a locked zone's tab stays off";
    ASSERT_TRUE(Economy()->SpendCurrency(50, CurrencyType::SoftCurrency));
    Food("Soup")->SetUnlocked();
    // The 10 coins left would pay for the pie, so a dark dot shows that the zone's lock counts and
    // not the price alone.
    EXPECT_FALSE(Lit("Food")) << "10 coins buy nothing in the open zone";
    EXPECT_FALSE(Lit("FoodTab0"));

    Coins(100);
    EXPECT_TRUE(Lit("Food")) << "the stew now";
    Food("Stew")->SetUnlocked();
    Coins(10);
    EXPECT_FALSE(Lit("Food"));
    // Readies the soup's next level while 10 coins are held: `HasUpgradeAvailable` now passes, and
    // the price of 30 stops it.
    Food("Soup")->UpgradeData().SetCurrentProgress(10);  // an upgrade ready at 30 coins
    EXPECT_FALSE(Lit("Food")) << "the listener keeps its state for an upgrade it cannot pay";
    EXPECT_FALSE(Lit("FoodTab0")) << "the tab looks again, and finds it unaffordable";
    Coins(30);
    EXPECT_TRUE(Lit("Food"));
    EXPECT_TRUE(Lit("FoodTab0"));
}

TEST_F(BadgesTest, ARecipeDiscoveredInAnOpenZoneLightsBothFoodDotsAtOnce) {
    Coins(60);
    Food("Soup")->UnlockData().SetStatus(Data::AvailableStatus::Locked);
    // One coin more is a wallet change that makes the listeners look again with the soup now
    // locked; 61 still covers its 50 but not the stew's 80.
    Coins(61);
    EXPECT_FALSE(Lit("Food")) << "waiting for reputation";
    EXPECT_FALSE(Lit("FoodTab0"));
    // Any status but Locked passes `Buyable`, so the new status is enough with the 61 coins held.
    Food("Soup")->UnlockData().SetStatus(Data::AvailableStatus::JustDiscovered);
    EXPECT_TRUE(Lit("Food")) << "lit by the discovery itself, before any wallet change";
    EXPECT_TRUE(Lit("FoodTab0"));
}

TEST_F(BadgesTest, TheStaffDotNeedsTheFullStaffCostInGems) {
    // The gem counterpart of `Coins`: adds the difference needed to reach `n`.
    auto gems = [](double n) { Economy()->AddCurrency(n - Economy()->HardCurrency(), CurrencyType::HardCurrency); };
    gems(14);
    EXPECT_FALSE(Lit("Staff")) << "one hired: the next costs 15";
    EXPECT_FALSE(Lit("Team"));
    gems(15);
    EXPECT_TRUE(Lit("Staff"));
    EXPECT_TRUE(Lit("Team")) << "the team button counts hiring too";
    // With S1 already hired this leaves nobody to hire, so `Hireable` is false whatever the gems.
    for (const char* name : {"S2", "S3"}) Resources::Load<CharacterData>(std::string("Team/") + name)->SetUnlocked();
    EXPECT_FALSE(Lit("Staff")) << "no one left to hire";
    // Exactly the owl's price, in coins. The staff dot's catalog does not list the owl, so only
    // the team dot is checked for it.
    Coins(100);
    EXPECT_TRUE(Lit("Team")) << "the owl manager";
}

TEST_F(BadgesTest, ANewSkinLightsBothFurnitureDotsAndClearingItLooksAgain) {
    EXPECT_FALSE(Lit("Furniture"));
    // Covers Tent2 at 60 but not Tent3 at 90.
    Coins(60);
    EXPECT_TRUE(Lit("Furniture")) << "the second skin";
    EXPECT_TRUE(Lit("FurnitureTab0"));
    // With an empty wallet neither priced skin can light the dots, so below the new flag alone
    // decides.
    Coins(0);
    EXPECT_FALSE(Lit("FurnitureTab0"));
    // The skins stand in the order given to `AddSlotAsset`, so index 2 is Tent3, the one skin made
    // with `tellsNew`.
    FurnitureSkinData* tent3 = Furniture()->Skins()[2];
    Furniture()->BuySkin(tent3, false);  // owned, and new
    ASSERT_TRUE(tent3->UnlockData().IsNew());
    EXPECT_TRUE(Lit("Furniture"));
    EXPECT_TRUE(Lit("FurnitureTab0"));
    // The skin stays owned and only its flag goes; with nothing affordable either, no reason is
    // left for a dot.
    tent3->UnlockData().SetIsNew(false);
    EXPECT_FALSE(Lit("Furniture"));
    EXPECT_FALSE(Lit("FurnitureTab0"));
}

TEST_F(BadgesTest, AnUnselectedGuestsTabKeepsItsDotUntilSelected) {
    auto* tabs = GameObject::Find("Guests")->GetComponent<CatalogTabController>();
    ASSERT_EQ(tabs->TabHeaders().size(), 1u);
    auto* notifier = tabs->TabHeaders()[0]->GetComponentInChildren<GuestsTabNotifier>();
    ASSERT_NE(notifier, nullptr);
    GameObject* dot = tabs->TabHeaders()[0]->transform()->Find("Badge/Dot")->gameObject();
    auto gems = [](double n) { Economy()->AddCurrency(n - Economy()->HardCurrency(), CurrencyType::HardCurrency); };
    EXPECT_FALSE(notifier->ShouldNotify());
    // Exactly the fox's price; the mole at 500 stays out of reach throughout the test.
    gems(25);
    EXPECT_TRUE(notifier->ShouldNotify()) << "the fox is affordable";
    EXPECT_TRUE(dot->activeSelf());
    gems(0);
    EXPECT_TRUE(dot->activeSelf()) << "not selected: the dot stays";
    tabs->SelectTab(0);
    EXPECT_FALSE(dot->activeSelf()) << "opening the tab clears it, and the look that follows keeps it off";
    gems(25);
    EXPECT_TRUE(dot->activeSelf());
    gems(0);
    EXPECT_FALSE(dot->activeSelf()) << "a selected tab follows its guests";

    // Set up three more times: still one listener per event.
    const size_t followed = notifier->FollowedCount();
    for (int i = 0; i < 3; ++i) tabs->AutoPopulateTabs();
    // The notifier is looked up again from the current headers, so the check holds whether
    // populating kept them or made new ones. A count above `followed` would mean that listeners
    // pile up with each set-up.
    EXPECT_EQ(tabs->TabHeaders()[0]->GetComponentInChildren<GuestsTabNotifier>()->FollowedCount(), followed);
}

}  // namespace
