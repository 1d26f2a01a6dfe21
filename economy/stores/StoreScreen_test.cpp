/*
 * Opens store screens in a test world and checks which picks they draw, what they write to
 * Preferences and what a purchase changes. Enabling a screen starts it all: depending on the
 * stored restock time it either draws new picks or rebuilds the old ones from their slot records.
 * Buying marks the slot's record, so a later reopening can tell sold picks from open ones. The
 * tests therefore fill in a screen's fields while its object is inactive, and move the world clock
 * by hand to cross the restock time. The last test takes the same path with the shipped content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "economy/currencies/EconomyManager.h"
#include "economy/stores/NItemStoreController.h"
#include "economy/stores/NStoreController.h"
#include "economy/stores/NStoreObject.h"
#include "economy/stores/StoreTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using storetest::StoreFixture;
using Pick = NStoreControllerBase::Pick;

namespace {

// The store "Corner" lists Lamp (7, costs 10, renewable, top 10), Chair (3, costs 5, top 1), Rug (5, costs 3,
// top 3) and the second Lamp (9, costs 1, top 1); it shows 3 picks and restocks after an hour.
struct ScreenFixture : StoreFixture {
    ScreenFixture() {
        // Each listed entry has its own modifier container, matched by position, so a test can
        // close one entry by adding to arrayModifiers at that entry's place in itemIds.
        world.AddAsset("Stores/Corner", R"({"type":"NStoreObject","idStore":21,"storeName":"Corner","itemIds":[7,3,5,9],
            "numberOfShowedItems":3,"minNumberOfCheapItems":1,"restockTimeInSeconds":3600,
            "modifiers":{"arrayModifiers":[{"modifiers":[]},{"modifiers":[]},{"modifiers":[]},{"modifiers":[]}]}})");
        // Two entries for three shown slots: a draw from this store leaves one slot without a
        // candidate.
        world.AddAsset("Stores/Pair", R"({"type":"NStoreObject","idStore":22,"storeName":"Pair","itemIds":[3,5],
            "numberOfShowedItems":3,"restockTimeInSeconds":60,"modifiers":{"arrayModifiers":[{"modifiers":[]},{"modifiers":[]}]}})");
    }
    // Returns the loaded store itself, so changes a test makes here are seen by screens that use
    // the same store. The name must belong to an added asset, because the result is dereferenced
    // unchecked.
    NStoreObject& Store(const char* name) { return *TradingManager::GetStore(name); }
    // Takes the catalog index (7, 3, 5 or 9), not a position in the store's list.
    ProductObject& Product(int32_t index) { return *Catalog().GetProduct(index); }

    // A store screen keyed 5, enabled at once; `before` runs while it is still inactive.
    NStoreController* Open(const char* storeName = "Corner", std::function<void(NStoreController&)> before = {}) {
        GameObject* g = GameObject::Create("StoreScreen");
        // The object is inactive while the component is added and filled in, because the screen
        // picks its items as soon as it is enabled and needs its store and key by then.
        g->SetActive(false);
        auto* screen = g->AddComponent<NStoreController>();
        screen->store = &Store(storeName);
        screen->storeName = 5;
        if (before) before(*screen);
        g->SetActive(true);
        return screen;
    }
    static void Reopen(NStoreControllerBase& screen) {
        // Runs the enabling path again without touching the clock, so the stored restock time
        // alone decides between a restore and a new draw.
        screen.SetEnabled(false);
        screen.SetEnabled(true);
    }
    static std::vector<int32_t> Indices(const std::vector<Pick>& picks) {
        std::vector<int32_t> out;
        // An empty slot becomes -1 instead of being skipped, so positions in the result still
        // match positions in the pick list.
        for (const Pick& p : picks) out.push_back(p ? p->index : -1);
        return out;
    }
};

TEST_F(ScreenFixture, TheFirstOpeningDrawsAndLaterOnesRestoreUntilTheRestockTime) {
    testkit::LogCapture log;
    NStoreController* screen = Open();
    EXPECT_TRUE(log.Contains("Reloading"));
    // The world starts at 12:00 and the store restocks after 3600 seconds, which gives 13:00. The
    // 5 in the key is the screen's storeName.
    EXPECT_EQ(Preferences::GetString("StoreReload_5"), "2024-03-05 13:00:00.0000000");
    const std::vector<int32_t> drawn = Indices(screen->ItemsOnStore());
    ASSERT_EQ(drawn.size(), 3u);
    // Each drawn slot is saved at once as its own record, where prefId repeats the slot number.
    // These records are what the next opening reads.
    for (size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(Preferences::GetString("5_Item_" + std::to_string(i)),
                  "{\"itemId\":" + std::to_string(drawn[i]) + ",\"tierUnlocked\":false,\"prefId\":" + std::to_string(i) + "}");
    EXPECT_FALSE(Preferences::HasKey("StoreReload_21"));  // the scene's key, not the store's id

    // Called directly, this marks the pick as sold without taking payment: the fixture's wallets
    // are empty here. The full purchase is tested through the pick views further down.
    screen->OnBuyItem(screen->ItemsOnStore()[1]);
    // 12:59:59 is one second short of the restock time, so this reopening must still restore the
    // same picks, including the sold mark on slot 1.
    world.clock().Advance(TimeSpan(0, 59, 59));
    log.Clear();
    Reopen(*screen);
    EXPECT_TRUE(log.Contains("Persistent"));
    EXPECT_EQ(Indices(screen->ItemsOnStore()), drawn);
    EXPECT_FALSE(screen->ItemsOnStore()[0]->Bought());
    EXPECT_TRUE(screen->ItemsOnStore()[1]->Bought());

    // Exactly 13:00:00 already counts as due. The next restock time is one hour from this opening,
    // 14:00.
    world.clock().Advance(TimeSpan(0, 0, 1));
    log.Clear();
    Reopen(*screen);
    EXPECT_TRUE(log.Contains("Reloading"));
    EXPECT_EQ(Preferences::GetString("StoreReload_5"), "2024-03-05 14:00:00.0000000");
    for (const Pick& p : screen->ItemsOnStore()) EXPECT_FALSE(p->Bought());
    // The new draw has overwritten the slot's record, so the old sold mark can't pass to the item
    // now in slot 1.
    EXPECT_EQ(Preferences::GetString("5_Item_1").find("\"tierUnlocked\":true"), std::string::npos);
}

TEST_F(ScreenFixture, SlotsWithoutACandidateStayEmptyAndLoseTheirRecord) {
    // A leftover sold record for a slot that this draw can't fill. If it stayed, the next opening
    // would restore a pick that was not drawn.
    Preferences::SetString("22_Item_2", "{\"itemId\":5,\"tierUnlocked\":true,\"prefId\":2}");
    GameObject* g = GameObject::Create("Screen");
    g->SetActive(false);
    // The base controller has no storeName set here, so its keys are built from the store's own
    // id, 22.
    auto* screen = g->AddComponent<NStoreControllerBase>();
    screen->store = &Store("Pair");
    g->SetActive(true);
    EXPECT_EQ(screen->GetPrefsKey(), 22);
    ASSERT_EQ(screen->ItemsOnStore().size(), 3u);
    EXPECT_NE(screen->ItemsOnStore()[0], nullptr);
    EXPECT_NE(screen->ItemsOnStore()[1], nullptr);
    // The list keeps its full length of three with a null at the end, so code that walks
    // ItemsOnStore after a draw has to check each pick.
    EXPECT_EQ(screen->ItemsOnStore()[2], nullptr);
    EXPECT_TRUE(Preferences::HasKey("22_Item_1"));
    EXPECT_FALSE(Preferences::HasKey("22_Item_2"));
}

TEST_F(ScreenFixture, TheFirstPickComesFromTheThreeCheapest) {
    // Changed before the screen opens, so that the four costs differ and exactly one item, the
    // Lamp at 9, lies outside the three cheapest.
    Product(7).costAmmounts = {9, 0};  // candidates cost 9, 5, 3 and 1
    NStoreController* screen = Open();
    std::set<double> firstCosts;
    for (int seed = 1; seed <= 40; ++seed) {
        // A fixed seed per round makes the draws repeatable, while 40 different seeds give each of
        // the three cheapest items a chance to come first.
        Random::InitState(seed);
        // Forces a new draw without moving the clock.
        screen->OnTimeUp();
        ASSERT_EQ(screen->ItemsOnStore().size(), 3u);
        firstCosts.insert(screen->ItemsOnStore()[0]->Cost());
        std::vector<int32_t> indices = Indices(screen->ItemsOnStore());
        // Sorting puts equal indices side by side, so std::unique returns the end only when no
        // index occurs twice. The pick order is lost, which is why this works on a copy.
        std::sort(indices.begin(), indices.end());
        EXPECT_EQ(std::unique(indices.begin(), indices.end()), indices.end()) << "no pick twice";
    }
    // Equality checks both sides: 1, 3 and 5 each came first at least once, and 9 never did.
    EXPECT_EQ(firstCosts, (std::set<double>{1, 3, 5}));
}

TEST_F(ScreenFixture, CandidatesAreWhatThePlayerMayStillGet) {
    NStoreController* screen = Open();
    std::vector<Inventory::InventoryItemData*> items = Store("Corner").GetAllInventoryItems();
    // Evaluated anew on each call, so every expectation below sees the amounts and modifiers set
    // just before it. The expected lists follow the order of itemIds.
    auto candidates = [&] { return Indices(*screen->GetRandomUniqueItems(items)); };
    EXPECT_EQ(candidates(), (std::vector<int32_t>{7, 3, 5, 9}));
    ItemOf(storetest::kRug).SetAmount(1);  // owned once, not renewable, below its top
    ItemOf(storetest::kLamp).SetAmount(9);  // renewable, below its top
    EXPECT_EQ(candidates(), (std::vector<int32_t>{7, 3, 9}));
    // At its top amount of 10 even a renewable item drops out.
    ItemOf(storetest::kLamp).SetAmount(10);
    EXPECT_EQ(candidates(), (std::vector<int32_t>{3, 9}));
    // Container 1 belongs to the second listed entry, product 3. The Rug and the Lamp are already
    // out, so only the second Lamp remains.
    Store("Corner").modifiers.arrayModifiers[1].modifiers.emplace_back().available = false;  // the store closes the Chair
    EXPECT_EQ(candidates(), (std::vector<int32_t>{9}));
}

TEST_F(ScreenFixture, SoldOutCountsTheStoredPicks) {
    GameObject* g = GameObject::Create("Screen");
    g->SetActive(false);
    auto* screen = g->AddComponent<NStoreController>();
    screen->store = &Store("Corner");
    screen->storeName = 5;
    // Asked before the object is active: the answer comes from the stored records, so a store that
    // has never been drawn counts as sold out.
    EXPECT_TRUE(screen->IsStoreSoldOut());  // nothing stored
    g->SetActive(true);
    EXPECT_FALSE(screen->IsStoreSoldOut());
    for (const Pick& p : screen->ItemsOnStore()) screen->OnBuyItem(p);
    EXPECT_TRUE(screen->IsStoreSoldOut());

    testkit::LogCapture log;
    // Slot 3 lies past the three shown slots, yet its record is read. An item the store doesn't
    // list is reported and doesn't count as something left to buy.
    Preferences::SetString("5_Item_3", "{\"itemId\":99,\"tierUnlocked\":false,\"prefId\":3}");
    EXPECT_TRUE(screen->IsStoreSoldOut());
    EXPECT_TRUE(log.Contains("The item 99 doesn't exist int the store \"Corner\""));
}

TEST_F(ScreenFixture, ARestoredPickIsPricedByTheStoreAndANewOneByTheProduct) {
    NEconomyModifier own, storeWide;
    own.costPriceMultiplier = 2;
    storeWide.costPriceMultiplier = 3;
    // The Rug's base prices are [3, 1]. Its own modifier doubles them and the store's triples
    // them, so the resulting cost tells which of the two was applied.
    Product(5).modifiers = {own};
    Store("Corner").storeModifier = {storeWide};
    NStoreController* screen = Open();
    auto rug = [&]() -> Pick {
        for (const Pick& p : screen->ItemsOnStore())
            if (p && p->index == 5) return p;
        return nullptr;
    };
    Random::InitState(3);
    // The Rug may be missing from a draw, so the test redraws up to 20 times from a fixed seed
    // until it appears.
    for (int i = 0; i < 20 && !rug(); ++i) screen->OnTimeUp();
    ASSERT_NE(rug(), nullptr);
    // 3 x 2: a new pick uses the product's own modifier and ignores the store's.
    EXPECT_EQ(rug()->Cost(), 6);
    Reopen(*screen);
    ASSERT_NE(rug(), nullptr);
    // 3 x 3: a restored pick is priced through the store, whose modifier replaces the product's
    // own instead of stacking with it, which would give 18.
    EXPECT_EQ(rug()->Cost(), 9);
    EXPECT_EQ(rug()->Costs(), (std::vector<double>{9, 3}));
}

TEST_F(ScreenFixture, UnreadableStoredTextsAreDueOrLeftOut) {
    // A restock time that can't be parsed counts as already passed, so the screen draws again and
    // writes a valid one.
    Preferences::SetString("StoreReload_5", "next Tuesday");
    testkit::LogCapture log;
    NStoreController* screen = Open();
    EXPECT_TRUE(log.Contains("Reloading"));
    Preferences::SetString("5_Item_0", "not a record");
    Reopen(*screen);
    EXPECT_TRUE(log.Contains("Persistent"));
    // A broken record is dropped from the list instead of leaving a null, so after a restore a
    // pick's position may differ from its slot number.
    EXPECT_EQ(screen->ItemsOnStore().size(), 2u);
    EXPECT_TRUE(log.ContainsSubstring("\"5_Item_0\" is not a pick record"));

    // A pick whose slot record was removed is not marked and not reported.
    Pick pick = screen->ItemsOnStore()[0];
    // The key is built from the pick's prefId for that reason: with slot 0 dropped, the first pick
    // in the list belongs to another slot.
    Preferences::DeleteKey("5_Item_" + std::to_string(pick->serialized->prefId));
    log.Clear();
    // The pick is handed back either way, so the return value doesn't show whether the purchase
    // was recorded.
    EXPECT_EQ(screen->OnBuyItem(pick), pick);
    EXPECT_FALSE(pick->Bought());
    EXPECT_TRUE(log.ContainsSubstring("has no stored slot record"));
    EXPECT_TRUE(Sent("ItemPurchase").empty());
}

// Pick views made from the template under the holder: a buy goes through the store first, and only a
// purchase that succeeded marks the slot sold.
TEST_F(ScreenFixture, PickViewsBuyThroughTheStoreAndThenShowSold) {
    // The "./" paths name the children that hold the view's image, price text and button.
    world.AddAsset("Store/PickView", R"({"type":"Template","root":{"name":"Pick","components":[
        {"type":"NItemStoreController","itemImage":"./Image","price":"./Price","buyButton":"./Buy"}],
        "children":[{"name":"Image","components":[{"type":"Image"}]},{"name":"Price","components":[{"type":"RichText"}]},
                    {"name":"Buy","components":[{"type":"Button"}]}]}})");
    GameObject* holder = GameObject::Create("Holder");
    GameObject::Create("Leftover", holder->transform());
    // The template and the holder must be set before enabling, since the views are created during
    // that step.
    NStoreController* screen = Open("Pair", [&](NStoreController& s) {
        s.itemPrefab = Resources::Load<GameObjectTemplate>("Store/PickView");
        s.itemsHolder = holder;
    });
    // Without this step the search below would still find the leftover child's object under the
    // holder.
    world.Step();  // the leftover child is destroyed at the end of the frame
    std::vector<NItemStoreController*> views = holder->GetComponentsInChildren<NItemStoreController>();
    ASSERT_EQ(views.size(), 3u);  // the Chair, the Rug and an empty slot
    NItemStoreController* chair = nullptr;
    for (auto* v : views)
        if (v->Model() && v->Model()->index == 3) chair = v;
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->price->text(), "5");
    EXPECT_TRUE(chair->itemImage->enabled());
    // The empty slot sits at one end of the list, so a view without a model is either the first or
    // the last.
    NItemStoreController* empty = views[0]->Model() ? views[2] : views[0];
    EXPECT_EQ(empty->price->text(), "[Store_Sold]");
    EXPECT_FALSE(empty->itemImage->enabled());

    SetBalance(storetest::kGold, 4);  // the Chair costs 5
    chair->buyButton->Press();
    // One gold short: the store refuses, so the slot stays open and no event is sent.
    EXPECT_FALSE(chair->Model()->Bought());
    EXPECT_EQ(chair->price->text(), "5");
    EXPECT_TRUE(Sent("ItemPurchase").empty());

    SetBalance(storetest::kGold, 7);
    chair->buyButton->Press();
    EXPECT_TRUE(chair->Model()->Bought());
    EXPECT_EQ(chair->price->text(), "[Store_Sold]");
    // 7 - 5 = 2.
    EXPECT_EQ(Balance(storetest::kGold), 2);
    EXPECT_EQ(ItemOf(storetest::kChair).GetAmount(), 1);
    // ItemID is the catalog index, not the inventory id, and AmountOnInventory already includes
    // the Chair just bought.
    EXPECT_EQ(Sent("ItemPurchase"), (std::vector<std::map<std::string, std::string>>{{{"Store", "Pair"},
                                                                                       {"ItemID", "3"},
                                                                                       {"AmountOnInventory", "1"},
                                                                                       {"Cost", "5"},
                                                                                       {"Currency", "No premium"},
                                                                                       {"Status", "Purchased"}}}));
    chair->buyButton->Press();  // sold: nothing more is bought
    EXPECT_EQ(Balance(storetest::kGold), 2);

    // Reopened before the restock time, the bought slot shows sold.
    Reopen(*screen);
    // The views from the first opening go away at the end of the frame. They must be gone before
    // counting, and the pointers taken above must not be used afterwards.
    world.Step();
    views = holder->GetComponentsInChildren<NItemStoreController>();
    ASSERT_EQ(views.size(), 2u);  // the restored picks
    // Model() needs no null check here: the empty slot has no record, so a restore makes no view
    // for it.
    auto restored = std::find_if(views.begin(), views.end(), [](auto* v) { return v->Model()->index == 3; });
    ASSERT_NE(restored, views.end());
    EXPECT_EQ((*restored)->price->text(), "[Store_Sold]");
    EXPECT_FALSE((*restored)->itemImage->enabled());
}

}  // namespace

namespace {

// The shipped store screen of the campfire market: two picks from the shipped catalog, kept under key 1,
// bought with the coin wallet and shown sold in the player's language.
TEST(ShippedStoreScreenTest, TheCampfireMarketScreenDrawsBuysAndShowsSold) {
    // Built without a content folder of its own, unlike the fixture's world, so the shipped assets
    // are loaded.
    testkit::World world;
    using Fennmoor::Nookhaven::CurrencyType;
    using Fennmoor::Nookhaven::EconomyManager;
    world.clock().SetUtc(DateTime(2024, 3, 5, 12, 0, 0));  // a Tuesday noon: no market or lantern discount
    // 45 coins cover the lantern at 40 but not the campfire at 150, so one purchase succeeds and
    // the other is refused.
    EconomyManager::Instance()->AddCurrency(45, CurrencyType::SoftCurrency);

    auto* screenTemplate = Resources::Load<GameObjectTemplate>("StoreScreen/CampfireMarket");
    ASSERT_NE(screenTemplate, nullptr);
    GameObject* screen = Instantiate(screenTemplate);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Preferences::HasKey("StoreReload_1"));
    EXPECT_TRUE(Preferences::HasKey("1_Item_0"));
    EXPECT_TRUE(Preferences::HasKey("1_Item_1"));
    std::vector<NItemStoreController*> views = screen->GetComponentsInChildren<NItemStoreController>();
    ASSERT_EQ(views.size(), 2u);
    std::map<std::string, NItemStoreController*> byPrice;
    // The draw order is random, so views are found by their price text. The map keeps the text
    // from before any purchase, so "40" still leads to the lantern's view once it reads "Sold".
    for (auto* v : views) byPrice[v->price->text()] = v;
    ASSERT_EQ(byPrice.count("150"), 1u);  // the campfire
    ASSERT_EQ(byPrice.count("40"), 1u);   // the lantern

    byPrice["40"]->buyButton->Press();
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 5);
    EXPECT_EQ(byPrice["40"]->price->text(), "Sold");
    byPrice["150"]->buyButton->Press();  // short of coins: nothing changes
    EXPECT_EQ(byPrice["150"]->price->text(), "150");
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 5);
}

}  // namespace
