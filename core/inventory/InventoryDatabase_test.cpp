/*
 * Checks the catalogue look-ups and the amounts, dates and flags that items keep in save
 * variables. Most tests run on InventoryFixture, which gives each test its own world with a small
 * hand-written database and matching variable definitions. They change items through their
 * setters, then compare both the getters and the raw JSON text in the save. Two tests stand apart:
 * one runs with an empty content folder, the other reads the shipped catalogue against the shipped
 * definitions.
 */
#include "core/inventory/InventoryDatabase.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "core/inventory/InventoryItemStoredDataInitializator.h"
#include "core/save/SaveManager.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using namespace Brackenfold::VuvodFramework::Inventory;

namespace {

// The leading digits tell the kinds of GUID apart: 1a for inventories, 2b for items, 3c for save
// variables. An item and its own variable end in the same number.
constexpr const char* kShop = "1a000000-0000-4000-8000-000000000001";
constexpr const char* kGarden = "1a000000-0000-4000-8000-000000000002";
// Items: GUID and stored-data variable.
constexpr const char* kLampA = "2b000000-0000-4000-8000-000000000001";  // Shop, "Lamp", top 3
constexpr const char* kCoins = "2b000000-0000-4000-8000-000000000002";  // Shop, unlimited
constexpr const char* kStarter = "2b000000-0000-4000-8000-000000000003";  // Shop, default 1
constexpr const char* kLampB = "2b000000-0000-4000-8000-000000000004";  // Shop, "Lamp", top 10, legacy amount
constexpr const char* kLampC = "2b000000-0000-4000-8000-000000000005";  // Garden, "Lamp"
constexpr const char* kLoose = "2b000000-0000-4000-8000-000000000006";  // Garden, no stored-data variable
constexpr const char* kLoose2 = "2b000000-0000-4000-8000-000000000007";  // Garden, no stored-data variable
constexpr const char* vLampA = "3c000000-0000-4000-8000-000000000001";
constexpr const char* vCoins = "3c000000-0000-4000-8000-000000000002";
constexpr const char* vStarter = "3c000000-0000-4000-8000-000000000003";
constexpr const char* vLampB = "3c000000-0000-4000-8000-000000000004";
constexpr const char* vLampC = "3c000000-0000-4000-8000-000000000005";
constexpr const char* vLegacy = "3c000000-0000-4000-8000-0000000000aa";  // "Shop:Shop_Lamp", Int

// The extra text is pasted in just before the closing brace, so it has to start with a comma. The
// local id is the remainder of the id: 100001 and 200001 both give 1.
std::string Item(int id, const char* guid, const char* name, const char* var, const std::string& extra = "") {
    return std::string("{\"id\":") + std::to_string(id) + ",\"localID\":" + std::to_string(id % 100000) + ",\"uniqueID\":\"" + guid +
           "\",\"dataName\":\"" + name + "\",\"storedData\":{\"storedJsonSmVariableID\":\"" + var + "\"}" + extra + "}";
}

// Seven items in two inventories. The name "Lamp" occurs three times across both, and Garden
// leaves out its inventoryType, so shared names and defaults are covered too.
std::string DatabaseJson() {
    return std::string("{\"type\":\"InventoryDatabase\",\"inventories\":[") +
           "{\"id\":1,\"uniqueID\":\"" + kShop + "\",\"dataName\":\"Shop\",\"inventoryType\":{\"id\":16,\"name\":\"\"},\"items\":[" +
           Item(100001, kLampA, "Lamp", vLampA, ",\"topAmount\":3") + "," +
           Item(100002, kCoins, "Coins", vCoins, ",\"hasUnlimitedAmount\":true") + "," +
           Item(100003, kStarter, "Starter", vStarter, ",\"hasDefaultValue\":true,\"defaultValue\":1") + "," +
           Item(100004, kLampB, "Lamp", vLampB, std::string(",\"topAmount\":10,\"description\":\"Old lamp\",\"amountSmVariableID\":\"") + vLegacy + "\"") +
           "]},{\"id\":2,\"uniqueID\":\"" + kGarden + "\",\"dataName\":\"Garden\",\"items\":[" +
           Item(200001, kLampC, "Lamp", vLampC) + "," + Item(200002, kLoose, "Loose", "") + "," + Item(200003, kLoose2, "Loose2", "") +
           "]}]}";
}

// Values are pasted without escaping, so a default containing quotes would break the JSON.
std::string Definition(const char* id, const std::string& name, const char* collection, int type, const char* def) {
    return std::string("{\"idVariable\":\"") + id + "\",\"nameVariable\":\"" + name + "\",\"description\":\"\",\"nameCollection\":\"" +
           collection + "\",\"owner\":3,\"idType\":" + std::to_string(type) + ",\"defaultValue\":\"" + def + "\"}";
}

std::string DefinitionsJson() {
    std::string vars;
    // The two Loose items are missing here because they name no variable at all.
    const std::pair<const char*, int> stored[] = {{vLampA, 100001}, {vCoins, 100002}, {vStarter, 100003}, {vLampB, 100004}, {vLampC, 200001}};
    for (auto [id, item] : stored)
        vars += Definition(id, "InventoryItemStoredData_" + std::to_string(item), "InventoryStoredData", 2, "{}") + ",";
    // The loop leaves a comma after each entry, so this last one must follow without a comma of
    // its own.
    vars += Definition(vLegacy, "Shop_Lamp", "Shop", 0, "0");
    return "{\"type\":\"SaveController\",\"Collections\":{\"Collections\":[{\"nameCollection\":\"InventoryStoredData\"},"
           "{\"nameCollection\":\"Shop\"}]},\"Variables\":[" +
           vars + "]}";
}

// Both assets are added before a test body runs, and the database is loaded only at the first
// look-up. A test can therefore still replace it by adding another under the same path.
struct InventoryFixture : ::testing::Test {
    testkit::World world;
    InventoryFixture() {
        world.AddAsset("SaveManager/CollectionsNew", DefinitionsJson());
        world.AddAsset("Inventory/InventoryDatabase", DatabaseJson());
    }
    // Dereferences the result unchecked, so it may be called only with a GUID the current database
    // contains.
    static InventoryItemData& ItemOf(const char* guid) { return *InventoryDatabase::GetItemByUniqueID(std::string_view(guid)); }
    static std::string StoredText(const char* var) { return SaveManager::GetPersistentVariable<std::string>(std::string_view(var), "<none>"); }
    // Writes the save variable directly, past the item. The tests use it before they first read
    // the item concerned.
    static void Store(const char* var, const char* text) { SaveManager::SetPersistentVariable(std::string_view(var), std::string(text)); }
    // Reduces items to their ids, so one comparison checks both the selection and its order.
    static std::vector<int> Ids(const std::vector<InventoryItemData*>& items) {
        std::vector<int> out;
        for (auto* i : items) out.push_back(i->ID());
        return out;
    }
};

TEST_F(InventoryFixture, FindsItemsAndInventoriesByIdGuidNameAndStoredVariable) {
    EXPECT_EQ(Ids(InventoryDatabase::GetAllItems()), (std::vector<int>{100001, 100002, 100003, 100004, 200001, 200002, 200003}));

    EXPECT_EQ(InventoryDatabase::GetItemByID(100002)->DataName(), "Coins");
    EXPECT_EQ(InventoryDatabase::GetItemByID(999), nullptr);
    EXPECT_EQ(InventoryDatabase::GetItemByUniqueID(*Guid::TryParse(kCoins))->ID(), 100002);
    // The same GUID as kCoins with a capital B: the parsed value is compared, not the text.
    EXPECT_EQ(InventoryDatabase::GetItemByUniqueID(std::string_view("2B000000-0000-4000-8000-000000000002"))->ID(), 100002);
    // An item name is not a GUID, so the text overload stops at parsing and never falls back to
    // names.
    EXPECT_EQ(InventoryDatabase::GetItemByUniqueID(std::string_view("Coins")), nullptr);
    EXPECT_EQ(InventoryDatabase::GetItemByUniqueID(std::string_view("")), nullptr);

    // A shared name lists every item, inventory by inventory, then item by item.
    EXPECT_EQ(Ids(InventoryDatabase::GetItemsByName("Lamp")), (std::vector<int>{100001, 100004, 200001}));
    // The single look-up returns the front of the list checked above.
    EXPECT_EQ(InventoryDatabase::GetItemByName("Lamp")->ID(), 100001);
    EXPECT_TRUE(InventoryDatabase::GetItemsByName("Candle").empty());
    EXPECT_EQ(InventoryDatabase::GetItemByName("Candle"), nullptr);

    EXPECT_EQ(InventoryDatabase::GetItemBySMVariableID(vLampB)->ID(), 100004);
    EXPECT_TRUE(InventoryDatabase::GetItemsBySMVariableID("3c000000-0000-4000-8000-0000000000ff").empty());
    // An unknown GUID and an unreadable text give the same empty list.
    EXPECT_TRUE(InventoryDatabase::GetItemsBySMVariableID("not a guid").empty());
    // Items without a stored-data variable all sit under the empty GUID.
    EXPECT_EQ(Ids(InventoryDatabase::GetItemsBySMVariableID(Guid().ToString())), (std::vector<int>{200002, 200003}));

    InventoryData* garden = InventoryDatabase::GetInventoryByName("Garden");
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(InventoryDatabase::GetInventoryByID(2), garden);
    EXPECT_EQ(InventoryDatabase::GetInventoryByUniqueID(std::string_view(kGarden)), garden);
    EXPECT_EQ(InventoryDatabase::GetInventoryByUniqueID(std::string_view("garden")), nullptr);
    EXPECT_EQ(InventoryDatabase::GetInventoryByID(3), nullptr);
    // The parent is set while the database is read, when AddItem takes the item in.
    EXPECT_EQ(ItemOf(kLampC).ParentInventory(), garden);
    // Garden's record has no inventoryType, so the member keeps its default id of 0.
    EXPECT_EQ(garden->inventoryType.ID(), 0);

    const InventoryData* shop = InventoryDatabase::GetInventoryByID(1);
    // The authored name is empty, yet id 16 alone is enough to equal CampService and to report its
    // name.
    EXPECT_EQ(shop->inventoryType, InventoryType::CampService);
    EXPECT_EQ(shop->inventoryType.Name(), "CampService");
    EXPECT_EQ(InventoryDatabase::GetAllInventories().size(), 2u);
}

TEST_F(InventoryFixture, DuplicateKeysKeepTheFirstAndAreLogged) {
    // Replaces the fixture's database; this has to happen before the first look-up, which loads
    // and indexes it. Second repeats the id of First, Third repeats its GUID, and Fourth has an id
    // text that is not a GUID.
    world.AddAsset("Inventory/InventoryDatabase",
                   std::string("{\"type\":\"InventoryDatabase\",\"inventories\":[{\"id\":1,\"uniqueID\":\"") + kShop +
                       "\",\"dataName\":\"Shop\",\"items\":[" + Item(7, kLampA, "First", vLampA) + "," + Item(7, kCoins, "Second", vCoins) +
                       "," + Item(8, kLampA, "Third", vLampC) + "," + Item(9, "lamp-4", "Fourth", vLampB) + "]}]}");
    // Must exist before the first look-up, because the indexes are built, and their problems
    // logged, only once.
    testkit::LogCapture log;
    EXPECT_EQ(InventoryDatabase::GetItemByID(7)->DataName(), "First");
    EXPECT_EQ(InventoryDatabase::GetItemByUniqueID(std::string_view(kLampA))->DataName(), "First");
    // Third lost only its place in the GUID index; its own id still finds it.
    EXPECT_EQ(InventoryDatabase::GetItemByID(8)->DataName(), "Third");
    EXPECT_EQ(InventoryDatabase::GetItemByID(9)->DataName(), "Fourth");  // found by id, not by its text
    EXPECT_TRUE(log.Contains("[InventoryDatabase] The item id 7 is used more than once; the first keeps it."));
    EXPECT_TRUE(log.Contains("[InventoryDatabase] The item GUID \"" + std::string(kLampA) + "\" is used more than once; the first keeps it."));
    EXPECT_TRUE(log.ContainsSubstring("has the unique id \"lamp-4\", which is not a GUID"));
    // One error each for the repeated id, the repeated GUID and the unreadable GUID. The later
    // look-ups reuse the indexes and add none.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(InventoryDatabaseTest, MissingDatabaseLogsOnEveryLoadAndLooksUpNothing) {
    // The world is pointed at an empty folder, and the test does without the fixture, which would
    // add a database.
    testkit::TempDir content;
    testkit::World world(content.path());
    testkit::LogCapture log;
    EXPECT_EQ(InventoryDatabase::AssetInstance(), nullptr);
    EXPECT_EQ(InventoryDatabase::GetItemByID(1), nullptr);
    EXPECT_EQ(InventoryDatabase::GetItemByName("Lamp"), nullptr);
    EXPECT_TRUE(InventoryDatabase::GetItemsByName("Lamp").empty());
    EXPECT_TRUE(InventoryDatabase::GetItemsBySMVariableID(vLampA).empty());
    EXPECT_EQ(InventoryDatabase::GetInventoryByName("Shop"), nullptr);
    EXPECT_TRUE(InventoryDatabase::GetAllItems().empty());
    // Only this exact message is counted, so other errors logged during a failed load do not
    // disturb the number.
    size_t lines = 0;
    for (const auto& line : log.Lines(LogLevel::Error))
        if (line == "InventoryDatabase doesn't exist in Assets/Resources/Inventory/InventoryDatabase.asset") ++lines;
    // One line for each of the seven calls above. GetItemByName goes through GetItemsByName but
    // still tries to load only once.
    EXPECT_EQ(lines, 7u);
    EXPECT_EQ(InventorySystemPaths::Database().AssetPathInResources, "Inventory/InventoryDatabase");
}

TEST_F(InventoryFixture, SetAmountClampsToTheTopAndCallsBackWithTheStoredAmount) {
    struct Case {
        const char* item;
        int32_t set;
        int32_t stored;
    };
    // The lamp's top is 3, so 5 is stored as 3, while 2 passes unchanged. The coins have no upper
    // bound and keep even INT_MAX, but the lower bound of 0 holds for them as well.
    const Case cases[] = {
        {kLampA, 5, 3}, {kLampA, -2, 0}, {kLampA, 2, 2}, {kCoins, 1000000, 1000000}, {kCoins, INT_MAX, INT_MAX}, {kCoins, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        InventoryItemData& item = ItemOf(c.item);
        std::vector<int32_t> calls;
        // The callback must report the clamped amount, not the one asked for, and exactly once per
        // write.
        auto handle = item.AmountChanged.Subscribe([&](int32_t v) { calls.push_back(v); });
        item.SetAmount(c.set);
        EXPECT_EQ(item.GetAmount(), c.stored) << c.set;
        EXPECT_EQ(calls, std::vector<int32_t>{c.stored}) << c.set;
        // The lambda refers to the vector of this round, so it has to be removed before the vector
        // goes out of scope.
        item.AmountChanged.Unsubscribe(handle);
    }
    // No check that the amount changed: the same amount writes and calls back again.
    InventoryItemData& lamp = ItemOf(kLampA);
    int calls = 0;
    auto handle = lamp.AmountChanged.Subscribe([&](int32_t) { ++calls; });
    // The lamp already holds 2 from the third case, so neither of these writes changes the amount.
    lamp.SetAmount(2);
    lamp.SetAmount(2);
    EXPECT_EQ(calls, 2);
    lamp.AmountChanged.Unsubscribe(handle);
}

TEST_F(InventoryFixture, FirstWriteStampsTheGameClockOnceAndWritesTheItemJson) {
    InventoryItemData& coins = ItemOf(kCoins);
    // Before any write the variable holds the default from its definition, and the item reads as
    // amount 0 with no date.
    EXPECT_EQ(StoredText(vCoins), "{}");
    EXPECT_EQ(coins.GetAmount(), 0);
    EXPECT_EQ(coins.GetFirstUnlockDate(), "");
    EXPECT_FALSE(coins.GetIsRecentlyUnlock());

    // The clock is fixed so that the stamped date can be compared as text.
    Brackenfold::TimeManager::NTimeManager::OverwriteCurrentTime(DateTime(2020, 3, 1, 10, 0, 0));
    coins.SetAmount(2);
    // The date is written month first, with a 24-hour time.
    EXPECT_EQ(StoredText(vCoins), R"({"amount":2,"firstUnlockDate":"03/01/2020 10:00:00","isRecentlyUnlock":false})");

    // The clock moves on, but the next write must keep the date of 2020, even though the amount
    // drops to 0.
    Brackenfold::TimeManager::NTimeManager::OverwriteCurrentTime(DateTime(2021, 12, 31, 23, 59, 59));
    coins.SetAmount(0);
    EXPECT_EQ(StoredText(vCoins), R"({"amount":0,"firstUnlockDate":"03/01/2020 10:00:00","isRecentlyUnlock":false})");

    // SetAmount(0) as the first write stamps the date too.
    InventoryItemData& lamp = ItemOf(kLampA);
    lamp.SetAmount(0);
    // This item had no date yet, so its first write takes the later clock.
    EXPECT_EQ(lamp.GetFirstUnlockDate(), "12/31/2021 23:59:59");

    lamp.SetIsRecentlyUnlock(true);
    // Setting the date explicitly replaces a stamp that is already there.
    lamp.SetFirstUnlockDate("01/02/2003 04:05:06");
    EXPECT_EQ(StoredText(vLampA), R"({"amount":0,"firstUnlockDate":"01/02/2003 04:05:06","isRecentlyUnlock":true})");
    EXPECT_TRUE(lamp.GetIsRecentlyUnlock());
}

TEST_F(InventoryFixture, StoredTextsReadWithMissingMembersAtTheirDefaults) {
    // Each text leaves out other members; the missing ones must read as 0, an empty date and
    // false.
    Store(vLampA, R"({"amount":2})");
    Store(vCoins, R"({"isRecentlyUnlock":true,"firstUnlockDate":"05/06/2022 07:08:09"})");
    // 1e12 is far above the largest int32_t, 2147483647.
    Store(vLampC, R"({"amount":1e12})");
    EXPECT_EQ(ItemOf(kLampA).GetAmount(), 2);
    EXPECT_EQ(ItemOf(kLampA).GetFirstUnlockDate(), "");
    EXPECT_FALSE(ItemOf(kLampA).GetIsRecentlyUnlock());
    EXPECT_EQ(ItemOf(kCoins).GetAmount(), 0);
    EXPECT_EQ(ItemOf(kCoins).GetFirstUnlockDate(), "05/06/2022 07:08:09");
    EXPECT_TRUE(ItemOf(kCoins).GetIsRecentlyUnlock());
    EXPECT_EQ(ItemOf(kLampC).GetAmount(), INT_MAX);  // saturates
}

TEST_F(InventoryFixture, UnreadableStoredTextIsLoggedAndKept) {
    // The amount is a text where a number is expected, so the whole record counts as unreadable.
    Store(vLampA, R"({"amount":"three"})");
    testkit::LogCapture log;
    InventoryItemData& lamp = ItemOf(kLampA);
    EXPECT_EQ(lamp.GetAmount(), 0);
    lamp.SetAmount(1);
    // SetAmount(1) must not replace a text that could not be read; otherwise the player's saved
    // data would be lost.
    EXPECT_EQ(StoredText(vLampA), R"({"amount":"three"})");
    EXPECT_FALSE(lamp.StoredData().Loaded());
    EXPECT_TRUE(log.ContainsSubstring("[InventoryItemStoredData] The stored data of InventoryItemStoredData_100001 does not read"));
}

TEST_F(InventoryFixture, DefaultsUnlockStateAndConsumables) {
    InventoryItemData& starter = ItemOf(kStarter);
    // Nothing has been stored yet, so the authored default of 1 counts, and it also makes the item
    // unlocked.
    EXPECT_EQ(starter.GetAmount(), 1);
    EXPECT_TRUE(starter.IsUnlocked());
    starter.SetAmount(0);
    EXPECT_EQ(starter.GetAmount(), 1);  // a default never reads as 0
    // The save does hold 0; the default is applied when reading, not when writing. Only the first
    // 11 characters are compared, because the date that follows comes from a clock this test does
    // not fix.
    EXPECT_EQ(StoredText(vStarter).substr(0, 11), R"({"amount":0)");

    InventoryItemData& lamp = ItemOf(kLampA);
    // The lamp has no default value, so it stays locked until an amount above 0 is stored.
    EXPECT_FALSE(lamp.IsUnlocked());
    lamp.SetAmount(1);
    EXPECT_TRUE(lamp.IsUnlocked());

    struct Case {
        int32_t top;
        bool unlimited;
        bool consumable;
    };
    // In these cases an item is consumable when its top is above 1 or its amount is unlimited: a
    // top of 1 gives false, but true once unlimited is set.
    for (Case c : {Case{1, false, false}, Case{2, false, true}, Case{0, false, false}, Case{1, true, true}}) {
        // The fields are set directly, so the stored amount is not clamped as it would be by
        // SetTopAmount.
        lamp.topAmount = c.top;
        lamp.hasUnlimitedAmount = c.unlimited;
        EXPECT_EQ(lamp.IsConsumable(), c.consumable) << c.top << c.unlimited;
    }
}

TEST_F(InventoryFixture, SetTopAmountClampsAgainWithoutCallbackOrDate) {
    InventoryItemData& lamp = ItemOf(kLampA);
    // Written before subscribing: this call stamps the date and must not be counted below.
    lamp.SetAmount(3);
    const std::string date = lamp.GetFirstUnlockDate();
    int calls = 0;
    auto handle = lamp.AmountChanged.Subscribe([&](int32_t) { ++calls; });
    lamp.SetTopAmount(2, false);
    // The stored 3 is cut down to the new top of 2 at once, without waiting for the next
    // SetAmount.
    EXPECT_EQ(lamp.GetAmount(), 2);
    EXPECT_EQ(lamp.TopAmount(), 2);
    lamp.SetTopAmount(1, true);  // true: no upper bound
    EXPECT_TRUE(lamp.HasUnlimitedAmount());
    lamp.SetAmount(50);
    EXPECT_EQ(lamp.GetAmount(), 50);
    // The single call comes from SetAmount(50); the two SetTopAmount calls stay silent.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lamp.GetFirstUnlockDate(), date);
    lamp.AmountChanged.Unsubscribe(handle);

    // The first unlock date of a fresh item is not stamped by SetTopAmount.
    InventoryItemData& other = ItemOf(kLampC);
    // This is the item's first write, and it still leaves the date empty, unlike a first
    // SetAmount.
    other.SetTopAmount(4, false);
    EXPECT_EQ(other.GetFirstUnlockDate(), "");
}

TEST_F(InventoryFixture, LegacyAmountCountsWhileTheStoredAmountIsZeroAndIsCarriedOver) {
    SaveManager::SetPersistentVariable(std::string_view(vLegacy), int32_t{5});
    InventoryItemData& old = ItemOf(kLampB);
    // Nothing is stored yet, so the legacy 5 is read instead; it lies within the top of 10.
    EXPECT_EQ(old.GetAmount(), 5);
    EXPECT_TRUE(old.IsUnlocked());
    // The next write of the values carries it into the stored data; the legacy variable stays until an
    // amount write zeroes it.
    old.SetIsRecentlyUnlock(true);
    // The date stays empty: writing the flag carries the amount over but does not count as a first
    // unlock.
    EXPECT_EQ(StoredText(vLampB), R"({"amount":5,"firstUnlockDate":"","isRecentlyUnlock":true})");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int32_t>(std::string_view(vLegacy), -1), 5);

    old.SetAmount(7);
    // The fallback of -1 shows that the variable really holds 0 and is not merely unreadable.
    EXPECT_EQ(SaveManager::GetPersistentVariable<int32_t>(std::string_view(vLegacy), -1), 0);
    EXPECT_EQ(old.GetAmount(), 7);

    // SetTopAmount keeps a legacy amount (clamped) before zeroing it.
    old.SetAmount(0);
    // Must follow SetAmount(0), which zeroes the legacy variable itself and would wipe the 9.
    SaveManager::SetPersistentVariable(std::string_view(vLegacy), int32_t{9});
    // The legacy 9 is clamped to the new top and stored as 4. That top stays in force for the rest
    // of the test.
    old.SetTopAmount(4, false);
    EXPECT_EQ(old.GetAmount(), 4);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int32_t>(std::string_view(vLegacy), -1), 0);

