/*
 * Checks a furniture slot from its saved skin id through start-up, skin changes, purchases, levels
 * and prices. The fixture installs an in-memory world with one inventory, a save record and seven
 * skins; a test then sets ownership and the saved id, loads a slot and calls Initialize. That
 * order matters, because Initialize reads the saved id and what is owned to pick the current skin.
 * Later steps drive the slot through SetCurrentSkin and BuySkin and check the order of events, the
 * saved id and the log.
 */
#include <gtest/gtest.h>

#include "core/inventory/InventoryDatabase.h"
#include "core/patterns/EventBus.h"
#include "core/save/SaveManager.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureLeveledUp.h"
#include "economy/products/ProductTestSupport.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;
using Data::AvailableStatus;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

// Has to parse as a Guid, because SavedId and SaveId dereference the result of TryParse directly.
const std::string kSlotRecord = producttest::Id('f', 1);
// Each name serves both as the skin's asset name and as its inventory item, so a test that needs
// the two to differ adds its own skin.
const std::vector<std::string> kTents{"Tent1", "Tent2", "Tent3", "Tent4", "Tent5", "Tent6", "Tent7"};

// Seven tent skins in the inventory "Zone00_Tent", priced 10 x their number; the slot's current skin is
// saved in "FurnitureCurrentSkin".
struct FurnitureTest : ::testing::Test {
    testkit::World world;
    FurnitureTest() {
        // The inventory holds the seven tents plus "Slot", the item that stands for owning the
        // slot itself.
        producttest::Content()
            .Inventory("Zone00_Tent", [] { auto items = kTents; items.push_back("Slot"); return items; }())
            .Inventory("Guests", {"Fox"})
            .Record(kSlotRecord, "FurnitureCurrentSkin", "Zone00_Tent")
            .Wallets()
            .Install(world);
        // Prices run from 10 for Tent1 to 70 for Tent7, so a price in a test tells which skin it
        // came from.
        for (size_t i = 0; i < kTents.size(); ++i) Skin(kTents[i], kTents[i], 10.0 * static_cast<double>(i + 1));
        SaveManager::Initialize();
    }
    // The extra text is pasted in after the unlock record, so it must be empty or start with a
    // comma to keep the JSON valid.
    void Skin(const std::string& name, const std::string& item, double price, const std::string& extra = "") {
        world.AddAsset("Skins/" + name, R"({"type":"FurnitureSkinData","_purchaseData":{"_price":)" + std::to_string(price) +
                                            R"(},"_unlockData":{"_inventoryItemName":")" + item + "\"}" + extra + "}");
    }
    // A slot over the named skins with the extra fields given.
    FurnitureData* Slot(const std::vector<std::string>& skins, const std::string& extra = "", const std::string& path = "Furniture/Tent") {
        std::string list;
        // The first entry opens with a quote and later ones with a comma and a quote, so {"Tent1",
        // "Tent2"} becomes "Skins/Tent1","Skins/Tent2" without a trailing comma.
        for (const auto& s : skins) list += (list.empty() ? "\"Skins/" : ",\"Skins/") + s + "\"";
        world.AddAsset(path, R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + kSlotRecord +
                                 R"(","_inventoryName":"Zone00_Tent","_inventoryItemName":"Slot"},"_skins":[)" + list + "]" + extra + "}");
        // The slot comes back loaded but not initialized, which leaves a test free to subscribe or
        // change ownership before start-up.
        return Resources::Load<FurnitureData>(path);
    }
    // Unlocks through a temporary record: ownership belongs to the inventory item and not to the
    // object, so a skin that names the same item sees it.
    static void Own(const std::string& item) { Data::UnlockData("Zone00_Tent", item).SetUnlocked(); }
    // Gives an empty string when nothing has been saved.
    std::string SavedId() { return SaveManager::GetPersistentVariable<std::string>(*Guid::TryParse(kSlotRecord), std::string()); }
    // Call it before the slot's Initialize, which is when the saved id is turned into a skin.
    void SaveId(const std::string& id) { SaveManager::SetPersistentVariable(*Guid::TryParse(kSlotRecord), id); }
};

