#include <gtest/gtest.h>

#include "hotel/legacy/DoubleTapReceiver.h"
#include "hotel/legacy/DropController.h"
#include "hotel/legacy/PromoteButton.h"
#include "hotel/reception/ServiceQueue.h"
#include "platform/ui/Graphic.h"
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

// A button over a queue of one spot, one fill and one background; the queue is made full by taking its
// spot away and telling the button the count changed.
struct PromoteButtonTest : ::testing::Test {
    testkit::World world;
    Wadewell::ServiceQueue* queue = nullptr;
    Bogstead::PromoteButton* button = nullptr;
    Image* fill = nullptr;
    Image* background = nullptr;
    int clicks = 0, promotions = 0;
    EventHandle onClick, onPromote;

    PromoteButtonTest() {
        for (const char* name : {"IdleBack", "IdleFill", "PressedBack", "PressedFill"})
            world.AddAsset(std::string("Sprites/") + name, R"({"type":"Sprite","rect":[0,0,8,8]})");
        world.AddAsset("Scenes/Promote", R"({"objects":[
            {"name":"Reception","components":[{"type":"ServiceQueue","_queueSpots":[[0,0]]}]},
            {"name":"Button","components":[{"type":"Bogstead.PromoteButton","_spawnQueue":"Reception",
                "_fillImages":["./Fill"],"_backgroundImages":["./Back"],"_idleSpriteBackground":"Sprites/IdleBack",
                "_idleSpriteFill":"Sprites/IdleFill","_pressedSpriteBackground":"Sprites/PressedBack",
                "_pressedSpritedFill":"Sprites/PressedFill"}],
             "children":[{"name":"Fill","components":[{"type":"Image"}]},{"name":"Back","components":[{"type":"Image"}]}]}]})");
        SceneManager::LoadSceneNow("Promote");
        queue = GameObject::Find("Reception")->GetComponent<Wadewell::ServiceQueue>();
        button = GameObject::Find("Button")->GetComponent<Bogstead::PromoteButton>();
        fill = GameObject::Find("Button/Fill")->GetComponent<Image>();
        background = GameObject::Find("Button/Back")->GetComponent<Image>();
        onClick = button->ClickCompleted.AddListener([this] { ++clicks; });
        onPromote = button->PromoteCompleted.AddListener([this] { ++promotions; });
    }
    void SetFull(bool full) {
        queue->SetQueueSpots(full ? std::vector<Vector3>{} : std::vector<Vector3>{{0, 0, 0}});
        queue->CountChanged.Invoke();
    }
    std::string FillSprite() const { return fill->sprite() ? fill->sprite()->Name() : ""; }
};

TEST_F(PromoteButtonTest, TheFifthClickPromotesAndTheFillsEmpty) {
    for (int i = 1; i <= 4; ++i) {
        button->OnClickCompleted();
        world.StepSeconds(0.2);
        EXPECT_NEAR(fill->fillAmount(), i / 5.0f, 1e-4) << i;
    }
    EXPECT_EQ(promotions, 0);
    button->OnClickCompleted();
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(promotions, 1);
    EXPECT_FLOAT_EQ(button->CurrentPromoteStatus(), 0);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);  // the completion starts full and empties over 0.25 s
    world.StepSeconds(0.15);
    EXPECT_GT(fill->fillAmount(), 0.05f);
    world.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
}

TEST_F(PromoteButtonTest, AFullQueueCountsNothingAndRoomAgainRestartsTheProgress) {
    button->OnClickCompleted();
    button->OnClickCompleted();
    SetFull(true);
    EXPECT_TRUE(button->IsFull());
    EXPECT_EQ(FillSprite(), "PressedFill");
    button->OnClickCompleted();
    EXPECT_EQ(clicks, 2);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);

    SetFull(false);
    EXPECT_FALSE(button->IsFull());
    EXPECT_EQ(FillSprite(), "IdleFill");
    EXPECT_FLOAT_EQ(button->CurrentPromoteStatus(), 0);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);

    button->OnButtonPressed();
    EXPECT_EQ(background->sprite()->Name(), "PressedBack");
    button->OnButtonReleased();
    EXPECT_EQ(background->sprite()->Name(), "IdleBack");
}

}  // namespace
