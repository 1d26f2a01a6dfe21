/*
 * Checks the rules a store applies to its entries: which modifier sets a price, whether an entry
 * is open, and what a purchase takes, grants and reports. Most tests use one small store, change
 * its modifiers, wallets or item amounts directly, and then ask the store again. A purchase either
 * pays in every currency or changes nothing, so refusals are checked against the balances, the
 * item amounts and the recorded analytics events. Services also run a registered hook, which a
 * test hook here records in a global list. The last test buys from a shipped store.
 */
#include <gtest/gtest.h>

#include <map>

#include "economy/currencies/EconomyManager.h"
#include "economy/stores/NStoreObject.h"
#include "economy/stores/OnTrade.h"
#include "economy/stores/StoreTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using storetest::StoreFixture;

namespace {

// What the hook was given in one call. The store is kept as a plain pointer for an identity check,
// and of the currencies only the count is kept.
struct ServiceCall {
    NStoreObject* store;
    std::vector<double> costs;
    size_t currencies;
};
// Global because the hook's functions are static and have no fixture to write to. The fixture's
// constructor empties it, so calls don't carry over between tests.
std::vector<ServiceCall> gServiceCalls;

class StoreTestTrade : public OnTrade {
    // The two functions below are private, as is the default in a class, so the base needs
    // friendship to reach them.
    friend class OnTrade;
    static void OnBuyProduct(ProductObject&, NStoreObject*, const std::vector<double>&, const std::vector<NCurrency>&) {}
    static void OnBuyService(ServiceObject&, NStoreObject* store, const std::vector<double>& costs, const std::vector<NCurrency>& currencies) {
        gServiceCalls.push_back({store, costs, currencies.size()});
    }
};
// A service finds this hook by two texts, the class name and "StoreTests". Both must match what
// the service test sets on its entry.
NH_REGISTER_TRADE_HOOK(StoreTestTrade, "StoreTests");

// The store "Shop" lists the Lamp (7), the Chair (3) and the Rug (5), and the services Polish (0) and Tip (4).
struct ShopFixture : StoreFixture {
    ShopFixture() {
        gServiceCalls.clear();
        // The modifier containers pair with itemIds by position: 0 is the Lamp, 1 the Chair and 2
        // the Rug.
        world.AddAsset("Stores/Shop", R"({"type":"NStoreObject","idStore":12,"storeName":"Shop","itemIds":[7,3,5],"servicesIds":[0,4],
            "modifiers":{"arrayModifiers":[{"modifiers":[]},{"modifiers":[]},{"modifiers":[]}]},
            "servicesModifiers":{"arrayModifiers":[{"modifiers":[]},{"modifiers":[]}]}})");
    }
    NStoreObject& Shop() { return *TradingManager::GetStore("Shop"); }
    ProductObject& Product(int32_t index) { return *Catalog().GetProduct(index); }
    // Takes a position from 0 to 2, not a catalog index, and is not range checked. It returns the
    // store's own list, so assigning to it changes prices at once.
    std::vector<NEconomyModifier>& ItemModifiers(size_t position) { return Shop().modifiers.arrayModifiers[position].modifiers; }
    // Sets only availability and the cost multiplier. With nothing else configured, the modifier
    // applies at the time the tests ask about.
    static NEconomyModifier Holding(bool available, float multiplier) {
        NEconomyModifier m;
        m.available = available;
        m.costPriceMultiplier = multiplier;
        return m;
    }
    // The same moment as the fixture's clock, for the calls that take the time as an argument.
    static DateTime Now() { return DateTime(2024, 3, 5, 12, 0, 0); }
};

