/*
 * Checks the path from a screen point to the object that receives the pointer event, first by
 * calling the raycaster directly, then by queuing taps through the event system with a canvas in
 * front. The last test reads the project's own layer content, because which object wins a tap
 * depends on the sorting order. Positions are chosen so that pixels convert to whole world units,
 * which lets the expected hits be worked out by hand.
 */
#include "platform/physics2d/Physics2DRaycaster.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

// Two colliders cover the same point at different depths and get their sorting in different ways:
// the coin from its own renderer, the body from the group on its parent. The results must follow
// depth, not sorting: the body comes first although its layer sorts below the coin's.
TEST(Physics2DRaycasterTest, ScreenPointHitsCollidersWithTheirSorting) {
    testkit::World world;
    DeviceProfile p;
    p.width = 1000;
    p.height = 500;
    Screen::SetProfile(p);
    SortingLayer::SetLayers({"Default", "Water", "World"});
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;  // 10 units across 500 pixels: 50 pixels a unit
    auto* raycaster = camObj->AddComponent<Physics2DRaycaster>();

    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetPosition({1, 1, 0});
    coin->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* sr = coin->AddComponent<SpriteRenderer>();
    sr->SetSortingLayerName("World");
    sr->SetSortingOrder(4);
    GameObject* guest = GameObject::Create("Guest");
    guest->SetLayer(8);
    guest->AddComponent<SortingGroup>()->SetSortingLayerName("Water");
    GameObject* body = GameObject::Create("Body", guest->transform());
    body->SetLayer(8);
    body->transform()->SetPosition({1, 1, -1});
    // Centred on (1, 1), the box spans 0 to 2 on both axes and so covers the coin completely.
    body->AddComponent<BoxCollider2D>()->SetSize({2, 2});

    std::vector<RaycastResult> results;
    // The screen centre (500, 250) shows the world origin, so 50 pixels right and 50 up is one
    // unit each way.
    raycaster->Raycast({550, 300}, results);  // world (1, 1)
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject, body);  // nearer the camera
    // The near plane lies at z -9.7 and the body at z -1, which leaves 8.7.
    EXPECT_NEAR(results[0].distance, 8.7f, 1e-5);  // from the near plane (0.3 in front of the camera)
    // Sorting values are places in the list set above: Water is 1 and World is 2.
    EXPECT_EQ(results[0].sortingLayer, 1);
    EXPECT_EQ(results[1].gameObject, coin);
    EXPECT_EQ(results[1].sortingLayer, 2);
    EXPECT_EQ(results[1].sortingOrder, 4);
    EXPECT_EQ(results[1].index, 1);
    EXPECT_EQ(results[1].module, raycaster);
    EXPECT_EQ(results[1].worldPosition, Vector3(1, 1, 0));
    EXPECT_EQ(raycaster->eventCamera(), cam);

    // Raycast appends to the list, so it must be emptied before each new check.
    results.clear();
    // Clears bit 8 alone: the body on layer 8 drops out and the coin on layer 0 stays.
    raycaster->eventMask = ~(1 << 8);
    raycaster->Raycast({550, 300}, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject, coin);
    results.clear();
    raycaster->Raycast({1200, 300}, results);  // off the screen
    raycaster->Raycast({10, 10}, results);     // nothing there
    EXPECT_TRUE(results.empty());
    // The profile is static state, and the tap test below counts on the default screen size.
    Screen::ResetProfile();
}

namespace {
// A world object that logs the pointer events it gets.
class TapLog : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Kept in order of arrival, so comparing it checks the sequence as well as which events came.
    std::vector<std::string> seen;
    void OnPointerDown(PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override {
        seen.push_back("click");
        // Taken from the raycast of the press, so it shows that the hit's world position reaches
        // the handler.
        worldPosition = e.pointerPressRaycast.worldPosition;
    }
    Vector3 worldPosition;
};
}  // namespace

