/*
 * Checks the inn's camera by loading a small scene built in JSON, feeding it touches and mouse
 * input frame by frame and reading back the zoom, the target and the world points under the
 * screen. The fixture sets a 1000 x 2000 screen before Load, since the aspect ratio decides the
 * full zoom, and Load records the events the controller raises. Input is queued first and takes
 * effect at the next world.Step(), and a new zoom reaches the main camera there too. The mouse
 * adapter is run by a small driver, because the controller pans by touch.
 */
#include "hotel/camera/CameraController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "hotel/camera/CameraControllerDesktopAdapter.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/VirtualCamera.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::Nookhaven::CameraController;
using Fennmoor::Nookhaven::CameraControllerDesktopAdapter;

namespace {

// Bounds of the inn in world units.
struct Bounds {
    // 20 wide and 60 high: on the fixture's screen the width limits the zoom, and the full view,
    // 40 high, leaves room to pan up and down only.
    float left = -10, right = 10, bottom = -30, top = 30;
};

// A scene with the inn's camera rig: the main camera, a virtual camera following the target, the four
// bounds, a UI button at the bottom of the screen and the controller.
std::string RigScene(Bounds b, float minZoom) {
    auto at = [](float x, float y) { return nlohmann::json{{"position", {x, y, 0}}}; };
    // The main camera's size of 5 is not the 20 the start test expects, so that value has to come
    // from the controller. The button lies around screen point (500, 200), where the UI tests
    // press.
    nlohmann::json scene = {
        {"type", "Scene"},
        {"objects",
         {{{"name", "EventSystem"}, {"components", {{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}}}},
          {{"name", "Canvas"},
           {"rectTransform", nlohmann::json::object()},
           {"components", {{{"type", "Canvas"}}, {{"type", "GraphicRaycaster"}}}},
           {"children",
            {{{"name", "Button"},
              {"rectTransform", {{"anchoredPosition", {0, -800}}, {"sizeDelta", {400, 200}}}},
              {"components", {{{"type", "Image"}}}}}}}},
          {{"name", "Main Camera"},
           {"tag", "MainCamera"},
           {"transform", {{"position", {0, 0, -10}}}},
           {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
          {{"name", "CameraTarget"}},
          {{"name", "VirtualCamera"}, {"components", {{{"type", "VirtualCamera"}, {"follow", "CameraTarget"}, {"followOffset", {0, 0, -10}}}}}},
          {{"name", "Left"}, {"transform", at(b.left, 0)}},
          {{"name", "Right"}, {"transform", at(b.right, 0)}},
          {{"name", "Bottom"}, {"transform", at(0, b.bottom)}},
          {{"name", "Top"}, {"transform", at(0, b.top)}},
          {{"name", "Camera"},
           {"components",
            {{{"type", "CameraController"},
              {"_left", "Left"},
              {"_right", "Right"},
              {"_bottom", "Bottom"},
              {"_top", "Top"},
              {"MinZoom", minZoom},
              {"VirtualCamera", "VirtualCamera"},
              {"CameraTarget", "CameraTarget"}}}}}}}};
    return scene.dump();
}

DeviceProfile Profile(int width, int height) {
    DeviceProfile p;
    p.width = width;
    p.height = height;
    p.safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    return p;
}

// The rig on a 1000 x 2000 portrait screen: 0.01 world units per pixel when fully zoomed out (size 20).
struct CameraTest : ::testing::Test {
    testkit::World world;
    CameraController* controller = nullptr;
    Camera* camera = nullptr;
    std::vector<Vector2> drags;
    int zooms = 0;

    CameraTest() { Screen::SetProfile(Profile(1000, 2000)); }
    ~CameraTest() override { Screen::ResetProfile(); }

    void Load(Bounds bounds = {}, float minZoom = 4.5f) {
        world.AddAsset("Scenes/CameraRig", RigScene(bounds, minZoom));
        ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/CameraRig").IsValid());
        controller = Engine::Get().FindObjectOfType<CameraController>();
        camera = Camera::main();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(camera, nullptr);
        controller->PositionChanged.AddListener([this](Vector2 d) { drags.push_back(d); });
        controller->ZoomChanged.AddListener([this] { ++zooms; });
        world.Step();
    }
    // Zooms in to `size` (the main camera takes it at the end of the next frame).
    void ZoomTo(float size) {
        // The call takes an increment, so the wanted size less the present one is passed: from 20
        // to 5 that is -15. It goes past the adapters and raises no ZoomChanged, so the zooms
        // counter stays at zero.
        controller->SetCameraZoomTarget(size - controller->Zoom());
        world.Step();
    }
    Vector3 Target() const { return controller->CameraTarget()->position(); }
    // The world point under a screen point, as the player sees it now.
    Vector2 Under(Vector2 screen) const {
        Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        return {w.x, w.y};
    }
    void Begin(int finger, Vector2 at) {
        // Each of these helpers runs a frame of its own. Tests that need two fingers to act in one
        // frame queue the input themselves and step once.
        Input::QueueTouchBegin(finger, at);
        world.Step();
    }
    void Move(int finger, Vector2 to) {
        Input::QueueTouchMove(finger, to);
        world.Step();
    }
    void End(int finger, Vector2 at) {
        Input::QueueTouchEnd(finger, at);
        world.Step();
    }
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// At size 20 the half width is 20 * 0.5 = 10, so the screen's left and right edges fall on the
// bounds at -10 and 10.
TEST_F(CameraTest, TheStartViewIsExactlyAsWideAsTheBounds) {
    Load();
    EXPECT_FLOAT_EQ(controller->MaxZoom(), 20);
    EXPECT_FLOAT_EQ(controller->VirtualCamera()->lens.OrthographicSize, 20);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 20);
    EXPECT_NEAR(Under({0, 1000}).x, -10, 1e-4f);
    EXPECT_NEAR(Under({1000, 1000}).x, 10, 1e-4f);
    EXPECT_EQ(controller->MinBounds(), Vector2(-10, -30));
    EXPECT_EQ(controller->MaxBounds(), Vector2(10, 30));
    EXPECT_EQ(controller->CameraSizeHalf(), Vector2(10, 20));
}

// The width over the height of the screen is a fraction, never a whole-number division.
TEST(CameraZoomLimits, TheFullViewFitsTheWidthOnEveryScreen) {
    struct Case {
        int width, height;
        float maxZoom, startSize;
    };
    // Half the 20 units over the aspect ratio: 10 / 0.5625 is about 17.78, 10 / 2 is 5 and 10 / 4
    // is 2.5. In the last case MaxZoom still answers 2.5 while the size used is 4.5.
    for (Case c : {Case{1080, 1920, 20 / (1080.0f / 1920) * 0.5f, 20 / (1080.0f / 1920) * 0.5f}, Case{2000, 1000, 5, 5},
                   Case{4000, 1000, 2.5f, 4.5f} /* narrower than the closest zoom: that wins */}) {
        testkit::World world;
        Screen::SetProfile(Profile(c.width, c.height));
        world.AddAsset("Scenes/CameraRig", RigScene({}, 4.5f));
        SceneManager::LoadSceneNow("Scenes/CameraRig");
        world.Step();
        auto* controller = Engine::Get().FindObjectOfType<CameraController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_FLOAT_EQ(controller->MaxZoom(), c.maxZoom) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(controller->Zoom(), c.startSize) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, c.startSize);
        Screen::ResetProfile();
    }
}

TEST_F(CameraTest, ZoomStaysWithinItsLimitsAndAnswersWhetherItChanged) {
    Load();
    // Already at the limit of 20, so nothing changes and the answer is false. A step that is cut
    // short, as from 17 towards -83, still counts as a change.
    EXPECT_FALSE(controller->SetCameraZoomTarget(1));
    EXPECT_FLOAT_EQ(controller->Zoom(), 20);
    EXPECT_TRUE(controller->SetCameraZoomTarget(-3));
    EXPECT_FLOAT_EQ(controller->Zoom(), 17);
    EXPECT_TRUE(controller->SetCameraZoomTarget(-100));
    EXPECT_FLOAT_EQ(controller->Zoom(), 4.5f);
    EXPECT_FALSE(controller->SetCameraZoomTarget(-1));
    EXPECT_TRUE(controller->SetCameraZoomTarget(100));
    EXPECT_FLOAT_EQ(controller->Zoom(), 20);
}

// Bounds 4 wide give 4 / 0.5 * 0.5 = 4 as the full zoom, below the MinZoom of 4.5. The range is
// empty, the lower limit wins and neither increment moves the size.
TEST_F(CameraTest, MaxZoomBelowMinZoomHoldsTheCloserZoom) {
    Load({-2, 2, -30, 30});  // MaxZoom 2 under MinZoom 4.5
    EXPECT_FLOAT_EQ(controller->Zoom(), 4.5f);
    EXPECT_FALSE(controller->SetCameraZoomTarget(3));
    EXPECT_FALSE(controller->SetCameraZoomTarget(-3));
    EXPECT_FLOAT_EQ(controller->Zoom(), 4.5f);
}

TEST_F(CameraTest, PansStopWithTheViewsEdgeOnTheBoundAndZoomingOutPullsTheTargetBack) {
    Load();
    ZoomTo(5);  // half view 2.5 x 5
    // The target may go to 10 - 2.5 = 7.5 and 30 - 5 = 25, which puts the view's corner on the
    // bounds at (10, 30). The z of 3 checks that depth is dropped.
    controller->SetCameraPositionTarget({100, 100, 3});
    EXPECT_EQ(Target(), Vector3(7.5f, 25, 0));
    world.Step();
    EXPECT_NEAR(Under({1000, 2000}).x, 10, 1e-4f);
    EXPECT_NEAR(Under({1000, 2000}).y, 30, 1e-4f);
    controller->SetCameraPositionTarget({-1000, -1000, 0});
    EXPECT_EQ(Target(), Vector3(-7.5f, -25, 0));
    controller->SetCameraPositionTarget({1, 1, 0});
    EXPECT_EQ(Target(), Vector3(-6.5f, -24, 0));

    // Size 15 allows x only 10 - 7.5 = 2.5 from the middle and y no lower than -30 + 15 = -15. No
    // frame passes in between, so the limits must come from the lens and not from the main camera.
    controller->SetCameraZoomTarget(10);  // half view 7.5 x 15
    controller->UpdateCameraOnZoom();
    EXPECT_EQ(Target(), Vector3(-2.5f, -15, 0));
}

TEST_F(CameraTest, BoundsNarrowerThanTheViewKeepItsEdgeOnTheLowerBound) {
    Load({-10, 10, -5, 5});  // 10 high, the full view 40
    // The lower limit is -5 + 20 = 15 and the upper 5 - 20 = -15, so the range is empty and each
    // delta ends at 15.
    for (Vector3 delta : {Vector3{0, 3, 0}, Vector3{0, -100, 0}, Vector3{0, 100, 0}}) {
        controller->SetCameraPositionTarget(delta);
        EXPECT_FLOAT_EQ(Target().y, 15) << delta.y;  // bottom + half height
    }
}

TEST_F(CameraTest, OneFingerPanKeepsTheGrabbedPointUnderTheFinger) {
    Load();
    ZoomTo(12);  // 0.012 units per pixel; x may move 4 each way
    const Vector2 grabbed = Under({500, 1000});
    Begin(1, {500, 1000});
    for (Vector2 at : {Vector2{550, 1100}, Vector2{650, 1300}, Vector2{650, 1300}, Vector2{300, 700}, Vector2{320, 720}}) {
        Move(1, at);
        ExpectNear(Under(at), grabbed, "after a move");
        world.Step();  // the finger rests
        ExpectNear(Under(at), grabbed, "while the finger rests");
    }
    // Pushed past the left bound: the view's left edge stays on it and the finger slips.
    Move(1, {1000, 1000});
    // Holding the grabbed point would need the target at x = -6, but it stops at -4, where the
    // left edge is -4 - 6 = -10.
    EXPECT_NEAR(Under({0, 1000}).x, -10, 1e-4f);
    Move(1, {900, 1000});  // back from there the new point under the finger is held
    const Vector2 held = Under({900, 1000});
    Move(1, {800, 1000});
    ExpectNear(Under({800, 1000}), held, "after slipping at the bound");

    End(1, {790, 1010});
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0], Vector2(-10, 10));  // the finger's last movement
    EXPECT_EQ(zooms, 0);
}

