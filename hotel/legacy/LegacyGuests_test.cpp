#include <gtest/gtest.h>

#include "hotel/legacy/DoubleTapReceiver.h"
#include "hotel/legacy/DropController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/testing/World.h"
#include "platform/ui/EventData.h"

using namespace platform;

namespace {

TEST(DoubleTapReceiverTest, CountsPairsOfQuickTaps) {
    testkit::World world;
    struct Case { const char* name; std::vector<float> taps; int doubles; };
    const Case cases[] = {
        {"two quick taps", {1.0f, 1.1f}, 1},
        {"a triple tap raises one", {1.0f, 1.1f, 1.2f}, 1},
        {"a fourth quick tap raises the second", {1.0f, 1.1f, 1.2f, 1.3f}, 2},
        {"slow taps raise none", {1.0f, 1.5f, 2.0f}, 0},
        {"at the window's edge", {1.0f, 1.125f}, 1},
    };
    for (const auto& c : cases) {
        auto* object = GameObject::Create("Water");
        auto* receiver = object->AddComponent<Bogstead::DoubleTapReceiver>();
        int doubles = 0;
        auto handle = receiver->DoubleTapReceived.Subscribe([&] { ++doubles; });
        for (float t : c.taps) receiver->ReceiveTap(t);
        EXPECT_EQ(doubles, c.doubles) << c.name;
    }
}

TEST(DoubleTapReceiverTest, ReadsTheRealClockOnATap) {
    testkit::World world;
    auto* receiver = GameObject::Create("Water")->AddComponent<Bogstead::DoubleTapReceiver>();
    int doubles = 0;
    auto handle = receiver->DoubleTapReceived.Subscribe([&] { ++doubles; });
    PointerEventData tap;
    world.StepSeconds(1);
    receiver->OnPointerDown(tap);
    world.Step(3);
    receiver->OnPointerDown(tap);
    EXPECT_EQ(doubles, 1);
    world.StepSeconds(1);
    receiver->OnPointerDown(tap);
    EXPECT_EQ(doubles, 1);
}

TEST(DropControllerTest, FlingsItsParentAlongTheCurveAndPuffsOnATap) {
    testkit::World world;
    world.AddAsset("Drops/Puff", R"({"type":"Template","root":{"name":"Puff"}})");
    world.AddAsset("Scenes/Flung", R"({"objects":[{"name":"Coin","transform":{"position":[1,2,0]},"children":[{"name":"Hit",
        "components":[{"type":"DropController","_min":[2,1],"_max":[2,1],"_dropDuration":0.3,
        "_puffParticles":"Drops/Puff","_curve":{"keys":[{"time":0,"value":0,"inTangent":1,"outTangent":1},
            {"time":1,"value":1,"inTangent":1,"outTangent":1}]}}]}]}]})");
    SceneManager::LoadSceneNow("Flung");
    auto* coin = GameObject::Find("Coin");
    ASSERT_NE(coin, nullptr);
    world.StepSeconds(0.15);
    EXPECT_GT(coin->transform()->position().x, 1.5f);
    EXPECT_LT(coin->transform()->position().x, 3.0f);
    world.StepSeconds(0.5);
    EXPECT_NEAR(coin->transform()->position().x, 3, 0.01);
    EXPECT_NEAR(coin->transform()->position().y, 3, 0.1);

    PointerEventData tap;
    GameObject::Find("Coin/Hit")->GetComponent<Bogstead::DropController>()->OnPointerDown(tap);
    EXPECT_FALSE(coin->activeSelf());
    auto* puff = GameObject::Find("Puff(Clone)") ? GameObject::Find("Puff(Clone)") : GameObject::Find("Puff");
    ASSERT_NE(puff, nullptr);
    EXPECT_NEAR(puff->transform()->position().x, 3, 0.01);
}

}  // namespace
