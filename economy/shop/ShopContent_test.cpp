// The shop's authored catalog, read from the repository's content.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/save/SaveManager.h"
#include "core/time/NTimeManager.h"
#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/shop/DatedEvent.h"
#include "economy/shop/IapProduct.h"
#include "economy/shop/ShopTestSupport.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;

// Walks every product of the authored shop catalogs, checks the rules for its kind and counts the
// kinds. A product can match several branches, so the counts need not add up to the number of
// products.
TEST(ShopContent, TheShopsCatalogsListOffersOfEveryKind) {
    testkit::World world;
    testkit::LogCapture log;
    // The date falls inside the authored winter offer, which the dated branch expects to be open.
    // Moving that offer's window means moving this date.
    shoptest::SetGameClock(world, DateTime(2026, 12, 28, 19, 0));
    SaveManager::Initialize();
    auto* shop = Resources::Load<CatalogGroup>("Products/Catalogs/Shop");
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->Catalogs().size(), 3u);
    std::set<std::string> storeIds;
    int expirable = 0, dated = 0, cooldown = 0, bundles = 0, store = 0;
    for (ProductsCatalogData* catalog : shop->Catalogs()) {
        ASSERT_NE(catalog, nullptr);
        for (ICatalogable* item : catalog->Products()) {
            // The cast gives null for any entry that is not a shop product. The shop itself would
            // log and skip such an entry; here it fails the test.
            auto* product = dynamic_cast<IapProduct*>(item);
            ASSERT_NE(product, nullptr) << catalog->Name();
            const std::string what = product->Name();
            EXPECT_TRUE(product->NameData().IsValid()) << what;
            if (product->PurchaseData().CurrencyType() == CurrencyType::IAP) {
                ++store;
                EXPECT_NE(product->Product(), IAP_Product::None) << what;
                // Inserting reports false for an identifier already in the set, so two offers
                // selling the same store product fail here.
                EXPECT_TRUE(storeIds.insert(ProductIdentifier(product->Product())).second) << what << " shares its store product";
            }
            if (product->TempType() == TemporalType::Expirable) {
                ++expirable;
                // The availability check comes first because that first look opens the window; the
                // start time read next must then equal the current time.
                EXPECT_TRUE(product->IsAvailable()) << what << " opens at its first look";
                EXPECT_EQ(product->FirstTimeLoaded(), Brackenfold::TimeManager::NTimeManager::CurrentTime());
            }
            // A dated product with a purchase cooldown is left to the next branch, so it counts as
            // cooldown and not as dated.
            if (product->TempType() == TemporalType::DatedEvent && !product->HasPurchaseCooldown()) {
                ++dated;
                ASSERT_NE(product->Event(), nullptr) << what;
                EXPECT_TRUE(product->IsAvailable()) << what << " is on offer over the winter holidays";
            }
            if (product->HasPurchaseCooldown()) {
                ++cooldown;
                EXPECT_TRUE(product->IsAvailable()) << what << " has no initial wait";
                EXPECT_EQ(product->RemainingCooldown(), TimeSpan());
            }
            if (FurnitureSkinBundle* bundle = product->RewardableData().RewardData().SkinBundle()) {
                ++bundles;
                EXPECT_EQ(product->Type(), ProductType::NonConsumable) << what;
                EXPECT_GE(bundle->GetBundleCount(), 2) << what;
                EXPECT_FALSE(product->IsPurchased()) << what;
            }
        }
    }
    // Exact counts also prove that each branch above ran at least once. Adding or removing an
    // offer means updating them.
    EXPECT_EQ(expirable, 1);
    EXPECT_EQ(dated, 1);
    EXPECT_EQ(cooldown, 1);
    EXPECT_EQ(bundles, 1);
    EXPECT_EQ(store, 6);
    EXPECT_FALSE(log.ContainsSubstring("[IapProduct]")) << "every saved date is defined";
    EXPECT_FALSE(log.ContainsSubstring("[Resources]")) << "a content reference named nothing";
}
