/*
 * Checks the economy manager through its public calls, mostly inside a small simulated world, by
 * comparing amounts, event order, product states, log text and played sounds. Most tests share a
 * fixture that loads a scene with the manager already configured. Those about start-up, an empty
 * reward list or timed payouts build their own world, because they decide when the first frame
 * runs or leave the manager unconfigured. Event bus subscriptions and the staff cost source are
 * process-wide, so whatever a test installs there it also removes.
 */
#include "economy/currencies/EconomyManager.h"

#include "economy/characters/CharacterData.h"
#include "economy/daily/DailyRewardsManager.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/inventory/InventoryDatabase.h"
#include "core/save/SaveManager.h"
#include "economy/products/GameProduct.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/products/UnlockData.h"
#include "economy/rewards/RewardsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/audio/AudioTestScene.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;
using Data::AvailableStatus;
using Events = std::vector<std::string>;

namespace {
// Global because the bus is given a plain function pointer, which cannot capture a fixture. It
// outlives each test, so the fixture's constructor clears it.
std::vector<PurchaseFailed> gFailures;
void OnFailed(Fennmoor::Patterns::EventBus::IEventPublisher*, const PurchaseFailed& m) { gFailures.push_back(m); }

// The game's locator with its audio tool and an economy manager on the repository's wallets.
struct EconomyTest : ::testing::Test {
    // Declared before everything else in the fixture, so it is still alive while the destructor
    // body unsubscribes from the bus.
    audiotest::AudioWorld a;
    EconomyManager* economy = nullptr;

    // The icon assets are added before the scene is loaded because the scene refers to them by
    // path. The tests below count on these figures: level thresholds 0, 10, 25 and 50, one soft
    // and one hard level reward, icons for two currencies only, and a rush curve running from 0 to
    // 25 over 100 seconds.
    EconomyTest() {
        gFailures.clear();
        a.world.AddAsset("Icons/Coin", R"({"type":"Sprite"})");
        a.world.AddAsset("Icons/Gem", R"({"type":"Sprite"})");
        a.Load(R"(,{"name":"Economy","components":[{"type":"EconomyManager",
            "_progressionData":{"_progression":[0,10,25,50],"_autoUpgrade":true},
            "_rewards":[{"_payouts":[{"CurrencyType":0,"Amount":100}]},{"_payouts":[{"CurrencyType":1,"Amount":5}]}],
            "_currencyIcons":["Icons/Coin","Icons/Gem"],
            "_rushCostCurve":{"keys":[{"time":0,"value":0},{"time":100,"value":25}]}}]})");
        economy = EconomyManager::Instance();
        Fennmoor::Patterns::EventBus::EventBus::Instance().SubscribeListener<PurchaseFailed>(&OnFailed);
    }
    // Unsubscribing needs the same function pointer that was subscribed. Without it the next
    // test's subscription would come on top of this one.
    ~EconomyTest() override { Fennmoor::Patterns::EventBus::EventBus::Instance().UnsubscribeListener<PurchaseFailed>(&OnFailed); }

    // The clips the audio manager has been asked to play, once their loads are done.
    Events Played() {
        // Clips are loaded on request, so the pending loads are finished first; a voice has no
        // clip to name before that. Voices without a source or clip are skipped.
        a.Loads();
        Events names;
        for (const auto& voice : a.manager->Pool())
            if (voice->AudioSource && voice->AudioSource->clip()) names.push_back(voice->AudioSource->clip()->Name());
        return names;
    }
};
}  // namespace

