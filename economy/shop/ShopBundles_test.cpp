// The shop's products that grant a skin bundle: ownership, the bundle completed elsewhere, and the
// shop's start-up claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/furniture/SkinSetTestSupport.h"
#include "economy/shop/BundleUnlocked.h"
#include "economy/shop/IapProduct.h"
#include "economy/shop/IapShopManager.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "shell/popups/AnalyticsSink.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::CentrilizedManager::AnalyticsSink;

namespace {

// Counts analytics events. The sink's handler captures nothing, so the count lives at file scope
// and the fixture's constructor resets it for each test.
int gSent = 0;

// The bundles the shop announced on the bus.
std::vector<FurnitureSkinBundle*> gAnnounced;
// A named function, because the same address must be given to the bus to subscribe and to
// unsubscribe.
void OnBundleUnlocked(Fennmoor::Patterns::EventBus::IEventPublisher*, const Events::Gameplay::BundleUnlocked& m) {
    gAnnounced.push_back(m.Bundle);
}

// Zone Camp's bundle "Seaside" of TentB and TentC, sold by a non-consumable product that also grants the
// guest Fox and 3 hard currency.
struct ShopBundleTest : skinsettest::SkinSetTest {
    testkit::LogCapture log;
    IapProduct* product = nullptr;
    FurnitureSkinBundle* bundle = nullptr;
    int claimed = 0;

    ShopBundleTest() {
        gSent = 0;
        AnalyticsSink::Install({nullptr, [](const std::string&, const AnalyticsSink::Data&) { ++gSent; }, nullptr, nullptr, nullptr});
        world.AddAsset("Guests/Fox", R"({"type":"NormalGuestData"})");
        world.AddAsset("Bundles/Seaside", R"({"type":"FurnitureSkinBundle","_allSkins":[{"Zone":"Zones/Camp","Skins":["Skins/TentB","Skins/TentC"]}]})");
        world.AddAsset("Shop/Seaside", R"({"type":"IapProduct","_productType":1,"_purchaseData":{"_price":80,"_currencyType":1},
            "_rewardableData":{"_rewardData":{"_skinBundle":"Bundles/Seaside","_normalGuest":"Guests/Fox",
            "_payouts":[{"CurrencyType":1,"Amount":3}]}}})");
        // Loaded only after the guest, the bundle and the product have been added, since the
        // product's record refers to the other two by path.
        product = Resources::Load<IapProduct>("Shop/Seaside");
        bundle = Resources::Load<FurnitureSkinBundle>("Bundles/Seaside");
        product->ProductClaimed.Subscribe([this] { ++claimed; });
    }
    // Replaces the counting sink with an empty one, so events sent after this fixture are not
    // counted here.
    ~ShopBundleTest() override { AnalyticsSink::Install({}); }
    NormalGuestData* Fox() { return Resources::Load<NormalGuestData>("Guests/Fox"); }
    // Two seconds pass before the total is read, so a late payout is included. The total is
    // cumulative: a second payment of 3 would show as 6.
    double HardPaid() {
        world.StepSeconds(2);
        return rewards->Paid(CurrencyType::HardCurrency);
    }
};

// Owning the product means owning everything checked here: both skins complete the bundle, but the
// product stays on offer until the guest is unlocked too.
TEST_F(ShopBundleTest, APurchasedBundleProductNeedsTheWholeBundleAndItsGuest) {
    EXPECT_FALSE(product->IsPurchased());
    Own("Tent", "TentB");
    Own("Tent", "TentC");
    EXPECT_TRUE(bundle->IsPurchased());
    EXPECT_FALSE(product->IsPurchased()) << "the guest is still locked";
    EXPECT_TRUE(product->IsAvailable());
    Fox()->UnlockData().SetUnlocked();
    EXPECT_TRUE(product->IsPurchased());
    EXPECT_FALSE(product->IsAvailable());
}

