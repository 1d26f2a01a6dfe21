/*
 * Drives the shop component in a test world and checks what the buyer, the scene events and the
 * listeners hear, and in which order. The fixture authors the products and catalogs, CreateManager
 * adds the shop, and stepping the world runs its start-up. The buyer's callbacks, the four scene
 * events and the Recorder listeners write into one shared list, so a single comparison checks the
 * whole sequence. An answer for the store must be queued before the step or purchase that asks for
 * it; Callbacks::DeliverAll or further steps then bring the answer in.
 */
#include "economy/shop/IapShopManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/shop/IIapPurchaseListener.h"
#include "economy/shop/IapProduct.h"
#include "economy/shop/IapPromo.h"
#include "economy/shop/ShopTestSupport.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Callbacks.h"
#include "platform/sdk/InAppStore.h"
#include "platform/system/MainThread.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace platform::sdk;
using namespace Fennmoor::Nookhaven;

namespace {

// Writes into the fixture's list by reference, so the list must outlive it. It is not an engine
// object, so the shop cannot notice its end: remove it, or make no further purchase, before it
// goes out of scope.
struct Recorder : IIapPurchaseListener {
    std::vector<std::string>& order;
    std::string name;
    Recorder(std::vector<std::string>& o, std::string n) : order(o), name(std::move(n)) {}
    void OnPurchaseCompleted(const StoreProduct& record, IapProduct* product) override {
        order.push_back(name + " " + record.definitionId + " " + (product ? product->Name() : "none"));
    }
};

// A listener that lives on a scene object.
struct ListenerComponent : Behaviour, IIapPurchaseListener {
    int calls = 0;
    void OnPurchaseCompleted(const StoreProduct&, IapProduct*) override { ++calls; }
};

// The world is declared before the shop content because the content is built on it and must be
// destroyed first.
struct IapShopManagerTest : ::testing::Test {
    testkit::World world;
    shoptest::ShopContent shop{world};
    testkit::LogCapture log;
    IapShopManager* manager = nullptr;
    std::vector<std::string> order;