// Counts level notices from the event bus and remembers the slot named by the latest one. Tests
// hold it in a shared_ptr because that is what they hand to the bus when subscribing.
struct LevelRecorder : IEventPublisher {
    int notices = 0;
    void OnLeveledUp(IEventPublisher*, const Events::Gameplay::FurnitureLeveledUp& m) {
        ++notices;
        last = m.Furniture;
    }
    FurnitureData* last = nullptr;
};

}  // namespace

TEST_F(FurnitureTest, TheSavedSkinIsFoundByTheFourSearchesInAuthoredOrder) {
    // An item name of blanks only is a trap: with blanks removed it is empty, and an empty string
    // is found inside any id.
    Skin("Blank", "  ", 5);
    Skin("Spaced", "Tent3", 5);
    struct Case {
        std::string saved;
        std::vector<std::string> skins;
        std::string expected;  // asset name, or empty for none
    };
    // Each id fails the searches before the one it is meant for. "Te nt3" is no asset name, but
    // without the blank it equals the item of Spaced; "old:Tent2:v1" equals no name but contains
    // Tent2; "ent" contains no item name but lies inside Tent1 and Tent2, and the first listed
    // wins.
    const std::vector<Case> cases{
        {"Tent2", {"Tent1", "Tent2"}, "Tent2"},               // by asset name
        {"Te nt3", {"Tent1", "Spaced"}, "Spaced"},            // by item name once blanks are removed
        {"old:Tent2:v1", {"Tent1", "Tent2"}, "Tent2"},        // an item name inside the id
        {"ent", {"Blank", "Tent1", "Tent2"}, "Tent1"},        // the first item name holding the id
        {"zzz", {"Blank", "Tent1"}, ""},                      // the blank item name matches nothing
        {"", {"Tent1", "Tent2"}, ""},                         // nothing saved, the slot locked
    };
    for (const Case& c : cases) {
        SaveId(c.saved);
        FurnitureData* slot = Slot(c.skins);
        slot->Initialize(nullptr);
        EXPECT_EQ(slot->CurrentSkin() ? slot->CurrentSkin()->Name() : "", c.expected) << "saved \"" << c.saved << "\"";
        // Each case reuses the path Furniture/Tent, so the loaded slot has to go or the next Load
        // would return it, already initialized with the old skins.
        Resources::UnloadAll();
    }
    // Nothing saved but the slot owned: its first owned skin.
    SaveId("");
    // Tent2 is second in the list, so getting it back shows that the fallback looks at ownership
    // and not just at position.
    Own("Tent2");
    FurnitureData* slot = Slot({"Tent1", "Tent2"});
    // Must come before Initialize: the fallback applies only to an owned slot, as the last case
    // above shows.
    slot->UnlockData().SetUnlocked();
    slot->Initialize(nullptr);
    ASSERT_NE(slot->CurrentSkin(), nullptr);
    EXPECT_EQ(slot->CurrentSkin()->Name(), "Tent2");
}

TEST_F(FurnitureTest, ASlotWithNothingSavedAndLockedStartsBareEvenWithADefaultSkin) {
    Skin("Default", "Tent1", 0, R"(,"_unlockData":{"_inventoryItemName":"Tent1","_isUnlockedByDefault":true})");
    FurnitureData* slot = Slot({"Default", "Tent2"});
    int calls = 0;
    // Subscribing before Initialize makes the count cover both the subscription and the start-up.
    slot->SubscribeSkinChanged([&](FurnitureSkinData*) { ++calls; });
    slot->Initialize(nullptr);
    EXPECT_EQ(slot->CurrentSkin(), nullptr);
    EXPECT_EQ(slot->DrawableData(), nullptr);
    EXPECT_EQ(calls, 0);  // no current skin: the new listener is not called
}

