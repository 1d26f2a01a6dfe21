/*
 * Drives the event system through queued touches in a small test world and checks which objects
 * get which events, and in what order. The fixture builds an event system with its input module
 * and a canvas with its raycaster; the tests add boxes, buttons and logging components, queue
 * input and step the world so that it is processed. Others ask for raycasts directly to check hit
 * order, sorting layers and whether kept results follow changes of the tree. Expected positions
 * rest on a screen of 1080 by 1920 pixels with the canvas origin in its middle.
 */
#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
// Shared by all logging components, so events of several objects are recorded in one order. The
// fixture empties it before each test.
std::vector<std::string> gEvents;

// Logs every pointer event it receives.
class PointerLog : public Behaviour,
                   public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                   public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Put before each event name, which tells the objects apart when more than one logs.
    std::string label = "p";
    // The movement reported with each drag event, to check that it counts from the frame before
    // and not from the press.
    std::vector<Vector2> dragDeltas;
    void OnPointerDown(PointerEventData&) override { gEvents.push_back(label + ".down"); }
    void OnPointerUp(PointerEventData&) override { gEvents.push_back(label + ".up"); }
    void OnPointerClick(PointerEventData&) override { gEvents.push_back(label + ".click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { gEvents.push_back(label + ".init"); }
    void OnBeginDrag(PointerEventData&) override { gEvents.push_back(label + ".begin"); }
    void OnDrag(PointerEventData& e) override {
        gEvents.push_back(label + ".drag");
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { gEvents.push_back(label + ".end"); }
};

// Stands for the world's 2D physics layer: reports its objects' boxes (in screen pixels) under a point.
class FakeWorldRaycaster : public BaseRaycaster {
public:
    std::vector<std::pair<Ref<GameObject>, Rect>> boxes;
    // Sets only the object and the distance; the event system adds the raycaster, the index and
    // the screen position afterwards.
    void Raycast(Vector2 p, std::vector<RaycastResult>& results) override {
        for (auto& [g, box] : boxes)
            if (g && box.Contains(p)) {
                RaycastResult r;
                r.gameObject = g;
                r.distance = 10;
                results.push_back(r);
            }
    }
};

class ClickTarget : public Behaviour {
public:
    int clicks = 0;
    void Click() { ++clicks; }
};
NH_REGISTER_COMPONENT(ClickTarget);
// Makes the method known by name, which the button in the scene data below uses to bind its click.
NH_STATIC_INIT([] { ComponentRegistry::RegisterMethod("ClickTarget", "Click", &ClickTarget::Click); });

struct UiTest : ::testing::Test {
    // Declared first, so it exists before the constructor body creates any object in it.
    testkit::World world;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

    // Every test starts with one enabled event system, which is therefore current until the test
    // disables or destroys it.
    UiTest() {
        gEvents.clear();
        GameObject* es = GameObject::Create("EventSystem");
        events = es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
    }
    // A rectangle centred on its anchor point (the parent's centre unless anchors say otherwise).
    RectTransform* Box(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        // Without a parent the box goes onto the fixture's canvas, where a later box is drawn over
        // an earlier one.
        GameObject* g = GameObject::Create(name, parent ? parent : canvasObject->transform());
        auto* rt = g->AddComponent<RectTransform>();
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return rt;
    }
    // The counter is held by pointer and must outlive the button. The image gives the button
    // something a raycast can hit.
    Button* MakeButton(const std::string& name, Vector2 position, int* clicks) {
        RectTransform* rt = Box(name, nullptr, position, {200, 100});
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }
    void Tap(Vector2 p) {
        Input::QueueTap(p);
        // Several steps, because press and release are queued and have to be processed before the
        // caller checks the result.
        world.Step(3);
    }
    // The screen centre: the overlay canvas's origin.
    static Vector2 Centre() { return {540, 960}; }
};
}  // namespace

TEST_F(UiTest, ButtonClicksOnlyWhenInteractableAndNotBlockedByAGroup) {
    struct Case {
        const char* name;
        bool interactable, groupInteractable, groupBlocks;
        int clicks, behindClicks;
    };
    // The last two numbers are the clicks expected on the front button and on the one behind it. A
    // button that cannot be used still stops the tap, so the one behind gets nothing; only a group
    // that does not block raycasts lets it through.
    const Case cases[] = {
        {"plain", true, true, true, 1, 0},
        {"not interactable", false, true, true, 0, 0},
        {"group not interactable", true, false, true, 0, 0},
        {"group lets touches through", true, true, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int behind = 0, front = 0;
        // Both buttons lie on the same spot. This one is made first and so is drawn, and hit,
        // below the other.
        Button* back = MakeButton("Back", {}, &behind);
        Button* button = MakeButton("Front", {}, &front);
        button->SetInteractable(c.interactable);
        auto* group = button->gameObject()->AddComponent<CanvasGroup>();
        group->SetInteractable(c.groupInteractable);
        group->SetBlocksRaycasts(c.groupBlocks);
        Tap(Centre());
        EXPECT_EQ(front, c.clicks);
        EXPECT_EQ(behind, c.behindClicks);
        // The look of the button follows both switches: its own and that of the group.
        EXPECT_EQ(button->currentSelectionState() == Selectable::SelectionState::Disabled, !c.interactable || !c.groupInteractable);
        // Removed at once, since a button left over would catch the taps of the next case.
        Object::DestroyImmediate(back->gameObject());
        Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameObjectAndAnEnabledEventSystem) {
    int a = 0, b = 0;
    MakeButton("A", {-300, 0}, &a);
    MakeButton("B", {300, 0}, &b);
    // The press lands on A and the release on B. The click handler under the finger is then not
    // the pressed object, so neither is clicked; the sum covers both.
    Input::QueueTouchBegin(0, Centre() + Vector2{-300, 0});
    Input::QueueTouchEnd(0, Centre() + Vector2{300, 0});
    world.Step(3);
    EXPECT_EQ(a + b, 0);

    events->SetEnabled(false);
    // The steps inside the tap use up its touches while no system is current, so the press is not
    // made up for after enabling.
    Tap(Centre() + Vector2{-300, 0});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(EventSystem::current(), nullptr);
    events->SetEnabled(true);
    Tap(Centre() + Vector2{-300, 0});
    EXPECT_EQ(a, 1);

    // A second event system stays idle while the first is current; destroying the first hands over.
    GameObject* other = GameObject::Create("Other");
    auto* second = other->AddComponent<EventSystem>();
    other->AddComponent<StandaloneInputModule>();
    // Both systems are alive and enabled. If both handled the tap, A would count two more clicks
    // instead of one.
    EXPECT_EQ(Engine::Get().FindObjectsOfType<EventSystem>().size(), 2u);
    Tap(Centre() + Vector2{-300, 0});
    EXPECT_EQ(a, 2);
    Object::Destroy(events->gameObject());
    // The destruction takes effect during the step; after it the second system has moved to the
    // front.
    world.Step();
    EXPECT_EQ(EventSystem::current(), second);
    Tap(Centre() + Vector2{-300, 0});
    EXPECT_EQ(a, 3);
}

TEST_F(UiTest, DragEventsArriveInOrder) {
    // Large enough that all points of the first drag stay on the panel, 60 pixels from its centre
    // against a half width of 300.
    RectTransform* rt = Box("Panel", nullptr, {}, {600, 600});
    rt->gameObject()->AddComponent<Image>();
    auto* log = rt->gameObject()->AddComponent<PointerLog>();
    Vector2 p = Centre();
    Input::QueueTouchBegin(0, p);
    // 4 squared is 16, less than the 100 that the default threshold of 10 asks for, so neither
    // begin nor drag is sent.
    Input::QueueTouchMove(0, p + Vector2{4, 0});   // under the drag threshold
    Input::QueueTouchMove(0, p + Vector2{30, 0});
    Input::QueueTouchMove(0, p + Vector2{60, 10});
    Input::QueueTouchEnd(0, p + Vector2{60, 10});
    // One step for each of the five queued touches and one to spare.
    world.Step(6);
    // The object that took the press also handles the drag, so it is still clicked at the release.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.down", "p.init", "p.begin", "p.drag", "p.drag", "p.up", "p.click", "p.end"}));
    ASSERT_EQ(log->dragDeltas.size(), 2u);
    // 30 minus 4: the delta counts from the last frame, even though that frame sent no drag. The
    // next one is 60 minus 30 across and 10 up.
    EXPECT_EQ(log->dragDeltas[0], (Vector2{26, 0}));
    EXPECT_EQ(log->dragDeltas[1], (Vector2{30, 10}));

    // A button on the dragged panel is released when the drag starts and gets no click.
    int clicks = 0;
    RectTransform* b = Box("Button", rt, {}, {100, 100});
    b->gameObject()->AddComponent<Image>();
    b->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    gEvents.clear();
    Input::QueueTouchBegin(0, p);
    // 40 pixels up is still on the button, which reaches 50 from its centre. The missing click
    // therefore comes from the drag and not from leaving the button.
    Input::QueueTouchMove(0, p + Vector2{0, 40});
    Input::QueueTouchEnd(0, p + Vector2{0, 40});
    world.Step(4);
    EXPECT_EQ(clicks, 0);
    // No down or up for the panel, since the button took the press. The drag events reach the
    // panel because the button does not handle them.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.init", "p.begin", "p.drag", "p.end"}));
    // Without movement the same button is clicked, so it was the drag alone that cost it the
    // click.
    Tap(p);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TapFallsThroughANonRaycastImageToAWorldCollider) {
    GameObject* guest = GameObject::Create("Guest");
    auto* guestLog = guest->AddComponent<PointerLog>();
    guestLog->label = "guest";
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* world2d = cameraObject->AddComponent<FakeWorldRaycaster>();
    // The box runs from 440 to 640 and from 860 to 1060, with the screen centre in its middle.
    world2d->boxes.push_back({guest, Rect(440, 860, 200, 200)});

    RectTransform* overlay = Box("Overlay", nullptr, {}, {1080, 1920});
    auto* image = overlay->gameObject()->AddComponent<Image>();
    // The image covers the whole screen but is no raycast target, so the hit in the world is the
    // only one.
    image->SetRaycastTarget(false);
    Tap(Centre());
    EXPECT_EQ(gEvents, (std::vector<std::string>{"guest.down", "guest.init", "guest.up", "guest.click"}));
    // The finger was lifted during the tap and has no position any more, which makes the answer
    // false.
    EXPECT_FALSE(events->IsPointerOverUI(0));

    // A raycast image without handlers catches the tap: nothing reaches the world.
    gEvents.clear();
    image->SetRaycastTarget(true);
    Tap(Centre());
    // Only the first hit is offered the press. As the image and its parents handle nothing, the
    // event ends there and is not passed to the next hit.
    EXPECT_TRUE(gEvents.empty());

    // While a finger rests on the image it counts as over UI; everything under it comes in hit order.
    Input::QueueTouchBegin(3, Centre());
    world.Step();
    EXPECT_TRUE(events->IsPointerOverGameObject(3));
    EXPECT_TRUE(events->IsPointerOverUI(3));
    PointerEventData probe(events);
    probe.position = Centre();
    std::vector<RaycastResult> hits;
    events->RaycastAll(probe, hits);
    ASSERT_EQ(hits.size(), 2u);
    // The image on the canvas sorts before the object in the world, although both are under the
    // same point.
    EXPECT_EQ(hits[0].gameObject.Get(), overlay->gameObject());
    EXPECT_EQ(hits[1].gameObject.Get(), guest);
    // Passing the press to the object behind, as a full-screen drag surface does.
    ExecuteEvents::Execute<IPointerDownHandler, PointerEventData>(hits[1].gameObject.Get(), probe, &IPointerDownHandler::OnPointerDown);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"guest.down"}));
}

