/*
 * Drives the store through scripted answers and delivers the pending callbacks by hand or by
 * stepping the world's time. It covers refusals, purchases, prices, worker-thread callbacks and
 * the reset between worlds. Requests only queue their callbacks, so each test must deliver before
 * it looks at results.
 */
#include "platform/sdk/InAppStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/MainThread.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace platform::sdk;

TEST(InAppStore, SellsOnlyOnceInitializedAndOnlyWhatItKnows) {
    testkit::World world;
    InAppStore& store = InAppStore::Get();
    std::vector<std::string> answers;
    // Turns each outcome into one line of text, so a single vector comparison checks the result,
    // the product, the reason or transaction id, and the order.
    auto buy = [&](const std::string& id) {
        store.PurchaseProduct(
            id, [&](const StoreProduct& p) { answers.push_back("ok " + p.definitionId + " " + p.transactionId); },
            [&](const StoreProduct& p, const std::string& why) { answers.push_back("failed " + p.definitionId + " " + why); });
    };
    buy("gemspack1");
    Callbacks::DeliverAll();
    EXPECT_EQ(answers, std::vector<std::string>{"failed gemspack1 PurchasingUnavailable"});

    // Success arrives after 2 seconds: at 1 second the store is still initializing, and at 1 + 1.1
    // = 2.1 seconds the answer is due.
    store.Answers().Queue("Initialize", Answer::Success(2.0));
    bool ready = false;
    store.Initialize({"gemspack1", "coinspack1"}, [&] { ready = true; });
    store.Initialize({"other"});  // ignored while the first is pending
    EXPECT_TRUE(store.IsInitializing());
    world.StepSeconds(1);
    EXPECT_FALSE(store.IsInitialized());
    world.StepSeconds(1.1);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(store.IsInitialized());
    EXPECT_TRUE(store.Product("coinspack1").has_value());
    // The ignored second call did not add its product to the list.
    EXPECT_FALSE(store.Product("other").has_value());

    answers.clear();
    // Only one answer is scripted. The first purchase uses it up and fails, the second gets the
    // default success and becomes T1, and the third is refused as unknown without needing an
    // answer.
    store.Answers().Queue("Purchase", Answer::Failure(1, "UserCancelled"));
    buy("gemspack1");
    buy("gemspack1");
    buy("gemspack3");
    Callbacks::DeliverAll();
    EXPECT_EQ(answers, (std::vector<std::string>{"failed gemspack1 UserCancelled", "ok gemspack1 T1",
                                                 "failed gemspack3 ProductUnavailable"}));
    ASSERT_EQ(store.Purchases().size(), 1u);
    EXPECT_FALSE(store.Purchases()[0].receipt.empty());
}

TEST(InAppStore, APurchaseCarriesItsCatalogIdAndPriceForThePurchaseReport) {
    testkit::World world;
    InAppStore& store = InAppStore::Get();
    // The three products cover the three price sources: explicit details (4.49 EUR, overriding the
    // catalog's 4.99), a catalog entry with the same id (1.99 USD), and neither, which gives "0".
    store.SetDefaultCatalog({{"gems_small", 5, 4.99}, {"coins_small", 2, 1.99}});
    store.SetProductDetails("com.brackenfold.gems1", "gems_small", "4.49", "EUR");
    store.Initialize({"com.brackenfold.gems1", "coins_small", "unlisted"});
    // Without this delivery the store would still be initializing, and the purchases below would
    // be refused.
    Callbacks::DeliverAll();
    std::vector<StoreProduct> bought;
    for (const char* id : {"com.brackenfold.gems1", "coins_small", "unlisted"})
        store.PurchaseProduct(id, [&](const StoreProduct& p) { bought.push_back(p); }, {});
    Callbacks::DeliverAll();
    ASSERT_EQ(bought.size(), 3u);
    EXPECT_EQ(bought[0].catalogId, "gems_small");
    EXPECT_EQ(bought[0].localizedPrice, "4.49");
    EXPECT_EQ(bought[0].isoCurrencyCode, "EUR");
    EXPECT_FALSE(bought[0].transactionId.empty());
    EXPECT_EQ(bought[1].catalogId, "coins_small");  // by default the catalog's own price, in dollars
    EXPECT_EQ(bought[1].localizedPrice, "1.99");
    EXPECT_EQ(bought[1].isoCurrencyCode, "USD");
    EXPECT_EQ(bought[2].localizedPrice, "0");  // not in the catalog
    const auto catalog = store.DefaultCatalog();
    ASSERT_EQ(catalog.size(), 2u);
    EXPECT_EQ(catalog[0].id, "gems_small");
    EXPECT_EQ(catalog[0].applePriceTier, 5);
    EXPECT_DOUBLE_EQ(catalog[1].googlePrice, 1.99);
}

TEST(InAppStore, CallbacksMayArriveOnAWorkerThread) {
    testkit::World world;
    InAppStore& store = InAppStore::Get();
    // Set before Initialize, so both the initialization and the purchase answer on a worker.
    store.SetCallbackThread(CallbackThread::Worker);
    store.Initialize({"coinspack2"});
    Callbacks::DeliverAll();
    bool offMain = false;
    // Writing to a local from the worker needs no lock, because the delivery joins that thread
    // before it returns.
    store.PurchaseProduct("coinspack2", [&](const StoreProduct&) { offMain = !MainThread::IsMainThread(); }, nullptr);
    Callbacks::DeliverAll();
    EXPECT_TRUE(offMain);
}

TEST(InAppStore, ANewWorldStartsUninitialized) {
    {
        testkit::World world;
        InAppStore::Get().Initialize({"gemspack1"});
        Callbacks::DeliverAll();
        EXPECT_TRUE(InAppStore::Get().IsInitialized());
    }
    // The first world's completed initialization must not carry over, although both worlds share
    // one store instance.
    testkit::World world;
    EXPECT_FALSE(InAppStore::Get().IsInitialized());
    EXPECT_TRUE(InAppStore::Get().Purchases().empty());
}