TEST_F(EconomyTest, AmountsRoundHalfToEvenAndTheWalletsSurviveARestart) {
    // The steps build on each other, and each row lists all three wallets so that a change leaking
    // into another wallet fails too. 2.5 rounds to 2 and 3.5 to 4, giving 6 soft; -2.5 rounds to
    // -2, taking 10 hard to 8; 0.4 rounds to 0 and leaves the 2 tickets alone.
    struct Case {
        double amount;
        CurrencyType type;
        double soft, hard, tickets;
    } steps[] = {{2.5, CurrencyType::SoftCurrency, 2, 0, 0},  {3.5, CurrencyType::SoftCurrency, 6, 0, 0},
                 {10, CurrencyType::HardCurrency, 6, 10, 0},  {-2.5, CurrencyType::HardCurrency, 6, 8, 0},
                 {1.5, CurrencyType::AdTicket, 6, 8, 2},      {0.4, CurrencyType::AdTicket, 6, 8, 2}};
    for (const Case& s : steps) {
        economy->AddCurrency(s.amount, s.type);
        EXPECT_EQ(economy->SoftCurrency(), s.soft) << s.amount;
        EXPECT_EQ(economy->HardCurrency(), s.hard) << s.amount;
        EXPECT_EQ(economy->AdTicket(), s.tickets) << s.amount;
    }

    // A new start keeps only what is stored.
    SaveManager::Serialize();
    // Serializing has to come first, since the reset drops the amounts held in memory. The same
    // manager object is then asked again, so it must find its wallet variables anew and not rely
    // on those from before the reset.
    SaveManager::ResetForNewWorld();
    Resources::UnloadAll();
    EXPECT_EQ(economy->SoftCurrency(), 6);
    EXPECT_EQ(economy->HardCurrency(), 8);
    EXPECT_EQ(economy->AdTicket(), 2);
}

TEST_F(EconomyTest, SpendingTellsTheWalletFirstAndAFailedSpendChangesNothing) {
    economy->AddCurrency(9, CurrencyType::SoftCurrency);
    Events events;
    auto h = economy->SubscribeSoftCurrencyChanged([&](double v) { events.push_back("soft " + std::to_string(int(v))); });
    // The returned handle is dropped and the subscription still stands: its call is expected after
    // the successful spend.
    economy->CurrencyChanged.Subscribe([&](double v) { events.push_back("any " + std::to_string(int(v))); });
    EXPECT_EQ(events, (Events{"soft 9"}));  // called at once with the present amount

    EXPECT_FALSE(economy->SpendCurrency(10, CurrencyType::SoftCurrency));
    // The failure message carries the full price asked, 10, not the 1 that is missing. A refused
    // spend also leaves the wallet at 9 and plays no sound.
    ASSERT_EQ(gFailures.size(), 1u);
    EXPECT_EQ(gFailures[0].CurrencyType, CurrencyType::SoftCurrency);
    EXPECT_EQ(gFailures[0].Amount, 10);
    EXPECT_EQ(economy->SoftCurrency(), 9);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(economy->GetMissingAmount(10, CurrencyType::SoftCurrency), 1);

    economy->AddCurrency(1, CurrencyType::SoftCurrency);
    // Drops the calls made by the subscription and by the top-up, so that the list below holds the
    // spend alone.
    events.clear();
    // 10 held against a price of 10: an exact match is enough.
    EXPECT_TRUE(economy->SpendCurrency(10, CurrencyType::SoftCurrency));
    EXPECT_EQ(events, (Events{"soft 0", "any 0"}));
    EXPECT_EQ(Played(), (Events{"softCurrencySpent_SFX"}));
    // The wallet is at 0, so -4 - 0 stays -4; the result is not clamped at zero.
    EXPECT_EQ(economy->GetMissingAmount(-4, CurrencyType::SoftCurrency), -4);
}

TEST_F(EconomyTest, KindsWithoutAWalletAreNeverPaid) {
    testkit::LogCapture log;
    for (CurrencyType kind : {CurrencyType::Roulette, CurrencyType::Free, CurrencyType::IAP, CurrencyType::StaffCost,
                              CurrencyType::DailyReward, CurrencyType::None}) {
        // The amount is 0, so a refusal can only come from the kind and not from a lack of funds.
        EXPECT_FALSE(economy->SpendCurrency(0, kind)) << static_cast<int>(kind);
        EXPECT_EQ(economy->GetMissingAmount(5, kind), 0);
    }
    economy->AddCurrency(5, CurrencyType::Free);
    EXPECT_TRUE(log.Contains("Type not supported"));
    // A kind that cannot be paid is logged but publishes no purchase failure, so listeners hear
    // only about missing funds.
    EXPECT_TRUE(gFailures.empty());
    EXPECT_FALSE(economy->HasEnoughCurrency(0, CurrencyType::Roulette));

    // A staff price compares the staff team's cost with hard currency, whatever the amount asked.
    EXPECT_FALSE(economy->HasEnoughCurrency(0, CurrencyType::StaffCost));  // no staff team: logged
    // From here the cost is 50. With 50 hard currency the answer is yes even for an amount of
    // 1000; with 49 it is no even for an amount of 1.
    EconomyManager::SetStaffCostSource([] { return 50.0; });
    economy->AddCurrency(50, CurrencyType::HardCurrency);
    EXPECT_TRUE(economy->HasEnoughCurrency(1000, CurrencyType::StaffCost));
    economy->AddCurrency(-1, CurrencyType::HardCurrency);
    EXPECT_FALSE(economy->HasEnoughCurrency(1, CurrencyType::StaffCost));
    // The source is static and outlives this fixture's manager; left in place, it would change the
    // staff price answers of later tests.
    EconomyManager::SetStaffCostSource(nullptr);
}