// Sizes follow old over new distance: 20 * 200 / 300, then 300 / 400 of that is 10. 400 to 1000
// would give 4 and stops at 4.5; 1000 to 100 would give 45 and stops at 20.
TEST_F(CameraTest, SpreadingTwoFingersZoomsInAndPinchingZoomsOut) {
    Load();
    Begin(1, {400, 1000});
    Begin(2, {600, 1000});
    Move(1, {300, 1000});  // 200 -> 300 apart
    EXPECT_FLOAT_EQ(controller->Zoom(), 20 * 200.0f / 300);
    Move(2, {700, 1000});  // 300 -> 400
    EXPECT_FLOAT_EQ(controller->Zoom(), 10);
    Input::QueueTouchMove(1, {0, 1000});
    Input::QueueTouchMove(2, {1000, 1000});
    world.Step();  // 400 -> 1000, past the closest zoom
    EXPECT_FLOAT_EQ(controller->Zoom(), 4.5f);
    Move(1, {900, 1000});  // 1000 -> 100: back out to the full view
    EXPECT_FLOAT_EQ(controller->Zoom(), 20);
    EXPECT_EQ(zooms, 0);
    // Both lifts share a frame, so this ends as a pinch and not as a pan with the finger left
    // over. The further step shows that no late drag follows.
    Input::QueueTouchEnd(1, {900, 1000});
    Input::QueueTouchEnd(2, {1000, 1000});
    world.Step();
    EXPECT_EQ(zooms, 1);
    EXPECT_TRUE(drags.empty());
    world.Step();
    EXPECT_TRUE(drags.empty());
}

