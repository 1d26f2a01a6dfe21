/*
 * Runs a skin bundle in a small test world: items are owned one by one or granted together, then
 * counts, events, zone unlocks, paid reputation and log lines are checked. The fixture writes the
 * bundle as JSON and loads it, and Offer ties it to its shop product, after which item changes
 * drive its events and zone unlocks. Two vectors collect what the analytics sink and the event bus
 * report, and the fixture's constructor empties them so that a test sees only its own entries.
 * Tests that leave out Offer show what the bundle does while nothing follows its items.
 */
#include "economy/bundles/FurnitureSkinBundle.h"

#include <gtest/gtest.h>

#include "core/patterns/EventBus.h"
#include "economy/furniture/SkinSetTestSupport.h"
#include "economy/shop/IapProduct.h"
#include "economy/zones/ZoneUnlocked.h"
#include "platform/testing/LogCapture.h"
#include "shell/popups/AnalyticsSink.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::CentrilizedManager::AnalyticsSink;
using Data::AvailableStatus;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

// These sit outside the fixture because the bus listener is a plain function and cannot capture
// one.
std::vector<std::string> gAnalytics;
std::vector<ZoneData*> gUnlockedZones;
void OnZoneUnlocked(IEventPublisher*, const Events::Gameplay::ZoneUnlocked& m) { gUnlockedZones.push_back(m.Zone); }

// The bundle "Seaside": TentB and the group FireB + BenchA in Camp, PierA in Dock (locked), granted by
// the shop product "Shop/Seaside".
struct BundleTest : skinsettest::SkinSetTest {
    BundleTest() {
        gAnalytics.clear();
        gUnlockedZones.clear();
        AnalyticsSink::Install({nullptr, [](const std::string& name, const AnalyticsSink::Data&) { gAnalytics.push_back(name); }, nullptr,
                                nullptr});
        // The bus instance is shared between tests, so the destructor has to remove this same
        // function pointer.
        EventBus::Instance().SubscribeListener<Events::Gameplay::ZoneUnlocked>(&OnZoneUnlocked);
        world.AddAsset("Shop/Seaside", R"({"type":"IapProduct"})");
        // One index per slot: 1 picks FireB for Fire, 0 picks BenchA for Bench.
        Group("FireBench", {"Fire", "Bench"}, "[1, 0]");
    }
    ~BundleTest() override { EventBus::Instance().UnsubscribeListener<Events::Gameplay::ZoneUnlocked>(&OnZoneUnlocked); }

    // `zones` is a whole JSON array. `extra` is pasted in raw behind it, so it has to begin with a
    // comma, as `,"_previousCount":1` does.
    FurnitureSkinBundle* Bundle(const std::string& zones, const std::string& extra = "") {
        world.AddAsset("Bundles/Seaside", R"({"type":"FurnitureSkinBundle","_allSkins":)" + zones + extra + "}");
        return Resources::Load<FurnitureSkinBundle>("Bundles/Seaside");
    }
    FurnitureSkinBundle* Seaside() {
        return Bundle(R"([{"Zone":"Zones/Camp","Skins":["Skins/TentB","Groups/FireBench"]},{"Zone":"Zones/Dock","Skins":["Skins/PierA"]}])");
    }
    // As the shop product does at its start.
    static void Offer(FurnitureSkinBundle* bundle) {
        bundle->SetBundle(Resources::Load<IapProduct>("Shop/Seaside"));
        bundle->Initialize(nullptr);
    }
    static FurnitureSkinGroup* FireBench() { return Resources::Load<FurnitureSkinGroup>("Groups/FireBench"); }
};