// Each case puts the same logger on the image and on the guest, then expects one of them to get
// the whole tap and the other nothing. An event reaching both, or a press and click split between
// them, fails the case.
TEST(WorldTapTest, ATapFallsThroughUiThatCatchesNothingToTheColliderBehind) {
    struct Case {
        const char* name;
        RenderMode mode;
        bool imageCatches;
        std::vector<std::string> world, ui;
    };
    const std::vector<std::string> tap{"down", "up", "click"}, none{};
    const Case cases[] = {
        {"overlay image lets taps through", RenderMode::ScreenSpaceOverlay, false, tap, none},
        {"overlay image catches the tap", RenderMode::ScreenSpaceOverlay, true, none, tap},
        {"camera-space image lets taps through", RenderMode::ScreenSpaceCamera, false, tap, none},
        // The canvas's "UI" layer sorts above the guest's "World" layer in the one list both read.
        {"camera-space image catches the tap", RenderMode::ScreenSpaceCamera, true, none, tap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop so that each case sets up its own objects and starts with empty
        // logs.
        testkit::World world;  // the default phone screen: 1080 x 1920
        SortingLayer::SetLayers({"Default", "World", "UI"});
        GameObject* es = GameObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();

        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        camObj->transform()->SetPosition({0, 0, -10});
        auto* cam = camObj->AddComponent<Camera>();
        cam->orthographicSize = 9.6f;  // 100 pixels a unit
        camObj->AddComponent<Physics2DRaycaster>();

        // A full-screen canvas with a picture over the guest.
        GameObject* canvasObj = GameObject::Create("Hud");
        canvasObj->AddComponent<RectTransform>();
        auto* canvas = canvasObj->AddComponent<Canvas>();
        canvas->SetRenderMode(c.mode);
        canvas->SetWorldCamera(cam);
        // With the camera at z -10, this puts a camera-space canvas at z -9, in front of the guest
        // at z 0.
        canvas->SetPlaneDistance(1);
        canvas->SetSortingLayerName("UI");
        canvasObj->AddComponent<GraphicRaycaster>();
        GameObject* shade = GameObject::Create("Shade", canvasObj->transform());
        auto* rt = shade->AddComponent<RectTransform>();
        // Anchors at opposite corners with no extra size stretch the image over the whole canvas,
        // so it covers the tapped point.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        shade->AddComponent<Image>()->SetRaycastTarget(c.imageCatches);
        auto* uiLog = shade->AddComponent<TapLog>();

        GameObject* guest = GameObject::Create("Guest");
        guest->transform()->SetPosition({2, 3, 0});
        GameObject* body = GameObject::Create("Body", guest->transform());
        body->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        auto* sr = body->AddComponent<SpriteRenderer>();
        sr->SetSortingLayerName("World");
        sr->SetSortingOrder(5);
        // The body has the collider but no handler, so the tap must climb to its parent to be
        // logged.
        auto* worldLog = guest->AddComponent<TapLog>();  // the handler sits above the collider

        // The screen centre is (540, 960): 200 pixels right and 300 up, at 100 a unit, give (2,
        // 3), the middle of the body's box.
        Input::QueueTap({740, 1260});  // world (2, 3)
        // The tap is only queued above; frames must run before either log can fill.
        world.Step(3);
        EXPECT_EQ(worldLog->seen, c.world);
        EXPECT_EQ(uiLog->seen, c.ui);
        // Where the image catches the tap, the guest's log has no click and so no position to
        // compare.
        if (!c.world.empty()) {
            EXPECT_EQ(worldLog->worldPosition, Vector3(2, 3, 0));
        }
    }
}

TEST(ProjectLayersTest, TheProjectSortingAndObjectLayersReadCleanly) {
    testkit::World world;  // the repository's content
    testkit::LogCapture logs;
    // Swimmers under the docks, guests on land above them, UI above the world, popups above the UI and
    // lifted tutorial targets above the tutorial's blocker.
    const char* drawOrder[] = {"Default", "Background", "Water", "Floor", "World", "Foreground", "UI", "Popups", "OverUI", "Highlight"};
    // Comparing neighbours is enough to prove the whole order, and the strict comparison also
    // rejects two names with an equal value.
    for (size_t i = 1; i < std::size(drawOrder); ++i)
        EXPECT_LT(SortingLayer::GetLayerValueFromName(drawOrder[i - 1]), SortingLayer::GetLayerValueFromName(drawOrder[i])) << drawOrder[i];
    EXPECT_EQ(Canvas::SortingLayerValue("Highlight"), SortingLayer::GetLayerValueFromName("Highlight"));
    // These are object layers, numbered separately from the sorting layers above: Highlight is in
    // both lists, and here it must be 14. A layer's number is also its bit in a mask, so Guests is
    // 1 << 8.
    for (auto [name, layer] : {std::pair{"Default", 0}, {"UI", 5}, {"Guests", 8}, {"Furniture", 9}, {"Drops", 10}, {"Locks", 11},
                               {"Ground", 12}, {"Obstacle", 13}, {"Highlight", 14}})
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    // The capture began before the lookups, so an error logged by one of them counts here.
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
}
