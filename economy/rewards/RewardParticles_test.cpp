#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/rewards/RewardsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/ParticleController.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;

namespace {
// A canvas with the particle layer, a particle template and the four counters; the locator holds the
// particle tool.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Particles", "rectTransform": {}},
    {"name": "Particle", "active": false, "rectTransform": {}, "components": [{"type": "Image"}, {"type": "CurvedAnimation"}]},
    {"name": "Coins", "rectTransform": {}}, {"name": "Gems", "rectTransform": {}},
    {"name": "Store", "rectTransform": {}}, {"name": "Iap", "rectTransform": {}}]},
  {"name": "Particles", "components": [{"type": "ParticleController", "template": "Canvas/Particle",
    "CanvasRect": "Canvas/Particles", "ParticleTargets": ["Canvas/Coins", "Canvas/Gems", "Canvas/Store", "Canvas/Iap"]}]},
  {"name": "Vuvod", "components": [{"type": "Vuvod", "particleController": "Particles"}]}]})";

struct RewardParticlesTest : ::testing::Test {
    testkit::World world;
    RewardParticlesTest() {
        world.AddAsset("Scenes/RewardParticles", kScene);
        SceneManager::LoadSceneNow("RewardParticles");
        Brackenfold::VuvodFramework::SaveManager::Initialize();
    }
};
}  // namespace

TEST_F(RewardParticlesTest, ARewardFliesToItsCounterAndIsCreditedOnArrival) {
    ASSERT_NE(Vuvod::ParticleController(), nullptr);
    RewardsManager::Instance()->ClaimReward(100, CurrencyType::HardCurrency, {}, 1);
    world.Step();
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 0) << "nothing is paid before a particle arrives";
    EXPECT_FALSE(Vuvod::ParticleController()->Particles().empty());
    world.StepSeconds(5);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 100);
}

TEST_F(RewardParticlesTest, PausingPaysWhatIsStillInFlight) {
    RewardsManager::Instance()->ClaimReward(100, CurrencyType::SoftCurrency, {}, 1);
    world.Step(3);
    Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 100);
    world.StepSeconds(5);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency(), 100) << "paid once";
}

// The game scene of the content: a claim flies from where it was earned to the counter of its currency.
TEST(RewardParticlesSceneTest, AClaimInTheGameSceneFliesToItsCounter) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step();
    auto* particles = Vuvod::ParticleController();
    ASSERT_NE(particles, nullptr);
    RewardsManager::Instance()->ClaimReward(3, CurrencyType::HardCurrency, {200, 300}, 1);
    world.Step();
    ASSERT_FALSE(particles->Particles().empty());
    CurvedAnimation* first = particles->Particles().front().Get();
    EXPECT_EQ(first->transform()->parent(), particles->CanvasRect.Get());
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 0) << "nothing is paid before a particle arrives";
    world.StepSeconds(5);
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 3);
    EXPECT_EQ(particles->Particles().size(), particles->currencyPool.size()) << "every particle is back in the pool";
}
