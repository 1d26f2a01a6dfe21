/*
 * Runs the calculator and two counters in a simulated world with a set clock, checking accrual,
 * capacity, claims and the registry. The fixture installs the content and save variables; each
 * test then prepares ownership and saved values, loads the scene and steps the world. That order
 * matters, because the calculator's first tick comes with the first step and reads whatever is
 * saved by then. Tests that set the saved tick or dress a slot after that step would see its
 * effect only one period later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// These ids tie the parts together: the same text defines a save variable in the fixture and names
// it in the slot assets or the scene.
const std::string kDeskRecord = producttest::Id('f', 1);
const std::string kCafeRecord = producttest::Id('f', 2);
const std::string kDeskTips = producttest::Id('d', 1);
const std::string kCafeTips = producttest::Id('d', 2);
const std::string kLastTick = producttest::Id('d', 3);
// A fixed present makes the elapsed minutes, and so the expected tips, exact.
const DateTime kNow(2026, 3, 1, 9, 0, 0);

// Counts lines rather than testing for presence, so that a message repeated on each tick fails the
// test.
size_t CountLines(const testkit::LogCapture& log, const std::string& text) {
    size_t n = 0;
    for (const std::string& line : log.Lines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

// One zone with two counters: the reception desk (skins worth 3 and 1 tips a minute, holding 500 and
// 200) and the café counter (a skin worth 0.5 tips a minute, holding 40). The calculator feeds both.
struct TipsTest : ::testing::Test {
    // Declared first, so it exists before the fixture's constructor installs content into it.
    testkit::World world;
    TipsTest() {
        // Both tips variables start at 0, and the last tick starts at the earliest date, which the
        // calculator takes as "no tick yet".
        producttest::Content()
            .Inventory("Zone00_Desk", {"Desk1", "Desk2", "Slot"})
            .Inventory("Zone00_Cafe", {"Cafe1", "Slot"})
            .Inventory("TeamManagers", {"Bellboy"})
            .Record(kDeskRecord, "FurnitureCurrentSkin", "Zone00_Desk")
            .Record(kCafeRecord, "FurnitureCurrentSkin", "Zone00_Cafe")
            .Variable(kDeskTips, "ReceptionCounter", "Tips", 5, "0")
            .Variable(kCafeTips, "CafeCounter", "Tips", 5, "0")
            .Variable(kLastTick, "LastTipsTick", "Tips", 4, "0001-01-01 00:00:00")
            .Wallets()
            .Install(world);
        Skin("Desk1", 3, 500);
        Skin("Desk2", 1, 200);
        Skin("Cafe1", 0.5, 40);
        Slot("ReceptionCounter", kDeskRecord, "Zone00_Desk", {"Desk1", "Desk2"});
        Slot("CafeCounter", kCafeRecord, "Zone00_Cafe", {"Cafe1"});
        world.AddAsset("Catalogs/Zone00_Furniture",
                       R"({"type":"ProductsCatalogData","_products":["Furniture/ReceptionCounter","Furniture/CafeCounter"]})");
        world.AddAsset("Zones/Zone00", R"({"type":"ZoneData","_furnitureCatalog":"Catalogs/Zone00_Furniture"})");
        // The list position is the level: level 0 gives a 20 % bonus and level 1 gives 10 %. The
        // claim cases rely on this order.
        world.AddAsset("Managers/Bellboy", R"({"type":"CharacterData","_unlockData":{"_inventoryName":"TeamManagers",
            "_inventoryItemName":"Bellboy"},"_upgradeData":{"_progression":{"keys":[{"time":0,"value":0},{"time":10,"value":1}]},
            "_progressionData":[{"_skillData":{"_percentage":0.2}},{"_skillData":{"_percentage":0.1}}]}})");
        world.clock().SetUtc(kNow);
        // Comes after the content is installed and the clock is set; the zone is initialized last,
        // once its assets and the save variables exist.
        SaveManager::Initialize();
        Resources::Load<ZoneData>("Zones/Zone00")->Initialize();
    }
    void Skin(const std::string& name, double tips, double storage) { producttest::AddSkinAsset(world, name, tips, storage); }
    void Slot(const std::string& name, const std::string& record, const std::string& inventory, const std::vector<std::string>& skins) {
        producttest::AddSlotAsset(world, name, record, inventory, skins);
    }
    static FurnitureData* Furniture(const std::string& name) { return Resources::Load<FurnitureData>("Furniture/" + name); }
    // The index follows the order of the names given to Slot: for the desk, 0 is Desk1 and 1 is
    // Desk2.
    static FurnitureSkinData* SkinOf(const std::string& slot, size_t index) { return Furniture(slot)->Skins()[index]; }
    // Shows the skin on its slot, which owns both.
    static void Dress(const std::string& slot, size_t index) { Furniture(slot)->SetCurrentSkin(SkinOf(slot, index)); }
    // Call it before the first step of the scene, since that step's tick reads the value and then
    // overwrites it.
    static void SaveLastTick(DateTime when) { SaveManager::SetPersistentVariable(kLastTick, when); }
    static DateTime SavedLastTick() { return SaveManager::GetPersistentVariable(kLastTick, DateTime()); }

    // The inn's scene: the calculator over the zone and both counters, the bellboy at the desk.
    void LoadScene(const std::string& timeVariable = kLastTick, double updateRate = 60) {
        // The café counter names no bellboy, and the calculator finds its counters by their object
        // names. The time variable and the period are parameters so that a test can leave the
        // variable undefined.
        world.AddAsset("Scenes/Tips", R"({"objects": [
          {"name": "Desk", "components": [{"type": "TipsCounter", "_tipsCounterVar": ")" + kDeskTips +
                                              R"(", "_counter": "Furniture/ReceptionCounter", "_bellboy": "Managers/Bellboy"}]},
          {"name": "Cafe", "components": [{"type": "TipsCounter", "_tipsCounterVar": ")" + kCafeTips +
                                              R"(", "_counter": "Furniture/CafeCounter"}]},
          {"name": "Tips", "components": [{"type": "TipsCalculator", "_lastTimeUpdatedVar": ")" + timeVariable +
                                              R"(", "_zones": ["Zones/Zone00"], "_updateRate": )" + std::to_string(updateRate) +
                                              R"(, "_counters": ["Desk", "Cafe"]}]}]})");
        // A fatal assertion in a helper returns from the helper only; the calling test carries on.
        ASSERT_TRUE(SceneManager::LoadSceneNow("Tips").IsValid());
    }
    // Goes through the registry on each call, so it gives null once the counter is destroyed.
    static TipsCounter* Desk() { return TipsCounter::GetCounter("ReceptionCounter"); }
    static TipsCounter* Cafe() { return TipsCounter::GetCounter("CafeCounter"); }
    static CharacterData* Bellboy() { return Resources::Load<CharacterData>("Managers/Bellboy"); }
};

TEST_F(TipsTest, EveryOwnedSkinOfADressedOwnedSlotAddsItsTipsAndTheStorageOfItsOwnSkinsCaps) {
    LoadScene();
    // Loading has already registered the counter, but the calculator starts only with the step
    // below.
    EXPECT_EQ(Desk()->TipsCalculator(), nullptr) << "set at the calculator's start";
    world.Step();
    TipsCalculator* calculator = Desk()->TipsCalculator();
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->GetTipsPerMinute(), 0) << "nothing owned";
    EXPECT_EQ(Desk()->TipsCapacity(), 0);

    Data::UnlockData("Zone00_Cafe", "Cafe1").SetUnlocked();
    EXPECT_EQ(calculator->GetTipsPerMinute(), 0) << "an owned skin of a slot without a current skin earns nothing";
    EXPECT_EQ(Cafe()->TipsCapacity(), 40) << "the capacity asks only the skins";

    Dress("ReceptionCounter", 1);  // shows Desk2 and owns it
    Data::UnlockData("Zone00_Desk", "Desk1").SetUnlocked();
    Dress("CafeCounter", 0);
    // 3 and 1 from the desk's two owned skins and 0.5 from the café's.
    EXPECT_EQ(calculator->GetTipsPerMinute(), 4.5) << "the shown skin and every other owned one";
    // The total of 4.5 lies halfway and goes to the even 4; rounding half up would give 5.
    EXPECT_EQ(EconomyManager::TipsPerMinute(), 4) << "the economy reads the reception counter's rate, half to even";
    EXPECT_EQ(Desk()->TipsCapacity(), 700);
}

TEST_F(TipsTest, TheFirstTickPaysTheOfflineMinutesToEveryCounterCappedAndThenEveryPeriod) {
    Dress("ReceptionCounter", 0);                          // 3 a minute, holds 500
    Data::UnlockData("Zone00_Desk", "Desk2").SetUnlocked();  // 1 a minute more, holds 200 more
    Data::UnlockData("Zone00_Cafe", "Cafe1").SetUnlocked();  // holds 40; the slot is not dressed
    // Saved before the scene loads, so that the first tick sees 90 minutes of absence.
    SaveLastTick(kNow - TimeSpan::FromMinutes(90));
    LoadScene();
    world.Step();
    EXPECT_EQ(Desk()->Tips(), 360) << "90 minutes at 4 a minute";
    EXPECT_EQ(Cafe()->Tips(), 40) << "the whole amount, held at the capacity";
    EXPECT_EQ(SavedLastTick(), kNow);

    // 59 and then 2 seconds pass the 60-second period exactly once without testing the boundary
    // itself.
    world.Advance(TimeSpan::FromSeconds(59));
    EXPECT_EQ(Desk()->Tips(), 360) << "no tick before the period";
    world.Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(Desk()->Tips(), 364) << "a minute at 4 a minute";
    // 100 more minutes would bring 400 tips and a total of 764, which the capacity of 500 + 200
    // cuts to 700.
    world.Advance(TimeSpan::FromMinutes(100));
    EXPECT_EQ(Desk()->Tips(), 700) << "held at the capacity";
}

TEST_F(TipsTest, AFirstRunOrAClockSetBackPaysNothingAndMovesTheSavedTime) {
    Dress("ReceptionCounter", 0);
    LoadScene();
    world.Step();
    EXPECT_EQ(Desk()->Tips(), 0) << "never ticked before";
    EXPECT_EQ(SavedLastTick(), kNow);

    // The next tick falls a minute after the new time, so it sees about -119 minutes since the
    // saved one.
    world.clock().SetUtc(kNow - TimeSpan::FromHours(2));
    world.Advance(TimeSpan::FromSeconds(61));
    EXPECT_EQ(Desk()->Tips(), 0) << "negative minutes add nothing";
    // A tolerance is used because the tick lands on a step of the world, not necessarily on the
    // exact second.
    EXPECT_NEAR((SavedLastTick() - (kNow - TimeSpan::FromHours(2))).TotalSeconds(), 60, 0.5) << "the saved time follows the clock";
    world.Advance(TimeSpan::FromSeconds(60));
    // One minute at 3 a minute. Had the saved time stayed at the old present, the elapsed time
    // would still be negative here and the desk would hold 0.
    EXPECT_EQ(Desk()->Tips(), 3) << "only the minute since then; the lost interval is never paid";
}

TEST_F(TipsTest, HalfATipRoundsToNothingYetTheAdditionLowersACounterAboveItsCapacity) {
    Dress("CafeCounter", 0);  // 0.5 a minute, holds 40
    // Written straight to the variable, past AddTips and its cap, to put 55 tips into a counter
    // that holds 40.
    SaveManager::SetPersistentVariable(kCafeTips, 55.0);
    SaveLastTick(kNow - TimeSpan::FromMinutes(1));
    LoadScene();
    world.Step();
    EXPECT_EQ(Cafe()->Tips(), 40) << "0.5 rounds half to even to 0, and adding 0 still caps";
    EXPECT_EQ(Desk()->Tips(), 0) << "the desk holds nothing: its capacity is 0";
}

TEST_F(TipsTest, WithoutItsTimeVariableTheCalculatorTellsOnceAndNothingAccrues) {
    Dress("ReceptionCounter", 0);
    // Capturing begins before the scene loads, so that messages from the components' start are
    // counted too.
    testkit::LogCapture log;
    LoadScene("Tips:Missing");
    // Covers several periods, so an error logged per tick would show up as more than one line.
    world.Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(Desk()->Tips(), 0);
    EXPECT_EQ(CountLines(log, "is not defined: no tips will accrue"), 1u);
    EXPECT_EQ(CountLines(log, "Dont exist"), 0u) << "no write to the missing variable each tick";
}

TEST_F(TipsTest, AClaimPaysTipsWithTheWorkingBellboysBonusTimesTheMultiplier) {
    struct Case {
        double tips;
        bool bellboyWorks;
        int level;
        int multiplier;
        double paid;
        double progress;
    };
    const std::vector<Case> cases{
        {15, true, 1, 2, 34, 1},   // (15 + ceiling(1.5)) x 2
        {15, true, 0, 1, 18, 1},   // 20 % of 15 is exactly 3, not a hair above
        {15, false, 1, 2, 30, 0},  // the bellboy is not at work: no bonus, no progress
        {0, true, 1, 2, 0, 0},     // nothing to claim
        {15, true, 1, 0, 0, 0},    // a multiplier of 0 would pay nothing: refused, the tips stay
    };
    LoadScene();
    world.Step();
    // All cases share one world and one wallet, so the expected balance is a running sum: 34, 52,
    // 82, and then 82 for the two cases that pay nothing.
    double wallet = 0;
    for (const Case& c : cases) {
        Bellboy()->UseData().SetIsInUse(c.bellboyWorks);
        Bellboy()->UpgradeData().SetCurrentLevel(c.level);
        // Reset for each case, so that the expected progress is that of a single claim.
        Bellboy()->UpgradeData().SetCurrentProgress(0);
        // Set before subscribing, so the listener's first call already carries the case's tips.
        SaveManager::SetPersistentVariable(kDeskTips, c.tips);
        std::vector<double> told;
        EventHandle h = Desk()->SubscribeTipsCountChanged([&](double tips) { told.push_back(tips); });
        Desk()->ClaimTips({}, c.multiplier);
        // Gives the reward time to reach the wallet before the balance is read.
        world.StepSeconds(2);
        wallet += c.paid;
        EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), wallet) << c.tips << " tips at level " << c.level;
        EXPECT_EQ(Bellboy()->UpgradeData().CurrentProgress(), c.progress);
        const bool claimed = c.tips > 0 && c.multiplier > 0;
        EXPECT_EQ(Desk()->Tips(), claimed ? 0 : c.tips);
        // A claim that pays is heard as the stored tips and then 0. One that is refused, or finds
        // nothing, leaves only the call made on subscribing.
        EXPECT_EQ(told, claimed ? std::vector<double>({c.tips, 0}) : std::vector<double>({c.tips}));
        // The listener holds a reference to `told`, which ends with this pass of the loop; left
        // subscribed, it would write to a dead vector at the next claim.
        Desk()->UnsubscribeTipsCountChanged(h);
    }
}

TEST_F(TipsTest, TheRegistryKeepsTheFirstCounterOfAnIdAndNeverHandsOutADestroyedOne) {
    LoadScene();
    TipsCounter* first = Desk();
    ASSERT_NE(first, nullptr);
    // Created without scene data, so it has no furniture to register under and is filed by hand
    // below.
    auto* second = GameObject::Create("Desk2")->AddComponent<TipsCounter>();
    TipsCounter::RegisterCounter("ReceptionCounter", second);
    EXPECT_EQ(Desk(), first) << "the first registration stays";
    EXPECT_EQ(TipsCounter::GetCounter("Nowhere"), nullptr);

    // Destroyed at once rather than at a later step, so the next line can already expect the
    // registry entry to be gone.
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Desk(), nullptr);
    EXPECT_EQ(EconomyManager::TipsPerMinute(), 0) << "no counter, no rate";
    TipsCounter::RegisterCounter("ReceptionCounter", second);
    EXPECT_EQ(Desk(), second) << "the id is free again";
}

}  // namespace
