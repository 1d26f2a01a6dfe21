/*
 * Exercises the state that products carry: whether they are unlocked or new, their upgrade
 * progress and level, whether they are in use, and the text record they keep in the save. The
 * fixture installs a small catalogue with two save variables and initializes the save before each
 * of its cases. Many cases collect events in a list or a counter, so they pin down which calls
 * notify and in what order as well as the final values. The last case works on upgrade data alone
 * and needs no fixture.
 */
#include <gtest/gtest.h>
#include <limits>

#include "core/inventory/InventoryDatabase.h"
#include "core/save/SaveManager.h"
#include "economy/products/ProductRecordSave.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/products/UnlockData.h"
#include "economy/products/UpgradeData.h"
#include "economy/products/UseData.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::Data;
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::Inventory::InventoryDatabase;
using producttest::ReadRecord;

namespace {
struct ProductStateTest : ::testing::Test {
    testkit::World world;
    ProductStateTest() {
        // "Lantern" is in both inventories on purpose, so that a lookup by item name alone could
        // pick the wrong one. The second record is set up as a variable that does not hold text,
        // which the write test below relies on.
        producttest::Content()
            .Inventory("Zone00_Campfire", {"Campfire", "Lantern"})
            .Inventory("Guests", {"Fox", "Lantern"})
            .Record(producttest::Id('d', 1), "CharactersProgress", "Fox")
            .Record(producttest::Id('d', 2), "CharactersProgress", "Owl", 99)
            .Install(world);
        SaveManager::Initialize();
    }
};

}  // namespace

TEST_F(ProductStateTest, UnlockingWritesTheInventoryItemAndSurvivesAReloadOfTheSave) {
    UnlockData lantern("Zone00_Campfire", "Lantern");
    EXPECT_FALSE(lantern.IsUnlocked());
    std::vector<std::string> events;
    lantern.NewStateChanged.Subscribe([&](UnlockData& u) { events.push_back(u.IsNew() ? "new" : "seen"); });
    lantern.UnlockStateChanged.Subscribe([&](UnlockData& u) { events.push_back(u.IsUnlocked() ? "unlocked" : "locked"); });
    lantern.SetUnlocked();
    lantern.SetUnlocked();  // already owned and new: only the unlock event again
    // The new flag is announced before the unlock, so a listener of the first event runs ahead of
    // listeners of the second.
    EXPECT_EQ(events, (std::vector<std::string>{"new", "unlocked", "unlocked"}));
    EXPECT_EQ(lantern.SaveName(), "Zone00_CampfireLantern");

    // The guest inventory's item of the same name stays locked: the named inventory decides.
    EXPECT_FALSE(UnlockData("Guests", "Lantern").IsUnlocked());

    // A new start: the stored preferences are all that is left.
    SaveManager::Serialize();
    // Save, inventory and loaded assets are all reset, so the unlock found below has to come from
    // what Serialize stored and not from objects left in memory.
    SaveManager::ResetForNewWorld();
    InventoryDatabase::ResetForNewWorld();
    Resources::UnloadAll();
    SaveManager::Initialize();
    EXPECT_TRUE(UnlockData("Zone00_Campfire", "Lantern").IsUnlocked());
    // The neighbour in the same inventory was not unlocked, which shows that the state is restored
    // per item.
    EXPECT_FALSE(UnlockData("Zone00_Campfire", "Campfire").IsUnlocked());
    // Without an inventory name, the first item of that name in the whole catalogue.
    EXPECT_TRUE(UnlockData("", "Lantern").IsUnlocked());
}

