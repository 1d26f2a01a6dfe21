// The inn's tips in the game scene: the reception counter's jar fills from the owned furniture minute by
// minute, the economy reads its rate, and a claim pays the jar into the wallet.
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Convert.h"
#include "platform/system/DeviceClock.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using Brackenfold::VuvodFramework::SaveManager;
using Fennmoor::Nookhaven::EconomyManager;
using Fennmoor::Nookhaven::TipsCalculator;
using Fennmoor::Nookhaven::TipsCounter;

namespace {

// The guid of the calculator's saved time of its last tick (content/SaveManager/CollectionsNew.json).
constexpr const char* kLastTipsTick = "af32f440-56c7-4543-9037-fa0bb30a56b1";

TEST(TipsTest, TheReceptionCounterFillsMinuteByMinuteUpToItsCapacityAndAClaimPaysIt) {
    testkit::World world;
    testkit::LogCapture log;
    world.clock().SetUtc(DateTime(2026, 3, 1, 9, 0, 0));
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);

    TipsCounter* counter = TipsCounter::GetCounter("ReceptionCounter");
    ASSERT_NE(counter, nullptr) << "the reception's counter is registered under its furniture";
    EXPECT_EQ(counter->gameObject(), GameObject::Find("Inn/Zone00/Reception/Counter"));
    TipsCalculator* calculator = counter->TipsCalculator();
    ASSERT_NE(calculator, nullptr) << "the scene's calculator feeds it";
    // A first start: the dressed furniture of the main zone, the counter among it, earns tips; the first
    // tick ever pays nothing.
    const double rate = calculator->GetTipsPerMinute();
    EXPECT_GT(rate, 0);
    EXPECT_GT(EconomyManager::TipsPerMinute(), 0);
    EXPECT_EQ(EconomyManager::TipsPerMinute(), RoundHalfEven(rate));
    EXPECT_EQ(counter->Tips(), 0);
    const double capacity = counter->TipsCapacity();
    ASSERT_GT(capacity, 5 * rate) << "five minutes of tips fit in the jar";

    // One tick a minute of real time, each paying its minute.
    double raised = -1;
    auto handle = counter->SubscribeTipsCountChanged([&raised](double tips) { raised = tips; });
    world.Advance(TimeSpan::FromSeconds(5 * 60 + 30), 0.25);
    EXPECT_EQ(counter->Tips(), 5 * RoundHalfEven(rate));
    EXPECT_EQ(raised, counter->Tips());

    // The claim pays the jar as coins once its particles land (the bellboy is not hired: no bonus).
    const double tips = counter->Tips();
    const double before = EconomyManager::Instance()->SoftCurrency();
    counter->ClaimTips({0, 0}, 1);
    EXPECT_EQ(counter->Tips(), 0);
    EXPECT_EQ(raised, 0);
    world.StepSeconds(3);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency() - before, tips);

    // An hour and a half away fills the jar only to its capacity.
    SaveManager::SetPersistentVariable(kLastTipsTick, DeviceClock::UtcNow() - TimeSpan::FromMinutes(90));
    world.Advance(TimeSpan::FromSeconds(60), 0.25);
    EXPECT_EQ(counter->Tips(), capacity);
    counter->UnsubscribeTipsCountChanged(handle);

    EXPECT_FALSE(log.ContainsSubstring("[TipsCounter]"));
    EXPECT_FALSE(log.ContainsSubstring("[TipsCalculator]"));
    EXPECT_FALSE(log.ContainsSubstring("No Inventory item associated"));
}

}  // namespace