    // A stored amount is not 0: the legacy one is not read.
    old.SetAmount(2);
    SaveManager::SetPersistentVariable(std::string_view(vLegacy), int32_t{3});
    EXPECT_EQ(old.GetAmount(), 2);
    // Read while the stored amount is 0, it is clamped to the item's top (4) and to 0.
    for (auto [legacy, expected] : {std::pair{50, 4}, std::pair{-3, 0}}) {
        // Each round first brings the stored amount back to 0; otherwise the amount left from
        // before would hide the legacy one.
        old.SetAmount(0);
        SaveManager::SetPersistentVariable(std::string_view(vLegacy), int32_t{legacy});
        // 50 is cut to the top of 4, and -3 is raised to 0.
        EXPECT_EQ(old.GetAmount(), expected) << legacy;
    }
}

TEST_F(InventoryFixture, ItemWithoutStoredVariableLogsReadsItsDefaultAndWritesNothing) {
    // This item's storedJsonSmVariableID is empty, so there is no save variable to read from or
    // write to.
    InventoryItemData& loose = ItemOf(kLoose);
    loose.hasDefaultValue = true;
    loose.defaultValue = 4;
    testkit::LogCapture log;
    int calls = 0;
    auto handle = loose.AmountChanged.Subscribe([&](int32_t) { ++calls; });
    EXPECT_EQ(loose.GetAmount(), 4);
    loose.SetAmount(2);
    loose.SetIsRecentlyUnlock(true);
    // The write of 2 was dropped, so the default still shows.
    EXPECT_EQ(loose.GetAmount(), 4);
    EXPECT_FALSE(loose.GetIsRecentlyUnlock());
    // A write that stores nothing must not notify listeners either.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("Inventory Item stored data json cloudn't be empty."));
    // Each of the calls above may log, but none may log any other error.
    for (const auto& line : log.Lines(LogLevel::Error)) EXPECT_EQ(line, "Inventory Item stored data json cloudn't be empty.");
    loose.AmountChanged.Unsubscribe(handle);
}

