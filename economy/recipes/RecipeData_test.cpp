/*
 * Takes a recipe through first start, sale, upgrade, restart, unlock and icon load in a test world
 * whose assets and saved record are written as text. Sales and levels go in through UpgradeData,
 * ownership through SetUnlocked, and the outcome is read from the recipe's events, the stored
 * text, the economy's reputation and the log. Initialize comes before the changes whose saving is
 * tested, because it restores the record and starts the following that writes it. One test leaves
 * the fixture aside and walks the shipped food catalogs instead.
 */
#include "economy/recipes/RecipeData.h"

#include <gtest/gtest.h>
#include <tuple>

#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/products/ProductRecordSave.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/recipes/IGuestsController.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/ZoneData.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Resources.h"
#include "platform/render2d/Sprite.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// Counts the hotel's answers to a bought recipe.
struct FakeGuests : IGuestsController {
    // Static, so the count outlives a test; the fixture's constructor sets it back to 0 to keep
    // one test's guests out of the next.
    static inline int unlocked = 0;
    void UnlockRandomNormalGuest() override { ++unlocked; }
    static IGuestsController* Find() {
        static FakeGuests guests;
        return &guests;
    }
};

// Serves both as the id of the installed record and as the soup's _saveGUID; the two must agree
// for the recipe to find its record.
const std::string kSoupRecord = producttest::Id('d', 1);

// The soup has a saved record and the tea has none. The pie has an inventory item but no asset, so
// a test can add one in the shape it needs.
struct RecipeTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    RecipeTest() {
        producttest::Content()
            .Inventory("Zone00_Food", {"Soup", "Pie", "Tea"})
            .Record(kSoupRecord, "FoodServiceProgress", "Soup")
            .Wallets()
            .Install(world);
        world.AddAsset("Zones/Zone00", R"({"type": "ZoneData"})");
        world.AddAsset("Icons/Soup", R"({"type": "Sprite", "rect": [0, 0, 32, 32]})");
        // The three progression keys give levels 0 to 2, which the clamping test relies on, and
        // the reputation of 12 is the amount the unlock test expects. The raw string is closed and
        // reopened around the id to splice it in.
        world.AddAsset("Food/Soup", R"({"type": "RecipeData", "_drawableData": {"_icon": "Icons/Soup"},
            "_reputationData": {"_reputationIncrease": 12},
            "_unlockData": {"_saveGUID": ")" + kSoupRecord + R"(", "_inventoryName": "Zone00_Food", "_inventoryItemName": "Soup"},
            "_upgradeData": {"_progression": {"keys": [{"time": 0, "value": 0}, {"time": 3, "value": 1}, {"time": 9, "value": 2}]}}})");
        // A recipe with no save variable of its own, which brings no guest and pays no reputation.
        world.AddAsset("Food/Tea", R"({"type": "RecipeData", "_shouldUnlockGuest": false,
            "_unlockData": {"_inventoryName": "Zone00_Food", "_inventoryItemName": "Tea"}})");
        // Started after the content is installed, so the record and the wallets already exist when
        // the managers come up.
        SaveManager::Initialize();
        EconomyManager::Instance()->Start();
        FakeGuests::unlocked = 0;
        IGuestsController::Install(&FakeGuests::Find);
    }
    // Takes the fake out again, so that tests outside this fixture do not reach it.
    ~RecipeTest() override { IGuestsController::Install(nullptr); }

    RecipeData* Soup() { return Resources::Load<RecipeData>("Food/Soup"); }
    // Loading again gives the same object, which lets a test compare the recipe's zone with a
    // second call.
    ZoneData* Zone() { return Resources::Load<ZoneData>("Zones/Zone00"); }
    // Reads the raw text from the save manager, not through the recipe, so a test sees what was
    // written and not what the recipe holds in memory.
    std::string Stored() { return SaveManager::GetPersistentVariable<std::string>(kSoupRecord, std::string()); }
};

