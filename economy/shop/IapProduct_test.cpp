/*
 * Checks when a shop offer may be taken, what a claim does and which parts of its state are saved,
 * using small JSON offers built inside a simulated world. Each test authors its offers, moves the
 * game clock to a chosen moment and then reads availability. Reads are not neutral here: the first
 * one can open an expirable window or start an initial cooldown, so the order of clock moves and
 * checks is part of each test. Results are read back through the offer, the stored preferences,
 * the save manager, the sent analytics events and the captured log.
 */
#include "economy/shop/IapProduct.h"

#include <gtest/gtest.h>

#include <string>

#include "core/patterns/EventBus.h"
#include "core/save/SaveManager.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/shop/BundleUnlocked.h"
#include "economy/shop/DatedEvent.h"
#include "economy/shop/ShopTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using shoptest::DateVar;
using shoptest::SetGameClock;

namespace {

// World is declared before the shop content because the content is built on a reference to it;
// swapping the two would hand over an object that does not exist yet.
struct IapProductTest : ::testing::Test {
    testkit::World world;
    shoptest::ShopContent shop{world};
    testkit::LogCapture log;

    // The clock starts at 10:00 on 4 May 2026, so a test that never calls At runs at that time.
    // Both guests take their unlock state from the Guests inventory, whose items carry the same
    // names as the ones listed here.
    IapProductTest() {
        SetGameClock(world, DateTime(2026, 5, 4, 10, 0));
        shop.Content().Inventory("Guests", {"Fox", "Owl"});
        shop.Install();
        world.AddAsset("Guests/Fox", R"({"type":"NormalGuestData","_unlockData":{"_inventoryName":"Guests","_inventoryItemName":"Fox"}})");
        world.AddAsset("Guests/Owl", R"({"type":"SpecialGuestData","_unlockData":{"_inventoryName":"Guests","_inventoryItemName":"Owl"}})");
        Brackenfold::VuvodFramework::SaveManager::Initialize();
    }
    // The day comes last and defaults to the 4th, so same-day checks pass only a time, while a
    // next-day check has to spell out the seconds too.
    void At(int hour, int minute, int second = 0, int day = 4) { SetGameClock(world, DateTime(2026, 5, day, hour, minute, second)); }
    // Yields one JSON member without a comma, so the caller's text must end in one before it is
    // appended. Offers use different numbers to keep their saved dates apart.
    static std::string Window(int n) { return "\"_firstTimeLoaded\":\"" + DateVar('d', n) + "\""; }
    static std::string LastClaim(int n) { return "\"_lastClaimedDateVar\":\"" + DateVar('e', n) + "\""; }
    CharacterData* Guest(const char* name) { return Resources::Load<CharacterData>(std::string("Guests/") + name); }
};

// The window runs from 10:00 to 11:00. The repeat interval of 86400 s counts from that end, not
// from the start, so the earliest reopening is 11:00 on the 5th. Nobody looks until 11:30, and the
// new window starts at that read and lasts until 12:30.
TEST_F(IapProductTest, AnExpirableWindowOpensAtTheFirstReadAndReopensAfterItsInterval) {
    IapProduct* offer = shop.Product("Starter", R"("_temporalType":1,"_expiresInSeconds":3600,"_repeatWhenExpires":true,
        "_repeatExpiredIntervalSeconds":86400,)" + Window(1));
    At(10, 0);
    EXPECT_TRUE(offer->IsAvailable()) << "the first read opens the window";
    EXPECT_EQ(offer->FirstTimeLoaded(), DateTime(2026, 5, 4, 10, 0));
    struct Case {
        int day, hour, minute, second;
        bool available;
        DateTime start;
    } cases[] = {
        {4, 10, 30, 0, true, DateTime(2026, 5, 4, 10, 0)},
        {4, 11, 0, 0, true, DateTime(2026, 5, 4, 10, 0)},     // through its expiry inclusive
        {4, 11, 0, 1, false, DateTime(2026, 5, 4, 10, 0)},
        {5, 10, 59, 59, false, DateTime(2026, 5, 4, 10, 0)},  // under a day after the end
        {5, 11, 30, 0, true, DateTime(2026, 5, 5, 11, 30)},   // 24 h 30 min after the end: restarts at this read
        {5, 12, 30, 0, true, DateTime(2026, 5, 5, 11, 30)},
    };
    // The rows must stay in this order, since they share one offer and its saved start: the row at
    // 11:30 on the 5th rewrites the start that the last row expects.
    for (const Case& c : cases) {
        At(c.hour, c.minute, c.second, c.day);
        EXPECT_EQ(offer->IsAvailable(), c.available) << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(offer->GetTimedProductStartingDate(), c.start) << c.day << " " << c.hour << ":" << c.minute;
    }
    EXPECT_EQ(offer->GetTimedProductExpirationDate(), DateTime(2026, 5, 5, 12, 30));
    // Moving the clock back inside the window leaves its start alone; 12:00 to the 12:30
    // expiration gives the 30 minutes.
    At(12, 0, 0, 5);
    EXPECT_EQ(offer->GetTimedProductRemainingTime(), TimeSpan::FromMinutes(30));
    // Reads the variable past the offer, with a default date as fallback, so a start kept only in
    // memory would fail here.
    EXPECT_EQ(Brackenfold::VuvodFramework::SaveManager::GetPersistentVariable<DateTime>(DateVar('d', 1), DateTime()),
              DateTime(2026, 5, 5, 11, 30)) << "the window start is saved";
}

// With a 60 s interval the window that ends at 11:00 could reopen from 11:01, so by 14:00 only the
// owned reward holds it back.
TEST_F(IapProductTest, AnOwnedNonConsumableDoesNotReopenAndIsNotOnOffer) {
    IapProduct* offer = shop.Product("FoxPack", R"("_productType":1,"_temporalType":1,"_expiresInSeconds":3600,
        "_repeatWhenExpires":true,"_repeatExpiredIntervalSeconds":60,"_rewardableData":{"_rewardData":{"_normalGuest":"Guests/Fox"}},)" + Window(2));
    At(10, 0);
    EXPECT_TRUE(offer->IsAvailable());
    EXPECT_FALSE(offer->IsPurchased());
    // The guest is unlocked directly, without a claim: ownership is judged by the guest's state,
    // not by a record of the purchase. The clock still reads 10:00, so the offer closes inside an
    // open window.
    Guest("Fox")->SetUnlocked();
    EXPECT_TRUE(offer->IsPurchased());
    EXPECT_FALSE(offer->IsAvailable());
    At(14, 0);
    EXPECT_EQ(offer->FirstTimeLoaded(), DateTime(2026, 5, 4, 10, 0)) << "an owned reward keeps the old window";
}

// The event runs from 12:00 to 18:00. The rows sit on both sides of each edge: 11:59:58 is closed
// and 11:59:59 open, then 18:00:00 is open and 18:00:01 closed.
TEST_F(IapProductTest, ADatedOfferOpensOneSecondBeforeItsEventAndClosesAfterItsEnd) {
    world.AddAsset("Shop/Events/Noon", R"({"type":"DatedEvent","_startingDate":{"Day":4,"Month":5,"UseSpecificMonth":true,"Hour":12},
        "_endingDate":{"Day":4,"Month":5,"UseSpecificMonth":true,"Hour":18}})");
    IapProduct* offer = shop.Product("Noon", R"("_temporalType":2,"_datedEvent":"Shop/Events/Noon")");
    struct Case {
        int hour, minute, second;
        bool available;
    } cases[] = {{11, 59, 58, false}, {11, 59, 59, true}, {12, 0, 0, true}, {18, 0, 0, true}, {18, 0, 1, false}};
    for (const Case& c : cases) {
        At(c.hour, c.minute, c.second);
        EXPECT_EQ(offer->IsAvailable(), c.available) << c.hour << ":" << c.minute << ":" << c.second;
    }
    At(17, 0);
    EXPECT_EQ(offer->GetTimedProductRemainingTime(), TimeSpan::FromHours(1));
    // The one-second lead affects availability only; the reported starting date stays at 12:00:00.
    EXPECT_EQ(offer->GetTimedProductStartingDate(), DateTime(2026, 5, 4, 12, 0));