TEST(EconomyStartTest, ReputationLoadsAtStartAndMovesTheLevel) {
    // Before start-up (a fresh manager whose Start has not run) reputation reads -1 and a gain waits.
    testkit::World world;
    SaveManager::Initialize();
    // Added by hand, so Start does not run until the first step, which leaves room to test the
    // state before it. The progression must be filled in by then, because Start already moves the
    // level.
    auto* fresh = GameObject::Create("Economy")->AddComponent<EconomyManager>();
    fresh->Progression() = Gameplay::ProgressionData({0, 10, 25, 50}, true);
    // Even a price of 0 is not covered while reputation is unloaded.
    EXPECT_FALSE(fresh->HasEnoughCurrency(0, CurrencyType::Reputation));
    Events seen;
    fresh->SubscribeReputationChanged([&](double v) { seen.push_back("rep " + std::to_string(int(v))); });
    EXPECT_TRUE(seen.empty());  // not loaded: no call on subscribe
    fresh->AddCurrency(12, CurrencyType::Reputation);
    EXPECT_EQ(fresh->Reputation(), -1);

    world.Step();  // Start: the sum (nothing owned here), then the waiting gain
    EXPECT_TRUE(fresh->ReputationLoaded());
    EXPECT_EQ(fresh->Reputation(), 12);
    EXPECT_EQ(fresh->Progression().CurrentLevel(), 1);
    // Two separate raises: the start-up sum of 0 first, then the waiting 12. As 12 lies between
    // the thresholds 10 and 25, the level is 1.
    EXPECT_EQ(seen, (Events{"rep 0", "rep 12"}));
    EXPECT_TRUE(fresh->HasEnoughCurrency(0, CurrencyType::Reputation));

    auto& p = fresh->Progression();
    Events order;
    p.ProgressChanged.Subscribe([&](auto&) { order.push_back("progress"); });
    p.LevelUpdated.Subscribe([&](auto& d) { order.push_back("level " + std::to_string(d.CurrentLevel())); });
    p.Maxed.Subscribe([&](auto&) { order.push_back("maxed"); });
    fresh->CurrencyChanged.Subscribe([&](double v) { order.push_back("any " + std::to_string(int(v))); });
    fresh->AddCurrency(47.5, CurrencyType::Reputation);  // 48: 12 -> 60
    // 47.5 rounds to the even 48, and 12 + 48 = 60 passes both 25 and 50. Levels are climbed one
    // at a time, each with its own progress and level event, and the maxed event comes last. The
    // general currency event precedes them all.
    EXPECT_EQ(order, (Events{"any 60", "progress", "level 2", "progress", "level 3", "maxed"}));
    fresh->SubscribeReputationChanged([&](double v) { seen.push_back("late " + std::to_string(int(v))); });
    EXPECT_EQ(seen.back(), "late 60");
}