TEST_F(RecipeTest, AFirstStartKeepsTheAuthoredStateAndWritesNothingUntilASale) {
    RecipeData* soup = Soup();
    ASSERT_NE(soup, nullptr);
    int unlockedEvents = 0, upgradeEvents = 0;
    // Subscribed before Initialize, because the first RecipeUnlocked is raised during that call.
    soup->RecipeUnlocked.Subscribe([&](RecipeData*) { ++unlockedEvents; });
    soup->RecipeUpgradeChanged.Subscribe([&](RecipeData*) { ++upgradeEvents; });
    soup->Initialize(Zone());
    EXPECT_EQ(soup->Zone(), Zone());
    EXPECT_EQ(soup->UnlockData().Owner(), soup);
    EXPECT_EQ(unlockedEvents, 1) << "raised once at start, also for a locked recipe";
    EXPECT_FALSE(soup->UnlockData().IsUnlocked());
    EXPECT_EQ(soup->UpgradeData().CurrentLevel(), 0);
    EXPECT_EQ(Stored(), "") << "nothing written before the first change";

    // Progress is set as a total, not added, so a sale is the current count plus one. That one
    // change both raises the event and writes the record.
    soup->UpgradeData().SetCurrentProgress(soup->NumOfSales() + 1);  // one dish sold
    EXPECT_EQ(upgradeEvents, 1);
    EXPECT_EQ(Stored(), R"({"CurrentLevel":0,"NumOfSales":1.0})");
    // The level goes from 0 to 1 while the sales stay at 1.0: an upgrade does not use up the
    // sales.
    soup->UpgradeData().Upgrade();
    EXPECT_EQ(upgradeEvents, 2);
    EXPECT_EQ(Stored(), R"({"CurrentLevel":1,"NumOfSales":1.0})");
    EXPECT_EQ(soup->SaveData().CurrentLevel, 1);
}

TEST_F(RecipeTest, ARestartRestoresLevelAndSalesWithoutSavingOrEvents) {
    // Stored before Initialize, which reads it, and before the write counter is attached, so this
    // write is not counted.
    SaveManager::SetPersistentVariable(kSoupRecord, std::string(R"({"CurrentLevel":2,"NumOfSales":14.0})"));
    RecipeData* soup = Soup();
    int upgradeEvents = 0, writes = 0;
    soup->RecipeUpgradeChanged.Subscribe([&](RecipeData*) { ++upgradeEvents; });
    // Counts at the save variable itself, so a write would show even if the recipe raised no event
    // for it.
    SaveManager::GetPersistentVariableBase(producttest::Id('d', 1))->ChangeVariableEvent.Subscribe([&] { ++writes; });
    soup->Initialize(Zone());
    EXPECT_EQ(soup->UpgradeData().CurrentLevel(), 2);
    EXPECT_EQ(soup->NumOfSales(), 14);
    EXPECT_EQ(upgradeEvents, 0);
    EXPECT_EQ(writes, 0);

    // A second start follows the recipe once: one sale, one event, one write.
    soup->Initialize(Zone());
    // One more than the restored 14. If the second Initialize had added another subscription, the
    // event count would reach 2 here.
    soup->UpgradeData().SetCurrentProgress(15);
    EXPECT_EQ(upgradeEvents, 1);
    EXPECT_EQ(writes, 1);
}

TEST_F(RecipeTest, UnreadableSavedTextIsLoggedAndTheRecipeStartsAfresh) {
    // The first text is not JSON at all; the other two are valid JSON but an array and a number,
    // not an object.
    for (const char* text : {"not json", "[1,2]", "42"}) {
        SaveManager::SetPersistentVariable(kSoupRecord, std::string(text));
        // Cleared on each round, so a message from the previous text cannot satisfy the check for
        // this one.
        log.Clear();
        RecipeData* soup = Soup();
        soup->Initialize(Zone());
        EXPECT_TRUE(log.ContainsSubstring("is not readable")) << text;
        EXPECT_EQ(soup->SaveData().CurrentLevel, 0) << text;
        EXPECT_EQ(soup->SaveData().NumOfSales, 0) << text;
    }
    // Missing members keep their first values.
    ASSERT_TRUE(RecipeData::FromJson(R"({"NumOfSales":3})"));
    // An object with a member missing is still a record, unlike the texts above, and a number
    // without a decimal point is read as sales too.
    EXPECT_EQ(RecipeData::FromJson(R"({"NumOfSales":3})")->CurrentLevel, 0);
    EXPECT_EQ(RecipeData::FromJson(R"({"NumOfSales":3})")->NumOfSales, 3);
}

// Covers two ways to lack a variable, each with its own message: the tea names no save id, while
// the pie names an id for which none is defined.
TEST_F(RecipeTest, ARecipeWithoutASaveVariablePlaysOnAndLogsEachChange) {
    auto* tea = Resources::Load<RecipeData>("Food/Tea");
    tea->Initialize(Zone());
    tea->UpgradeData().SetCurrentProgress(1);
    EXPECT_TRUE(log.Contains("No save variable available"));
    EXPECT_EQ(tea->NumOfSales(), 1);

    // No record is installed under this id; the fixture defines the soup's alone.
    const std::string undefined = producttest::Id('d', 9);
    world.AddAsset("Food/Pie", R"({"type": "RecipeData", "_unlockData": {"_saveGUID": ")" + undefined +
                                   R"(", "_inventoryName": "Zone00_Food", "_inventoryItemName": "Pie"}})");
    auto* pie = Resources::Load<RecipeData>("Food/Pie");
    pie->Initialize(Zone());
    pie->UpgradeData().SetCurrentProgress(2);
    // The message joins the inventory name and the item name without a separator: Zone00_Food and
    // Pie give Zone00_FoodPie.
    EXPECT_TRUE(log.Contains("Save variable not found Zone00_FoodPie " + undefined));
}

