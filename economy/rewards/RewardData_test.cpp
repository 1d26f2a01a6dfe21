// Whole rewards: payouts, then what they unlock, in order.
#include "economy/rewards/RewardData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/popups/AnalyticsSink.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// Global because the sink's callback below captures nothing and so cannot reach the fixture; the
// constructor empties it for each test.
std::vector<std::pair<std::string, AnalyticsSink::Data>> gEvents;

// Guests and a manager; a pond slot with two fish and no skin shown; a tent slot whose two skins make a
// bundle, one of them owned.
struct WholeRewardTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    // Asset paths in the order their unlock events arrive, so a test can check the order of grants
    // as well as the set.
    std::vector<std::string> unlocks;
    WholeRewardTest() {
        // Each Slot item belongs to the piece of furniture itself, apart from its skins. Eel has
        // an item but no skin on the pond's list, which a later test uses for a fish without a
        // slot.
        producttest::Content()
            .Inventory("Guests", {"Fox", "Crow"})
            .Inventory("Managers", {"Bellboy"})
            .Inventory("Zone00_Pond", {"Carp", "Koi", "Eel", "Slot"})
            .Inventory("Zone00_Tent", {"TentA", "TentB", "Slot"})
            .Record(producttest::Id('f', 1), "FurnitureCurrentSkin", "Zone00_Pond")
            .Record(producttest::Id('f', 2), "FurnitureCurrentSkin", "Zone00_Tent")
            .Wallets()
            .Install(world);
        world.AddAsset("Zones/Zone00", R"({"type": "ZoneData"})");
        world.AddAsset("Guests/Fox", R"({"type": "NormalGuestData", "_unlockData": {"_inventoryName": "Guests", "_inventoryItemName": "Fox"}})");
        world.AddAsset("Guests/Crow", R"({"type": "SpecialGuestData", "_unlockData": {"_inventoryName": "Guests", "_inventoryItemName": "Crow"}})");
        world.AddAsset("Managers/Bellboy", R"({"type": "CharacterData", "_unlockData": {"_inventoryName": "Managers", "_inventoryItemName": "Bellboy"}})");
        // These skins name an item but no inventory of their own; the furniture that lists them is
        // initialized before a test unlocks them.
        for (const char* fish : {"Carp", "Koi"})
            world.AddAsset(std::string("Skins/") + fish, std::string(R"({"type": "FurnitureSkinData", "_unlockData": {"_inventoryItemName": ")") + fish + "\"}}");
        // The two tent skins carry different reputations so that a total tells which of them paid:
        // 15 for TentA alone, 55 for both.
        world.AddAsset("Skins/TentA", R"({"type": "FurnitureSkinData", "_reputationData": {"_reputationIncrease": 15}, "_unlockData": {"_inventoryItemName": "TentA"}})");
        world.AddAsset("Skins/TentB", R"({"type": "FurnitureSkinData", "_reputationData": {"_reputationIncrease": 40}, "_unlockData": {"_inventoryItemName": "TentB"}})");
        world.AddAsset("Furniture/Pond", R"({"type": "FurnitureData", "_unlockData": {"_saveGUID": ")" + producttest::Id('f', 1) +
                                             R"(", "_inventoryName": "Zone00_Pond", "_inventoryItemName": "Slot"}, "_skins": ["Skins/Carp", "Skins/Koi"]})");
        world.AddAsset("Furniture/Tent", R"({"type": "FurnitureData", "_unlockData": {"_saveGUID": ")" + producttest::Id('f', 2) +
                                             R"(", "_inventoryName": "Zone00_Tent", "_inventoryItemName": "Slot"}, "_skins": ["Skins/TentA", "Skins/TentB"]})");
        world.AddAsset("Bundles/Camping", R"({"type": "FurnitureSkinBundle", "_allSkins": [{"Zone": "Zones/Zone00", "Skins": ["Skins/TentA", "Skins/TentB"]}]})");
        SaveManager::Initialize();
        EconomyManager::Instance()->Start();
        auto* zone = Resources::Load<ZoneData>("Zones/Zone00");
        Resources::Load<FurnitureData>("Furniture/Pond")->Initialize(zone);
        Resources::Load<FurnitureData>("Furniture/Tent")->Initialize(zone);
        // Owned before the listeners are attached, so it leaves no entry in unlocks and the bundle
        // starts with one skin of two.
        Resources::Load<FurnitureSkinData>("Skins/TentB")->UnlockData().SetUnlocked();

        for (const char* path : {"Guests/Fox", "Guests/Crow", "Managers/Bellboy", "Skins/Carp", "Skins/Koi", "Skins/TentA"}) {
            // The paths load different types, so each is reached through the interface they share.
            // TentB is left out because it is already owned.
            auto* product = dynamic_cast<IUnlockable*>(Resources::Load(path));
            product->UnlockData().UnlockStateChanged.Subscribe([this, path](Data::UnlockData&) { unlocks.push_back(path); });
        }
        // Emptied after the furniture is set up, so that a test counts just the events of its own
        // claims.
        gEvents.clear();
        AnalyticsSink::Install({nullptr,
                                [](const std::string& name, const AnalyticsSink::Data& data) { gEvents.emplace_back(name, data); },
                                nullptr, nullptr});
        // Day 4 and session 9 differ from the values read when nothing is installed, 1 and 0, so
        // an event carrying them shows that these functions were asked.
        ProgressionServices::Install({nullptr, [] { return 4; }, [] { return 9; }, nullptr, nullptr});
    }
    // The installed functions are shared by the whole program, so both are put back to empty for
    // later tests.
    ~WholeRewardTest() override {
        AnalyticsSink::Install({});
        ProgressionServices::Install({});
    }

    // Adds the outer braces and reads the record directly, so a reward needs no asset of its own.
    static RewardData Reward(const std::string& fields) { return producttest::ReadRecord<RewardData>("{" + fields + "}"); }
    FurnitureData* Pond() { return Resources::Load<FurnitureData>("Furniture/Pond"); }
    FurnitureSkinData* Fish(const char* name) { return Resources::Load<FurnitureSkinData>(std::string("Skins/") + name); }
};