TEST_F(ShopFixture, ItemModifiersComeBeforeStoreModifiersBeforeTheEntrysOwn) {
    NStoreObject& shop = Shop();
    ProductObject& lamp = Product(7);  // [10, 2]
    lamp.modifiers = {Holding(true, 3)};
    EXPECT_EQ(shop.GetPrice(lamp, Now()), (std::vector<double>{30, 6}));  // the entry's own

    shop.storeModifier = {Holding(true, 2)};
    // 10 x 2 and 2 x 2: the store's modifier replaces the entry's x3. If they stacked, the price
    // would be 60 and 12.
    EXPECT_EQ(shop.GetPrice(lamp, Now()), (std::vector<double>{20, 4}));
    // The result points into the store's own list, so it must not be kept across a change to that
    // list.
    EXPECT_EQ(shop.GetModifier(lamp, Now()), &shop.storeModifier[0]);

    ItemModifiers(0) = {Holding(true, 0.5f)};
    EXPECT_EQ(shop.GetPrice(lamp, Now()), (std::vector<double>{5, 1}));
    // The calls by index, through the product and through the store must all agree, since they are
    // different ways to the same price.
    EXPECT_EQ(shop.getPrice(7, Now(), true), (std::vector<double>{5, 1}));
    EXPECT_EQ(lamp.GetPurchasePrices(shop, Now()), (std::vector<double>{5, 1}));
    EXPECT_EQ(shop.EvaluateModifiers(lamp, Now()), 0);
    EXPECT_EQ(shop.GetModifier(7, Now(), true), &ItemModifiers(0)[0]);
    EXPECT_TRUE(shop.IsAvailable(lamp, Now()));

    // An unavailable modifier that decides keeps the base prices and closes the entry.
    ItemModifiers(0) = {Holding(false, 0.5f)};
    // The search stops at the first level with a modifier that applies, even an unavailable one.
    // The store's x2 is still set here but is not used as a fallback.
    EXPECT_FALSE(shop.IsAvailable(lamp, Now()));
    EXPECT_EQ(shop.GetPrice(lamp, Now()), (std::vector<double>{10, 2}));
    shop.storeModifier.clear();
    ItemModifiers(0).clear();
    // With both store lists empty, the Lamp's own list decides. Within a list the first modifier
    // that applies wins, so the x3 behind it has no effect.
    lamp.modifiers = {Holding(false, 1), Holding(true, 3)};
    EXPECT_FALSE(shop.IsAvailable(lamp, Now()));
    EXPECT_EQ(shop.GetPrice(lamp, Now()), (std::vector<double>{10, 2}));  // not the entry's own +x3

    // A closed entry stays closed whatever the store says.
    lamp.modifiers.clear();
    // The entry's own flag is checked apart from the modifiers: an available item modifier can
    // reopen an entry closed by a modifier, but not one closed by this flag.
    lamp.available = false;
    ItemModifiers(0) = {Holding(true, 1)};
    EXPECT_FALSE(shop.IsAvailable(7, Now(), true));
    EXPECT_FALSE(shop.IsAvailable(42, Now(), true));
    // An unknown index yields an empty list, not a price of zero, so callers must check for empty
    // before reading a price.
    EXPECT_TRUE(shop.getPrice(42, Now(), true).empty());
}

TEST_F(ShopFixture, BuyingAProductTakesEveryPriceAndGrantsTheQuantity) {
    NStoreObject& shop = Shop();
    ItemOf(storetest::kChair).SetAmount(1);  // owned before: counted in "TotalItems"
    // Three Lamps cost 30 gold and 6 gems. Gold is one short while gems are plentiful, which shows
    // that one missing currency blocks the whole purchase.
    SetBalance(storetest::kGold, 29);
    SetBalance(storetest::kGems, 100);
    EXPECT_FALSE(shop.buyProduct(7, 3));  // 3 x [10, 2]
    EXPECT_EQ(Balance(storetest::kGold), 29);
    EXPECT_EQ(ItemOf(storetest::kLamp).GetAmount(), 0);
    EXPECT_TRUE(Sent("ItemBrought").empty());

    // Exactly the total in both currencies is enough, and both wallets end at 0.
    SetBalance(storetest::kGold, 30);
    SetBalance(storetest::kGems, 6);
    EXPECT_TRUE(shop.buyProduct(7, 3));
    EXPECT_EQ(Balance(storetest::kGold), 0);
    EXPECT_EQ(Balance(storetest::kGems), 0);
    EXPECT_EQ(ItemOf(storetest::kLamp).GetAmount(), 3);

    auto events = Sent("ItemBrought");
    ASSERT_EQ(events.size(), 2u);
    // Price is for one piece in the first currency, and Money is the gold held before paying.
    EXPECT_EQ(events[0], (std::map<std::string, std::string>{{"ItemBrought", "Lamp"}, {"Price", "10"}, {"Money", "30"}}));
    // Prices are again per piece, joined for both currencies. TotalItems is 1 for the Chair alone,
    // so the three Lamps just bought are not in it.
    EXPECT_EQ(events[1], (std::map<std::string, std::string>{
                             {"Name", "Lamp"}, {"Price", "10, 2"}, {"TotalItems", "1"}, {"IdStore", "12"}, {"StoreName", "Shop"}}));
}