TEST(EconomyStartTest, ALockedBellboyPastHisDayIsReported) {
    struct Case {
        int lastClaimedDay;
        bool reported;
    };
    // The shipped bellboy costs 8: once the current day (the day after the last claim, on a later date)
    // is past 7 he should have been handed over.
    for (const Case& c : {Case{5, false}, Case{6, false}, Case{7, true}, Case{20, true}}) {
        SCOPED_TRACE(c.lastClaimedDay);
        // A new world for each case, so that neither the claimed day nor the log carries over to
        // the next one.
        testkit::World world;
        testkit::LogCapture log;
        SaveManager::Initialize();
        auto* daily = dynamic_cast<DailyRewardsManager*>(Resources::Load("DailyRewards/DailyRewardsManager"));
        ASSERT_NE(daily, nullptr);
        // Must be set before the scene is loaded and stepped, because the check runs once in the
        // manager's Start. The cases 6 and 7 sit on the boundary: a last claim on day 6 makes the
        // current day 7, which is not yet past 7, while day 7 makes it 8.
        daily->SetLastClaimedDay(c.lastClaimedDay);
        world.AddAsset("Scenes/Economy", R"({"type":"Scene","objects":[{"name":"Economy","components":[{"type":"EconomyManager",
            "_bellBoy":"Products/Characters/Managers/Pip","_dailyRewards":"DailyRewards/DailyRewardsManager"}]}]})");
        SceneManager::LoadSceneNow("Economy");
        world.Step();
        EXPECT_EQ(log.Contains("Should give reward"), c.reported);
    }
}

TEST_F(EconomyTest, AvailabilityFollowsReputationCrossings) {
    // A zone whose workers wait for 30, 50 and 70 reputation, and a guest that waits for none.
    auto character = [&](const std::string& name, int needed) {
        a.world.AddAsset("Characters/" + name, R"({"type":"CharacterData","_unlockData":{"_reputationNeeded":)" +
                                                   std::to_string(needed) + "}}");
        return Resources::Load<CharacterData>("Characters/" + name);
    };
    CharacterData* at30 = character("At30", 30);
    CharacterData* at50 = character("At50", 50);
    CharacterData* at70 = character("At70", 70);
    CharacterData* guest = character("Guest", 0);
    // The manager reaches the workers through a chain of assets: zones group, zone, catalog group,
    // catalog, character. Guests hang on a catalog group of their own, outside the zones.
    a.world.AddAsset("Catalogs/Workers", R"({"type":"ProductsCatalogData","_products":["Characters/At30","Characters/At50","Characters/At70"]})");
    a.world.AddAsset("Catalogs/WorkerGroup", R"({"type":"CatalogGroup","_catalogs":["Catalogs/Workers"]})");
    a.world.AddAsset("Catalogs/Guests", R"({"type":"ProductsCatalogData","_products":["Characters/Guest"]})");
    a.world.AddAsset("Catalogs/GuestGroup", R"({"type":"CatalogGroup","_catalogs":["Catalogs/Guests"]})");
    a.world.AddAsset("Zones/Main", R"({"type":"ZoneData","_unlockData":{"_isUnlockedByDefault":true},"_workersCatalog":"Catalogs/WorkerGroup"})");
    a.world.AddAsset("Zones/All", R"({"type":"ZonesGroup","_zones":["Zones/Main"]})");
    economy->SetZones(Resources::Load<ZonesGroup>("Zones/All"));
    economy->SetGuests(Resources::Load<CatalogGroup>("Catalogs/GuestGroup"));
    int toldAt30 = 0, toldGuest = 0;
    at30->UnlockData().AvailableStatusChanged.Subscribe([&](Data::UnlockData&) { ++toldAt30; });
    guest->UnlockData().AvailableStatusChanged.Subscribe([&](Data::UnlockData&) { ++toldGuest; });

    economy->AddCurrency(40, CurrencyType::Reputation);  // 0 -> 40: 30 is crossed
    EXPECT_EQ(at30->UnlockData().Status(), AvailableStatus::JustDiscovered);
    // Stands for a discovery already dealt with. The count is then reset so that only calls caused
    // by the next gain show up.
    at30->UnlockData().SetStatus(AvailableStatus::Available);
    toldAt30 = 0;

    // Only 50 lies between 40 and 60. The worker at 30 is no longer locked and 60 still covers his
    // need, so he keeps his status and raises no event; 70 is not reached.
    economy->AddCurrency(20, CurrencyType::Reputation);  // 40 -> 60
    EXPECT_EQ(at50->UnlockData().Status(), AvailableStatus::JustDiscovered);
    EXPECT_EQ(at30->UnlockData().Status(), AvailableStatus::Available);
    EXPECT_EQ(toldAt30, 0);
    EXPECT_EQ(at70->UnlockData().Status(), AvailableStatus::Locked);

    // Losing reputation locks again whatever it no longer covers: 45 is below 50 but still above
    // 30.
    economy->AddCurrency(-15, CurrencyType::Reputation);  // 60 -> 45
    EXPECT_EQ(at50->UnlockData().Status(), AvailableStatus::Locked);
    EXPECT_EQ(at30->UnlockData().Status(), AvailableStatus::Available);
    EXPECT_EQ(toldGuest, 0);  // a guest without a threshold is never touched
    EXPECT_EQ(guest->UnlockData().Status(), AvailableStatus::Locked);
}

