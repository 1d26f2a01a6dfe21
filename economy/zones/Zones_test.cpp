/*
 * Checks zones, catalogs and zone groups against a small world built from content records. The
 * fixture installs the records, an analytics recorder and a bus listener, and each test then loads
 * the objects by path and drives them through their public methods. Tests that need other content
 * replace a record before the first load of the zone. Expected figures follow from the
 * conversions, prices and skin lists set in the fixture, so changing one there shifts the numbers
 * in several tests.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/patterns/EventBus.h"
#include "core/save/SaveManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/recipes/RecipeData.h"
#include "economy/shop/IapProduct.h"
#include "economy/zones/CatalogWalk.h"
#include "economy/zones/IZoneMinigame.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZoneUnlocked.h"
#include "economy/zones/ZonesGroup.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/popups/AnalyticsSink.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::VuvodFramework::SaveManager;
using Data::AvailableStatus;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

// These records live outside the fixture, because the bus listener is a plain function and has no
// fixture to write to. They outlast a test, so the constructor empties them.
std::vector<std::pair<std::string, AnalyticsSink::Data>> gAnalytics;
std::vector<ZoneData*> gUnlockedZones;
void OnZoneUnlocked(IEventPublisher*, const Events::Gameplay::ZoneUnlocked& m) { gUnlockedZones.push_back(m.Zone); }

// A minigame under the test's control: it counts the calls it gets from the zone, and the test
// sets its readiness and raises its change event by hand. It starts not ready but willing to
// notify, so HasMinigamesReady turns on ready first.
struct Minigame : IZoneMinigame {
    platform::Event<> changed;
    int selected = 0, enabled = 0;
    bool ready = false, notify = true;
    platform::Event<>& AvailabilityChangedEvent() override { return changed; }
    bool IsReady() const override { return ready; }
    bool ShouldShowNotification() const override { return notify; }
    void OnZoneSelected() override { ++selected; }
    void OnEnabled() override { ++enabled; }
};

// A zone "Lake" with two slots listed directly (Tent: skins worth 0.5 and 0.4 of conversion; Pier) and
// two in a nested catalog (Boat, Rope), a recipe to grant, and a second zone without a furniture catalog.
struct ZonesTest : ::testing::Test {
    testkit::World world;
    ZonesTest() {
        gAnalytics.clear();
        gUnlockedZones.clear();
        // Of the four handlers only the event one is given; it records name and data in order of
        // arrival.
        AnalyticsSink::Install({nullptr,
                                [](const std::string& name, const AnalyticsSink::Data& data) { gAnalytics.emplace_back(name, data); },
                                nullptr, nullptr});
        EventBus::Instance().SubscribeListener<Events::Gameplay::ZoneUnlocked>(&OnZoneUnlocked);
        producttest::Content()
            .Inventory("Zones", {"Lake", "Dock"})
            .Inventory("Lake_Furniture", {"Tent", "TentA", "TentB", "Pier", "PierA", "Boat", "BoatA", "Rope", "RopeA"})
            .Inventory("Lake_Food", {"Soup"})
            .Record(producttest::Id('f', 1), "FurnitureCurrentSkin", "Tent")
            .Record(producttest::Id('d', 7), "FoodServiceProgress", "Soup")
            .Wallets()
            .Install(world);
        // Adds a skin whose inventory item has the skin's own name, so each skin's unlock state is
        // kept apart.
        auto skin = [&](const std::string& name, float conversion) {
            world.AddAsset("Skins/" + name, R"({"type":"FurnitureSkinData","_reputationData":{"_visitsConversion":)" +
                                                std::to_string(conversion) + R"(},"_unlockData":{"_inventoryItemName":")" + name + "\"}}");
        };
        // Adds a slot with one skin, named after the slot plus "A". Tent's skin is worth 0.5 and
        // that of the other slots 0.4.
        auto slot = [&](const std::string& name, const std::string& guid) {
            skin(name + "A", name == "Tent" ? 0.5f : 0.4f);
            world.AddAsset("Furniture/" + name, R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + guid +
                                                    R"(","_inventoryName":"Lake_Furniture","_inventoryItemName":")" + name +
                                                    R"("},"_skins":["Skins/)" + name + "A\"]}");
        };
        skin("TentB", 0.4f);
        slot("Tent", producttest::Id('f', 1));
        slot("Pier", "");
        slot("Boat", "");
        slot("Rope", "");
        // Replaces the record that slot() made for Tent, which lists one skin, with one that lists
        // two. The direct slots then have three skins in all: two of Tent and one of Pier.
        world.AddAsset("Furniture/Tent", R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + producttest::Id('f', 1) +
                                             R"(","_inventoryName":"Lake_Furniture","_inventoryItemName":"Tent"},"_skins":["Skins/TentA","Skins/TentB"]})");
        world.AddAsset("Catalogs/LakeNested", R"({"type":"ProductsCatalogData","_products":["Furniture/Boat","Furniture/Rope"]})");
        // The nested catalog stands as the third product, beside the two direct slots. This is
        // what separates walks that descend from figures that do not.
        world.AddAsset("Catalogs/LakeFurniture",
                       R"({"type":"ProductsCatalogData","_products":["Furniture/Tent","Furniture/Pier","Catalogs/LakeNested"]})");
        world.AddAsset("Recipes/Soup", R"({"type":"RecipeData","_shouldUnlockGuest":false,
            "_unlockData":{"_saveGUID":")" + producttest::Id('d', 7) + R"(","_inventoryName":"Lake_Food","_inventoryItemName":"Soup"}})");
        world.AddAsset("Catalogs/LakeFood", R"({"type":"ProductsCatalogData","_products":["Recipes/Soup"]})");
        world.AddAsset("Shop/LakePromo", R"({"type":"IapProduct"})");
        // The first prices all differ (500 base, 400 normal, 200 discounted), so the price
        // returned shows which branch of PurchaseData ran.
        world.AddAsset("Zones/Lake", R"({"type":"ZoneData","_purchaseData":{"_price":500},
            "_normalPurchaseData":{"_price1":{"_price":400},"_price2":{"_price":40,"_currencyType":1}},
            "_discountPurchaseData":{"_price1":{"_price":200},"_price2":{"_price":20,"_currencyType":1}},
            "_iapPromo":"Shop/LakePromo","_reputationData":{"_visitsConversion":0.3},
            "_unlockData":{"_inventoryName":"Zones","_inventoryItemName":"Lake","_reputationNeeded":50},
            "_furnitureCatalog":"Catalogs/LakeFurniture","_foodServiceCatalog":"Catalogs/LakeFood","_foodToUnlock":"Recipes/Soup"})");
        world.AddAsset("Zones/Dock", R"({"type":"ZoneData","_unlockData":{"_inventoryName":"Zones","_inventoryItemName":"Dock"}})");
        // Lake is listed twice and Dock has no furniture catalog, which covers both duplicates and
        // skipping.
        world.AddAsset("Zones/All", R"({"type":"ZonesGroup","_zones":["Zones/Lake","Zones/Dock","Zones/Lake"]})");
        SaveManager::Initialize();
    }
    ~ZonesTest() override {
        // The bus and the analytics sink are shared by the whole process. Left subscribed, the
        // listener would still be there for the next test, whose constructor subscribes it again.
        EventBus::Instance().UnsubscribeListener<Events::Gameplay::ZoneUnlocked>(&OnZoneUnlocked);
        AnalyticsSink::Install({});
    }
    // The tests rely on repeated loads of a path giving the same object: a skin bought through
    // Slot must be the one the zone counts.
    ZoneData* Lake() { return Resources::Load<ZoneData>("Zones/Lake"); }
    FurnitureData* Slot(const std::string& name) { return Resources::Load<FurnitureData>("Furniture/" + name); }
};

}  // namespace

TEST_F(ZonesTest, CatalogsListTheirEntriesAnewAndGroupsSkipZonesWithoutFurniture) {
    auto* catalog = Resources::Load<ProductsCatalogData>("Catalogs/LakeFurniture");
    // Both lists must be alive together for the comparison of their buffers to mean anything; a
    // freed buffer could be handed out again at the same address.
    auto first = catalog->Products(), second = catalog->Products();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.data(), second.data());
    ASSERT_EQ(first.size(), 3u);
    // A nested catalog is returned as an entry of its own; its products are not spliced in.
    EXPECT_EQ(first[2], Resources::Load<ProductsCatalogData>("Catalogs/LakeNested"));
    EXPECT_EQ(catalog->SubCatalog(), first);

    // An empty string and a JSON null both become a null entry and keep their places, giving three
    // entries rather than one.
    world.AddAsset("Catalogs/Gappy", R"({"type":"ProductsCatalogData","_products":["Furniture/Pier","",null]})");
    EXPECT_EQ(Resources::Load<ProductsCatalogData>("Catalogs/Gappy")->Products(),
              (std::vector<ICatalogable*>{Slot("Pier"), nullptr, nullptr}));

    auto catalogs = Resources::Load<ZonesGroup>("Zones/All")->Catalogs();
    // Lake, Dock, Lake gives two entries: Dock is skipped and the repeated Lake is not merged.
    EXPECT_EQ(catalogs, (std::vector<ProductsCatalogData*>{catalog, catalog}));
}

TEST_F(ZonesTest, InitializingWalksNestedSlotsAndRecipesAndReportsEmptyEntries) {
    // Replaced before Lake() first loads the zone and its catalogs. The gap sits between two
    // slots, so Rope shows that the walk goes on after an empty entry.
    world.AddAsset("Catalogs/LakeNested", R"({"type":"ProductsCatalogData","_products":["Furniture/Boat","","Furniture/Rope"]})");
    // Must exist before Initialize runs, as the message is logged there.
    testkit::LogCapture log;
    ZoneData* lake = Lake();
    lake->Initialize();
    EXPECT_TRUE(log.ContainsSubstring("An empty entry in the furniture catalog of Lake is skipped"));
    for (const char* name : {"Tent", "Pier", "Boat", "Rope"}) EXPECT_TRUE(Slot(name)->IsInitialized()) << name;
    // A slot reached through a nested catalog still gets the zone that started the walk.
    EXPECT_EQ(Slot("Boat")->Zone(), lake);
    EXPECT_TRUE(Resources::Load<RecipeData>("Recipes/Soup")->IsInitialized());
    EXPECT_EQ(lake->UnlockData().Owner(), lake);

    // Skins of nested slots count for FurnitureUnlocked, but not for the conversion or the skin counts.
    int furnitureUnlocked = 0;
    lake->FurnitureUnlocked.Subscribe([&](ZoneData& z) {
        EXPECT_EQ(&z, lake);
        ++furnitureUnlocked;
    });
    Slot("Boat")->BuySkin(Slot("Boat")->Skins()[0], true);
    EXPECT_EQ(furnitureUnlocked, 1);
    // While locked the conversion is 0 whatever is owned, so the zone is unlocked first to make
    // the next check tell something.
    lake->SetUnlocked();
    // Boat's owned skin is worth 0.4, and counting it would give 0.7. The zone's own 0.3 alone
    // shows that nested slots are left out.
    EXPECT_FLOAT_EQ(lake->VisitsConversion(), 0.3f);
    EXPECT_FALSE(lake->IsCompleted());
}

TEST_F(ZonesTest, VisitsConversionAddsOwnedSkinsOfDirectSlotsWithinZeroAndOne) {
    ZoneData* lake = Lake();
    lake->Initialize();
    Slot("Tent")->BuySkin(Slot("Tent")->Skins()[0], true);   // 0.5
    Slot("Pier")->BuySkin(Slot("Pier")->Skins()[0], false);  // 0.4
    EXPECT_EQ(lake->VisitsConversion(), 0);                  // locked, whatever its skins
    lake->SetUnlocked();
    EXPECT_EQ(lake->VisitsConversion(), 1);  // 0.3 + 0.5 + 0.4

    // Unlocked by default, so the result comes from the clamp and not from the locked case: -0.2
    // is raised to 0.
    world.AddAsset("Zones/Bare", R"({"type":"ZoneData","_reputationData":{"_visitsConversion":-0.2},
        "_unlockData":{"_isUnlockedByDefault":true}})");
    auto* bare = Resources::Load<ZoneData>("Zones/Bare");
    bare->Initialize();
    EXPECT_EQ(bare->VisitsConversion(), 0);
    EXPECT_FALSE(bare->IsCompleted());  // no skins at all

    // Completion: every skin of the owned direct slots (Tent has two).
    EXPECT_FALSE(lake->IsCompleted());
    // So far two of the three direct skins are owned, TentA and PierA. TentB makes it three of
    // three.
    Slot("Tent")->BuySkin(Slot("Tent")->Skins()[1], false);
    EXPECT_TRUE(lake->IsCompleted());
    // Completion is worked out from the skins, while its registration is a separate stored mark
    // that stays unset until someone sets it.
    EXPECT_FALSE(lake->IsCompletionRegistered());
    lake->SetIsCompletionRegistered(true);
    // Reads the key directly, which pins its spelling: another one would lose marks already
    // stored.
    EXPECT_EQ(Preferences::GetInt("LakeCompletion"), 1);
    EXPECT_TRUE(lake->IsCompletionRegistered());
}

TEST_F(ZonesTest, UnlockAllOwnsEverySkinOfTheDirectSlotsAndShowsTheLast) {
    ZoneData* lake = Lake();
    lake->Initialize();
    lake->UnlockAll();
    // Each skin is made current in turn, so the last in the list, TentB, remains.
    EXPECT_EQ(Slot("Tent")->CurrentSkin(), Slot("Tent")->Skins()[1]);
    EXPECT_TRUE(Slot("Pier")->Skins()[0]->UnlockData().IsUnlocked());
    EXPECT_FALSE(Slot("Boat")->Skins()[0]->UnlockData().IsUnlocked());  // nested: not a direct product
    lake->SetUnlocked();
    // IsCompleted does not ask for the zone's own state; the direct slots and their skins decide,
    // so Boat's skin, still locked, does not matter.
    EXPECT_TRUE(lake->IsCompleted());
}

TEST_F(ZonesTest, UnlockingGrantsTheRecipeAndTellsAnalyticsAndTheBusOnce) {
    ZoneData* lake = Lake();
    lake->Initialize();
    Minigame game;
    lake->AddMinigame(&game);
    lake->SetUnlocked();
    EXPECT_TRUE(lake->UnlockData().IsUnlocked());
    EXPECT_TRUE(Resources::Load<RecipeData>("Recipes/Soup")->UnlockData().IsUnlocked());
    // The recipe was unlocked in the same call, yet a single event arrives: the one of the zone.
    ASSERT_EQ(gAnalytics.size(), 1u);
    EXPECT_EQ(gAnalytics[0].first, "ZoneUnlocked");
    // The product id is the save name, here the inventory name "Zones" joined with the item name
    // "Lake".
    EXPECT_EQ(gAnalytics[0].second, (AnalyticsSink::Data{{"ProductId", std::string("ZonesLake")}, {"UserDay", 1}, {"UserSession", 0}}));
    EXPECT_EQ(gUnlockedZones, (std::vector<ZoneData*>{lake}));
    EXPECT_EQ(game.enabled, 1);

    lake->SetUnlocked();  // again: only the minigames hear of it
    EXPECT_EQ(gAnalytics.size(), 1u);
    EXPECT_EQ(gUnlockedZones.size(), 1u);
    EXPECT_EQ(game.enabled, 2);
}

TEST_F(ZonesTest, SelectingDiscoversAndTellsTheMinigames) {
    ZoneData* lake = Lake();
    Minigame game;
    // Initialize is not called in this test: AddMinigame sets up its own listener, so the
    // forwarded event works without it.
    lake->AddMinigame(&game);
    int availability = 0;
    lake->MiniGameAvailabilityChanged.Subscribe([&] { ++availability; });
    game.changed.Raise();
    EXPECT_EQ(availability, 1);
    // Being ready and wanting to notify are both needed. The checks go through not ready with
    // notify on, then both on, then ready with notify off, and only the middle one gives true.
    EXPECT_FALSE(lake->HasMinigamesReady());
    game.ready = true;
    EXPECT_TRUE(lake->HasMinigamesReady());
    game.notify = false;
    EXPECT_FALSE(lake->HasMinigamesReady());

    // JustDiscovered is the one status that selection changes; Locked and Available come out as
    // they went in.
    for (AvailableStatus status : {AvailableStatus::Locked, AvailableStatus::Available, AvailableStatus::JustDiscovered}) {
        lake->UnlockData().SetStatus(status);
        lake->OnSelected();
        EXPECT_EQ(lake->UnlockData().Status(), status == AvailableStatus::Locked ? AvailableStatus::Locked : AvailableStatus::Available);
    }
    // The minigame hears of all three selections, the one of the locked zone included.
    EXPECT_EQ(game.selected, 3);
}

TEST_F(ZonesTest, ALockedZoneShowsItsBasePriceAndAnOfferedOneItsPromotion) {
    ZoneData* lake = Lake();
    EXPECT_EQ(lake->PurchaseData().Price(), 500);  // Locked: the base price, promotion or not
    lake->UnlockData().SetStatus(AvailableStatus::JustDiscovered);
    EXPECT_EQ(lake->PurchaseData().Price(), 200);  // the stand-in shop product is always on offer
    // This zone has no promotion at all, so the null check in PurchaseData leads to the normal
    // price.
    world.AddAsset("Zones/Plain", R"({"type":"ZoneData","_normalPurchaseData":{"_price1":{"_price":400}}})");
    auto* plain = Resources::Load<ZoneData>("Zones/Plain");
    plain->UnlockData().SetStatus(AvailableStatus::Available);
    EXPECT_EQ(plain->PurchaseData().Price(), 400);
    // Stores the base price, which shows only in a locked zone. In the JustDiscovered state set
    // above the price would still be the discounted 200, hence the change back to Locked before
    // the check.
    lake->SetPurchaseData(Data::PurchaseData(650, CurrencyType::SoftCurrency));
    lake->UnlockData().SetStatus(AvailableStatus::Locked);
    EXPECT_EQ(lake->PurchaseData().Price(), 650);
}

// A catalog that lists itself, and two that list each other, load; every walk visits each furniture once
// and tells the cycle once.
TEST_F(ZonesTest, CatalogCyclesAreWalkedOnceAndLoggedOnce) {
    // Both records are replaced before the zone is loaded. LakeFurniture lists itself directly and
    // again by way of LakeNested, so the walk meets it inside itself on two paths.
    world.AddAsset("Catalogs/LakeNested",
                   R"({"type":"ProductsCatalogData","_products":["Furniture/Boat","Catalogs/LakeFurniture","Furniture/Rope"]})");
    world.AddAsset("Catalogs/LakeFurniture", R"({"type":"ProductsCatalogData","_products":["Furniture/Tent","Catalogs/LakeFurniture",
        "Furniture/Pier","Catalogs/LakeNested"]})");
    testkit::LogCapture log;
    ZoneData* lake = Lake();
    lake->Initialize();
    // With the walk made by Initialize this makes four in all. Visits are counted afresh in each
    // round, so a slot skipped or repeated in a later walk would show.
    for (int walk = 0; walk < 3; ++walk) {
        std::map<std::string, int> visits;
        ForEachFurniture(lake->FurnitureCatalog()->Products(), [&](FurnitureData& slot) { ++visits[slot.Name()]; }, "Lake",
                         lake->FurnitureCatalog());
        // Four distinct names show that no slot is lost behind a cycle: Pier and Rope both come
        // after the entry that closes one.
        EXPECT_EQ(visits.size(), 4u);
        for (const auto& [name, count] : visits) EXPECT_EQ(count, 1) << name;
    }
    for (const char* name : {"Tent", "Pier", "Boat", "Rope"}) EXPECT_TRUE(Slot(name)->IsInitialized()) << name;
    // One error for four walks with two ways back each: ReportCycleOnce keeps its flag on the
    // catalog, so it holds across walks and not just within one.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("lists the catalog \"" + lake->FurnitureCatalog()->Name() + "\" inside itself; it is walked once."));
}