TEST_F(ShopFixture, APurchaseAtTheTopAmountStillPays) {
    SetBalance(storetest::kGold, 12);
    ItemOf(storetest::kChair).SetAmount(1);
    // The result tells that the purchase was paid, not that the amount grew: 12 - 5 leaves 7 gold,
    // while the Chair stays at its top amount of 1.
    EXPECT_TRUE(Shop().buyProduct(3, 1));
    EXPECT_EQ(Balance(storetest::kGold), 7);
    EXPECT_EQ(ItemOf(storetest::kChair).GetAmount(), 1);
}

TEST_F(ShopFixture, PurchasesThatWouldPayTheBuyerOrAreNotListedAreRefused) {
    NStoreObject& shop = Shop();
    SetBalance(storetest::kGold, 100);
    SetBalance(storetest::kGems, 100);
    testkit::LogCapture log;
    // Zero and negative quantities are refused up front. At -2, a price of 10 would come to -20
    // and add gold to the wallet.
    EXPECT_FALSE(shop.buyProduct(7, 0));
    EXPECT_FALSE(shop.buyProduct(7, -2));
    EXPECT_FALSE(shop.buyService(0, -1));
    EXPECT_FALSE(shop.buyProduct(9, 1));  // in the catalog, not in this store
    EXPECT_TRUE(log.Contains("The product 9 dont exist in this store (Shop)"));
    EXPECT_FALSE(shop.buyProduct(42, 1));
    // An index missing from the catalog is logged as -1, not as the 42 asked for, while the 9
    // above is a real product and keeps its number.
    EXPECT_TRUE(log.Contains("The product -1 dont exist in this store (Shop)"));
    EXPECT_FALSE(shop.buyService(42, 1));
    EXPECT_TRUE(log.Contains("The service -1 dont exist in this store (Shop)"));

    NEconomyModifier discount;
    discount.costAdditive = true;
    // The amount is added to each price, so [10, 2] becomes [-10, -18].
    discount.costAdditiveAmount = -20;
    ItemModifiers(0) = {discount};
    EXPECT_FALSE(shop.buyProduct(7, 1));  // -10 and -18 would pay out
    EXPECT_TRUE(log.ContainsSubstring("is not a number or below 0; the purchase is refused"));
    // Cleared first, so that the next refusal comes from the price count and not from the negative
    // prices.
    ItemModifiers(0).clear();
    Product(7).costAmmounts = {10};  // one price for two currencies
    EXPECT_FALSE(shop.buyProduct(7, 1));
    EXPECT_TRUE(log.ContainsSubstring("has 1 prices for 2 currencies"));

    // Checked once at the end: none of the refusals above may have moved a balance, granted an
    // item or sent an event.
    EXPECT_EQ(Balance(storetest::kGold), 100);
    EXPECT_EQ(Balance(storetest::kGems), 100);
    EXPECT_EQ(ItemOf(storetest::kLamp).GetAmount(), 0);
    EXPECT_TRUE(Sent("ItemBrought").empty());
}