TEST_F(FurnitureTest, SettingTheCurrentSkinKeepsExactlyOneInUseAndTellsSkinBeforeDrawable) {
    Own("Tent1");
    SaveId("Tent1");
    FurnitureData* slot = Slot({"Tent1", "Tent2", "Tent3"});
    slot->Initialize(nullptr);
    ASSERT_EQ(slot->CurrentSkin()->Name(), "Tent1");
    EXPECT_TRUE(slot->UnlockData().IsUnlocked());  // restoring the skin unlocks the slot

    std::vector<std::string> events;
    slot->SubscribeSkinChanged([&](FurnitureSkinData* s) { events.push_back("skin " + s->Name()); });
    EXPECT_EQ(events, (std::vector<std::string>{"skin Tent1"}));  // called at once with the current skin
    events.clear();
    slot->DrawableChanged().Subscribe([&](const Data::DrawableData*) { events.push_back("drawable"); });
    // The skin pointer is captured by value because the loop variable is gone by the time the
    // event arrives.
    for (FurnitureSkinData* s : slot->Skins())
        s->UseData().SubscribeSilently([&events, s](Data::UseData& u) { events.push_back(s->Name() + (u.IsInUse() ? " on" : " off")); });

    auto* tent3 = Resources::Load<FurnitureSkinData>("Skins/Tent3");
    ASSERT_FALSE(tent3->UnlockData().IsUnlocked());
    slot->SetCurrentSkin(tent3);
    // The old skin goes off before the new one comes on, so a listener never finds two skins in
    // use; the slot's own listeners follow once the use records are right.
    EXPECT_EQ(events, (std::vector<std::string>{"Tent1 off", "Tent3 on", "skin Tent3", "drawable"}));
    EXPECT_TRUE(tent3->UnlockData().IsUnlocked());
    // The choice is saved at once by the setter, with no separate save step.
    EXPECT_EQ(SavedId(), "Tent3");
    int inUse = 0;
    for (FurnitureSkinData* s : slot->Skins()) inUse += s->UseData().IsInUse() ? 1 : 0;
    EXPECT_EQ(inUse, 1);

    // Buying with auto-assign: the drawable first, then the skin.
    events.clear();
    slot->BuySkin(Resources::Load<FurnitureSkinData>("Skins/Tent2"), true);
    EXPECT_EQ(events, (std::vector<std::string>{"Tent3 off", "Tent2 on", "drawable", "skin Tent2"}));
    EXPECT_EQ(SavedId(), "Tent2");

    // Buying without it grants the skin and leaves the shown one and the use records.
    events.clear();
    // Tent1 was owned from the start and nothing is assigned, so neither the use records nor the
    // slot have anything to announce.
    slot->BuySkin(Resources::Load<FurnitureSkinData>("Skins/Tent1"), false);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(slot->CurrentSkin()->Name(), "Tent2");

    // A skin of another name changes nothing.
    Skin("Stranger", "Tent7", 1);
    slot->SetCurrentSkin(Resources::Load<FurnitureSkinData>("Skins/Stranger"));
    EXPECT_EQ(slot->CurrentSkin()->Name(), "Tent2");
}

TEST_F(FurnitureTest, LevelsCountTheLeadingOwnedSkinsAndRiseOnceAfterStartUp) {
    // Tent4 is left out on purpose: four skins are owned, but the unbroken run from the start of
    // the list is only three long.
    for (const char* item : {"Tent1", "Tent2", "Tent3", "Tent5"}) Own(item);
    SaveId("Tent1");
    FurnitureData* slot = Slot(kTents, R"(,"_requiredSkinsToLevelUp":[2,4,6],"_levelDescriptions":["A","B","C","D"],"_levelValues":[1,2,3,4])");
    auto recorderOwner = std::make_shared<LevelRecorder>();
    LevelRecorder& recorder = *recorderOwner;
    // Both the bus and LevelChanged are subscribed before Initialize, so a notice raised during
    // start-up would be counted.
    EventBus::Instance().SubscribeListener<Events::Gameplay::FurnitureLeveledUp>(recorderOwner, &LevelRecorder::OnLeveledUp);
    int changed = 0;
    slot->LevelChanged.Subscribe([&](FurnitureData&) { ++changed; });
    slot->Initialize(nullptr);
    EXPECT_EQ(recorder.notices + changed, 0);  // none during start-up, however many skins are owned

    // The level is the number of thresholds in [2, 4, 6] that the leading run reaches: 3 reaches 2
    // but not 4, giving level 1.
    EXPECT_EQ(slot->CurrentLevel(), 1);  // 3 leading skins; the fifth waits for the fourth
    EXPECT_EQ(slot->NextLevelTarget(), 4);
    EXPECT_TRUE(slot->HasEnoughSkinsToLevelUp());
    // The level indexes the lists from zero, so level 1 reads the second entries, 2 and "B".
    EXPECT_EQ(slot->CurrentLevelValue(), 2);
    EXPECT_EQ(*slot->CurrentLevelDescription(), "B");

    slot->BuySkin(Resources::Load<FurnitureSkinData>("Skins/Tent4"), false);
    // Tent4 closes the gap and Tent5 now counts too: 5 reaches 2 and 4 but not 6, giving level 2.
    EXPECT_EQ(slot->CurrentLevel(), 2);  // 5 leading skins
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(recorder.notices, 1);
    EXPECT_EQ(recorder.last, slot);
    // Tent4 is already owned, so the leading run keeps its length although the shown skin changes.
    slot->SetCurrentSkin(Resources::Load<FurnitureSkinData>("Skins/Tent4"));  // no rise, no notice
    EXPECT_EQ(recorder.notices, 1);
    // The bus is a shared instance that outlives this test, so the recorder is taken off it here.
    EventBus::Instance().UnsubscribeListener<Events::Gameplay::FurnitureLeveledUp>(recorderOwner, &LevelRecorder::OnLeveledUp);

    Resources::UnloadAll();
    FurnitureData* bare = Slot({"Tent1"}, R"(,"_requiredSkinsToLevelUp":[1],"_levelValues":[5,6,7])", "Furniture/Bare");
    bare->Initialize(nullptr);
    // Without descriptions the authored values 5, 6 and 7 are not used and the value is 1.
    EXPECT_EQ(bare->CurrentLevelValue(), 1);  // values without descriptions
    EXPECT_EQ(bare->CurrentLevelDescription(), nullptr);
    // With no thresholds to reach the level stays 0, even on a slot that was never initialized.
    EXPECT_EQ(Slot({"Tent1"}, "", "Furniture/NoLevels")->CurrentLevel(), 0);
}