    // An offer without a time limit has no dates to report, so callers get the minimum date and a
    // zero remaining time although it is available. A zero here does not mean expired.
    IapProduct* permanent = shop.Product("Always", "");
    EXPECT_TRUE(permanent->IsAvailable());
    EXPECT_EQ(permanent->GetTimedProductStartingDate(), DateTime::MinValue());
    EXPECT_EQ(permanent->GetTimedProductRemainingTime(), TimeSpan());
}

TEST_F(IapProductTest, ACooldownOfferOpensAfterItsInitialWaitAndAgainAfterEachClaim) {
    // A dated event long past does not matter: only the cooldown decides.
    world.AddAsset("Shop/Events/Past", R"({"type":"DatedEvent","_startingDate":{"Day":1,"Month":1,"Year":2020,"UseSpecificMonth":true,"UseSpecificYear":true},
        "_endingDate":{"Day":2,"Month":1,"Year":2020,"UseSpecificMonth":true,"UseSpecificYear":true}})");
    // With a 600 s cooldown and a 60 s initial wait, the first read acts as if the last claim had
    // been at 09:51, which puts the first opening at 10:01.
    IapProduct* offer = shop.Product("Coins", R"("_hasPurchaseCooldown":true,"_cooldownSeconds":600,"_initialCooldown":60,
        "_temporalType":2,"_datedEvent":"Shop/Events/Past",)" + LastClaim(1));
    At(10, 0);
    // This read starts the initial wait. Were the first look made at 10:01 instead, the offer
    // would open a minute later than that.
    EXPECT_FALSE(offer->IsAvailable());
    EXPECT_EQ(offer->RemainingCooldown(), TimeSpan::FromSeconds(60));
    At(10, 0, 59);
    EXPECT_FALSE(offer->IsAvailable());
    At(10, 1);
    EXPECT_TRUE(offer->IsAvailable());
    At(10, 5);
    // The claim comes four minutes after the opening, and the next cooldown counts from the claim:
    // 10:05 plus 600 s is 10:15.
    offer->Claim({}, false);
    EXPECT_EQ(offer->LastClaimedDate(), DateTime(2026, 5, 4, 10, 5));
    At(10, 14, 59);
    EXPECT_FALSE(offer->IsAvailable());
    At(10, 15);
    EXPECT_TRUE(offer->IsAvailable());
}