// Follows the count from 0 to 3. A group counts as one item although it holds two skins, so TentB
// and FireBench make 2, and PierA completes the bundle.
TEST_F(BundleTest, BuyingTheLastItemUnlocksItsZoneCountsAndCompletes) {
    FurnitureSkinBundle* bundle = Seaside();
    Offer(bundle);
    Offer(bundle);  // a second start watches nothing twice
    EXPECT_EQ(SkinOf("Tent", "TentB")->Bundle(), Resources::Load<IapProduct>("Shop/Seaside"));
    EXPECT_EQ(SkinOf("Bench", "BenchA")->Bundle(), Resources::Load<IapProduct>("Shop/Seaside")) << "through the group";
    std::vector<int> counts;
    int completed = 0;
    bundle->UnlockedCountChanged.Subscribe([&](int n) { counts.push_back(n); });
    bundle->BundleCompleted.Subscribe([&] { ++completed; });

    Own("Tent", "TentB");
    FireBench()->SetUnlocked();
    EXPECT_EQ(bundle->GetUnlockedCount(), 2);
    EXPECT_FALSE(bundle->IsPurchased());
    EXPECT_EQ(completed, 0);
    // Dock lists PierA alone, so what was bought for Camp does not open it.
    EXPECT_FALSE(ZoneOf("Dock")->UnlockData().IsUnlocked());

    // Drops the counts raised by the first two purchases; what remains below comes from PierA.
    counts.clear();
    testkit::LogCapture log;
    Own("Pier", "PierA");
    EXPECT_FALSE(log.ContainsSubstring("No Inventory item associated")) << "the bundle's own record names no item";
    // A single entry also shows that the second Offer added no second subscription, which would
    // have given {3, 3}.
    EXPECT_EQ(counts, std::vector<int>{3});
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(bundle->IsPurchased());
    EXPECT_TRUE(bundle->UnlockData().IsUnlocked());
    EXPECT_TRUE(ZoneOf("Dock")->UnlockData().IsUnlocked());
    // Collected over the whole test: Camp's items were complete before Dock's, yet Camp is not
    // reported.
    EXPECT_EQ(gUnlockedZones, std::vector<ZoneData*>{ZoneOf("Dock")});
    EXPECT_EQ(std::count(gAnalytics.begin(), gAnalytics.end(), "ZoneUnlocked"), 1);
}

// An empty item list leaves a zone nothing to wait for, but the check runs on an item change and
// not in Offer. Dock is therefore still locked after Offer and opens when TentB, an item of Camp,
// is owned.
TEST_F(BundleTest, AZoneEntryWithoutItemsUnlocksAtTheFirstItemChange) {
    FurnitureSkinBundle* bundle = Bundle(R"([{"Zone":"Zones/Camp","Skins":["Skins/TentB"]},{"Zone":"Zones/Dock","Skins":[]}])");
    Offer(bundle);
    EXPECT_FALSE(ZoneOf("Dock")->UnlockData().IsUnlocked());
    Own("Tent", "TentB");
    EXPECT_TRUE(ZoneOf("Dock")->UnlockData().IsUnlocked());
}

// The whole bundle is worth 41 reputation. TentB (15) and FireB (8) are owned beforehand, so the
// grant pays 41 - 15 - 8 = 18: a partly owned group is paid by its missing skins, not as a whole.
TEST_F(BundleTest, GrantingPaysExactlyTheMissingReputationAndShowsEveryItem) {
    FurnitureSkinBundle* bundle = Seaside();
    Own("Tent", "TentB");
    Own("Fire", "FireB");  // of the group, BenchA (3) is missing
    testkit::LogCapture log;
    bundle->SetUnlocked();
    world.StepSeconds(2);
    EXPECT_EQ(rewards->Paid(CurrencyType::Reputation), 18) << "PierA 15 and BenchA 3";
    for (const auto& [slot, skin] : std::vector<std::pair<std::string, std::string>>{{"Tent", "TentB"}, {"Fire", "FireB"}, {"Bench", "BenchA"}, {"Pier", "PierA"}})
        EXPECT_EQ(SlotOf(slot)->CurrentSkin()->Name(), skin);
    EXPECT_TRUE(bundle->IsPurchased());
    EXPECT_TRUE(log.ContainsSubstring("Check if we need to unlock zones"));
    EXPECT_FALSE(ZoneOf("Dock")->UnlockData().IsUnlocked()) << "not followed: zones unlock only once the shop product started it";
}

// Loose exists as a skin but no slot offers it, so it has no owner to be paid through. The 20
// comes from TentC alone, which shows that one bad item does not stop the rest of the grant.
TEST_F(BundleTest, ASkinOutsideAnySlotIsToldAndNotPaid) {
    Skin("Loose", 10, 0, 50);
    FurnitureSkinBundle* bundle = Bundle(R"([{"Zone":"Zones/Camp","Skins":["Skins/Loose","Skins/TentC"]}])");
    testkit::LogCapture log;
    bundle->SetUnlocked();
    world.StepSeconds(2);
    EXPECT_TRUE(log.Contains("Owner not found: Loose"));
    EXPECT_EQ(rewards->Paid(CurrencyType::Reputation), 20);
}