TEST_F(UiTest, RaycastOrderFollowsSortingLayersOrdersAndDrawOrder) {
    SortingLayer::SetLayers({"Default", "UI", "Highlight"});
    RectTransform* first = Box("First", nullptr, {}, {300, 300});
    first->gameObject()->AddComponent<Image>();
    // Created later and so drawn on top; without the canvas added below, this one would be the
    // first hit.
    RectTransform* second = Box("Second", nullptr, {}, {300, 300});
    second->gameObject()->AddComponent<Image>();
    // Lifting the first one above with its own canvas (and raycaster), as a tutorial highlight does.
    auto* lifted = first->gameObject()->AddComponent<Canvas>();
    lifted->SetOverrideSorting(true);
    lifted->SetSortingLayerName("Highlight");
    // The nested canvas gets a raycaster of its own, so the two boxes are now reported by
    // different raycasters and the sorting layer decides.
    first->gameObject()->AddComponent<GraphicRaycaster>();

    PointerEventData probe(events);
    probe.position = Centre();
    std::vector<RaycastResult> hits;
    events->RaycastAll(probe, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), first->gameObject());
    Object::DestroyImmediate(first->gameObject()->GetComponent<GraphicRaycaster>());
    Object::DestroyImmediate(lifted);
    events->RaycastAll(probe, hits);
    // Still two hits: with its own canvas gone, the first box is tested by the outer canvas again.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), second->gameObject());  // drawn last, on top
}

