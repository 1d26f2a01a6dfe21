/*
 * Checks how a group resolves its skins and how its price, effects, unlock state and use follow
 * them. The fixture supplies the slots Tent, Fire and Bench, and Group builds a group asset from
 * slot names and a JSON list of indices. Tests change the skins or slots and then read the group,
 * or subscribe to the group and change only the skins, which separates state worked out on a read
 * from state pushed by Initialize.
 */
#include "economy/furniture/FurnitureSkinGroup.h"

#include <gtest/gtest.h>

#include "economy/furniture/SkinSetTestSupport.h"
#include "economy/shop/IapProduct.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Data::AvailableStatus;
using skinsettest::SkinSetTest;

namespace {

using GroupTest = SkinSetTest;

// For "[2, 0]" the third slot, Bench, reuses index 0; for "[1]" both slots use index 1.
TEST_F(GroupTest, EachSlotTakesTheSkinAtItsIndexAndTheLastIndexServesTheRest) {
    EXPECT_EQ(Names(Group("Three", {"Tent", "Fire", "Bench"}, "[2, 0]")->GetSkins()), (std::vector<std::string>{"TentC", "FireA", "BenchA"}));
    EXPECT_EQ(Names(Group("One", {"Tent", "Fire"}, "[1]")->GetSkins()), (std::vector<std::string>{"TentB", "FireB"}));

    testkit::LogCapture log;
    EXPECT_EQ(Names(Group("Past", {"Tent", "Bench"}, "[0, 1]")->GetSkins()), (std::vector<std::string>{"TentA"}))
        << "Bench has one skin: no skin for it";
    EXPECT_TRUE(log.ContainsSubstring("names skin 1 of Bench, which has 1 skins"));
    // With no indices the slot gets -1, which fails the range check, so the list stays empty.
    EXPECT_TRUE(Group("NoIndex", {"Tent"}, "[]")->GetSkins().empty());
}

TEST_F(GroupTest, AGroupUsedBeforeItsSlotsAreInitializedResolvesOnceTheyAre) {
    Slot("Shed", "Camp", 5, {"TentA"});
    FurnitureSkinGroup* group = Group("Early", {"Shed"}, "[0]");
    testkit::LogCapture log;
    // This empty answer must not be cached, or the call after Initialize would still return
    // nothing.
    EXPECT_TRUE(group->GetSkins().empty());
    EXPECT_TRUE(log.ContainsSubstring("is used before its slot Shed is initialized"));
    SlotOf("Shed")->Initialize(nullptr);
    EXPECT_EQ(Names(group->GetSkins()), (std::vector<std::string>{"TentA"}));
}

TEST_F(GroupTest, PriceAndEffectsFollowTheSkins) {
    // 250 soft and 100 hard: the highest price, in the last skin's currency.
    FurnitureSkinGroup* group = Group("Set", {"Tent", "Fire"}, "[1, 0]");
    // TentB costs 250 soft and FireA 100 hard: the larger number wins, but Fire is last and sets
    // the currency.
    EXPECT_EQ(group->PurchaseData().Price(), 250);
    EXPECT_EQ(group->PurchaseData().CurrencyType(), CurrencyType::HardCurrency);
    const Data::ReputationData& effects = group->ReputationData();
    EXPECT_EQ(effects.ReputationIncrease(), 22);
    EXPECT_EQ(effects.TipsIncrease(), 2);
    EXPECT_EQ(effects.StorageAmount(), 20);
    EXPECT_EQ(effects.ExtraIncome(), 4);
    EXPECT_FLOAT_EQ(effects.VisitsConversion(), 0.5f);
    EXPECT_EQ(effects.FishingSkills(), 0);

    FurnitureSkinGroup* empty = Group("Empty", {}, "[]");
    // No skin enters the loop, so the starting values 0 and SoftCurrency come back.
    EXPECT_EQ(empty->PurchaseData().Price(), 0);
    EXPECT_EQ(empty->PurchaseData().CurrencyType(), CurrencyType::SoftCurrency);
}

TEST_F(GroupTest, UsingAGroupShowsEverySkinOnItsSlot) {
    FurnitureSkinGroup* group = Group("Set", {"Tent", "Fire", "Bench"}, "[1, 0]");
    SlotOf("Tent")->SetCurrentSkin(SkinOf("Tent", "TentB"));
    SlotOf("Fire")->SetCurrentSkin(SkinOf("Fire", "FireB"));
    // The group names TentB, FireA and BenchA, while Fire shows FireB at this point.
    EXPECT_FALSE(group->UseData().IsInUse()) << "one skin of the group is not shown";
    EXPECT_TRUE(Group("None", {}, "[]")->UseData().IsInUse()) << "a group without skins counts as in use";

    // Passing false still shows the skins, so this call cannot be used to take a group out of use.
    group->SetUsing(false, false);  // the arguments are not used
    EXPECT_EQ(SlotOf("Tent")->CurrentSkin()->Name(), "TentB");
    EXPECT_EQ(SlotOf("Fire")->CurrentSkin()->Name(), "FireA");
    EXPECT_EQ(SlotOf("Bench")->CurrentSkin()->Name(), "BenchA");
    EXPECT_TRUE(group->UseData().IsInUse());
}

TEST_F(GroupTest, TheUnlockRecordTakesTheHighestNeedTheLowestStatusAndUnlocksOnceAllAreOwned) {
    FurnitureSkinGroup* group = Group("Set", {"Tent", "Fire"}, "[0]");
    SkinOf("Tent", "TentA")->UnlockData().SetStatus(AvailableStatus::Available);
    SkinOf("Fire", "FireA")->UnlockData().SetStatus(AvailableStatus::JustDiscovered);
    // The single index 0 serves both slots, so the group is TentA and FireA; 30 is the larger of
    // their two needs.
    EXPECT_EQ(group->UnlockData().ReputationNeeded(), 30);
    EXPECT_EQ(group->UnlockData().Status(), AvailableStatus::JustDiscovered);
    EXPECT_FALSE(group->UnlockData().IsUnlocked());
    // Neither skin is owned yet, so both count towards the 17; once both are owned the sum is 0.
    EXPECT_EQ(group->GetRemainingReputation(), 17);

    Own("Tent", "TentA");
    Own("Fire", "FireA");
    // The group was not initialized, so no listener ran: the read itself finds both skins owned
    // and unlocks the record.
    EXPECT_TRUE(group->UnlockData().IsUnlocked()) << "on the first query after the last skin is owned";
    EXPECT_EQ(group->GetRemainingReputation(), 0);
}

TEST_F(GroupTest, AnInitializedGroupFollowsItsSkinsWithoutBeingAsked) {
    FurnitureSkinGroup* group = Group("Set", {"Tent", "Fire"}, "[0]");
    group->Initialize();
    group->Initialize();  // a second call follows nothing twice
    int unlocks = 0, uses = 0;
    // Reading the record here recomputes it while nothing is owned, so the count starts from a
    // locked group.
    EventHandle u = group->UnlockData().UnlockStateChanged.Subscribe([&](Data::UnlockData&) { ++unlocks; });
    EventHandle s = group->UseData().SubscribeSilently([&](Data::UseData&) { ++uses; });
    // From here to the count the group is not read; only the subscriptions made by Initialize can
    // move its state.
    Own("Tent", "TentA");
    EXPECT_EQ(unlocks, 0);
    Own("Fire", "FireA");
    EXPECT_EQ(unlocks, 1) << "the last skin's unlock owns the group";
    SlotOf("Tent")->SetCurrentSkin(SkinOf("Tent", "TentA"));
    SlotOf("Fire")->SetCurrentSkin(SkinOf("Fire", "FireA"));
    // Showing TentA alone recomputes the group as still not in use, and that is not announced;
    // showing FireA turns it to true and gives the one notice.
    EXPECT_EQ(uses, 1) << "in use once both are shown";
}

TEST_F(GroupTest, GrantingAGroupShowsAndOwnsEverySkinAndTheGroup) {
    FurnitureSkinGroup* group = Group("Set", {"Tent", "Fire", "Bench"}, "[2, 1, 0]");
    Own("Fire", "FireB");
    // FireB is owned already and adds nothing, so the 23 comes from the other two skins.
    EXPECT_EQ(group->GetRemainingReputation(), 23) << "TentC and BenchA";
    testkit::LogCapture log;
    group->SetUnlocked();
    EXPECT_FALSE(log.ContainsSubstring("No Inventory item associated")) << "the group's own record names no item";
    for (const auto& [slot, skin] : std::vector<std::pair<std::string, std::string>>{{"Tent", "TentC"}, {"Fire", "FireB"}, {"Bench", "BenchA"}}) {
        EXPECT_EQ(SlotOf(slot)->CurrentSkin()->Name(), skin);
        EXPECT_TRUE(SkinOf(slot, skin)->UnlockData().IsUnlocked());
        // Making a skin current unlocks its slot as well, so granting a group also opens slots
        // that were still locked.
        EXPECT_TRUE(SlotOf(slot)->UnlockData().IsUnlocked());
    }
    EXPECT_TRUE(group->UnlockData().IsUnlocked());
}

TEST_F(GroupTest, TheShopProductGoesToEverySkinAndTheGroupKeepsItsOwn) {
    world.AddAsset("Shop/Authored", R"({"type":"IapProduct"})");
    world.AddAsset("Shop/Offer", R"({"type":"IapProduct"})");
    // The last argument is raw JSON added to the group's fields, so it starts with a comma.
    FurnitureSkinGroup* group = Group("Set", {"Tent", "Fire"}, "[1]", R"(,"_bundle":"Shop/Authored")");
    auto* offer = Resources::Load<IapProduct>("Shop/Offer");
    group->SetBundle(offer);
    EXPECT_EQ(SkinOf("Tent", "TentB")->Bundle(), offer);
    EXPECT_EQ(SkinOf("Fire", "FireB")->Bundle(), offer);
    // SetBundle passes the offer on to the skins and leaves _bundle alone. Comparing pointers
    // works because loading the same path again gives the same object.
    EXPECT_EQ(group->Bundle(), Resources::Load<IapProduct>("Shop/Authored"));
    EXPECT_TRUE(group->SubCatalog().empty());
}

}  // namespace