TEST_F(FurnitureTest, OverridePricesComeFromCopiesAndLeaveTheAssetsAsAuthored) {
    // Two prices for three skins: the last price serves the remaining skins, so the third costs 20
    // where its asset says 30.
    FurnitureData* slot = Slot({"Tent1", "Tent2", "Tent3"}, R"(,"_useOverrides":true,"_skinsPrices":[10,20])");
    slot->Initialize(nullptr);
    slot->Initialize(nullptr);  // once per run: the skins are not appended again
    ASSERT_EQ(slot->Skins().size(), 3u);
    auto* authored = Resources::Load<FurnitureSkinData>("Skins/Tent3");
    // The slot works on its own copy, so the override never reaches the loaded asset, which other
    // slots may list too.
    EXPECT_NE(slot->Skins()[2], authored);
    EXPECT_EQ(slot->Skins()[2]->Name(), "Tent3");
    EXPECT_EQ(slot->Skins()[2]->PurchaseData().Price(), 20);
    EXPECT_EQ(authored->PurchaseData().Price(), 30);
    EXPECT_EQ(slot->Skins()[0]->Owner(), slot);

    // Buying the authored skin works on the copy of the same name; ownership is the shared item.
    slot->BuySkin(authored, true);
    // Compares pointers: the slot looked the skin up by name and shows its copy, not the object
    // passed in.
    EXPECT_EQ(slot->CurrentSkin(), slot->Skins()[2]);
    EXPECT_TRUE(authored->UnlockData().IsUnlocked());

    // Premium skins are those a shop product sells.
    world.AddAsset("Shop/TentPack", R"({"type":"IapProduct"})");
    Skin("Premium", "Tent4", 99, R"(,"_bundle":"Shop/TentPack","_reputationData":{"_reputationIncrease":7})");
    Skin("Plain", "Tent5", 5, R"(,"_reputationData":{"_reputationIncrease":3})");
    FurnitureData* mixed = Slot({"Premium", "Plain"}, "", "Furniture/Mixed");
    // Passing true counts premium skins as well, 7 + 3 = 10; passing false leaves out the one with
    // a shop product, which gives 3.
    EXPECT_EQ(mixed->CalculateTotalReputationIncrease(true), 10);
    EXPECT_EQ(mixed->CalculateTotalReputationIncrease(false), 3);

    testkit::LogCapture log;
    FurnitureData* unpriced = Slot({"Tent1"}, R"(,"_useOverrides":true)", "Furniture/Unpriced");
    unpriced->Initialize(nullptr);
    EXPECT_TRUE(log.ContainsSubstring("lists none"));
    // With overrides on but no prices listed, the skin keeps its authored price of 10 and the gap
    // is logged.
    EXPECT_EQ(unpriced->Skins()[0]->PurchaseData().Price(), 10);
    EXPECT_FALSE(unpriced->GetPrice(0).has_value());
    // An index past the end takes the last listed price, while a slot with no price list gives no
    // value at all.
    EXPECT_EQ(slot->GetPrice(7), 20);
}