TEST_F(UiTest, CameraCanvasMapsScreenPointsThroughItsCamera) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    // Away from the origin, so the tap reaches the button only if the screen point is really
    // mapped through this camera.
    camObject->transform()->SetPosition({3, -2, -10});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    int clicks = 0;
    MakeButton("B", {300, -400}, &clicks);
    Tap(Centre() + Vector2{300, -400});
    EXPECT_EQ(clicks, 1);
    // The centre lies outside the button, which begins 200 pixels to the right of it, so the count
    // must stay.
    Tap(Centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, SceneDataBuildsRectTransformsAndBindsButtonClicks) {
    world.AddAsset("Scenes/Menu", R"({"type": "Scene", "objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Root", "rectTransform": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
         "children": [
           {"name": "Play", "rectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                               "anchoredPosition": [-20, 20], "sizeDelta": [200, 80]},
            "components": [{"type": "Image", "color": [1, 0, 0, 1]}, {"type": "ClickTarget"},
                           {"type": "Button", "onClick": [{"target": ".", "component": "ClickTarget", "method": "Click"}]}]}]}]})");
    SceneManager::LoadSceneNow("Scenes/Menu");
    GameObject* play = GameObject::Find("Root/Play");
    ASSERT_NE(play, nullptr);
    auto* rt = dynamic_cast<RectTransform*>(play->transform());
    ASSERT_NE(rt, nullptr);
    auto corners = rt->GetWorldCorners();
    // The right edge is 1080 - 20 = 1060 and the left one 200 further in, at 860. The bottom is at
    // 20 and the top at 20 + 80 = 100. Corner 0 is the bottom left one and corner 2 the top right
    // one.
    EXPECT_EQ(corners[0], (Vector3{1080 - 220, 20, 0}));
    EXPECT_EQ(corners[2], (Vector3{1080 - 20, 100, 0}));
    EXPECT_EQ(play->GetComponent<Image>()->color(), Color::red());
    // Inside those edges: 1000 lies between 860 and 1060, and 60 between 20 and 100.
    Tap({1000, 60});
    // The click arrives at the component on the button's own object, which is what the target "."
    // in the data refers to.
    EXPECT_EQ(play->GetComponent<ClickTarget>()->clicks, 1);
}

