#include "economy/rewards/RewardsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ComponentRegistry.h"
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
        RewardsManager::AddCurrencyCallback(amount, type);
    }
};

TEST(RewardsManagerTest, SharesArriveATenthOfASecondApart) {
    testkit::World world;
    auto* rewards = GameObject::Create("Rewards")->AddComponent<RecordingRewards>();
    rewards->ClaimReward(3, CurrencyType::HardCurrency, {}, 2);
    world.StepSeconds(1);
    ASSERT_EQ(rewards->arrivals.size(), 6u);
    double sum = 0;
    for (auto& [t, share] : rewards->arrivals) sum += share;
    EXPECT_EQ(sum, 6);
    EXPECT_NEAR(rewards->arrivals.back().first - rewards->arrivals.front().first, 0.5, 0.05);
    rewards->ClaimReward(0.6, CurrencyType::SoftCurrency, {}, 1);
    world.StepSeconds(1);
    EXPECT_EQ(rewards->arrivals.size(), 6u) << "below 1 pays nothing";
}

}  // namespace
