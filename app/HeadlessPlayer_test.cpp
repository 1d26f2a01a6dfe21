#include "app/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include "economy/characters/SpecialGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "hotel/drops/Drop.h"
#include "hotel/drops/DropsManager.h"
#include "hotel/special/SpecialGuestController.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/VirtualCamera.h"
#include "platform/testing/World.h"
#include "shell/view/PoolManager.h"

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

// In the game scene, a raccoon that comes is tapped away by the player before its time is up.
TEST(HeadlessPlayerTest, TapsARaccoonAwayBeforeItsTimeIsUp) {
    testkit::World world;
    nookhaven::HeadlessPlayer::Install({});
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    auto* data = Resources::Load<Fennmoor::Nookhaven::SpecialGuestData>("Products/Characters/Special/Raccoon");
    ASSERT_NE(data, nullptr);
    GameObjectTemplate* prefab = data->GuestHolderPrefab();
    ASSERT_NE(prefab, nullptr);
    auto* raccoon = PoolManager::Instance()->GetRecycledObject(prefab->Name(), prefab, nullptr)->GetComponent<Wadewell::SpecialGuestController>();
    ASSERT_NE(raccoon, nullptr);
    raccoon->LoadData(data);
    for (int frame = 0; frame < 60 && !raccoon->Visuals(); ++frame) world.Step();
    raccoon->Initialize(nullptr);
    for (int frame = 0; frame < 60 * 30 && raccoon->gameObject()->activeSelf(); ++frame) world.Step();
    EXPECT_FALSE(raccoon->gameObject()->activeSelf());
    EXPECT_FALSE(raccoon->TimeExceeded());
    EXPECT_EQ(raccoon->CurrentHits(), data->HitsToLeave());
    world.Step();
    EXPECT_EQ(nookhaven::HeadlessPlayer::InnSoFar().specialVisitors, 1);
    EXPECT_EQ(nookhaven::HeadlessPlayer::InnSoFar().visitorsRepelled, 1);
}
