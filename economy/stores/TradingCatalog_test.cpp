/*
 * Tests the trading catalog and the store list on a small fixture catalog, on a world that starts
 * without a catalog, and on the shipped content. The fixture tests change entries in place and
 * read the result back through the look-ups, so the order of steps inside a test matters. Catalog
 * indices such as 3, 5, 7 and 9 are identifiers kept in a list beside the products, not positions.
 * Log captures check what is reported when a product or the catalog is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/stores/NStoreObject.h"
#include "economy/stores/OnTrade.h"
#include "economy/stores/StoreTestSupport.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using storetest::StoreFixture;

namespace {

// Builds the JSON of one store by plain joining: Store(2, "Kiosk") gives
// {"type":"NStoreObject","idStore":2,"storeName":"Kiosk"}. Nothing is escaped, so a name must not
// hold quotes, and extra must start with a comma because it follows the name's closing quote.
std::string Store(int id, const std::string& name, const std::string& extra = "") {
    return "{\"type\":\"NStoreObject\",\"idStore\":" + std::to_string(id) + ",\"storeName\":\"" + name + "\"" + extra + "}";
}

TEST_F(StoreFixture, TheCatalogAnswersByIndexNameGuidAndItem) {
    TradingObject& catalog = Catalog();
    ProductObject* lamp = catalog.Products[0].get();
    ProductObject* chair = catalog.Products[1].get();
    EXPECT_EQ(catalog.GetProduct(3), chair);
    EXPECT_EQ(catalog.GetProduct(7), lamp);
    // The lamp sits at position 0, but its catalog index is 7, so asking for 0 finds nothing.
    EXPECT_EQ(catalog.GetProduct(0), nullptr);
    EXPECT_EQ(catalog.GetService(4)->name, "Tip");
    EXPECT_EQ(catalog.GetService(1), nullptr);
    EXPECT_EQ(catalog.GetProductIndex(chair), 3);
    EXPECT_EQ(TradingManager::GetServiceIndex(catalog.GetServiceByName("Tip")), 4);
    // Products are matched by address, so an object outside the list gets -1 whatever it holds.
    ProductObject stranger;
    EXPECT_EQ(catalog.GetProductIndex(&stranger), -1);

    int32_t index = 0;
    EXPECT_EQ(catalog.GetProductByName("Lamp", &index), lamp);  // two items are named so: the first product's
    EXPECT_EQ(index, 7);
    testkit::LogCapture log;
    // The message is logged only when the caller passes an index pointer, as here; -1 also
    // overwrites the 7 left by the look-up above.
    EXPECT_EQ(catalog.GetProductByName("Sofa", &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(log.Contains("The product Sofa dont exist"));
    EXPECT_EQ(catalog.GetServiceByName("Nap", &index), nullptr);
    EXPECT_EQ(index, -1);

    EXPECT_EQ(catalog.GetProductByGUID(*Guid::TryParse(storetest::kRug), &index), catalog.Products[2].get());
    EXPECT_EQ(index, 5);
    EXPECT_EQ(catalog.GetProductByGUID(*Guid::TryParse(storetest::kVase), &index), nullptr);  // an item in no product
    EXPECT_EQ(index, -1);
    EXPECT_EQ(catalog.GetProductByGUID(Guid::NewGuid()), nullptr);
    EXPECT_EQ(catalog.GetProductByInventoryID(1, 100004, &index), catalog.Products[3].get());
    EXPECT_EQ(index, 9);
    EXPECT_EQ(catalog.GetProductBySMGUID(*Guid::TryParse(storetest::ItemVariable(2))), chair);
    EXPECT_EQ(catalog.GetProductBySMGUID(Guid::NewGuid()), nullptr);

    // The item index is built once: a product added later is not found through it.
    catalog.Products.push_back(std::make_unique<ProductObject>(*Guid::TryParse(storetest::kVase)));
    // Both lists must grow together: GetProduct pairs the new product with 11 through their shared
    // position.
    catalog.indexProducts.push_back(11);
    EXPECT_EQ(catalog.GetProduct(11), catalog.Products.back().get());
    EXPECT_EQ(catalog.GetProductByInventoryID(1, 100006), nullptr);
}

TEST_F(StoreFixture, CurrenciesOfEntriesFallBackToTheDefaults) {
    TradingObject& catalog = Catalog();
    const Guid gold = *Guid::TryParse(storetest::kGold);
    EXPECT_EQ(catalog.defualtCurrency(), storetest::kGold);
    EXPECT_EQ(catalog.GetCurrency(7, true), gold);
    ProductObject* chair = catalog.GetProduct(3);
    // An entry's own currency counts only with this flag off; until then the gold default answers
    // for it.
    chair->defaultCurrency = false;
    // This text does not parse as a GUID, so the look-up falls back to gold instead of returning
    // an empty GUID.
    chair->costCurrencies[0].guid = "not a guid";
    EXPECT_EQ(catalog.GetCurrency(3, true), gold);
    chair->costCurrencies[0].guid = storetest::kGems;
    EXPECT_EQ(catalog.GetCurrency(3, true), *Guid::TryParse(storetest::kGems));
    // No service has index 42, and a missing entry also gets the first default.
    EXPECT_EQ(catalog.GetCurrency(42, false), gold);
    EXPECT_EQ(&catalog.GetCurrencies(3, true), &catalog.defualtCurrencies);
    EXPECT_EQ(catalog.findCurrency(SaveManager::GetPersistentVariableBase(std::string_view(storetest::kGems))), 1);
    EXPECT_EQ(catalog.findCurrency(&catalog.defualtCurrencies[0]), 0);
    EXPECT_EQ(catalog.findCurrency(&ItemOf(storetest::kToken)), -1);

    const DateTime now(2024, 3, 5, 12, 0, 0);
    chair->available = false;
    EXPECT_EQ(catalog.GetAvailableProducts(now).size(), 3u);
    EXPECT_EQ(catalog.GetProductPrice(5, now), (std::vector<double>{3, 1}));
    EXPECT_TRUE(catalog.GetServicePrice(2, now).empty());
}

TEST_F(StoreFixture, StoresLoadOnceAndAreFoundByPositionAndName) {
    world.AddAsset("Stores/Bakery", Store(1, "Bakery"));
    world.AddAsset("Stores/Corner/Kiosk", Store(2, "Kiosk"));
    world.AddAsset("Stores/Twin", Store(3, "Bakery"));
    world.AddAsset("Elsewhere/Store", Store(4, "Outside"));

    // Stores in subfolders count, so Corner/Kiosk is in, while the asset under Elsewhere is not.
    ASSERT_EQ(TradingManager::Stores().size(), 3u);
    EXPECT_EQ(TradingManager::storeNames(), (std::vector<std::string>{"Bakery", "Kiosk", "Bakery"}));
    EXPECT_EQ(TradingManager::GetStore(0)->idStore, 1);
    EXPECT_EQ(TradingManager::GetStore(-1), nullptr);
    EXPECT_EQ(TradingManager::GetStore(3), nullptr);
    EXPECT_EQ(TradingManager::GetStore("Bakery")->idStore, 1);  // the first of two alike
    EXPECT_EQ(TradingManager::GetStoreIndex("Kiosk"), 1);
    EXPECT_EQ(TradingManager::GetStore("Outside"), nullptr);

    // Loading again replaces the lists instead of adding to them.
    TradingManager::InitializeTrading();
    EXPECT_EQ(TradingManager::Stores().size(), 3u);
    EXPECT_EQ(TradingManager::storeNames().size(), 3u);
}

TEST(TradingManagerTest, AMissingCatalogIsLoggedAndLoadedOnTheNextRead) {
    testkit::TempDir content;
    testkit::World world(content.path());
    world.AddAsset("Stores/Bakery", Store(1, "Bakery"));
    testkit::LogCapture log;
    // Each read without a catalog runs the whole load again, which is why two reads log the error
    // twice.
    EXPECT_EQ(TradingManager::tradingObject(), nullptr);
    EXPECT_EQ(TradingManager::tradingObject(), nullptr);
    const auto errors = log.Lines(LogLevel::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "The trading file don't exist!"), 2);
    // This getter does not retry: the failed load counts as done, so it answers with an empty
    // list.
    EXPECT_TRUE(TradingManager::GetDefaultCurrencies().empty());
    world.AddAsset("Stores/Trading", storetest::CatalogJson());
    ASSERT_NE(TradingManager::tradingObject(), nullptr);
    // Three loads have run by now, two without a catalog and one with it; the count stays 1
    // because each load clears the store list first, and the catalog in the same folder is not
    // taken for a store.
    EXPECT_EQ(TradingManager::Stores().size(), 1u);
    EXPECT_EQ(TradingManager::GetDefaultCurrencies().size(), 2u);
}

// The shipped catalog and stores: every product binds to a shipped item, entries pay in shipped wallets,
// every store lists entries of the catalog, and the named hooks are registered.
TEST(TradingContentTest, TheShippedCatalogAndStoresFitTogether) {
    testkit::World world;
    testkit::LogCapture log;
    TradingObject* catalog = TradingManager::tradingObject();
    ASSERT_NE(catalog, nullptr);
    ASSERT_FALSE(catalog->Products.empty());
    for (const auto& p : catalog->Products) {
        EXPECT_NE(p->GetInventoryItem(), nullptr) << p->itemGUID;
        EXPECT_NE(p->index(), -1) << p->itemGUID;
        EXPECT_EQ(p->costAmmounts.size(), p->Currencies().size()) << p->itemGUID;
        EXPECT_EQ(p->sellAmmounts.size(), p->Currencies().size()) << p->itemGUID;
    }
    for (const auto& s : catalog->Services) {
        EXPECT_EQ(s->costAmmounts.size(), s->Currencies().size()) << s->name;
        if (s->classToExcecute != "<none>") {
            EXPECT_NE(OnTrade::FindServiceHook(s->assemblyOfClass, s->classToExcecute), nullptr) << s->name;
        }
    }
    for (const NCurrency& c : catalog->defualtCurrencies) EXPECT_NE(c.GetName(), "<none>");

    const std::vector<NStoreObject*> stores = TradingManager::Stores();
    ASSERT_GE(stores.size(), 2u);
    for (NStoreObject* store : stores) {
        // The look-up returns the first store of a name, so this also fails when two shipped
        // stores share one.
        EXPECT_EQ(TradingManager::GetStore(store->storeName), store) << store->storeName;
        EXPECT_EQ(store->modifiers.arrayModifiers.size(), store->itemIds.size()) << store->storeName;
        EXPECT_EQ(store->servicesModifiers.arrayModifiers.size(), store->servicesIds.size()) << store->storeName;
        for (int32_t id : store->itemIds) EXPECT_NE(catalog->GetProduct(id), nullptr) << store->storeName << " " << id;
        for (int32_t id : store->servicesIds) EXPECT_NE(catalog->GetService(id), nullptr) << store->storeName << " " << id;
    }
    // The capture was opened before the first load, so this also covers the error for index lists
    // whose lengths do not match.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