TEST_F(UiTest, EventTriggerEntriesRunTheirListeners) {
    RectTransform* rt = Box("Surface", nullptr, {}, {1080, 1920});
    rt->gameObject()->AddComponent<Image>();
    auto* trigger = rt->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->AddListener(EventTriggerType::PointerDown, [&](BaseEventData*) { seen.push_back("down"); });
    trigger->AddListener(EventTriggerType::PointerClick, [&](BaseEventData* e) {
        seen.push_back("click");
        // Listeners take the base type, but for pointer events the object behind it is the full
        // pointer data.
        EXPECT_NE(dynamic_cast<PointerEventData*>(e), nullptr);
    });
    Tap(Centre());
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click"}));
}

TEST(CanvasSortingTest, CanvasesSortByTheSortingLayerListOfRenderers) {
    {
        // The inner block ends this world before the next one is built, so the check after it sees
        // a fresh start.
        testkit::World world;
        world.AddAsset("Settings/SortingLayers", R"({"layers": ["Default", {"name": "World", "id": 7}, {"name": "Popups", "id": 3}]})");
        SortingLayer::Reload();
        GameObject* g = GameObject::Create("Popup");
        g->AddComponent<RectTransform>();
        auto* canvas = g->AddComponent<Canvas>();
        canvas->SetSortingLayerName("Popups");
        EXPECT_EQ(canvas->sortingLayerValue(), 2);  // its place in the list, not its id
        EXPECT_EQ(canvas->sortingLayerValue(), SortingLayer::GetLayerValueFromName("Popups"));
        SortingLayer::SetLayers({"Default", "Popups"});
        // The list changed but the canvas did not, so the value must be worked out from the name
        // again: Popups is now in place 1.
        EXPECT_EQ(canvas->sortingLayerValue(), 1);
        canvas->SetSortingLayerName("Nowhere");
        // A name that is not in the list counts as the first layer.
        EXPECT_EQ(canvas->sortingLayerValue(), 0);
        Canvas::SetSortingLayerResolver([](const std::string&) { return 9; });
        // A resolver that was set replaces the list altogether, even for a name the list does not
        // know.
        EXPECT_EQ(canvas->sortingLayerValue(), 9);
    }
    // The next world resolves through the list again.
    testkit::World world;
    SortingLayer::SetLayers({"Default", "UI"});
    EXPECT_EQ(Canvas::SortingLayerValue("UI"), 1);
}