TEST_F(EconomyTest, AGainThatReachesTheNeedExactlyDiscoversAtOnce) {
    // A locked zone and a worker of the main zone, each waiting for 10 reputation; every gain starts at 8.
    a.world.AddAsset("Characters/Cook", R"({"type":"CharacterData","_unlockData":{"_reputationNeeded":10}})");
    a.world.AddAsset("Catalogs/Workers", R"({"type":"ProductsCatalogData","_products":["Characters/Cook"]})");
    a.world.AddAsset("Catalogs/WorkerGroup", R"({"type":"CatalogGroup","_catalogs":["Catalogs/Workers"]})");
    a.world.AddAsset("Zones/Main", R"({"type":"ZoneData","_unlockData":{"_isUnlockedByDefault":true},"_workersCatalog":"Catalogs/WorkerGroup"})");
    a.world.AddAsset("Zones/Garden", R"({"type":"ZoneData","_unlockData":{"_reputationNeeded":10}})");
    a.world.AddAsset("Zones/All", R"({"type":"ZonesGroup","_zones":["Zones/Main","Zones/Garden"]})");
    economy->SetZones(Resources::Load<ZonesGroup>("Zones/All"));
    Data::UnlockData& cook = Resources::Load<CharacterData>("Characters/Cook")->UnlockData();
    Data::UnlockData& garden = Resources::Load<ZoneData>("Zones/Garden")->UnlockData();
    int toldCook = 0, toldGarden = 0;
    cook.AvailableStatusChanged.Subscribe([&](Data::UnlockData&) { ++toldCook; });
    garden.AvailableStatusChanged.Subscribe([&](Data::UnlockData&) { ++toldGarden; });

    struct Case {
        double gain;
        bool discovered;
    };
    // Discovery needs previous < needed <= current. From 8 with a need of 10, a gain of 1 ends at
    // 9 and misses, 2 lands exactly on 10 and counts, and 5 goes past it to 13.
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{5, true}}) {
        SCOPED_TRACE(testing::Message() << "8 + " << c.gain);
        // Returns to 8 from wherever the previous round ended, for example by -2 from 10. Both
        // products are then locked and the counts cleared, so that only the gain under test is
        // measured.
        economy->AddCurrency(8 - economy->Reputation(), CurrencyType::Reputation);
        cook.SetStatus(AvailableStatus::Locked);
        garden.SetStatus(AvailableStatus::Locked);
        toldCook = toldGarden = 0;
        economy->AddCurrency(c.gain, CurrencyType::Reputation);
        const AvailableStatus expected = c.discovered ? AvailableStatus::JustDiscovered : AvailableStatus::Locked;
        EXPECT_EQ(cook.Status(), expected);
        EXPECT_EQ(garden.Status(), expected);
        // One event per discovery, not merely the right final status; the locked zone is told just
        // like the worker inside the open one.
        EXPECT_EQ(toldCook, c.discovered ? 1 : 0);
        EXPECT_EQ(toldGarden, c.discovered ? 1 : 0);
    }
}

TEST_F(EconomyTest, LevelRewardsIconsAndRushCostReadTheirLists) {
    testkit::LogCapture log;
    // Level 0 would be entry -1 and is clamped to the first entry, the same one as level 1. At the
    // other end, level 9 would be entry 8 and is clamped to the last.
    ASSERT_NE(economy->GetRewardByLevel(0), nullptr);
    EXPECT_EQ(economy->GetRewardByLevel(0), economy->GetRewardByLevel(1));
    EXPECT_EQ(economy->GetRewardByLevel(2)->Payouts()[0].CurrencyType, CurrencyType::HardCurrency);
    EXPECT_EQ(economy->GetRewardByLevel(9), economy->GetRewardByLevel(2));  // the last entry
    EXPECT_EQ(economy->GetCurrentLevelReward(), economy->GetRewardByLevel(1));

    EXPECT_EQ(economy->GetCurrencyIcon(CurrencyType::HardCurrency), Resources::Load<Sprite>("Icons/Gem"));
    EXPECT_EQ(economy->GetCurrencyIcon(CurrencyType::AdTicket), nullptr);  // only two authored
    EXPECT_EQ(economy->GetCurrencyIcon(CurrencyType::Free), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("no icon for the currency 7"));

    EXPECT_EQ(economy->CalculateRushCost(50), 12);  // 12.5 to the even 12
    EXPECT_EQ(economy->CalculateRushCost(100), 25);
}

