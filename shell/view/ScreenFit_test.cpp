/*
 * Tests the components that fit objects to the screen, and with them one that reacts to the end of
 * an animation. Each test describes its objects as JSON, either as a template to instantiate or as
 * a scene to load, and then compares transforms, layout values or active flags. Where the screen
 * size matters, it has to be set before the objects are created, since the components read it only
 * as they awake or start.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/testing/World.h"
#include "shell/view/AnimationEnd.h"
#include "shell/view/ScreenFit.h"

using namespace platform;

namespace {

// The screen profile is global, so the destructor resets it for the tests that follow.
struct ScreenFitTest : ::testing::Test {
    testkit::World world;
    ~ScreenFitTest() override { Screen::ResetProfile(); }
    void SetScreen(int w, int h) {
        DeviceProfile p;
        p.width = w;
        p.height = h;
        p.safeArea = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
        Screen::SetProfile(p);
    }
};

TEST_F(ScreenFitTest, OrientationIsDecidedOnceAtCreationAndASquareIsPortrait) {
    // Each orientation has its own values throughout, so a wrong choice shows up in every check.
    // The two rectangles to copy from are siblings, named by their path from the root.
    world.AddAsset("Fit", R"({"type":"Template","root":{"name":"Fit","rectTransform":{},"components":[
        {"type":"ChangeTransformDependingScreenOrientation","scaleLandscape":2,"scalePortrait":0.5,
         "positionLandscape":[1,2,3],"positionPortrait":[4,5,6]}],
        "children":[{"name":"Rect","rectTransform":{},"components":[{"type":"ScaleRectTransformDependingScreenOrientation","scaleLandscape":3,"scalePortrait":0.25},
                    {"type":"SetRectTransformDepedingScreenOrientation","setLandscape":"Fit/L","setPortraitscape":"Fit/P"}]},
                    {"name":"L","rectTransform":{"anchoredPosition":[10,0],"sizeDelta":[300,100]}},
                    {"name":"P","rectTransform":{"anchoredPosition":[0,10],"sizeDelta":[100,300]}}]}})");
    auto* tpl = Resources::Load<GameObjectTemplate>("Fit");
    struct Case {
        int w, h;
        bool landscape;
    };
    for (const Case& c : {Case{1920, 1080, true}, Case{1080, 1920, false}, Case{1000, 1000, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SetScreen(c.w, c.h);
        EXPECT_EQ(ScreenFit::IsLandscape(), c.landscape);
        // Awake runs within this call, so the screen set above is the one that counts.
        GameObject* g = Instantiate(tpl);
        EXPECT_EQ(g->transform()->localScale(), Vector3::one() * (c.landscape ? 2.0f : 0.5f));
        EXPECT_EQ(g->transform()->localPosition(), c.landscape ? Vector3(1, 2, 3) : Vector3(4, 5, 6));
        auto* rect = dynamic_cast<RectTransform*>(g->transform()->Find("Rect"));
        EXPECT_EQ(rect->localScale(), Vector3::one() * (c.landscape ? 3.0f : 0.25f));
        EXPECT_EQ(rect->sizeDelta(), c.landscape ? Vector2(300, 100) : Vector2(100, 300));
        EXPECT_EQ(rect->anchoredPosition(), c.landscape ? Vector2(10, 0) : Vector2(0, 10));
        // Swapping the sides turns landscape into portrait and back; for the square it changes
        // nothing.
        SetScreen(c.h, c.w);
        world.Step();
        EXPECT_EQ(g->transform()->localScale(), Vector3::one() * (c.landscape ? 2.0f : 0.5f)) << "no later change is followed";
        Object::DestroyImmediate(g);
    }
}

TEST_F(ScreenFitTest, XPositionAtHalfTheScreenIsTheMiddleAtTheObjectsDepth) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // The view is symmetric about the camera, so its middle is x = 2 for whatever screen width the
    // test runs with.
    cam->transform()->SetPosition({2, 0, -10});
    world.AddAsset("Point", R"({"type":"Template","root":{"name":"Point","transform":{"position":[0,1,4]},
        "components":[{"type":"SetXPositionAspectRatioDependant","screenRange":50,"useAbsoluteScale":true}]}})");
    GameObject* g = Instantiate(Resources::Load<GameObjectTemplate>("Point"));
    auto* point = g->GetComponent<SetXPositionAspectRatioDependant>();
    EXPECT_NEAR(g->transform()->position().x, 2, 1e-4);
    EXPECT_FLOAT_EQ(g->transform()->position().y, 1);
    EXPECT_FLOAT_EQ(g->transform()->position().z, 4);
    EXPECT_LT(point->screenSizePoints.x, point->screenSizePoints.y);
    EXPECT_TRUE(point->UseAbsoluteScale());
}

TEST_F(ScreenFitTest, AnimationEndSetsItsFlagThenTurnsObjectsOnAndOff) {
    // `play` lasts one second and leaves at exit time 1, its very end, for the state that reports
    // the end.
    world.AddAsset("Anim", R"({"type":"AnimatorController","layers":[{"defaultState":"play","states":[
        {"name":"play","length":1,"transitions":[{"to":"end","exitTime":1}]},{"name":"end","behaviours":["AnimationEndState"]}]}]})");
    // On stands in both lists, so its final state shows which list is applied last.
    world.AddAsset("Scenes/End", R"({"type":"Scene","objects":[{"name":"Logo","components":[
        {"type":"AnimationEnd","turnOnOnEnd":["On"],"turnOffOnEnd":["Off","On"]},{"type":"Animator","controller":"Anim"}]},
        {"name":"On","active":false},{"name":"Off"}]})");
    SceneManager::LoadSceneNow("Scenes/End");
    auto* end = GameObject::Find("Logo")->GetComponent<AnimationEnd>();
    GameObject* off = GameObject::Find("Off");
    // Half way through the one-second state; the next step brings the total to 1.1 seconds.
    world.StepSeconds(0.5);
    EXPECT_FALSE(end->animationEnded);
    world.StepSeconds(0.6);
    EXPECT_TRUE(end->animationEnded) << "the animator's end state reports it";
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(end->turnOnOnEnd[0]->activeSelf()) << "turned on, then off: the off list comes last";
}

TEST_F(ScreenFitTest, LayoutFitsTakeTheirAncestorsRectangles) {
    SetScreen(1920, 1080);
    // Counting up from Cell, Content is the parent, Scroll the grandparent and Panel the
    // great-grandparent, so the height comes from Scroll and the cell size from Panel.
    world.AddAsset("Scenes/Grid", R"({"type":"Scene","objects":[{"name":"Panel","rectTransform":{"sizeDelta":[800,600]},"children":[
        {"name":"Scroll","rectTransform":{},"children":[{"name":"Content","rectTransform":{},"children":[
          {"name":"Cell","rectTransform":{},"components":[{"type":"LayoutElement"},{"type":"AutoHeight","layoutElementComponent":"Panel/Scroll/Content/Cell"},
            {"type":"GridLayoutGroup","spacing":[10,20],"padding":[5,5,10,10]},{"type":"Calcule","Grid":"Panel/Scroll/Content/Cell"}]}]}]}]}]})");
    SceneManager::LoadSceneNow("Scenes/Grid");
    // Both layout components do their work in Start, so they need a step of the world first.
    world.Step();
    GameObject* cell = GameObject::Find("Cell");
    auto* scroll = dynamic_cast<RectTransform*>(GameObject::Find("Scroll")->transform());
    EXPECT_FLOAT_EQ(cell->GetComponent<LayoutElement>()->preferredHeight, scroll->rect().height);
    // The 20 is spacing 10 plus side paddings 5 + 5, the 40 is spacing 20 plus 10 + 10, which
    // makes the cell 380 by 560.
    EXPECT_EQ(cell->GetComponent<GridLayoutGroup>()->cellSize, Vector2(800.0f / 2 - 20, 600 - 40)) << "two side by side in landscape";
}

}  // namespace