TEST_F(CameraTest, FingersTooCloseToMeasureSkipTheZoom) {
    Load();
    ZoomTo(10);
    Begin(1, {400, 1000});
    Begin(2, {600, 1000});
    Input::QueueTouchMove(1, {500, 1000});
    Input::QueueTouchMove(2, {500, 1000});
    world.Step();  // on one point
    EXPECT_FLOAT_EQ(controller->Zoom(), 10);
    // The zero distance was stored as the previous one, so this move is skipped as well and only
    // stores 200; the next then gives 10 * 200 / 400 = 5.
    Move(2, {700, 1000});  // from one point to 200 apart: no measure yet
    EXPECT_FLOAT_EQ(controller->Zoom(), 10);
    Move(1, {300, 1000});  // 200 -> 400
    EXPECT_FLOAT_EQ(controller->Zoom(), 5);
}

TEST_F(CameraTest, TouchesThatBeginOnTheUiNeitherPanNorZoom) {
    Load();
    ZoomTo(10);
    const Vector3 start = Target();
    Begin(1, {500, 200});  // on the button
    // The finger is off the button by now but was refused when it began, and that holds until it
    // lifts.
    Move(1, {700, 900});
    Move(1, {900, 1500});
    EXPECT_EQ(Target(), start);

    // A second finger on the inn pans by itself; the UI finger does not make it a pinch.
    const Vector2 grabbed = Under({500, 1000});
    // Two touches are down but one id is accepted, so the one-finger path runs.
    Begin(2, {500, 1000});
    Move(2, {400, 1200});
    Move(1, {100, 1800});
    ExpectNear(Under({400, 1200}), grabbed, "the inn finger pans");
    EXPECT_FLOAT_EQ(controller->Zoom(), 10);
    End(1, {100, 1800});
    End(2, {400, 1200});
    EXPECT_EQ(zooms, 0);
    EXPECT_EQ(drags.size(), 1u);  // only the inn finger's drag
}