TEST_F(ProductStateTest, WithoutAnInventoryItemTheUnlockLastsForTheRunOnly) {
    testkit::LogCapture log;
    UnlockData missing("Zone00_Campfire", "Hammock");
    missing.SetUnlocked();
    // The unlock holds in this object even though the inventory has no "Hammock"; the log entry is
    // the sign that it has no item behind it.
    EXPECT_TRUE(missing.IsUnlocked());
    EXPECT_TRUE(log.Contains("No Inventory item associated: Zone00_Campfire Hammock"));

    // A name of two spaces counts as no name at all, so there is no item to look up.
    UnlockData blank = ReadRecord<UnlockData>(R"({"_inventoryName":"Guests","_inventoryItemName":"  "})");
    EXPECT_EQ(blank.ItemData(), nullptr);
    EXPECT_FALSE(blank.IsUnlocked());
    // A record that names no item (a skin group's, a bundle's) is owned in memory without a word.
    log.Clear();
    // The log was cleared because the "Hammock" message from above would fail the check that
    // follows.
    blank.SetUnlocked();
    EXPECT_TRUE(blank.IsUnlocked());
    UnlockData().SetUnlocked();
    EXPECT_FALSE(log.ContainsSubstring("No Inventory item associated"));
    // The default flag alone makes a record without an item unlocked, with no call to SetUnlocked.
    EXPECT_TRUE(ReadRecord<UnlockData>(R"({"_inventoryItemName":"","_isUnlockedByDefault":true})").IsUnlocked());
}

TEST_F(ProductStateTest, StatusAndNewFlagTellOnlyChanges) {
    // Text that is no GUID gives an empty one and does not stop the other fields from being read.
    UnlockData u = ReadRecord<UnlockData>(R"({"_saveGUID":"not a guid","_reputationNeeded":50,"_shouldNotifyNew":true})");
    EXPECT_TRUE(u.Guid().IsEmpty());
    EXPECT_EQ(u.ReputationNeeded(), 50);
    EXPECT_TRUE(u.ShouldNotifyNew());
    int status = 0, fresh = 0;
    u.AvailableStatusChanged.Subscribe([&](UnlockData&) { ++status; });
    u.NewStateChanged.Subscribe([&](UnlockData&) { ++fresh; });
    u.SetStatus(AvailableStatus::Locked);  // the present value
    u.SetStatus(AvailableStatus::JustDiscovered);
    u.SetStatus(AvailableStatus::JustDiscovered);
    u.SetIsNew(true);
    u.SetIsNew(true);
    // Three status calls and two flag calls hold one change each: Locked to JustDiscovered, and
    // not new to new.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(fresh, 1);
}

TEST_F(ProductStateTest, UpgradesAreOfferedAtTheCurveKeyTimesUpToMaxed) {
    // The key's index is the level and its time is the progress that level asks for: 10 for level
    // 1 and 30 for level 2. The three data entries match the three keys by index.
    UpgradeData up = ReadRecord<UpgradeData>(R"({"_progression":{"keys":[{"time":0,"value":0},{"time":10,"value":1},{"time":30,"value":2}]},
        "_progressionData":[{"_purchaseData":{"_price":0}},{"_purchaseData":{"_price":50}},{"_purchaseData":{"_price":200}}]})");
    std::vector<std::string> events;
    up.ProgressChanged.Subscribe([&](UpgradeData&) { events.push_back("progress"); });
    up.UpgradeUnlocked.Subscribe([&](UpgradeData&) { events.push_back("offer"); });
    up.LevelUpdated.Subscribe([&](UpgradeData& u) { events.push_back("level " + std::to_string(u.CurrentLevel())); });
    up.Maxed.Subscribe([&](UpgradeData&) { events.push_back("maxed"); });

    up.SetCurrentProgress(9);
    EXPECT_FALSE(up.HasUpgradeAvailable());
    EXPECT_FALSE(up.ProgressionData()[1].IsNew);
    // The target is inclusive: 9 offered nothing, while exactly 10 offers level 1 and marks its
    // entry as new.
    up.SetCurrentProgress(10);
    EXPECT_TRUE(up.ProgressionData()[1].IsNew);
    EXPECT_TRUE(up.HasUpgradeAvailable());
    up.SetCurrentProgress(10);  // unchanged: nothing
    // The offer comes after the progress event of the call that reached the target.
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "progress", "offer"}));

    events.clear();
    // Upgrade does not check progress: the second call below takes level 2 although progress is
    // still 10 and that level's target is 30.
    up.Upgrade();
    EXPECT_EQ(up.GetNextLevelTarget(), 30);
    EXPECT_EQ(up.GetNextLevelData()->PurchaseData().Price(), 200);
    up.Upgrade();
    EXPECT_FALSE(up.HasNextLevel());
    EXPECT_EQ(up.GetNextLevelTarget(), 30);  // the last key
    up.SetCurrentLevel(2);                   // unchanged, still told
    // Setting the top level again repeats "level 2" but not "maxed", which was raised on arrival
    // there.
    EXPECT_EQ(events, (std::vector<std::string>{"level 1", "level 2", "maxed", "level 2"}));
    EXPECT_EQ(up.GetLevelTarget(1), 10);
}