TEST_F(RecipeTest, UnlockingPaysItsReputationOnceAndBringsAGuest) {
    RecipeData* soup = Soup();
    soup->Initialize(Zone());
    int unlockedEvents = 0;
    // Subscribed after Initialize, so the event raised at start is not counted. The check inside
    // shows that the state has already changed when listeners run.
    soup->RecipeUnlocked.Subscribe([&](RecipeData* r) {
        ++unlockedEvents;
        EXPECT_TRUE(r->UnlockData().IsUnlocked());
    });
    const double before = EconomyManager::Instance()->Reputation();
    soup->SetUnlocked();
    EXPECT_EQ(unlockedEvents, 1);
    EXPECT_EQ(FakeGuests::unlocked, 1);
    // The reputation arrives as a reward over world time, so the total is compared after stepping.
    world.StepSeconds(2);
    EXPECT_EQ(EconomyManager::Instance()->Reputation(), before + 12);

    // Again on an owned recipe (a zone granting it): owned still, nothing paid, no second guest.
    soup->SetUnlocked();
    // Stepped again so that a second payment, if one were made, would have arrived before the
    // comparison. The event is raised a second time, so listeners must accept it for a recipe
    // already owned.
    world.StepSeconds(2);
    EXPECT_EQ(unlockedEvents, 2);
    EXPECT_EQ(FakeGuests::unlocked, 1);
    EXPECT_EQ(EconomyManager::Instance()->Reputation(), before + 12);

    // No reputation, no guest wanted.
    auto* tea = Resources::Load<RecipeData>("Food/Tea");
    tea->Initialize(Zone());
    tea->SetUnlocked();
    world.StepSeconds(2);
    EXPECT_TRUE(tea->UnlockData().IsUnlocked());
    EXPECT_EQ(FakeGuests::unlocked, 1);
    EXPECT_EQ(EconomyManager::Instance()->Reputation(), before + 12);
}

TEST_F(RecipeTest, AnUnlockWithoutAGuestsControllerIsLogged) {
    // Replaces the fixture's fake with nothing. The recipe must still become owned; the missing
    // controller costs the guest and leaves a message.
    IGuestsController::Install(nullptr);
    RecipeData* soup = Soup();
    soup->Initialize(Zone());
    soup->SetUnlocked();
    EXPECT_TRUE(soup->UnlockData().IsUnlocked());
    EXPECT_TRUE(log.ContainsSubstring("no guests controller"));
}

TEST_F(RecipeTest, TheFoodIconLoadsOnceForEveryCaller) {
    RecipeData* soup = Soup();
    std::vector<Sprite*> got;
    soup->LoadFoodSprite([&](Sprite* s) { got.push_back(s); });
    // Neither caller is answered inside its own call; both callbacks wait until the world steps,
    // and then run in the order they were given.
    soup->LoadFoodSprite([&](Sprite* s) { got.push_back(s); });  // while the load is under way
    EXPECT_TRUE(got.empty());
    world.Step(3);
    Sprite* icon = Resources::Load<Sprite>("Icons/Soup");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(got, (std::vector<Sprite*>{icon, icon}));
    EXPECT_EQ(Addressables::ReferenceCount("Icons/Soup"), 1) << "one load for both";
    EXPECT_EQ(soup->FoodSprite(), icon);
    // No step follows, so the count of 3 shows that the callback ran inside the call.
    soup->LoadFoodSprite([&](Sprite* s) { got.push_back(s); });  // cached: at once
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(RecipeTest, AFailedIconLoadIsLoggedAndAnswersLaterCallersWithNull) {
    // The icon path names an asset that is never added, which makes the load fail.
    world.AddAsset("Food/Pie", R"({"type": "RecipeData", "_drawableData": {"_icon": "Icons/Missing"}})");
    auto* pie = Resources::Load<RecipeData>("Food/Pie");
    int firstCalls = 0;
    pie->LoadFoodSprite([&](Sprite*) { ++firstCalls; });
    world.Step(3);
    EXPECT_EQ(firstCalls, 0) << "a failed load answers nobody";
    EXPECT_TRUE(log.ContainsSubstring("did not load"));
    std::vector<Sprite*> later;
    // Answered inside the call, with no step in between, so callers must be ready for a null
    // sprite.
    pie->LoadFoodSprite([&](Sprite* s) { later.push_back(s); });
    EXPECT_EQ(later, std::vector<Sprite*>{nullptr});
}

}  // namespace