// Sets each field of a reward. Currency 0 is the soft one and 1 the hard one; guest kinds 1 and 3
// are Normal and Unwanted.
const char* kEverything = R"("_payouts": [{"CurrencyType": 0, "Amount": 50}, {"CurrencyType": 1, "Amount": 3}],
    "_normalGuest": "Guests/Fox", "_specialGuest": "Guests/Crow", "_unlockedManager": "Managers/Bellboy",
    "_skinBundle": "Bundles/Camping", "_isNewFish": true, "_unlockedFish": "Skins/Carp",
    "_unlockedGuest": 1, "_unlockedGuest2": 3)";

TEST_F(WholeRewardTest, AWholeRewardPaysThenGrantsItsUnlockablesInOrder) {
    const RewardData reward = Reward(kEverything);
    ASSERT_NE(reward.SkinBundle(), nullptr);
    EXPECT_EQ(reward.UnlockedGuest2(), GuestType::Unwanted);
    // The last argument multiplies the payouts: 50 soft becomes 100 and 3 hard becomes 6, as
    // checked after the world has stepped.
    RewardsManager::Instance()->ClaimReward(reward, {}, true, 2);
    // The grants follow an order of their own, not that of the fields: the bundle's skin comes
    // before the normal guest. TentB is absent because it was owned already.
    EXPECT_EQ(unlocks, (std::vector<std::string>{"Guests/Crow", "Managers/Bellboy", "Skins/TentA", "Guests/Fox", "Skins/Carp"}));
    EXPECT_EQ(Pond()->CurrentSkin(), Fish("Carp")) << "a pond with no fish shown shows the new one";
    EXPECT_TRUE(log.Contains("Reward normal"));
    EXPECT_TRUE(log.Contains("Reward unwanted"));
    // The reward does grant a special guest, but these messages follow the two guest kinds, and
    // neither of them is Special.
    EXPECT_FALSE(log.Contains("Reward special"));

    ASSERT_EQ(gEvents.size(), 1u);
    EXPECT_EQ(gEvents[0].first, "FishUnlocked");
    EXPECT_EQ(gEvents[0].second, (AnalyticsSink::Data{{"UserDay", 4}, {"UserSession", 9}, {"ProductId", std::string("Carp")}}));

    // Read after the claim but before the world steps, while the bundle's reputation is still on
    // its way. TentA then adds its 15; TentB's 40 is not paid.
    const double reputation = EconomyManager::Instance()->Reputation();
    world.StepSeconds(3);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 100);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 6);
    EXPECT_EQ(EconomyManager::Instance()->Reputation(), reputation + 15) << "the bundle pays only the skin it granted";
}