TEST_F(BundleTest, EffectsAndTheUnlockRecordFollowTheItems) {
    FurnitureSkinBundle* bundle = Seaside();
    const Data::ReputationData& effects = bundle->ReputationData();
    EXPECT_EQ(effects.ReputationIncrease(), 41) << "TentB 15, the group's 8 + 3, PierA 15";
    EXPECT_EQ(effects.TipsIncrease(), 4);
    SkinOf("Tent", "TentB")->UnlockData().SetStatus(AvailableStatus::Available);
    SkinOf("Tent", "TentB")->UnlockData().SetReputationNeeded(12);
    // The bundle's record is worked out from its items: one Available item does not lift it from
    // Locked, while the 12 set on TentB does show up as the reputation needed.
    EXPECT_EQ(bundle->UnlockData().Status(), AvailableStatus::Locked);
    EXPECT_EQ(bundle->UnlockData().ReputationNeeded(), 12);
    EXPECT_EQ(bundle->GetBundleCount(), 3);
    EXPECT_EQ(bundle->SubCatalog().size(), 3u);
    ASSERT_EQ(bundle->SkinsIndexedByZone().size(), 2u);
    EXPECT_EQ(bundle->SkinsIndexedByZone()[0].first, ZoneOf("Camp")) << "in authored order";
    EXPECT_EQ(bundle->SkinsIndexedByZone()[1].second.size(), 1u);
}

// Each bad entry is dropped by itself. Tent is neither a skin nor a group, the second Camp entry
// takes TentC with it, the entry without a zone takes TentA, and the good Dock entry behind them
// is still read.
TEST_F(BundleTest, ContentErrorsAreToldAndLeftOut) {
    testkit::LogCapture log;
    // The capture is opened before the load, so errors told while loading are caught too.
    FurnitureSkinBundle* bundle = Bundle(R"([{"Zone":"Zones/Camp","Skins":["Skins/TentB","Furniture/Tent"]},
        {"Zone":"Zones/Camp","Skins":["Skins/TentC"]}, {"Skins":["Skins/TentA"]}, {"Zone":"Zones/Dock","Skins":["Skins/PierA"]}])");
    EXPECT_EQ(Names({SkinOf("Tent", "TentB")}), Names({dynamic_cast<FurnitureSkinData*>(bundle->SubCatalog()[0])}));
    EXPECT_EQ(bundle->GetBundleCount(), 2) << "TentB and PierA";
    EXPECT_TRUE(log.ContainsSubstring("lists Tent in Camp, which is not a skin or a skin group"));
    EXPECT_TRUE(log.ContainsSubstring("lists the zone Camp twice"));
    EXPECT_TRUE(log.ContainsSubstring("lists items without a zone"));
    const size_t told = log.Count(LogLevel::Error);
    bundle->GetUnlockedCount();
    EXPECT_EQ(log.Count(LogLevel::Error), told) << "told once";
}

// With one item the full count is 1. An authored previous count of 1 makes owning TentB look like
// no step, so BundleCompleted stays silent while IsPurchased turns true; the event and the query
// can differ.
TEST_F(BundleTest, AnAuthoredPreviousCountEqualToTheFullCountHoldsBackCompletion) {
    FurnitureSkinBundle* bundle = Bundle(R"([{"Zone":"Zones/Camp","Skins":["Skins/TentB"]}])", R"(,"_previousCount":1)");
    Offer(bundle);
    int completed = 0;
    bundle->BundleCompleted.Subscribe([&] { ++completed; });
    Own("Tent", "TentB");
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(bundle->IsPurchased());
}

// TentB is listed twice and counted twice: 15 + 11 for the group + 15 + PierA 15 = 56. Owning
// PierA leaves 56 - 15 = 41. The repeat is told once for each of its two places, hence two equal
// lines.
TEST_F(BundleTest, TheDevelopmentHelpersTellTheRemainderAndRepeats) {
    FurnitureSkinBundle* bundle =
        Bundle(R"([{"Zone":"Zones/Camp","Skins":["Skins/TentB","Groups/FireBench","Skins/TentB"]},{"Zone":"Zones/Dock","Skins":["Skins/PierA"]}])");
    Own("Pier", "PierA");
    testkit::LogCapture log;
    bundle->TestReward();
    bundle->TestRepeated();
    EXPECT_TRUE(log.Contains("Total reputation: 56 | Remaining: 41"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Total reputation: 56 | Remaining: 41", "Repeated skin: TentB", "Repeated skin: TentB"}));
}

}  // namespace