// Three rewards cover the rule: one that unlocks nothing, one with two guests, and one on a
// consumable offer.
TEST_F(IapProductTest, WhatANonConsumableOwnsDecidesWhetherItIsPurchased) {
    IapProduct* coins = shop.Product("CoinsOnly", R"("_productType":1,"_rewardableData":{"_rewardData":{"_payouts":[{"CurrencyType":1,"Amount":5}]}})");
    EXPECT_FALSE(coins->IsPurchased()) << "a reward that unlocks nothing is never owned";
    coins->Claim({}, false);
    EXPECT_TRUE(coins->IsAvailable()) << "so it stays on offer";

    IapProduct* pair = shop.Product("Pair", R"("_productType":1,"_rewardableData":{"_rewardData":{"_normalGuest":"Guests/Fox","_specialGuest":"Guests/Owl"}})");
    // One of two guests is not enough; a pair counts as purchased once both are unlocked.
    Guest("Fox")->SetUnlocked();
    EXPECT_FALSE(pair->IsPurchased());
    Guest("Owl")->SetUnlocked();
    EXPECT_TRUE(pair->IsPurchased()) << "every character that is set";

    // Fox is already unlocked by this point, yet a consumable offer ignores that and can be bought
    // again.
    IapProduct* consumable = shop.Product("Consumable", R"("_rewardableData":{"_rewardData":{"_normalGuest":"Guests/Fox"}})");
    EXPECT_FALSE(consumable->IsPurchased());
    EXPECT_TRUE(consumable->IsAvailable());
}

