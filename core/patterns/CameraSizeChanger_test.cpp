/*
 * Checks the size choice at Start, on a direct refresh and from the running aspect checker, then
 * the enable and disable events of SceneObjectListener. The camera tests change the shape through
 * Screen::SetResolution and read the result from orthographicSize. Start waits for world.Step, so
 * the order of resolution change, step and check matters.
 */
#include "core/patterns/CameraSizeChanger.h"

#include <gtest/gtest.h>

#include "core/patterns/SceneObjectListener.h"
#include "platform/input/Screen.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::Framework::Utilities::Patterns::CameraSizeChanger;
using Fennmoor::Framework::Utilities::Patterns::SceneObjectListener;

namespace {
// Members are built in order, so the world exists before the camera's object is created.
struct CameraSizeChangerTest : ::testing::Test {
    testkit::World world;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();

    // Fills the fields by hand in place of Deserialize; Start has not run yet on return.
    CameraSizeChanger* Changer(std::vector<CameraSizeChanger::AspectConfig> configs) {
        auto* changer = GameObject::Create("Changer")->AddComponent<CameraSizeChanger>();
        changer->_targetCamera = camera;
        changer->_aspectConfigs = std::move(configs);
        return changer;
    }
};
}  // namespace

TEST_F(CameraSizeChangerTest, TheClosestRatioChoosesTheSizeWhenStarted) {
    Screen::SetResolution(1920, 1080);
    Changer({{1.33f, 5}, {1.78f, 6}});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);  // the default, until Start
    world.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);

    struct Case {
        int width, height;
        std::vector<CameraSizeChanger::AspectConfig> configs;
        float size;
    };
    const std::vector<Case> cases = {
        {1080, 1920, {{1.33f, 5}, {0.5625f, 9}}, 9},
        {1000, 1000, {{0.5f, 7}, {1.5f, 8}}, 7},  // equally close: the first wins
        {1000, 1000, {}, 4},                       // empty table: unchanged
    };
    for (const Case& c : cases) {
        // No table holds 4, so the empty case shows that the size was left alone.
        camera->orthographicSize = 4;
        Screen::SetResolution(c.width, c.height);
        Changer(c.configs)->RefreshCameraSize();
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << c.width << "x" << c.height;
    }
}

TEST_F(CameraSizeChangerTest, TheAspectCheckerFollowsScreenChanges) {
    Screen::SetResolution(1920, 1080);
    auto* changer = Changer({{1.78f, 6}, {0.5625f, 9}});
    // Runs Start, which stores 1920x1080, so the checker has a change to notice later.
    world.Step();
    changer->StartCoroutine(changer->AspectChecker());
    Screen::SetResolution(1080, 1920);
    world.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9);
    EXPECT_NEAR(changer->CurrentRatio(), 0.5625f, 1e-6);
    camera->orthographicSize = 1;  // unchanged screen: nothing recomputed
    world.Step(2);
    // A recompute would have put 9 back.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1);
}

TEST(SceneObjectListenerTest, RaisesItsEventsWhenEnabledAndDisabled) {
    std::vector<std::string> raised;  // before the world: the listener is disabled once more as the world goes
    testkit::World world;
    GameObject* object = GameObject::Create("Listener");
    // Inactive while the handlers are added, so they catch the first enable.
    object->SetActive(false);
    auto* listener = object->AddComponent<SceneObjectListener>();
    listener->Enabled.AddListener([&] { raised.push_back("enabled"); });
    listener->Disabled.AddListener([&] { raised.push_back("disabled"); });
    object->SetActive(true);
    listener->SetEnabled(false);
    // Raises nothing, as the listener is already disabled; enabling it next is silent too while
    // the object is inactive, and the last SetActive gives the second "enabled".
    object->SetActive(false);
    listener->SetEnabled(true);
    object->SetActive(true);
    EXPECT_EQ(raised, (std::vector<std::string>{"enabled", "disabled", "enabled"}));
}