TEST_F(CameraTest, LiftingEitherFingerOfAPinchGoesOnPanningWithTheOther) {
    for (int lifted : {1, 2}) {
        SCOPED_TRACE(lifted);
        Load();
        ZoomTo(10);
        drags.clear();
        zooms = 0;
        Begin(1, {400, 1000});
        Begin(2, {600, 1000});
        Input::QueueTouchMove(1, {350, 1100});
        Input::QueueTouchMove(2, {650, 1100});
        world.Step();  // spread and moved up: zooms and pans by the midpoint
        EXPECT_LT(controller->Zoom(), 10);
        // Lets the main camera settle on the new size, 10 * 200 / 300, before Under() is compared
        // across the lift.
        world.Step();

        const int kept = 3 - lifted;
        const Vector2 keptAt = kept == 1 ? Vector2{350, 1100} : Vector2{650, 1100};
        const Vector2 underKept = Under(keptAt);
        End(lifted, lifted == 1 ? Vector2{350, 1100} : Vector2{650, 1100});
        EXPECT_EQ(zooms, 1);  // the pinch has ended
        ExpectNear(Under(keptAt), underKept, "no jump when a finger lifts");
        Move(kept, keptAt + Vector2{-100, -200});
        ExpectNear(Under(keptAt + Vector2{-100, -200}), underKept, "the other finger pans on");
        world.Step();
        ExpectNear(Under(keptAt + Vector2{-100, -200}), underKept, "and holds its point");
        // Lifted in place, so its last movement is zero; the pinch itself added no drag.
        End(kept, keptAt + Vector2{-100, -200});
        EXPECT_EQ(drags, (std::vector<Vector2>{Vector2::zero()}));
    }
}