TEST_F(ShopFixture, BuyingAServicePaysAndRunsItsHook) {
    NStoreObject& shop = Shop();
    ServiceObject& tip = *Catalog().GetService(4);  // [1, 1]
    // These two texts select the hook registered at the top of the file.
    tip.classToExcecute = "StoreTestTrade";
    tip.assemblyOfClass = "StoreTests";
    SetBalance(storetest::kGold, 5);
    SetBalance(storetest::kGems, 1);
    // Two tips need 2 gold and 2 gems, and there is only 1 gem. The hook must not run for a
    // refused purchase.
    EXPECT_FALSE(shop.buyService(4, 2));
    EXPECT_TRUE(gServiceCalls.empty());

    EXPECT_TRUE(shop.TryBuy(tip, 1));
    EXPECT_EQ(Balance(storetest::kGold), 4);
    EXPECT_EQ(Balance(storetest::kGems), 0);
    ASSERT_EQ(gServiceCalls.size(), 1u);
    // The hook receives the selling store itself, plus one cost for each currency.
    EXPECT_EQ(gServiceCalls[0].store, &shop);
    EXPECT_EQ(gServiceCalls[0].costs, (std::vector<double>{1, 1}));
    EXPECT_EQ(gServiceCalls[0].currencies, 2u);
    EXPECT_EQ(Sent("ServiceBrought"), (std::vector<std::map<std::string, std::string>>{{{"ServiceBrought", "Tip"}, {"Price", "1"}, {"Money", "5"}}}));
    // Besides the event with data, a second one named after the service is addressed to a single
    // provider.
    EXPECT_EQ(SentTo("Tip_ServiceBrought"), (std::vector<std::vector<AnalyticProviders>>{{AnalyticProviders::Engine}}));

    // A product purchase runs no hook; an entry of another kind is not bought.
    SetBalance(storetest::kGold, 10);
    SetBalance(storetest::kGems, 1);
    // The Rug costs [3, 1], which the wallets just set can pay, so the unchanged call count isn't
    // due to a refusal.
    EXPECT_TRUE(Product(5).TryBuy(&shop, 1));
    EXPECT_EQ(gServiceCalls.size(), 1u);
    GenericObject plain;
    EXPECT_FALSE(shop.TryBuy(plain, 1));
    // Without a store there is nothing to buy from, so the attempt fails instead of using the
    // entry's own prices.
    EXPECT_FALSE(tip.TryBuy(nullptr, 1));
}

TEST_F(ShopFixture, ListsOfTheStore) {
    NStoreObject& shop = Shop();
    ItemOf(storetest::kLamp).SetAmount(1);  // owned, although renewable
    Product(3).modifiers = {Holding(false, 1)};
    std::vector<ProductObject*> available = shop.GetAvailableProducts(Now());
    // The Lamp is left out because it is owned and the Chair because its own modifier closes it,
    // so only the Rug remains.
    EXPECT_EQ(available, (std::vector<ProductObject*>{&Product(5)}));
    // Position 1 is the Chair. The store's item modifier is looked at before the Chair's own, so
    // the closing one no longer counts.
    ItemModifiers(1) = {Holding(true, 1)};  // the store reopens the Chair
    EXPECT_EQ(shop.GetAvailableProducts(Now()).size(), 2u);
    EXPECT_EQ(shop.GetUnlockedProducts(), (std::vector<ProductObject*>{&Product(7)}));
    EXPECT_EQ(shop.GetAllInventoryItems().size(), 3u);
    EXPECT_EQ(shop.GetAvailableServices(Now()).size(), 2u);

    // The product cache stays while the count of listed indices does.
    const std::vector<ProductObject*> first = shop.GetAllProducts();
    // Still three indices, so the cached products are returned although the first index is now 9.
    // The comparison works because first is a copy.
    shop.itemIds = {9, 3, 5};
    EXPECT_EQ(shop.GetAllProducts(), first);
    // The count drops to two, which rebuilds the list. The unknown index 42 is left out.
    shop.itemIds = {9, 42};
    EXPECT_EQ(shop.GetAllProducts(), (std::vector<ProductObject*>{&Product(9)}));
    shop.servicesIds = {4, 42};
    // Services differ from products here: an unknown index stays in the list as null, so callers
    // must check each entry.
    EXPECT_EQ(shop.GetAllServices(), (std::vector<ServiceObject*>{Catalog().GetService(4), nullptr}));

    // The result is a position in the store's current lists. The Rug is no longer listed, hence
    // -1, while service 4 now stands first.
    EXPECT_EQ(shop.GetInternalIndex(&Product(5)), -1);
    EXPECT_EQ(shop.GetInternalIndex(Catalog().GetService(4)), 0);
    EXPECT_EQ(shop.StorePref(), "StoreReload_12");
    testkit::LogCapture log;
    EXPECT_EQ(shop.GetProductByGUID(std::string_view("lamp")), nullptr);
    EXPECT_TRUE(log.Contains("The ItemId is not a valid Guid"));
    int32_t index = 0;
    // Product 5 is found although itemIds no longer lists it, so a result here doesn't mean that
    // the store sells it.
    EXPECT_EQ(shop.GetProductByGUID(std::string_view(storetest::kRug), &index), &Product(5));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(shop.GetProductByInventoryItem(&ItemOf(storetest::kChair)), &Product(3));
    EXPECT_EQ(shop.GetInventoryType(3), 1);
}