#include "economy/zones/ProductsCatalogData.h"
#include "shell/localization/Localization.h"

namespace {

// The inn's own recipes: each zone's food catalog lists recipes that keep their record, are owned
// through their item, are named in every language, show an icon and grow dearer level by level.
TEST(ShippedRecipesTest, EveryZoneServesRecipesThatSaveAndAreNamed) {
    // No assets are added to this world, so the catalogs and recipes come from the shipped
    // content.
    testkit::World world;
    testkit::LogCapture log;
    SaveManager::Initialize();
    int recipes = 0;
    for (const char* zone : {"Zone00", "Zone01", "Zone02", "Zone03"}) {
        auto* catalog = Resources::Load<ProductsCatalogData>(std::string("Products/Catalogs/") + zone + "_Food");
        ASSERT_NE(catalog, nullptr) << zone;
        for (ICatalogable* item : catalog->SubCatalog()) {
            auto* recipe = dynamic_cast<RecipeData*>(item);
            ASSERT_NE(recipe, nullptr) << zone;
            ++recipes;
            const std::string name = recipe->UnlockData().SaveName();
            EXPECT_NE(recipe->UnlockData().ItemData(), nullptr) << name;
            EXPECT_EQ(recipe->Collection(), "FoodServiceProgress");
            // A name that comes back from the lookup unchanged counts as having no text.
            EXPECT_NE(Lexmere::Localization::Get(recipe->NameData().Name()), recipe->NameData().Name()) << name;
            EXPECT_GT(recipe->ReputationData().ReputationIncrease(), 0) << name;
            ASSERT_TRUE(recipe->UpgradeData().HasNextLevel()) << name;
            // Read before Upgrade moves the recipe on. From level 0, this compares the price of
            // level 1 with that of level 2.
            const double next = recipe->UpgradeData().GetNextLevelData()->PurchaseData().Price();
            recipe->UpgradeData().Upgrade();
            EXPECT_GT(recipe->UpgradeData().GetNextLevelData()->PurchaseData().Price(), next) << name;
            // The upgrade above came before the recipe was followed; the progress set next is the
            // change that gets written. The zone may be null for restoring and saving.
            recipe->Initialize(nullptr);
            recipe->UpgradeData().SetCurrentProgress(1);
            EXPECT_EQ(RecipeData::FromJson(ProductRecordSave::Read(recipe->UnlockData()))->NumOfSales, 1) << name;
            Sprite* icon = nullptr;
            recipe->LoadFoodSprite([&](Sprite* s) { icon = s; });
            world.Step(3);
            EXPECT_NE(icon, nullptr) << name;
        }
    }
    // Keeps the test from passing when the catalogs are empty and the inner loop never runs.
    EXPECT_GE(recipes, 8);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines().front());
}

}  // namespace

// A stored level outside the recipe's levels (three keys: 0 to 2) is logged and clamped; the getters and an
// upgrade at the clamped level stay within the levels and their entries.
TEST_F(RecipeTest, StoredLevelsOutsideTheLevelsAreClampedToThem) {
    // Each case holds the level as text, the level expected and whether a message is due.
    // 4294967296 is 2^32: cut to 32 bits it would become 0, so expecting 2 shows that the range is
    // checked before the number is narrowed.
    const std::tuple<const char*, int, bool> cases[] = {
        {"2147483647", 2, true}, {"1e300", 2, true}, {"-3", 0, true}, {"-2147483648", 0, true}, {"4294967296", 2, true}, {"1", 1, false},
    };
    for (const auto& [level, expected, logged] : cases) {
        SCOPED_TRACE(level);
        // The level is spliced in as text, since 1e300 and 4294967296 would not fit the record's
        // int32_t field.
        SaveManager::SetPersistentVariable(kSoupRecord, R"({"CurrentLevel":)" + std::string(level) + R"(,"NumOfSales":2.0})");
        log.Clear();
        RecipeData* soup = Soup();
        soup->Initialize(Zone());
        Data::UpgradeData& upgrade = soup->UpgradeData();
        EXPECT_EQ(upgrade.CurrentLevel(), expected);
        EXPECT_EQ(soup->SaveData().CurrentLevel, expected);
        EXPECT_EQ(log.ContainsSubstring("[UpgradeData] The stored level"), logged);
        EXPECT_FALSE(log.ContainsSubstring("has no key"));
        // These three are called for what they might log; their results are not used. At level 2
        // there is no next level, so they must cope without a further entry.
        upgrade.GetNextLevelTarget();
        upgrade.GetCurrentLevelTarget();
        upgrade.HasUpgradeAvailable();
        EXPECT_FALSE(log.ContainsSubstring("has no key"));
    }
}
