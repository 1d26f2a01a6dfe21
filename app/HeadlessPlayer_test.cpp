#include "app/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include "economy/currencies/EconomyManager.h"
#include "hotel/drops/Drop.h"
#include "hotel/drops/DropsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/VirtualCamera.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::Nookhaven::EconomyManager;

// In the game scene, zoomed in, the player drags the view to a coin out of it and taps it.
TEST(HeadlessPlayerTest, DragsTheViewToACoinOutOfItAndTapsIt) {
    testkit::World world;
    nookhaven::HeadlessPlayer::Install({});
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    GameObject::Find("CameraRig/VirtualCamera")->GetComponent<VirtualCamera>()->lens.OrthographicSize = 4.5f;
    world.Step(2);
    Wadewell::Drop* coin = Wadewell::DropsManager::Instance()->DropPayment(7, {6, 14}, GameObject::Find("Inn/Zone00"));
    ASSERT_NE(coin, nullptr);
    const double before = EconomyManager::Instance()->SoftCurrency();
    for (int frame = 0; frame < 60 * 20 && coin->gameObject()->activeSelf(); ++frame) world.Step();
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    world.StepSeconds(3);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency() - before, 7);
}