TEST_F(StoreFixture, AStoreWithFewerContainersThanEntriesHasNoItemModifiersForTheRest) {
    world.AddAsset("Stores/Short", R"({"type":"NStoreObject","storeName":"Short","itemIds":[7,3],
        "modifiers":{"arrayModifiers":[{"modifiers":[{"costPriceMultiplier":2}]}]}})");
    // The capture must exist before the store is first fetched, because the message is logged
    // while it loads.
    testkit::LogCapture log;
    NStoreObject& store = *TradingManager::GetStore("Short");
    EXPECT_TRUE(log.ContainsSubstring("has fewer modifier containers than listed entries"));
    // The only container belongs to the first entry, so the Lamp doubles to [20, 4]. The Chair has
    // none and keeps its base prices, and both stay available.
    EXPECT_EQ(store.GetPrice(*Catalog().GetProduct(7), DateTime(2024, 3, 5)), (std::vector<double>{20, 4}));
    EXPECT_EQ(store.GetPrice(*Catalog().GetProduct(3), DateTime(2024, 3, 5)), (std::vector<double>{5, 0}));
    EXPECT_EQ(store.GetAvailableProducts(DateTime(2024, 3, 5)).size(), 2u);
}

}  // namespace

namespace {

// The shipped night market: closed by day, and its coin pouch turns gems into coins through the wallets.
TEST(ShippedStoresTest, TheNightMarketSellsTheCoinPouchAtNight) {
    testkit::World world;
    using Fennmoor::Nookhaven::CurrencyType;
    using Fennmoor::Nookhaven::EconomyManager;
    EconomyManager* economy = EconomyManager::Instance();
    economy->AddCurrency(12, CurrencyType::HardCurrency);
    NStoreObject* market = TradingManager::GetStore("NightMarket");
    ASSERT_NE(market, nullptr);
    ServiceObject* pouch = TradingManager::tradingObject()->GetServiceByName("CoinPouch");
    ASSERT_NE(pouch, nullptr);

    // The time passed in comes from the world clock, so moving it from noon to 22:00 is all it
    // takes to open the entry.
    world.clock().SetUtc(DateTime(2024, 3, 5, 12, 0, 0));
    EXPECT_FALSE(market->IsAvailable(*pouch, world.clock().Now()));
    world.clock().SetUtc(DateTime(2024, 3, 5, 22, 0, 0));
    EXPECT_TRUE(market->IsAvailable(*pouch, world.clock().Now()));
    std::vector<double> hard;
    // The subscriber is called at once with the current value, so the list starts with 12 before
    // anything is bought.
    auto h = economy->SubscribeHardCurrencyChanged([&](double v) { hard.push_back(v); });
    EXPECT_TRUE(market->TryBuy(*pouch, 1));
    // 12 - 5 = 7 gems. The subscriber sees the payment as one change, with no value between 12 and
    // 7.
    EXPECT_EQ(economy->HardCurrency(), 7);
    EXPECT_EQ(economy->SoftCurrency(), 250);
    EXPECT_EQ(hard, (std::vector<double>{12, 7}));
}

}  // namespace