TEST_F(ShopBundleTest, PreparationLinksTheRewardToTheProduct) {
    product->PreInitialize(nullptr);
    EXPECT_EQ(bundle->Bundle(), product);
    EXPECT_EQ(Fox()->Bundle(), product);
    EXPECT_EQ(SkinOf("Tent", "TentB")->Bundle(), product) << "the bundle hands the product to its items";
}

// TentB alone leaves the bundle incomplete and pays nothing; TentC completes it, and the product
// pays its guest and its 3 hard currency.
TEST_F(ShopBundleTest, ABundleCompletedSkinBySkinPaysTheProductOnce) {
    product->PreInitialize(nullptr);
    product->PreInitialize(nullptr);  // a second preparation listens once
    Own("Tent", "TentB");
    EXPECT_EQ(claimed, 0);
    Own("Tent", "TentC");
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(Fox()->UnlockData().IsUnlocked()) << "the reward's guest is granted";
    EXPECT_EQ(HardPaid(), 3) << "payouts included";

    // The bundle tells its completion again after every later unlock change; the product paid already.
    SkinOf("Tent", "TentC")->UnlockData().SetUnlocked();
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(HardPaid(), 3);
    // Completing the bundle skin by skin pays the reward without counting as a purchase, unlike a
    // claim, which sends one event.
    EXPECT_EQ(gSent, 0) << "nothing is reported";
    EXPECT_FALSE(product->AlreadyPurchased());
}

TEST_F(ShopBundleTest, AClaimGrantsTheBundleAnnouncesItAndLeavesNothingToPayLater) {
    gAnnounced.clear();
    auto& bus = Fennmoor::Patterns::EventBus::EventBus::Instance();
    bus.SubscribeListener<Events::Gameplay::BundleUnlocked>(&OnBundleUnlocked);
    product->PreInitialize(nullptr);
    product->Claim({}, false);
    // The bus is a shared instance that outlives the test, so the handler is removed before the
    // checks, where no early exit can skip it.
    bus.UnsubscribeListener<Events::Gameplay::BundleUnlocked>(&OnBundleUnlocked);

    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(gAnnounced, std::vector<FurnitureSkinBundle*>{bundle});
    EXPECT_TRUE(bundle->IsPurchased());
    // Both skins belong to the Tent slot. After the claim the current one is TentC, the last in
    // the bundle's list.
    EXPECT_EQ(SlotOf("Tent")->CurrentSkin(), SkinOf("Tent", "TentC"));
    EXPECT_EQ(gSent, 1);
    // Unlocking a skin again makes the bundle report its completion again; the claim has already
    // paid, so the count and the 3 hard currency must not change.
    SkinOf("Tent", "TentB")->UnlockData().SetUnlocked();
    EXPECT_EQ(claimed, 1) << "completing the bundle again grants nothing more";
    EXPECT_EQ(HardPaid(), 3);
}

// The bundle is complete before the product is prepared, so no later unlock would trigger the
// payment. The shop has to find it during start-up, once the store is ready, and this route does
// send an analytics event.
TEST_F(ShopBundleTest, TheShopClaimsAProductWhoseBundleWasCompletedBeforeItWatched) {
    Own("Tent", "TentB");
    Own("Tent", "TentC");
    world.AddAsset("Shop/Bundles", R"({"type":"ProductsCatalogData","_products":["Shop/Seaside"]})");
    world.AddAsset("Shop/Catalogs", R"({"type":"CatalogGroup","_catalogs":["Shop/Bundles"]})");
    auto* shop = GameObject::Create("Shop")->AddComponent<IapShopManager>();
    shop->SetProducts(Resources::Load<CatalogGroup>("Shop/Catalogs"));
    world.Step(3);
    ASSERT_TRUE(shop->StoreReady());
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(Fox()->UnlockData().IsUnlocked());
    EXPECT_EQ(HardPaid(), 3);
    EXPECT_EQ(gSent, 1);
    EXPECT_FALSE(product->IsAvailable()) << "now owned";
}

}  // namespace