TEST_F(ProductStateTest, AnEmptyCurveOrLevelListAnswersWithoutIndexingPastTheEnd) {
    testkit::LogCapture log;
    // With no curve and no entries, targets are 0 and level data is null, so callers must check
    // the pointer before using it.
    UpgradeData empty;
    EXPECT_EQ(empty.GetCurrentLevelTarget(), 0);
    EXPECT_EQ(empty.GetNextLevelTarget(), 0);
    EXPECT_EQ(empty.GetLevelTarget(4), 0);
    EXPECT_EQ(empty.GetCurrentLevelData(), nullptr);
    EXPECT_EQ(empty.GetNextLevelData(), nullptr);
    EXPECT_FALSE(empty.HasUpgradeAvailable());
    EXPECT_FALSE(empty.HasNextLevel());
    int offers = 0;
    empty.UpgradeUnlocked.Subscribe([&](UpgradeData&) { ++offers; });
    // Progress 5 is above the target of 0 that an empty curve reports, yet no upgrade may be
    // offered, as there is no level to go to.
    empty.SetCurrentProgress(5);
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(log.ContainsSubstring("no keys"));

    // A per-level list shorter than the curve: the last entry, with the content error logged.
    UpgradeData shortList = ReadRecord<UpgradeData>(R"({"_progression":[[0,0,0,0],[5,0,0,0]],"_progressionData":[{"_purchaseData":{"_price":7}}]})");
    // Level 1 would be entry 1, but the list ends at entry 0, so that entry's price of 7 is given.
    ASSERT_NE(shortList.GetNextLevelData(), nullptr);
    EXPECT_EQ(shortList.GetNextLevelData()->PurchaseData().Price(), 7);
    EXPECT_TRUE(log.Contains("Please add progression data. "));
}

TEST_F(ProductStateTest, UseStateStartsNewListenersFromThePresentState) {
    struct Badge {
        std::vector<bool> seen;
        void OnUse(UseData& u) { seen.push_back(u.IsInUse()); }
    } badge, quiet;
    UseData use;
    // This way of subscribing calls the listener at once with the present state, which is the
    // single `false` in the badge's list. The silent way below waits for the next change.
    EventHandle h = use.SubscribeUseStateChanged([&](UseData& u) { badge.OnUse(u); });
    use.SubscribeSilently([&](UseData& u) { quiet.OnUse(u); });
    EXPECT_EQ(badge.seen, (std::vector<bool>{false}));
    EXPECT_TRUE(quiet.seen.empty());

    // The state does turn true here, only unannounced, which is why the next call finds nothing to
    // change.
    use.SetUsing(true, false);  // silent
    use.SetIsInUse(true);       // already true: nothing
    // The badge leaves before the change to false, so its list stays as it was, while the quiet
    // listener hears that change.
    use.UnsubscribeUseStateChanged(h);
    use.SetIsInUse(false);
    EXPECT_EQ(badge.seen, (std::vector<bool>{false}));
    EXPECT_EQ(quiet.seen, (std::vector<bool>{false}));

    UseData byDefault = ReadRecord<UseData>(R"({"_useByDefault":true})");
    int told = 0;
    byDefault.SubscribeSilently([&](UseData&) { ++told; });
    byDefault.SetUsing(true, true);
    byDefault.SetUsing(false, true);
    // A record used by default still reads as in use after SetUsing(false), though the listener
    // was told both times.
    EXPECT_TRUE(byDefault.IsInUse());
    EXPECT_EQ(told, 2);
}