TEST_F(FurnitureTest, OnlyADiscoveredAffordableLockedSkinIsOnOffer) {
    FurnitureData* slot = Slot({"Tent1", "Tent2"});
    slot->Initialize(nullptr);
    // 100 covers both skins, at 10 and 20, so the next check fails on status alone.
    EconomyManager::Instance()->AddCurrency(100, CurrencyType::SoftCurrency);
    EXPECT_FALSE(slot->HasAvailableSkins());  // both still Locked by reputation
    slot->Skins()[1]->UnlockData().SetStatus(AvailableStatus::JustDiscovered);
    EXPECT_TRUE(slot->HasAvailableSkins());
    EconomyManager::Instance()->SubstractCurrency(90, CurrencyType::SoftCurrency);
    EXPECT_FALSE(slot->HasAvailableSkins());  // 20 is more than the 10 held
    slot->Skins()[0]->UnlockData().SetStatus(AvailableStatus::Available);
    // Tent1 costs exactly the 10 that is left, so a balance equal to the price is enough.
    EXPECT_TRUE(slot->HasAvailableSkins());
}

TEST_F(FurnitureTest, OwningASkinKeepsItsGuestUnlockedAndASkinMayBorrowAnotherRecord) {
    world.AddAsset("Guests/Fox", R"({"type":"NormalGuestData","_unlockData":{"_inventoryName":"Guests","_inventoryItemName":"Fox"}})");
    Skin("FoxTent", "Tent1", 5, R"(,"_normalGuestUnlocked":"Guests/Fox")");
    Skin("FoxBanner", "unused", 5, R"(,"_useUnlockableReference":true,"_unlockableReference":"Guests/Fox")");
    // Granted before Initialize, which passes the ownership on to the guest linked to the skin.
    Own("Tent1");
    FurnitureData* slot = Slot({"FoxTent", "FoxBanner"});
    slot->Initialize(nullptr);
    auto* fox = Resources::Load<NormalGuestData>("Guests/Fox");
    EXPECT_TRUE(fox->UnlockData().IsUnlocked());
    FurnitureSkinData* banner = slot->Skins()[1];
    // Compares addresses: the banner hands out the guest's own record and not a copy, so unlocking
    // either one unlocks both.
    EXPECT_EQ(&banner->UnlockData(), &fox->UnlockData());
    EXPECT_EQ(banner->OwnUnlockData().InventoryName(), "");  // a borrowing skin keeps its own record as it is
    slot->SetCurrentSkin(banner);
    EXPECT_EQ(SavedId(), "Fox");  // the borrowed item's name

    testkit::LogCapture log;
    Skin("Dangling", "Tent2", 5, R"(,"_useUnlockableReference":true)");
    auto* dangling = Resources::Load<FurnitureSkinData>("Skins/Dangling");
    // With the reference switched on but nothing named, the skin falls back to its own record and
    // logs it, so callers still get a valid reference.
    EXPECT_EQ(&dangling->UnlockData(), &dangling->OwnUnlockData());
    EXPECT_TRUE(log.ContainsSubstring("names no unlockable"));
}

TEST_F(FurnitureTest, SavingTheSkinWithoutAVariableIsLoggedAndTheSkinStillShows) {
    // This record id was never installed by the fixture, so the save has no variable to write to.
    world.AddAsset("Furniture/Lost", R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + producttest::Id('f', 9) +
                                         R"(","_inventoryName":"Zone00_Tent","_inventoryItemName":"Slot"},"_skins":["Skins/Tent1"]})");
    auto* slot = Resources::Load<FurnitureData>("Furniture/Lost");
    slot->Initialize(nullptr);
    // Capturing starts after Initialize, so the message found below comes from SetCurrentSkin.
    testkit::LogCapture log;
    slot->SetCurrentSkin(slot->Skins()[0]);
    EXPECT_TRUE(log.Contains("Variable not found Zone00_TentSlot" + producttest::Id('f', 9)));
    // A failed save does not undo the change: the skin is current for this run although its id was
    // not stored.
    EXPECT_EQ(slot->CurrentSkin(), slot->Skins()[0]);
}