TEST_F(CameraTest, ADragCutOffWithNoFingerLeftReportsNoMovement) {
    Load();
    Begin(1, {400, 1000});
    Begin(2, {600, 1000});
    Begin(3, {500, 1500});  // more than two: nothing happens
    Input::QueueTouchEnd(1, {410, 1000});
    Input::QueueTouchEnd(2, {610, 1000});
    Input::QueueTouchEnd(3, {510, 1500});
    // With three ids Update reports nothing, though LateUpdate drops them all; the next frame
    // finds the list empty with the drag flag still set and reports zero, not the 10 pixels moved.
    world.Step();
    EXPECT_TRUE(drags.empty());
    world.Step();
    EXPECT_EQ(drags, (std::vector<Vector2>{Vector2::zero()}));
}

// A finger lifted while the camera was off is forgotten, so that it cannot block the next pans.
TEST_F(CameraTest, AFingerLiftedWhileTheCameraWasOffDoesNotBlockTheNextPan) {
    Load();
    ZoomTo(10);
    Begin(1, {500, 1000});
    controller->SetEnabled(false);
    // Neither Update nor LateUpdate sees this end, so id 1 stays listed until the next Update
    // finds no touch for it. Left there, it would make finger 2 count as the second of two.
    End(1, {500, 1000});
    world.Step();
    controller->SetEnabled(true);
    const Vector2 grabbed = Under({500, 1000});
    Begin(2, {500, 1000});
    Move(2, {600, 1200});
    ExpectNear(Under({600, 1200}), grabbed, "the new finger pans");
}

