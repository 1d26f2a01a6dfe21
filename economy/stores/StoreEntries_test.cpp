/*
 * Exercises currencies, catalog entries, purchase hooks and the multi-edit views against the
 * catalog, items and saved variables that StoreFixture sets up. Tests take an entry by reference,
 * change its fields in place, call it, and then read the result back from item amounts, variable
 * balances or the captured log. Refused operations are checked twice: by their return value or log
 * line, and by balances that stay as they were. Purchase hooks have no instance, so their calls
 * are collected in a global list that the fixture empties before a test starts.
 */
#include <gtest/gtest.h>

#include "economy/currencies/EconomyManager.h"
#include "economy/stores/MultipleProductObjects.h"
#include "economy/stores/OnTrade.h"
#include "economy/stores/StoreTestSupport.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using Brackenfold::VuvodFramework::Inventory::InventoryDatabase;
using storetest::StoreFixture;

namespace {

// A hook that records its calls.
struct HookCall {
    std::string service;
    std::vector<double> costs;
    // The length of the currency list the hook received, not the list itself.
    size_t currencies = 0;
};
// Shared by the tests of this binary, because the hooks are static and have no object to store
// their calls in.
std::vector<HookCall> gHookCalls;

// The hooks are private members, so OnTrade needs the friendship to reach them.
class RecordingTrade : public OnTrade {
    friend class OnTrade;
    static void OnBuyProduct(ProductObject&, NStoreObject*, const std::vector<double>&, const std::vector<NCurrency>&) {}
    static void OnBuyService(ServiceObject& s, NStoreObject*, const std::vector<double>& costs, const std::vector<NCurrency>& currencies) {
        // Name and costs are copied, since the references belong to the caller and the record is
        // read after the call.
        gHookCalls.push_back({s.name, costs, currencies.size()});
    }
};
// Enters the class in the hook registry; the service test finds it as "RecordingTrade" in
// "StoreTests", and both texts have to match there.
NH_REGISTER_TRADE_HOOK(RecordingTrade, "StoreTests");

struct EntryFixture : StoreFixture {
    // Without this, calls recorded by an earlier test would be counted in the next one.
    EntryFixture() { gHookCalls.clear(); }
    ProductObject& Lamp() { return *Catalog().GetProduct(7); }
    ProductObject& Chair() { return *Catalog().GetProduct(3); }
    // Builds a modifier without lapses or comparisons, so it holds at any date. `available` is
    // what it says about the entry while it holds; `additive` is added to each price in place of a
    // multiplier.
    static NEconomyModifier Holding(bool available, float additive) {
        NEconomyModifier m;
        m.available = available;
        m.costAdditive = true;
        m.costAdditiveAmount = additive;
        return m;
    }
};

TEST_F(EntryFixture, ItemAndVariableCurrenciesReadAndWriteTheirBalances) {
    NCurrency token(&ItemOf(storetest::kToken));
    EXPECT_TRUE(token.isInventoryItem());
    // Item amounts are whole numbers: 7.9 is stored as 7.
    token.SetValue(7.9);
    EXPECT_EQ(ItemOf(storetest::kToken).GetAmount(), 7);
    // The change is truncated before it is added: -2.5 becomes -2 and 7 - 2 gives 5. Truncating
    // the sum 4.5 would give 4.
    token.AddValue(-2.5);
    EXPECT_EQ(token.GetValue(), 5);
    EXPECT_EQ(token.GetName(), "Token");
    EXPECT_EQ(token.GetFullName(), "Shop/Token");

    // A variable keeps its fraction, 12.5 + 0.25 = 12.75, and its full name joins the parts with
    // ":" where an item uses "/".
    NCurrency gold(SaveManager::GetPersistentVariableBase(std::string_view(storetest::kGold)));
    EXPECT_TRUE(gold.isVariable());
    gold.SetValue(12.5);
    gold.AddValue(0.25);
    EXPECT_EQ(Balance(storetest::kGold), 12.75);
    EXPECT_EQ(gold.GetFullName(), "Shop:Gold");

    testkit::LogCapture log;
    NCurrency missingItem;
    missingItem.guid = storetest::kGold;  // a variable's GUID named as an item
    EXPECT_EQ(missingItem.GetName(), "<none>");
    // A currency that resolves to nothing reads as 0, while writing to it is logged and changes
    // nothing.
    EXPECT_EQ(missingItem.GetValue(), 0);
    missingItem.SetValue(3);
    EXPECT_TRUE(log.ContainsSubstring("does not exist; its balance is not written"));
    NCurrency notAGuid;
    notAGuid.variableSelected = true;
    notAGuid.guid = "gold";
    EXPECT_EQ(notAGuid.GetGuid(), Guid::Empty());
    EXPECT_EQ(notAGuid.GetFullName(), "<none>");
    EXPECT_TRUE(log.Contains("\"gold\" isn't a GUID"));
    // NaN has no whole number to store, so the write is dropped and the amount stays 5.
    token.SetValue(std::nan(""));
    EXPECT_EQ(token.GetValue(), 5);
}

TEST_F(EntryFixture, AWalletVariableIsWrittenThroughTheEconomyManager) {
    using Fennmoor::Nookhaven::EconomyManager;
    EconomyManager* economy = EconomyManager::Instance();
    // Makes gold the wallet's soft currency, so writes to this variable have to reach the
    // manager's subscribers too.
    economy->_softCurrencyVar = storetest::kGold;
    std::vector<double> seen;
    auto h = economy->SubscribeSoftCurrencyChanged([&](double v) { seen.push_back(v); });
    NCurrency gold(SaveManager::GetPersistentVariableBase(std::string_view(storetest::kGold)));
    gold.SetValue(40);
    gold.AddValue(-15);
    // The leading 0 is the balance at the time of subscribing, delivered at once; then 40 is set,
    // and 40 - 15 = 25.
    EXPECT_EQ(seen, (std::vector<double>{0, 40, 25}));
    EXPECT_EQ(Balance(storetest::kGold), 25);
}

TEST_F(EntryFixture, CurrenciesAreEqualByHashAndThenByTheirPair) {
    NCurrency a, b, c, d;
    a.variableSelected = b.variableSelected = true;
    a.guid = b.guid = c.guid = storetest::kGold;
    d.variableSelected = true;
    d.guid = storetest::kGems;
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // The kind is part of the identity: c keeps variableSelected false, so the same GUID text does
    // not make it equal to a.
    EXPECT_FALSE(a.Equals(&c));  // the same text naming an item
    EXPECT_FALSE(a.Equals(&d));
    EXPECT_FALSE(a.Equals(nullptr));
}

TEST_F(EntryFixture, OwnModifiersDecideAvailabilityFirstAndPriceLast) {
    ProductObject& lamp = Lamp();  // [10, 2]
    const DateTime now(2024, 3, 5, 12, 0, 0);
    EXPECT_TRUE(lamp.isAvailable(now));
    EXPECT_EQ(lamp.GetModifier(now), nullptr);

    // Both modifiers hold, which shows the two opposite rules: the first one decides availability,
    // the last one decides the price.
    lamp.modifiers = {Holding(false, 0), Holding(true, 5.5f)};
    EXPECT_FALSE(lamp.isAvailable(now));
    // The result is the index of the modifier that sets the price, here the second.
    EXPECT_EQ(lamp.EvaluateModifiers(now), 1);
    // 10 + 5.5 = 15.5 and 2 + 5.5 = 7.5 are cut to 15 and 7.
    EXPECT_EQ(lamp.GetPurchasePrices(now), (std::vector<double>{15, 7}));
    EXPECT_EQ(lamp.GetPurchasePrice(now), 15);

    lamp.modifiers.clear();
    std::vector<double> prices = lamp.GetPurchasePrices(now);
    prices[0] = 1;  // a copy: the entry keeps its price
    EXPECT_EQ(lamp.costAmmounts, (std::vector<double>{10, 2}));

    // The entry's own flag comes before its modifiers: a holding modifier that says available
    // cannot bring back an entry switched off.
    lamp.available = false;
    lamp.modifiers = {Holding(true, 0)};
    EXPECT_FALSE(lamp.isAvailable(now));
}

TEST_F(EntryFixture, SellingPaysSalePricesIntoThePriceCurrencies) {
    ProductObject& lamp = Lamp();
    lamp.sellAmmounts = {10, 1};
    ItemOf(storetest::kLamp).SetAmount(2);
    // Three units are asked for and two are owned, so the whole sale is refused; there is no
    // partial sale of two.
    EXPECT_FALSE(lamp.SellItem(3));
    EXPECT_EQ(ItemOf(storetest::kLamp).GetAmount(), 2);
    EXPECT_EQ(Balance(storetest::kGold), 0);

    ItemOf(storetest::kLamp).SetAmount(5);
    SetBalance(storetest::kGems, 4);
    // Selling 3 of 5 leaves 2, pays 3 x 10 = 30 gold onto 0, and adds 3 x 1 gems to the 4 already
    // there, giving 7.
    EXPECT_TRUE(lamp.SellItem(3));
    EXPECT_EQ(ItemOf(storetest::kLamp).GetAmount(), 2);
    EXPECT_EQ(Balance(storetest::kGold), 30);
    EXPECT_EQ(Balance(storetest::kGems), 7);

    // A sale of nothing or less, and sale prices that do not pair with the currencies, are refused.
    testkit::LogCapture log;
    EXPECT_FALSE(lamp.SellItem(0));
    EXPECT_FALSE(lamp.SellItem(-4));
    lamp.sellAmmounts = {10};
    EXPECT_FALSE(lamp.SellItem(1));
    EXPECT_EQ(ItemOf(storetest::kLamp).GetAmount(), 2);
    EXPECT_EQ(Balance(storetest::kGold), 30);
    // One error for each of the three refusals since the capture began: amount 0, amount -4, and
    // one sale price for two currencies.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(EntryFixture, ProductsBindToTheirItemByGuidOrOlderId) {
    ProductObject& chair = Chair();
    EXPECT_EQ(chair.name(), "Chair");
    chair.currname = "";
    EXPECT_EQ(chair.name(), "");
    EXPECT_EQ(chair.inventoryId(), 100002);
    EXPECT_EQ(chair.index(), 3);

    ProductObject older;
    older.oldID = 100003;
    EXPECT_EQ(older.GetInventoryItem(), &ItemOf(storetest::kRug));
    // The lookup by oldID writes the rug's GUID into the entry. From then on the GUID decides, so
    // the new oldID below has no effect.
    EXPECT_EQ(older.itemGUID, storetest::kRug);
    older.oldID = 100001;
    EXPECT_EQ(older.GetInventoryItem(), &ItemOf(storetest::kRug));  // kept from then on
    // The entry is bound to an item but was never put in the catalog, and the index depends on the
    // catalog alone.
    EXPECT_EQ(older.index(), -1);

    ProductObject byGuid(*Guid::TryParse(storetest::kVase));
    EXPECT_EQ(byGuid.costAmmounts.size(), 2u);  // one price per default currency
    EXPECT_EQ(byGuid.GetInventoryItem(), &ItemOf(storetest::kVase));
    // The numeric id is enough to find the item even with a null inventory.
    ProductObject byId(nullptr, 100006);
    EXPECT_EQ(byId.itemGUID, storetest::kVase);
    ProductObject unbound;
    unbound.itemGUID = "vase";
    // Text that is no GUID parses to the empty one, which leads to no item and to the inventory id
    // -1.
    EXPECT_EQ(unbound.ItemGUID(), Guid::Empty());
    EXPECT_EQ(unbound.GetInventoryItem(), nullptr);
    EXPECT_EQ(unbound.inventoryId(), -1);
}

TEST_F(EntryFixture, ServiceHooksRunOnlyFromTheRegistry) {
    using Names = std::vector<std::pair<const char*, const char*>>;
    ServiceObject service;
    service.name = "Polish";
    service.classToExcecute = "RecordingTrade";
    service.assemblyOfClass = "StoreTests";
    service.excecuteBuyClass(nullptr, {2, 0}, TradingManager::GetDefaultCurrencies());
    ASSERT_EQ(gHookCalls.size(), 1u);
    EXPECT_EQ(gHookCalls[0].service, "Polish");
    EXPECT_EQ(gHookCalls[0].costs, (std::vector<double>{2, 0}));
    EXPECT_EQ(gHookCalls[0].currencies, 2u);

    testkit::LogCapture log;
    // Both spellings of "no hook" return before the registry is asked, so a valid module name next
    // to them causes no error.
    for (auto [className, module] : Names{{"<none>", "StoreTests"}, {"", "StoreTests"}}) {
        service.classToExcecute = className;
        service.assemblyOfClass = module;
        service.excecuteBuyClass(nullptr, {}, {});
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // A wrong class and a wrong module each fail alone: two errors are logged and the call count
    // stays 1 from the first purchase.
    for (auto [className, module] : Names{{"SomethingElse", "StoreTests"}, {"RecordingTrade", "Elsewhere"}}) {
        service.classToExcecute = className;
        service.assemblyOfClass = module;
        service.excecuteBuyClass(nullptr, {}, {});
    }
    EXPECT_EQ(gHookCalls.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.ContainsSubstring("No purchase hook \"SomethingElse\" is registered in \"StoreTests\""));
}

TEST_F(EntryFixture, CurrencyFieldsNameTheFirstOwnCurrency) {
    ProductObject& chair = Chair();
    // SetCurrency takes a full name and stores the variable's GUID; a name that matches no
    // variable leaves the field empty instead of keeping gems.
    chair.SetCurrency("Shop:Gems");
    EXPECT_EQ(chair.currency(), storetest::kGems);
    // A cost currency can be looked up by variable, by currency or by item; -1 means it is not
    // among the entry's own.
    EXPECT_EQ(chair.findCostCurrency(SaveManager::GetPersistentVariableBase(std::string_view(storetest::kGems))), 0);
    EXPECT_EQ(chair.findCostCurrency(&chair.costCurrencies[0]), 0);
    EXPECT_EQ(chair.findCostCurrency(&ItemOf(storetest::kToken)), -1);
    chair.SetCurrency("Shop:Nothing");
    EXPECT_EQ(chair.currency(), "");
    chair.InitilizeCurrencies(SaveManager::GetPersistentVariableBase(std::string_view(storetest::kGold)));
    ASSERT_EQ(chair.sellCurrencies.size(), 1u);
    EXPECT_EQ(chair.sellCurrencies[0].guid, storetest::kGold);

    // Default-priced entries follow the catalog's currencies; the others their own.
    EXPECT_EQ(chair.Currencies().size(), 2u);
    // Clearing the flag switches from the catalog's two currencies to the entry's own list, which
    // holds just the gold set above.
    chair.defaultCurrency = false;
    ASSERT_EQ(chair.Currencies().size(), 1u);
    SetBalance(storetest::kGold, 9);
    EXPECT_EQ(chair.CurrencyValues(), (std::vector<double>{9}));
    testkit::LogCapture log;
    // Two values cannot be paired with one currency, so none is written, not even the first.
    EXPECT_FALSE(chair.SetCurrencyValues({1, 2}));
    EXPECT_EQ(Balance(storetest::kGold), 9);
    EXPECT_TRUE(log.ContainsSubstring("has 2 prices for 1 currencies"));
}

TEST_F(EntryFixture, MultiEditSharesTheFirstProductsValuesAndMarksDifferences) {
    ProductObject& lamp = Lamp();
    ProductObject& chair = Chair();
    lamp.nameKey = chair.nameKey = "Furniture";
    // The name keys agree across the three products while this description differs, which gives
    // one shared field and one marked field.
    chair.descriptionKey = "Soft";
    ProductObject orphan;
    // This text is no GUID, so the third product has no item and therefore no inventory in common
    // with the others.
    orphan.itemGUID = "none";
    orphan.nameKey = "Furniture";
    MultipleProductObjects edit({&lamp, &chair, &orphan});
    EXPECT_EQ(edit.inventory, 1);
    EXPECT_TRUE(edit.multiple_sellAmmount);  // distinct arrays, even with equal prices
    EXPECT_EQ(edit.sellAmmounts, nullptr);
    EXPECT_EQ(edit.costAmmounts, &lamp.costAmmounts);
    EXPECT_TRUE(edit.multiple_isRenewable);
    EXPECT_FALSE(edit.multiple_nameKey);
    EXPECT_EQ(edit.nameKey, "Furniture");
    EXPECT_TRUE(edit.multiple_descriptionKey);
    // A field whose values differ shows a neutral value rather than the first product's "Soft" or
    // empty text.
    EXPECT_EQ(edit.descriptionKey, "");
    EXPECT_TRUE(edit.multiple_inventory);
    EXPECT_TRUE(edit.hasError);

    // Applying writes the value to all the edited products, the one without an item included, and
    // clears the mark because they now agree.
    edit.ApplyIsRenewableChanges(true);
    EXPECT_FALSE(edit.multiple_isRenewable);
    EXPECT_TRUE(chair.isRenewable && orphan.isRenewable);
    edit.ApplyDescriptionKeyChanges("Wooden");
    EXPECT_EQ(chair.descriptionKey, "Wooden");

    MultipleServiceObjects services({Catalog().GetService(0), Catalog().GetService(4)});
    EXPECT_FALSE(services.multiple_available);
    // The view works on the catalog's own entries, so the change is seen when service 4 is fetched
    // again.
    services.ApplyAvailableChanges(false);
    EXPECT_FALSE(Catalog().GetService(4)->available);
}

}  // namespace
