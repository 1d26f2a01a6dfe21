/*
 * Builds a small scene from inline JSON and checks that the economy manager shows a collected
 * amount at the collecting point, credits the wallet, and later hides the text again.
 */
#include "screens/hud/PaymentDisplayText.h"

#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "shell/view/PoolManager.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;

TEST(PaymentDisplayTextTest, TheEconomyShowsACollectedAmountWhereItWasCollected) {
    testkit::World world;
    world.AddAsset("Hud/AmountText", R"({"type":"Template","root":{"name":"AmountText",
        "components":[{"type":"PaymentDisplayText","_txtAmount":"./Label"}],
        "children":[{"name":"Label","components":[{"type":"Text"}]}]}})");
    world.AddAsset("Scenes/PaymentTest", R"({"type":"Scene","objects":[
        {"name":"Economy","components":[{"type":"EconomyManager","_amountPrefab":"Hud/AmountText"}]}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("PaymentTest").IsValid());
    world.Step();
    Brackenfold::VuvodFramework::SaveManager::Initialize();

    EconomyManager::Instance()->AddCurrencyFromParticles(12.5, {3, 4, 9}, CurrencyType::HardCurrency, true);
    // The scene lists only the economy object, so the text found here was spawned by the call
    // above.
    auto* shown = world.engine().FindObjectOfType<PaymentDisplayText>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponentInChildren<Text>()->text(), "+12.5");
    // The text takes x and y from the collecting point, while the z of 9 becomes 0.
    EXPECT_EQ(shown->transform()->position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(EconomyManager::Instance()->HardCurrency(), 12);  // no particle tool: added at once, rounded

    world.StepSeconds(0.7);  // back to the pool after 0.6 s
    // The object is switched off, not destroyed, so the pointer can still be read here.
    EXPECT_FALSE(shown->gameObject()->activeSelf());
}