TEST_F(InventoryFixture, ReviewRecordsDescribeTheExpectedDefinitions) {
    VariableRev legacy;
    // The expected definition of the stored-data variable is returned, while the one for the
    // legacy amount comes back through the argument.
    VariableRev stored = ItemOf(kLampB).GetStoredDataSMVariableForReview(legacy);
    // Compares what the item expects with the definition the save has actually loaded.
    EXPECT_TRUE(stored.SameFields(SaveManager::GetPersistentVariableBase(std::string_view(vLampB))->GetVariableRev()));
    // The name is the fixed prefix followed by the item's id.
    EXPECT_EQ(stored.variableName, "InventoryItemStoredData_100004");
    EXPECT_EQ(ItemOf(kLampB).GetStoredDataSMVariableName(), "InventoryItemStoredData_100004");
    EXPECT_EQ(ItemOf(kLampB).StoredData().StoredJsonSmVariableName(), "InventoryItemStoredData_100004");
    EXPECT_EQ(legacy.collectionName, "Shop");
    EXPECT_EQ(legacy.variableName, "Shop_Lamp");
    EXPECT_EQ(legacy.defValueString, "0");
    EXPECT_EQ(legacy.typeData, TypeData::Int);
    // The legacy description is the item's own, which the fixture sets for this lamp only.
    EXPECT_EQ(legacy.description, "Old lamp");
    EXPECT_EQ(legacy.idVariable, *Guid::TryParse(vLegacy));

    VariableRev none;
    ItemOf(kLampA).GetStoredDataSMVariableForReview(none);
    // This lamp names no legacy variable, so the argument keeps its default fields.
    EXPECT_TRUE(none.SameFields(VariableRev()));
}