// A hit test keeps what it found of the canvas between taps: every change that moves what a tap can hit
// (activation, enabled state, a new or destroyed graphic, a new parent, the drawing order, a new canvas
// above) is seen at the next test.
TEST_F(UiTest, HitTestsSeeEveryChangeOfTheTreeBetweenTaps) {
    RectTransform* back = Box("Back", nullptr, {}, {300, 300});
    back->gameObject()->AddComponent<Image>();
    RectTransform* front = Box("Front", nullptr, {}, {300, 300});
    Image* frontImage = front->gameObject()->AddComponent<Image>();
    // One probe and one result vector serve all checks, which also shows that no hits of an
    // earlier test remain.
    PointerEventData probe(events);
    probe.position = Centre();
    std::vector<RaycastResult> hits;
    auto top = [&]() -> std::string {
        events->RaycastAll(probe, hits);
        // A dash means that nothing was hit, so a miss can be compared like a name.
        return hits.empty() ? "-" : hits[0].gameObject->Name();
    };
    EXPECT_EQ(top(), "Front");
    front->gameObject()->SetActive(false);
    EXPECT_EQ(top(), "Back");
    front->gameObject()->SetActive(true);
    EXPECT_EQ(top(), "Front");
    frontImage->SetEnabled(false);
    EXPECT_EQ(top(), "Back");
    frontImage->SetEnabled(true);
    front->SetAsFirstSibling();  // drawn first, so under the other
    EXPECT_EQ(top(), "Back");
    RectTransform* late = Box("Late", nullptr, {}, {300, 300});
    EXPECT_EQ(top(), "Back");  // no graphic yet
    late->gameObject()->AddComponent<Image>();
    EXPECT_EQ(top(), "Late");
    Object::DestroyImmediate(late->gameObject());
    EXPECT_EQ(top(), "Back");
    back->SetParent(nullptr);  // out of the canvas
    EXPECT_EQ(top(), "Front");
    // Moved and resized: the kept bounds follow.
    front->SetAnchoredPosition({1000, 0});
    EXPECT_EQ(top(), "-");
    front->SetAnchoredPosition({});
    // The box reaches 5 pixels from its centre and the probe is moved 20 away, so it misses; at a
    // size of 100 the box reaches 50 and is hit again.
    front->SetSizeDelta({10, 10});
    probe.position = Centre() + Vector2{20, 0};
    EXPECT_EQ(top(), "-");
    front->SetSizeDelta({100, 100});
    EXPECT_EQ(top(), "Front");
}