TEST_F(IapProductTest, AnOfferSharingAnotherProductsUnlockStateClosesWithIt) {
    IapProduct* offer = shop.Product("FoxOffer", R"("_unlockableReference":"Guests/Fox")");
    EXPECT_TRUE(offer->IsAvailable());
    // Addresses are compared, not values: the offer hands out the guest's own record, so an unlock
    // made through either one shows in both.
    EXPECT_EQ(&offer->UnlockData(), &Guest("Fox")->UnlockData());
    offer->SetUnlocked();
    EXPECT_TRUE(Guest("Fox")->UnlockData().IsUnlocked());
    // The offer is a consumable with no reward, so the shared unlock state is what closes it, not
    // the ownership check.
    EXPECT_FALSE(offer->IsAvailable());

    IapProduct* own = shop.Product("Own", "");
    EXPECT_EQ(own->UnlockData().Status(), Data::AvailableStatus::Available);
    EXPECT_FALSE(own->UnlockData().IsUnlocked());
}

TEST_F(IapProductTest, AClaimPaysRecordsAnnouncesReportsAndMarksThePurchase) {
    // The price of 30 and the payout of 4 use the same currency, which lets the final balance show
    // whether a claim also charges.
    IapProduct* offer = shop.Product("FoxBox", R"("_productType":1,"_temporalType":1,"_expiresInSeconds":600,"_savePurchaseStatus":true,
        "_purchaseData":{"_price":30,"_currencyType":1},"_rewardableData":{"_rewardData":{"_normalGuest":"Guests/Fox",
        "_payouts":[{"CurrencyType":1,"Amount":4}]}},)" + Window(3) + "," + LastClaim(3));
    int claimed = 0;
    offer->ProductClaimed.Subscribe([&] { ++claimed; });
    EXPECT_FALSE(offer->AlreadyPurchased());
    // A time other than the fixture's 10:00 shows that the claim's own moment is stamped.
    At(10, 2);
    offer->Claim({}, false);
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(Guest("Fox")->UnlockData().IsUnlocked());
    EXPECT_EQ(offer->LastClaimedDate(), DateTime(2026, 5, 4, 10, 2));
    EXPECT_TRUE(offer->AlreadyPurchased());
    EXPECT_EQ(Preferences::GetInt("FoxBoxAlreadyPurchased"), 1);
    // An assertion that stops the test is needed here, because the next lines index the first
    // event.
    ASSERT_EQ(shoptest::SentEvents().size(), 1u);
    EXPECT_EQ(shoptest::SentEvents()[0].first, "ShopProductPurchased");
    EXPECT_EQ(shoptest::SentEvents()[0].second,
              (shoptest::AnalyticsSink::Data{{"ProductId", std::string("FoxBox")}, {"TemporalType", std::string("Expirable")},
                                             {"CostType", std::string("HardCurrency")}, {"UserDay", 3}, {"UserSession", 12}}));
    // Time is stepped before the balance is read, so the payout has a chance to arrive. The result
    // is 4, not less: Claim grants the reward and leaves the price to its caller.
    world.StepSeconds(2);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 4);

    // Without the purchased flag saved, the flag is not written.
    IapProduct* unsaved = shop.Product("Unsaved", "");
    unsaved->Claim({}, false);
    EXPECT_FALSE(unsaved->AlreadyPurchased());
    EXPECT_FALSE(Preferences::HasKey("UnsavedAlreadyPurchased"));
}