TEST_F(ProductStateTest, RecordsAreWrittenOnlyIntoDefinedTextVariables) {
    testkit::LogCapture log;
    UnlockData fox = ReadRecord<UnlockData>(R"({"_inventoryName":"Guests","_inventoryItemName":"Fox","_saveGUID":")" +
                                            producttest::Id('d', 1) + "\"}");
    EXPECT_TRUE(ProductRecordSave::Write(fox, R"({"CurrentLevel":1})", "Save variable not found ", " "));
    EXPECT_EQ(ProductRecordSave::Read(fox), R"({"CurrentLevel":1})");

    // The names match a real item, but a record built from names alone has no GUID, and the write
    // stops at that first check.
    EXPECT_FALSE(ProductRecordSave::Write(UnlockData("Guests", "Fox"), "{}", "Save variable not found ", " "));
    EXPECT_TRUE(log.Contains("No save variable available"));

    // This GUID is well formed, but the fixture defines no variable for it. The message joins
    // "Guests" and "Bat" into the save name, then adds the separator and the GUID.
    UnlockData stray = ReadRecord<UnlockData>(R"({"_inventoryName":"Guests","_inventoryItemName":"Bat","_saveGUID":")" +
                                              producttest::Id('d', 9) + "\"}");
    EXPECT_FALSE(ProductRecordSave::Write(stray, "{}", "Save variable not found ", " "));
    EXPECT_TRUE(log.Contains("Save variable not found GuestsBat " + producttest::Id('d', 9)));
    EXPECT_EQ(ProductRecordSave::Read(stray), "");

    // This variable exists, so the write gets as far as the type check and is refused there.
    UnlockData owl = ReadRecord<UnlockData>(R"({"_saveGUID":")" + producttest::Id('d', 2) + "\"}");
    EXPECT_FALSE(ProductRecordSave::Write(owl, "{}", "Save variable not found ", " "));
    EXPECT_TRUE(log.ContainsSubstring("does not hold text"));
}

// At the largest level number the upgrade arithmetic neither overflows nor reaches for a key that is not there.
TEST(UpgradeDataLimits, TheLargestLevelNumberDoesNotOverflow) {
    testkit::LogCapture log;
    Data::UpgradeData upgrade;
    platform::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(10, 1);
    upgrade.SetProgression(curve);
    upgrade.ProgressionData().resize(2);
    // One more than this level does not fit in an int, so the next level must not be computed by
    // plain addition. The answers stay at the last key, 10, and the last entry, index 1.
    upgrade.SetCurrentLevel(std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(upgrade.GetNextLevelTarget(), 10);
    EXPECT_FLOAT_EQ(upgrade.GetCurrentLevelTarget(), 10);
    EXPECT_EQ(upgrade.GetNextLevelData(), &upgrade.ProgressionData()[1]);
    // Progress 20 is past the last key, so the level must stay put because there is no next one,
    // not for want of progress.
    upgrade.SetCurrentProgress(20);
    upgrade.Upgrade();
    EXPECT_EQ(upgrade.CurrentLevel(), std::numeric_limits<int>::max());
    EXPECT_FALSE(upgrade.HasNextLevel());
    EXPECT_FALSE(log.ContainsSubstring("has no key"));
}