TEST(EconomyStartTest, WithoutLevelRewardsThereIsNoReward) {
    testkit::World world;
    testkit::LogCapture log;
    // Built without scene data, so its reward list is empty and there is no entry to clamp to.
    auto* bare = GameObject::Create("Economy")->AddComponent<EconomyManager>();
    EXPECT_EQ(bare->GetRewardByLevel(1), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("level reward list is empty"));
}

TEST_F(EconomyTest, ParticlesAddTheirAmountOnArrivalOrAtOnceWithoutTheTool) {
    economy->AddCurrencyFromParticles(25, {1, 2, 0}, CurrencyType::SoftCurrency, false);
    // Checked with no frame stepped in between: the amount has to be in the wallet as soon as the
    // call returns, and the arrival sound is still requested.
    EXPECT_EQ(economy->SoftCurrency(), 25);
    EXPECT_EQ(Played(), (Events{"softCurrencyReceived_SFX"}));
}

TEST(EconomyRewardsTest, RewardsReachTheWalletAndArePaidAtOnceOnPause) {
    testkit::World world;
    SaveManager::Initialize();
    RewardsManager* rewards = RewardsManager::Instance();
    rewards->ClaimReward(100, CurrencyType::HardCurrency, {}, 1);
    world.StepSeconds(0.25);
    // The reward is paid in pieces. A quarter of a second in, the wallet must lie strictly between
    // 0 and 100 with pieces still pending, otherwise the pause below would have nothing left to
    // pay.
    EXPECT_GT(EconomyManager::Instance()->HardCurrency(), 0);
    EXPECT_LT(EconomyManager::Instance()->HardCurrency(), 100);
    EXPECT_GT(rewards->PendingPieces(), 0u);
    Engine::Get().SendApplicationPause(true);  // money in flight is not lost
    EXPECT_EQ(rewards->PendingPieces(), 0u);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 100);
    // ...and is in the stored save at once, without waiting for the debounced write.
    EXPECT_NE(Preferences::GetString("CollectionN").find("\"value\":\"100\""), std::string::npos);
}

// A negative price in content is logged when the product loads, and buying it neither pays nor charges.
TEST_F(EconomyTest, ANegativePriceIsLoggedAtLoadAndNeverBought) {
    economy->AddCurrency(20, CurrencyType::SoftCurrency);
    testkit::LogCapture log;
    a.world.AddAsset("Products/Gift", R"({"type":"GameProduct","_purchaseData":{"_price":-500}})");
    GameProduct* gift = Resources::Load<GameProduct>("Products/Gift");
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->PurchaseData().IsValid());
    EXPECT_TRUE(log.Contains("[PurchaseData] The price -500 of Products/Gift is not a finite amount of 0 or more; the product is "
                             "not offered."));
    // -500 is below the 20 held, so comparing amounts alone would say yes; a negative price has to
    // be refused before that. Subtracting it would have raised the wallet to 520.
    EXPECT_FALSE(economy->HasEnoughCurrency(gift->PurchaseData().Price(), CurrencyType::SoftCurrency));
    EXPECT_FALSE(economy->SpendCurrency(gift->PurchaseData().Price(), CurrencyType::SoftCurrency));
    // Every ordered comparison with NaN is false, so it has to end in a refusal as well.
    EXPECT_FALSE(economy->SpendCurrency(std::numeric_limits<double>::quiet_NaN(), CurrencyType::SoftCurrency));
    EXPECT_EQ(economy->SoftCurrency(), 20);
    // An invalid price is not a lack of funds, so no purchase failure is published.
    EXPECT_TRUE(gFailures.empty());
}