    IapShopManagerTest() {
        // The helper takes local time nine hours ahead of UTC, so 10:00 here is 01:00 UTC.
        shoptest::SetGameClock(world, DateTime(2026, 5, 4, 10, 0));
        shop.Install();
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        shop.Product("Gems", R"("_product":1,"_purchaseData":{"_price":1.99,"_currencyType":6},"_saveSeenStatus":true)");
        shop.Product("Coins", R"("_product":4,"_purchaseData":{"_price":0.99,"_currencyType":6})");
        shop.Product("Free", R"("_purchaseData":{"_currencyType":7})");
        world.AddAsset("Shop/Goods", R"({"type":"ProductsCatalogData","_products":["Shop/Gems","","Shop/Coins"]})");
        // Extras lists the catalog Goods itself. The shop does not descend into it: the entry is
        // logged and skipped, and Gems and Coins keep Goods as their owner.
        world.AddAsset("Shop/Extras", R"({"type":"ProductsCatalogData","_products":["Shop/Free","Shop/Goods"]})");
        world.AddAsset("Shop/Catalogs", R"({"type":"CatalogGroup","_catalogs":["Shop/Goods","Shop/Extras"]})");
        world.AddAsset("Shop/GemsPromo", R"({"type":"IapPromo","_normalProduct":"Shop/Gems","_promoProduct":"Shop/Coins"})");
    }
    // The catalogs are set after the component is added, which is early enough because preparation
    // waits for the first frame. Call this before stepping the world.
    void CreateManager() {
        manager = GameObject::Create("Shop")->AddComponent<IapShopManager>();
        manager->SetProducts(Resources::Load<CatalogGroup>("Shop/Catalogs"));
        // The label is found by comparing event addresses. The handler copies the pointer to a
        // string literal, so it stays valid after the loop ends.
        for (auto* e : {&manager->PurchaseStarted, &manager->PurchaseSuceeded, &manager->PurchaseFailed, &manager->PurchaseFinished}) {
            const char* name = e == &manager->PurchaseStarted     ? "started"
                               : e == &manager->PurchaseSuceeded ? "succeeded"
                               : e == &manager->PurchaseFailed   ? "failed"
                                                                  : "finished";
            e->AddListener([this, name] { order.push_back(name); });
        }
    }
    // Tests compare these pointers directly, which relies on a repeated load returning the same
    // object.
    static IapProduct* Product(const char* name) { return Resources::Load<IapProduct>(std::string("Shop/") + name); }
    void Buy(const char* name) {
        manager->ProcessPurchase(
            Product(name), [this](const StoreProduct& p) { order.push_back("success " + p.definitionId); },
            [this](const StoreProduct& p) { order.push_back("failure " + p.definitionId); });
    }
};

TEST_F(IapShopManagerTest, StartUpPreparesTheProductsAfterTheFirstFrameThenReadiesTheStore) {
    // The flag is stored before the shop exists, yet the product still reads as unseen until the
    // first step: preparation restores it, not loading.
    Preferences::SetInt("GemsSeenStatus", 1);
    InAppStore::Get().Answers().Queue("Initialize", Answer::Success(1.0));
    CreateManager();
    EXPECT_FALSE(manager->ProductsPrepared());
    EXPECT_FALSE(Product("Gems")->AlreadySeen());
    world.Step();
    EXPECT_TRUE(manager->ProductsPrepared());
    EXPECT_TRUE(Product("Gems")->AlreadySeen()) << "the stored seen flag is restored";
    EXPECT_EQ(Product("Gems")->Owner(), Resources::Load<ProductsCatalogData>("Shop/Goods"));
    EXPECT_EQ(Product("Free")->Owner(), Resources::Load<ProductsCatalogData>("Shop/Extras"));
    EXPECT_TRUE(log.ContainsSubstring("Goods has an empty entry"));
    EXPECT_TRUE(log.ContainsSubstring("Extras lists an entry that is not a shop product"));

    // The identifiers are joined in catalog order, Gems then Coins. Free is prepared as well but
    // is not handed to the store.
    const auto calls = InAppStore::Get().Calls().Calls("Initialize");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"gemspack1,coinspack1"}) << "the store sells the priced products";
    EXPECT_FALSE(manager->StoreReady());
    // The queued answer carries 1.0, so the store is still not ready after the first frame but is
    // after 1.2 more seconds.
    world.StepSeconds(1.2);
    EXPECT_TRUE(manager->StoreReady());

    auto* promo = Resources::Load<IapPromo>("Shop/GemsPromo");
    EXPECT_EQ(promo->NormalProduct(), Product("Gems"));
    EXPECT_EQ(promo->PromoProduct(), Product("Coins"));
}

TEST_F(IapShopManagerTest, APurchaseSucceedsThenTellsTheListenersInOrder) {
    CreateManager();
    // With no answer queued, two frames are enough to prepare the products and see the store
    // ready. The other purchase tests rely on the same two steps.
    world.Step(2);
    ASSERT_TRUE(manager->StoreReady());
    Recorder first(order, "first"), second(order, "second");
    manager->AddListener(&first);
    manager->AddListener(&second);
    manager->AddListener(&first);  // once only
    Buy("Gems");
    EXPECT_EQ(order, std::vector<std::string>{"started"}) << "the store answers later";
    Callbacks::DeliverAll();
    EXPECT_EQ(order, (std::vector<std::string>{"started", "success gemspack1", "succeeded", "finished", "first gemspack1 Gems",
                                               "second gemspack1 Gems"}));

    order.clear();
    manager->RemoveListener(&first);
    InAppStore::Get().Answers().Queue("Purchase", Answer::Failure(2, "UserCancelled"));
    Buy("Coins");
    Callbacks::DeliverAll();
    // The second listener is still registered here, so the missing line from it shows that a
    // failed purchase does not reach listeners.
    EXPECT_EQ(order, (std::vector<std::string>{"started", "failure coinspack1", "failed", "finished"}));
    EXPECT_FALSE(Product("Coins")->AlreadyPurchased()) << "a failed purchase changes nothing in the product";
}