// The bounds that let a hit test skip its exact test never turn a hit into a miss: rotated, scaled,
// flattened and nested rectangles answer as the exact test does at points on and around their edges.
TEST_F(UiTest, TheQuickBoundsTestNeverMissesAHitOfTheExactOne) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 scale;
        Vector2 size;
    };
    // The last two cases have hardly any area or none: a scale of zero across and a side of a
    // thousandth.
    const Case cases[] = {
        {"plain", {}, {1, 1, 1}, {200, 100}},
        {"turned", {0, 0, 30}, {1, 1, 1}, {200, 100}},
        {"tilted out of the screen", {60, 0, 10}, {1, 1, 1}, {200, 100}},
        {"scaled", {0, 0, 45}, {2.5f, 0.5f, 1}, {200, 100}},
        {"flattened", {0, 0, 0}, {0, 1, 1}, {200, 100}},
        {"tiny", {0, 0, 0}, {1, 1, 1}, {0.001f, 0.001f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Off the grid of tested points and scaled as well, so the target's place depends on its
        // parent too.
        RectTransform* holder = Box("Holder", nullptr, {13.5f, -7.25f}, {500, 500});
        holder->SetLocalScale({1.5f, 1.5f, 1});
        RectTransform* rt = Box("Target", holder, {3, 4}, c.size);
        rt->SetLocalEulerAngles(c.euler);
        rt->SetLocalScale(c.scale);
        const Rect r = rt->rect();
        int hitsSeen = 0;
        // 321 points each way, about 103,000 for each case. Steps of 2.5 are exact as floats, so
        // no error builds up along the grid.
        for (float dx = -400; dx <= 400; dx += 2.5f)
            for (float dy = -400; dy <= 400; dy += 2.5f) {
                const Vector2 p = Centre() + Vector2{dx, dy};
                Vector2 local;
                // The reference answer: the point is mapped into the rectangle's own space and
                // compared with its edges, all four of which count as inside. A failed mapping is
                // a miss.
                const bool exact = RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, p, nullptr, local) && local.x >= r.xMin() &&
                                   local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
                // Equality checks both directions, a lost hit as well as a false one. The first
                // difference ends the test, so the output is not flooded.
                ASSERT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, p, nullptr), exact) << "at " << dx << ", " << dy;
                hitsSeen += exact;
            }
        // Guards against a case that passes only because every point was a miss. The cases without
        // real area are left out, since the grid may hit none of them.
        if (c.scale.x != 0 && c.size.x > 1) EXPECT_GT(hitsSeen, 0);
        Object::DestroyImmediate(holder->gameObject());
    }
}