// An absent preference and a stored 0 are different cases: the first restores nothing and stays
// silent, the second sets the flag to false and raises the event.
TEST_F(IapProductTest, TheSeenFlagIsStoredWhenAskedAndRestoredAtPreparation) {
    IapProduct* saved = shop.Product("Seen", R"("_saveSeenStatus":true)");
    IapProduct* unsaved = shop.Product("Unseen", "");
    int changes = 0;
    saved->SeenStatusChanged.Subscribe([&] { ++changes; });
    saved->PreInitialize(nullptr);
    EXPECT_EQ(changes, 0) << "nothing stored yet: nothing restored";
    saved->SetAlreadySeen(true);
    unsaved->SetAlreadySeen(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(saved->SaveStatusName(), "SeenSeenStatus");
    EXPECT_EQ(Preferences::GetInt("SeenSeenStatus"), 1);
    EXPECT_FALSE(Preferences::HasKey("UnseenSeenStatus"));

    // The preference is changed behind the offer's back, so the flag can only turn false by being
    // read again in PreInitialize.
    Preferences::SetInt("SeenSeenStatus", 0);
    saved->PreInitialize(nullptr);
    EXPECT_FALSE(saved->AlreadySeen());
    EXPECT_EQ(changes, 2);
}

// The two kinds fail in opposite directions: an expirable offer without a saved start has no
// window and stays closed, while a cooldown offer without a saved claim has nothing to wait for
// and stays open.
TEST_F(IapProductTest, AMissingSavedDateClosesAnExpirableOfferAndOpensACooldownOne) {
    IapProduct* expirable = shop.Product("NoWindow", R"("_temporalType":1,"_expiresInSeconds":3600,"_firstTimeLoaded":"00000000-0000-4000-8000-00000000dead")");
    IapProduct* cooldown = shop.Product("NoClock", R"("_hasPurchaseCooldown":true,"_cooldownSeconds":600,"_lastClaimedDateVar":"Shop:Nothing")");
    IapProduct* unnamed = shop.Product("Unnamed", R"("_temporalType":1,"_expiresInSeconds":3600)");
    IapProduct* noEvent = shop.Product("NoEvent", R"("_temporalType":2)");
    // Two rounds make a repeated report visible in the count below.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(expirable->IsAvailable());
        EXPECT_TRUE(cooldown->IsAvailable());
        EXPECT_FALSE(unnamed->IsAvailable());
        EXPECT_FALSE(noEvent->IsAvailable());
    }
    cooldown->Claim({}, false);
    EXPECT_TRUE(cooldown->IsAvailable()) << "the claim's date is dropped";
    EXPECT_EQ(expirable->FirstTimeLoaded(), DateTime::MinValue());
    // Only error lines with one of the two phrases count. Four offers are read repeatedly, yet
    // three lines are expected.
    int reported = 0;
    for (const std::string& line : log.Lines(LogLevel::Error))
        if (line.find("is not defined") != std::string::npos || line.find("without a dated event") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 3) << "each missing setting is reported once";
}

TEST_F(IapProductTest, ProductsReadTheirAuthoredFields) {
    // The values differ from the header's defaults, so a field that was not read would show up.
    IapProduct* offer = shop.Product("Gems", R"("_productType":1,"_temporalType":2,"_product":2,"_adType":3,"_hasPurchaseCooldown":true,
        "_cooldownSeconds":90,"_expiresInSeconds":120,"_alwaysNotifyTab":true,"_alwaysNotifyHome":true,"_backgroundColor":{"r":1,"g":0,"b":0,"a":1},
        "_purchaseData":{"_price":1.99,"_currencyType":6},"_nameData":{"_name":"GemsName"})");
    EXPECT_EQ(offer->Type(), ProductType::NonConsumable);
    EXPECT_EQ(offer->TempType(), TemporalType::DatedEvent);
    EXPECT_EQ(offer->Product(), IAP_Product::gemspack2);
    EXPECT_STREQ(ProductIdentifier(offer->Product()), "gemspack2");
    // The ad type is compared as a number, since the product header declares that enum without its
    // enumerators.
    EXPECT_EQ(static_cast<int>(offer->AdType()), 3);
    EXPECT_TRUE(offer->HasPurchaseCooldown());
    EXPECT_EQ(offer->CooldownSeconds(), 90);
    EXPECT_EQ(offer->DurationInSeconds(), 120);
    EXPECT_TRUE(offer->AlwaysNotifyTab());
    EXPECT_TRUE(offer->AlwaysNotifyHome());
    EXPECT_EQ(offer->PurchaseData().CurrencyType(), CurrencyType::IAP);
    EXPECT_EQ(offer->NameData().Name(), "GemsName");
    EXPECT_TRUE(offer->SubCatalog().empty());
    // The method returns nothing, so its result is looked up in the log.
    offer->TestAvailability();
    EXPECT_TRUE(log.Contains("Is available False"));
}

}  // namespace