// No callbacks are delivered after Buy, so the full failure sequence must have run inside
// ProcessPurchase itself. The empty purchase list shows that the store was never asked.
TEST_F(IapShopManagerTest, APurchaseBeforeTheStoreIsReadyFailsAtOnce) {
    InAppStore::Get().Answers().Queue("Initialize", Answer::Success(30.0));
    CreateManager();
    world.Step();
    Buy("Gems");
    EXPECT_EQ(order, (std::vector<std::string>{"started", "failure gemspack1", "failed", "finished"}));
    EXPECT_TRUE(InAppStore::Get().Purchases().empty());
    EXPECT_TRUE(log.ContainsSubstring("The store is not ready"));
}

TEST_F(IapShopManagerTest, AnAnswerFromAnotherThreadReachesTheShopOnTheMainThread) {
    CreateManager();
    world.Step(2);
    InAppStore::Get().SetCallbackThread(CallbackThread::Worker);
    bool onMain = false;
    manager->ProcessPurchase(Product("Coins"), [&](const StoreProduct&) { onMain = MainThread::IsMainThread(); }, nullptr);
    // Delivery runs the store's callback on the worker thread, which only queues the work; the
    // next step runs it on the main thread.
    Callbacks::DeliverAll();
    EXPECT_EQ(order, std::vector<std::string>{"started"}) << "handed to the main thread";
    world.Step();
    EXPECT_TRUE(onMain);
    // There is no success line because this buyer's callback sets onMain instead of writing to the
    // list.
    EXPECT_EQ(order, (std::vector<std::string>{"started", "succeeded", "finished"}));
}

TEST_F(IapShopManagerTest, ADestroyedListenerIsNotCalled) {
    CreateManager();
    world.Step(2);
    auto* kept = GameObject::Create("Kept")->AddComponent<ListenerComponent>();
    auto* gone = GameObject::Create("Gone")->AddComponent<ListenerComponent>();
    manager->AddListener(kept);
    manager->AddListener(gone);
    Object::Destroy(gone->gameObject());
    world.Step();
    Buy("Gems");
    Callbacks::DeliverAll();
    // The counter of the other listener is not read, since its object has been destroyed by then.
    EXPECT_EQ(kept->calls, 1);
}

TEST_F(IapShopManagerTest, AShopThatGoesAwayMidPurchaseStillAnswersTheBuyer) {
    CreateManager();
    world.Step(2);
    InAppStore::Get().Answers().Queue("Purchase", Answer::Success(1.0));
    Buy("Gems");
    // The shop is gone before the answer arrives, so its succeeded and finished events do not
    // appear. The buyer's callback captures the fixture, not the shop, and can still run.
    Object::Destroy(manager->gameObject());
    world.Step(2);
    world.StepSeconds(1.1);
    EXPECT_EQ(order, (std::vector<std::string>{"started", "success gemspack1"})) << "the player paid: the buyer hears of it";
}

TEST_F(IapShopManagerTest, AStoreThatNeverGetsReadyClaimsNothing) {
    InAppStore::Get().Answers().Queue("Initialize", Answer::Failure(3, "NoProductsAvailable"));
    CreateManager();
    world.Step(3);
    // Preparation does not depend on the store, so it completes even though initialization fails.
    EXPECT_TRUE(manager->ProductsPrepared());
    EXPECT_FALSE(manager->StoreReady());
    EXPECT_TRUE(log.ContainsSubstring("The store could not be initialized: NoProductsAvailable"));
}

}  // namespace