TEST_F(CameraTest, AMissingMainCameraIsLoggedAndTouchesDoNothing) {
    testkit::LogCapture log;
    world.AddAsset("Scenes/NoCamera", R"({"type": "Scene", "objects": [
        {"name": "Target"}, {"name": "Camera", "components": [{"type": "CameraController", "CameraTarget": "Target"}]}]})");
    SceneManager::LoadSceneNow("Scenes/NoCamera");
    world.Step();
    EXPECT_TRUE(log.Contains("[CameraController] The scene has no main camera; the camera does not pan or zoom."));
    Begin(1, {500, 1000});
    Move(1, {600, 1000});
    End(1, {600, 1000});
    EXPECT_EQ(GameObject::Find("Target")->transform()->position(), Vector3::zero());
}

// Drives the carried mouse adapter as the controller would.
class DesktopDriver : public Behaviour {
public:
    CameraControllerDesktopAdapter adapter;
    // Must be set before the first step, since both methods dereference it. The adapter is the
    // driver's own, while its pans and zooms go to this controller.
    CameraController* controller = nullptr;
    void Update() override { adapter.Update(*controller); }
    void LateUpdate() override { adapter.LateUpdate(*controller); }
};

TEST_F(CameraTest, TheMouseAdapterZoomsWithTheWheelAndDragsWithTheButton) {
    Load();
    auto* driver = GameObject::Create("Desktop")->AddComponent<DesktopDriver>();
    driver->controller = controller;
    world.Step();

    // The pointer is on the target, so the wheel only zooms: 60 * 2 over a frame of 1/60 s takes 2
    // off the size.
    Input::QueueMouseMove({500, 1000});
    Input::QueueMouseScroll({0, 60});
    world.Step();  // zooms in by the frame time x wheel x speed
    EXPECT_FLOAT_EQ(controller->Zoom(), 20 - 2.0f);
    EXPECT_EQ(zooms, 1);

    const Vector2 grabbed = Under({500, 1000});
    Input::QueueMouseButton(0, true, {500, 1000});
    world.Step();
    Input::QueueMouseMove({530, 1300});
    world.Step();
    // The pointer rests for a frame, which makes its last movement zero; the (30, 300) reported on
    // release is thus the whole way since the press.
    world.Step();
    ExpectNear(Under({530, 1300}), grabbed, "the dragged point stays under the pointer");
    Input::QueueMouseButton(0, false, {530, 1300});
    world.Step();
    EXPECT_EQ(drags, (std::vector<Vector2>{Vector2{30, 300}}));
    EXPECT_FALSE(driver->adapter.IsDragging());

    // Over the UI the wheel and the button do nothing.
    const Vector3 at = Target();
    Input::QueueMouseMove({500, 200});
    Input::QueueMouseScroll({0, 60});
    world.Step();
    Input::QueueMouseButton(0, true, {500, 200});
    world.Step();
    EXPECT_FLOAT_EQ(controller->Zoom(), 18);
    EXPECT_FALSE(driver->adapter.IsDragging());
    EXPECT_EQ(Target(), at);
}

TEST_F(CameraTest, TheZoomAdjusterFitsItsCameraToTheWidthBetweenItsBounds) {
    Load();
    world.AddAsset("Scenes/Adjust", R"({"type": "Scene", "objects": [
        {"name": "A", "transform": {"position": [-3, 0, 0]}}, {"name": "B", "transform": {"position": [5, 0, 0]}},
        {"name": "V", "components": [{"type": "VirtualCamera"}]},
        {"name": "Z", "components": [{"type": "ZoomAdjuster", "_left": "A", "_right": "B", "_virtualCamera": "V"}]}]})");
    // Loaded beside the rig, so the rig's main camera stays. From -3 to 5 is 8 units, and 8 / 0.5
    // * 0.5 gives a size of 8.
    SceneManager::LoadSceneNow("Scenes/Adjust", LoadSceneMode::Additive);
    world.Step();
    EXPECT_FLOAT_EQ(GameObject::Find("V")->GetComponent<VirtualCamera>()->lens.OrthographicSize, 8 / 0.5f * 0.5f);
}

}  // namespace
