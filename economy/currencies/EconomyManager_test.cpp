#include "economy/currencies/EconomyManager.h"

#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "economy/rewards/RewardsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;

namespace {
std::vector<PurchaseFailed> gFailures;
void OnFailed(Fennmoor::Patterns::EventBus::IEventPublisher*, const PurchaseFailed& m) { gFailures.push_back(m); }
}  // namespace

// The repository's definitions hold the three wallets.
TEST(EconomyManagerTest, WalletsAddRoundedAmountsAndTellTheirListeners) {
    testkit::World world;
    SaveManager::Initialize();
    EconomyManager* economy = EconomyManager::Instance();
    ASSERT_NE(economy, nullptr);
    std::vector<double> soft, any;
    auto h = economy->SubscribeSoftCurrencyChanged([&](double v) { soft.push_back(v); });
    economy->CurrencyChanged.Subscribe([&](double v) { any.push_back(v); });
    economy->AddCurrency(2.5, CurrencyType::SoftCurrency);  // half to even: 2
    economy->AddCurrency(0.4, CurrencyType::SoftCurrency);  // rounds to 0: unchanged, no event
    economy->AddCurrency(10, CurrencyType::HardCurrency);
    EXPECT_EQ(soft, (std::vector<double>{0, 2}));
    EXPECT_EQ(any, (std::vector<double>{2, 10}));
    EXPECT_EQ(SaveManager::GetPersistentVariable<double>("Economy:SoftCurrency", -1.0), 2);

    auto& bus = Fennmoor::Patterns::EventBus::EventBus::Instance();
    bus.SubscribeListener<PurchaseFailed>(&OnFailed);
    EXPECT_FALSE(economy->SpendCurrency(11, CurrencyType::HardCurrency));
    ASSERT_EQ(gFailures.size(), 1u);
    EXPECT_EQ(gFailures[0].amount, 11);
    EXPECT_TRUE(economy->SpendCurrency(4, CurrencyType::HardCurrency));
    EXPECT_EQ(economy->HardCurrency(), 6);
    EXPECT_EQ(economy->GetMissingAmount(10, CurrencyType::HardCurrency), 4);
    bus.UnsubscribeListener<PurchaseFailed>(&OnFailed);

    testkit::LogCapture log;
    economy->AddCurrency(5, CurrencyType::Roulette);
    EXPECT_TRUE(log.Contains("Type not supported"));
}

TEST(EconomyManagerTest, RewardsReachTheWalletAndArePaidAtOnceOnPause) {
    testkit::World world;
    SaveManager::Initialize();
    RewardsManager* rewards = RewardsManager::Instance();
    rewards->ClaimReward(100, CurrencyType::HardCurrency, {}, 1);
    world.StepSeconds(0.25);
    EXPECT_GT(EconomyManager::Instance()->HardCurrency(), 0);
    EXPECT_LT(EconomyManager::Instance()->HardCurrency(), 100);
    EXPECT_GT(rewards->PendingPieces(), 0u);
    Engine::Get().SendApplicationPause(true);  // money in flight is not lost
    EXPECT_EQ(rewards->PendingPieces(), 0u);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 100);
    // ...and is in the stored save at once, without waiting for the debounced write.
    EXPECT_NE(Preferences::GetString("CollectionN").find("\"value\":\"100\""), std::string::npos);
}
