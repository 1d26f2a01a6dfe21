/*
 * Checks how a reward is split, timed, sized and paid out early, using a simulated world whose
 * clock moves only when a test steps it. A claim is cut into shares, and the shares reach
 * AddCurrencyCallback as the world steps, where RecordingRewards notes time and amount. Losing
 * application focus pays whatever is still pending at once. Splitting and sizing are static calls
 * and are checked from tables of cases.
 */
#include "economy/rewards/RewardsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;

namespace {

TEST(RewardsManagerTest, PiecesSplitAPayoutIntoAtMostSevenShares) {
    struct Case {
        double total;
        std::vector<double> pieces;
    };
    // Whole shares go out first and the last one takes the remainder: 100 over seven is six times
    // 14, which is 84, and then 16. With fewer than seven units there is one share per unit, so
    // 5.5 gives four of 1 and a last of 1.5. Totals below 1 give no shares.
    const std::vector<Case> cases = {
        {100, {14, 14, 14, 14, 14, 14, 16}}, {5, {1, 1, 1, 1, 1}}, {5.5, {1, 1, 1, 1, 1.5}}, {6, {1, 1, 1, 1, 1, 1}},
        {0.6, {}}, {0, {}}, {-4, {}}, {1e9, {142857142, 142857142, 142857142, 142857142, 142857142, 142857142, 142857148}},
    };
    for (const auto& c : cases) EXPECT_EQ(RewardsManager::Pieces(c.total), c.pieces) << c.total;
}

// Records the arrivals instead of crediting a wallet.
class RecordingRewards : public RewardsManager {
public:
    std::vector<std::pair<double, double>> arrivals;  // (time, share)
    void AddCurrencyCallback(double amount, CurrencyType type) override {
        arrivals.emplace_back(Time::time(), amount);
        // The base call still credits the currency, which is why the focus test can read balances
        // from EconomyManager.
        RewardsManager::AddCurrencyCallback(amount, type);
    }
};

TEST(RewardsManagerTest, SharesArriveATenthOfASecondApart) {
    testkit::World world;
    auto* rewards = GameObject::Create("Rewards")->AddComponent<RecordingRewards>();
    // The last argument multiplies the amount: 3 times 2 is 6, paid as six shares of 1.
    rewards->ClaimReward(3, CurrencyType::HardCurrency, {}, 2);
    world.StepSeconds(1);
    ASSERT_EQ(rewards->arrivals.size(), 6u);
    double sum = 0;
    for (auto& [t, share] : rewards->arrivals) sum += share;
    EXPECT_EQ(sum, 6);
    // Six arrivals have five gaps between them, so a tenth of a second each makes 0.5.
    EXPECT_NEAR(rewards->arrivals.back().first - rewards->arrivals.front().first, 0.5, 0.05);
    rewards->ClaimReward(0.6, CurrencyType::SoftCurrency, {}, 1);
    world.StepSeconds(1);
    EXPECT_EQ(rewards->arrivals.size(), 6u) << "below 1 pays nothing";
}

}  // namespace

namespace {

TEST(RewardsManagerTest, APayoutPaysItsAmountOrMinutesOfTipsUpToItsLimit) {
    testkit::World world;
    EconomyManager::SetTipsPerMinuteSource([](const std::string& counter) { return counter == "ReceptionCounter" ? 19.5 : 0; });
    struct Case {
        RewardPayout payout;
        double limit;
        double amount;
    };
    const std::vector<Case> cases = {
        {{CurrencyType::SoftCurrency, 30, true}, 500, 500},   // 20 (19.5 rounded half to even) x 30, capped
        {{CurrencyType::SoftCurrency, 30, true}, 0, 600},     // no cap
        {{CurrencyType::SoftCurrency, 30, true}, -1, 600},    // a cap below 0 is none
        {{CurrencyType::HardCurrency, 30, true}, 500, 30},    // only soft currency follows the tips
        {{CurrencyType::SoftCurrency, 30, false}, 10, 30},    // a plain payout ignores its limit
    };
    // Each case is taken by copy because the loop writes the limit into its payout.
    for (Case c : cases) {
        c.payout.Limit = c.limit;
        EXPECT_EQ(RewardsManager::GetRewardAmount(c.payout), c.amount) << c.payout.Amount << " limit " << c.limit;
    }
    // The source is set through a static call, so it is cleared here both to test the state
    // without income and to keep the lambda from outliving this test.
    EconomyManager::SetTipsPerMinuteSource(nullptr);
    EXPECT_EQ(RewardsManager::GetRewardAmount({CurrencyType::SoftCurrency, 30, true}), 0) << "no tips income yet";
}

TEST(RewardsManagerTest, LosingFocusPaysTheRemainderOfEveryClaimOnce) {
    testkit::World world;
    Brackenfold::VuvodFramework::SaveManager::Initialize();
    auto* rewards = GameObject::Create("Rewards")->AddComponent<RecordingRewards>();
    rewards->ClaimReward(100, CurrencyType::SoftCurrency, {}, 1);
    rewards->ClaimReward(5.5, CurrencyType::HardCurrency, {}, 1);
    world.Step();
    EXPECT_EQ(rewards->arrivals.size(), 2u) << "the first share of each claim";
    Engine::Get().SendApplicationFocus(false);
    EXPECT_EQ(rewards->PendingPieces(), 0u);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 100);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 6) << "1 + 1 + 1 + 1 + 1.5 rounded half to even share by share";
    world.StepSeconds(2);
    // Seven shares of the first claim and five of the second make 12; stepping on after the focus
    // loss must add none.
    EXPECT_EQ(rewards->arrivals.size(), 12u);
}

}  // namespace