TEST_F(WholeRewardTest, ReapplyingARewardGrantsNothingTwiceAndPaysNothing) {
    const RewardData reward = Reward(kEverything);
    RewardsManager::Instance()->ClaimReward(reward, {}, true, 1);
    // Lets the first claim's payouts arrive, so the balances read below are settled and a later
    // difference could come from the second claim alone.
    world.StepSeconds(3);
    unlocks.clear();
    gEvents.clear();
    log.Clear();
    const double soft = EconomyManager::Instance()->SoftCurrency(), reputation = EconomyManager::Instance()->Reputation();

    // As the economy manager does at start for every level reached.
    RewardsManager::Instance()->ClaimReward(reward, {}, false, 1);
    world.StepSeconds(3);
    // The fish's unlock event is raised again although it is owned, so a listener must not take
    // the event as proof of a new fish.
    EXPECT_EQ(unlocks, std::vector<std::string>{"Skins/Carp"}) << "only the fish is applied again";
    EXPECT_TRUE(gEvents.empty()) << "FishUnlocked is sent once, not at every start";
    EXPECT_FALSE(log.Contains("Check if we need to unlock zones")) << "a complete bundle is not granted again";
    EXPECT_FALSE(log.Contains("Reward normal"));
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), soft);
    EXPECT_EQ(EconomyManager::Instance()->Reputation(), reputation);
}

TEST_F(WholeRewardTest, AFishForAPondThatShowsOneIsOwnedButNotShown) {
    Pond()->SetCurrentSkin(Fish("Carp"));
    // Emptied after the carp is shown, so the count below starts at the claim.
    gEvents.clear();
    RewardsManager::Instance()->ClaimReward(Reward(R"("_isNewFish": true, "_unlockedFish": "Skins/Koi")"), {}, true, 1);
    EXPECT_TRUE(Fish("Koi")->UnlockData().IsUnlocked());
    EXPECT_EQ(Pond()->CurrentSkin(), Fish("Carp"));
    EXPECT_EQ(gEvents.size(), 1u);

    // Not a new fish, or a fish of no slot: nothing is granted or sent.
    world.AddAsset("Skins/Stray", R"({"type": "FurnitureSkinData", "_unlockData": {"_inventoryName": "Zone00_Pond", "_inventoryItemName": "Eel"}})");
    RewardsManager::Instance()->ClaimReward(Reward(R"("_isNewFish": false, "_unlockedFish": "Skins/Koi")"), {}, true, 1);
    // Eel is a real inventory item, so what holds this grant back is that no furniture lists the
    // skin.
    RewardsManager::Instance()->ClaimReward(Reward(R"("_isNewFish": true, "_unlockedFish": "Skins/Stray")"), {}, true, 1);
    EXPECT_EQ(gEvents.size(), 1u);
    EXPECT_FALSE(Resources::Load<FurnitureSkinData>("Skins/Stray")->UnlockData().IsUnlocked());
}

TEST_F(WholeRewardTest, ABundleIsPurchasedWhenEveryItemIsOwned) {
    auto* bundle = Resources::Load<FurnitureSkinBundle>("Bundles/Camping");
    EXPECT_EQ(bundle->GetBundleCount(), 2);
    // The one owned skin is TentB, unlocked by the fixture.
    EXPECT_EQ(bundle->GetUnlockedCount(), 1);
    EXPECT_FALSE(bundle->IsPurchased());
    bundle->SetUnlocked();
    EXPECT_TRUE(bundle->IsPurchased());
    // TentB stands last in the bundle's list. It ends up shown although it was owned beforehand,
    // in place of the newly granted TentA.
    EXPECT_EQ(Resources::Load<FurnitureData>("Furniture/Tent")->CurrentSkin(), Resources::Load<FurnitureSkinData>("Skins/TentB"))
        << "the last item granted is the one shown";
    world.AddAsset("Bundles/Empty", R"({"type": "FurnitureSkinBundle"})");
    // With no skins, none is left to own, so an empty bundle counts as purchased.
    EXPECT_TRUE(Resources::Load<FurnitureSkinBundle>("Bundles/Empty")->IsPurchased());
}

}  // namespace