TEST_F(InventoryFixture, StartUpReadsEveryItemAfterTheFirstSceneLoad) {
    // Stored before the scene loads, so the start-up read has a value other than the default to
    // find.
    Store(vLampA, R"({"amount":3})");
    world.AddAsset("Scenes/Empty", R"({"objects": []})");
    // Looking items up does not read their stored data.
    for (InventoryItemData* item : InventoryDatabase::GetAllItems()) EXPECT_FALSE(item->StoredData().Loaded());
    // InstallCore registers the initializer to run after the first scene load; an empty scene is
    // enough to trigger it.
    SceneManager::LoadSceneNow("Empty");
    EXPECT_TRUE(ItemOf(kLampA).StoredData().Loaded());
    EXPECT_TRUE(ItemOf(kCoins).StoredData().Loaded());
    // Without a variable there is nothing to read, so this item stays unloaded while the others
    // succeed.
    EXPECT_FALSE(ItemOf(kLoose).StoredData().Loaded());
    EXPECT_EQ(ItemOf(kLampA).StoredData().Values()->Amount(), 3);
}

// The shipped catalogue and the shipped definitions agree: every item has its own stored-data variable,
// defined as the item expects, and nothing is duplicated.
TEST(InventoryContentTest, EveryItemHasItsDefinedStoredVariable) {
    // No assets are added, so the shipped content is used.
    testkit::World world;
    // Captures from before the first look-up, so that errors from loading and indexing the
    // catalogue count as well.
    testkit::LogCapture log;
    const auto items = InventoryDatabase::GetAllItems();
    ASSERT_FALSE(items.empty());
    std::set<int> ids;
    std::set<std::string> vars;
    for (InventoryItemData* item : items) {
        EXPECT_TRUE(ids.insert(item->ID()).second) << item->ID();
        // An empty variable id is caught here too, as soon as a second item has one.
        EXPECT_TRUE(vars.insert(item->StoredData().StoredJsonSmVariableID()).second) << item->ID();
        // With a repeated id the look-up would return the first holder, and the pointers would
        // differ.
        EXPECT_EQ(InventoryDatabase::GetItemByID(item->ID()), item);
        VariableRev legacy;
        VariableRev expected = item->GetStoredDataSMVariableForReview(legacy);
        VariableBase* defined = SaveManager::GetPersistentVariableBase(std::string_view(item->StoredData().StoredJsonSmVariableID()));
        // Stops the test here, because the next check dereferences the definition.
        ASSERT_NE(defined, nullptr) << item->DataName();
        EXPECT_TRUE(expected.SameFields(defined->GetVariableRev())) << item->DataName();
        // Nothing has been written in this world, so each amount must be the authored default, or
        // 0 without one.
        EXPECT_EQ(item->GetAmount(), item->HasDefaultValue() ? item->DefaultValue() : 0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
