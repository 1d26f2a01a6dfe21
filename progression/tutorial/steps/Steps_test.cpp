/*
 * Runs tutorial steps of many kinds in one small scene and checks when they end, where the hand
 * points and what the blocker shows. The fixture registers templates and the scene as assets,
 * loads the scene and offers Trigger, which readies a step, counts its Finished event and starts
 * it. The tests then play the player's part, invoking button and view events, collecting drops or
 * sending drags, and move time on with Step and StepSeconds. Results meet in the shared `finished`
 * count, and the hand, the blocker and the statistics are reached through their static instances.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "hotel/camera/CameraController.h"
#include "hotel/drops/Drop.h"
#include "hotel/drops/DropsManager.h"
#include "hotel/guests/GuestController.h"
#include "hotel/reception/ServiceQueue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/Sprite.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "economy/furniture/FurnitureData.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "progression/statistics/StatisticsController.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/catalog/ProductsCatalogView.h"
#include "screens/catalog/UsableView.h"
#include "screens/purchase/PurchasableView.h"
#include "progression/tutorial/HighlightSystem.h"
#include "progression/tutorial/TappyHandController.h"
#include "progression/tutorial/steps/TutorialStepActions.h"
#include "progression/tutorial/steps/TutorialSteps.h"
#include "shell/popups/Fader.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/PopupNavigationController.h"

using namespace platform;
using namespace Fennmoor::Nookhaven::Tutorial;
using Fennmoor::Highlight::HighlightSystem;
using Fennmoor::Nookhaven::CameraController;
using Fennmoor::Nookhaven::StatisticsController;
using Wadewell::DropsManager;
using Wadewell::GuestController;
using Wadewell::ServiceQueue;

namespace {

// The objects the step kinds act on: the blocker and the hand, the statistics, two zones' dirt, a
// button, the inn's camera, a reception whose one tent asks for the player's tap, and one step of each
// kind under "Steps", triggered by the tests themselves.
constexpr const char* kStepsScene = R"({"objects": [
  {"name": "Highlight", "components": [{"type": "HighlightSystem", "PhysicsLayer": 14, "_highlightBlocker": "Blocker"}]},
  {"name": "Blocker", "components": [{"type": "RectTransform"}]},
  {"name": "Hands", "components": [{"type": "TappyHandController", "_hands": ["Hands/Tap"], "_transformOffset": false}],
   "children": [{"name": "Tap", "active": false}]},
  {"name": "Statistics", "components": [{"type": "StatisticsController"}]},
  {"name": "Drops", "components": [{"type": "DropsManager", "_dirtPrefabs": ["StepKinds/Dirt"], "_distanceBatch": 0.1}]},
  {"name": "ZoneA"}, {"name": "ZoneB"},
  {"name": "Go", "components": [{"type": "Button"}]},
  {"name": "CameraRig", "components": [{"type": "CameraController"}]},
  {"name": "Reception", "components": [{"type": "ServiceQueue", "_queueSpots": [[0, 0], [1, 0], [2, 0], [3, 0]],
      "_attentionSpot": [-1, 0], "_places": "./Places"}],
   "children": [{"name": "Places", "components": [{"type": "PlacesManager", "_places": ["./Tent"], "_requiresInteraction": true}],
      "children": [{"name": "Tent", "components": [{"type": "Place", "_isUnlocked": true, "_useFurnitureAsCapacitySource": false,
          "_maxCapacity": 1, "_spots": ["./Spot"]}], "children": [{"name": "Spot"}]}]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Popups", "components": [{"type": "PopupNavigationController", "_cachedPopups": ["./Window"]}],
     "children": [{"name": "Window", "active": false, "components": [{"type": "ModalPopUpWithEvents", "_closeButton": "./Close"}],
                   "children": [{"name": "Close", "components": [{"type": "Button"}]},
                                {"name": "Tile", "components": [{"type": "ProductCatalogViewItem", "_propertyDisplayers": ["./Price", "./Use"]}],
                                 "children": [{"name": "Price", "components": [{"type": "PurchasableView", "_purchaseButton": "./Buy"}],
                                               "children": [{"name": "Buy", "components": [{"type": "Button"}, {"type": "ButtonPurchase"}]}]},
                                              {"name": "Use", "components": [{"type": "UsableView", "_useButton": "./Switch"}],
                                               "children": [{"name": "Switch", "components": [{"type": "Button"}]}]}]}]}]}]},
  {"name": "Page", "components": [{"type": "ProductsCatalogView", "_grid": "./Grid"}],
   "children": [{"name": "Grid", "components": [{"type": "CustomGrid", "_columns": 2, "_rowsParent": "./Rows",
                 "_itemTemplate": "StepKinds/Tile", "_rowTemplate": "StepKinds/Row"}], "children": [{"name": "Rows"}]}]},
  {"name": "Steps", "children": [
    {"name": "TapTile", "components": [{"type": "TSClickCatalogItem", "_targetCatalog": "Page", "_targetItem": {"asset": "StepKinds/Lamp"},
        "_tappyHandItem": true}]},
    {"name": "BuyTile", "components": [{"type": "TSClickCatalogPurchasable", "_targetCatalog": "Page", "_useIndex": true, "_index": 0,
        "_tappyHandPurchaseable": true, "_highlightType": 2}]},
    {"name": "NoTile", "components": [{"type": "TSClickCatalogItem", "_targetCatalog": "Page", "_useIndex": true, "_index": 5}]},
    {"name": "WaitWindow", "components": [{"type": "TSWaitForWindowClose", "_popUpName": "Window", "_refreshRate": 0.5, "_tappyHandButton": true}]},
    {"name": "BuyFresh", "components": [{"type": "TSClickPurchaseableFromNonCachedScreen", "_popUpName": "Window",
        "_tappyHandPurchaseable": true, "_highlightType": 3}]},
    {"name": "UseFresh", "components": [{"type": "TSClickUsableFromNonCachedScreen", "_popUpName": "Window",
        "_tappyHandPurchaseable": true, "_highlightType": 3}]},
    {"name": "CloseFresh", "components": [{"type": "TSClickCloseButtonFromNonCachedScreen", "_popUpName": "Window", "_tappyHandButton": true}]},
    {"name": "Click", "components": [{"type": "TSClickButton", "_targetButton": "Go", "_tappyHandButton": true, "_expireAfterTime": true}]},
    {"name": "ClickForEver", "components": [{"type": "TSClickButton", "_targetButton": "Go"}]},
    {"name": "Orders", "components": [{"type": "TSWaitOrders"}]},
    {"name": "Invite", "components": [{"type": "TSInviteGuests", "_requiredGuests": 2}]},
    {"name": "Pan", "components": [{"type": "TSPanCamera", "_cameraController": "CameraRig"}]},
    {"name": "Pinch", "components": [{"type": "TSPinchCamera", "_cameraController": "CameraRig"}]},
    {"name": "Fade", "components": [{"type": "TSWaitSceneFading"}]},
    {"name": "PickAll", "components": [{"type": "TSPickUpDrop", "_collectAll": true, "_dropType": ["ZoneAdirt"], "_tappyHandDrops": true}]},
    {"name": "PickOne", "components": [{"type": "TSPickUpDrop", "_dropType": ["ZoneBdirt", "ZoneAdirt"], "_tappyHandDrops": true}]},
    {"name": "Reception", "components": [{"type": "TSClickReceptionBalloon", "_entryQueue": "Reception"}]},
    {"name": "RoomService", "components": [{"type": "TSClickRoomServiceBalloon"}]},
    {"name": "Timeline", "components": [{"type": "TSWaitTimelineSignal", "_timeline": "Steps/Timeline/Play", "_disableTimelineOnSignal": true}],
     "children": [{"name": "Play", "active": false}]},
    {"name": "Actions", "components": [{"type": "TutorialStepActions"}]}]}]})";

// The values passed to the installed input block, in call order. It stands at namespace scope so
// that the hook's lambda reaches it without a capture; it outlives a test, so the test clears it
// before use.
std::vector<bool> gInputBlocks;

// `finished` is one count for whichever steps a test has triggered: a test sets it back to 0
// before the next step or carries on from the last value. `heard` holds the steps that already
// have the counting listener.
struct StepKindsTest : ::testing::Test {
    testkit::World world;
    int finished = 0;
    std::set<NHTutorialStep*> heard;

    StepKindsTest() {
        // The scene and the templates name each other by these paths, so the assets are registered
        // before the scene is loaded. The dirt template needs the puff, and the page's grid needs
        // the tile and the row.
        world.AddAsset("StepKinds/Puff", R"({"type": "Template", "root": {"name": "Puff"}})");
        world.AddAsset("StepKinds/Dirt", R"({"type": "Template", "root": {"name": "Dirt", "components": [
            {"type": "CircleCollider2D"}, {"type": "DroppedDirt", "_puffParticlePrefab": "StepKinds/Puff"}]}})");
        world.AddAsset("StepKinds/Tile", R"({"type": "Template", "root": {"name": "Tile",
            "components": [{"type": "ProductCatalogViewItem", "_propertyDisplayers": ["./Price"]}],
            "children": [{"name": "Price", "components": [{"type": "PurchasableView"}]}]}})");
        world.AddAsset("StepKinds/Row", R"({"type": "Template", "root": {"name": "Row"}})");
        world.AddAsset("StepKinds/Sofa", R"({"type": "FurnitureData"})");
        world.AddAsset("StepKinds/Lamp", R"({"type": "FurnitureData"})");
        world.AddAsset("Scenes/StepKinds", kStepsScene);
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        EXPECT_TRUE(SceneManager::LoadSceneNow("StepKinds").IsValid());
        world.Step();
        // The fading flag is static and outlives the world. It is cleared here and again in the
        // destructor, so a test that stops in the middle of a fade does not hand it to the next
        // one.
        Fader::IsFading = false;
    }
    ~StepKindsTest() override { Fader::IsFading = false; }

    // Triggers the step under "Steps" (as its block would) and counts its Finished.
    template <typename T>
    T* Trigger(const char* name) {
        T* step = Find<T>(name);
        // No owning block is passed, so the step is started and observed by the test alone.
        step->Initialize(nullptr);
        // The listener is added once per step, however often the step is triggered. PickOne, for
        // example, is triggered twice in one test; with a second listener its one end would count
        // as 2.
        if (heard.insert(step).second) step->Finished.AddListener([this] { ++finished; });
        step->Trigger();
        return step;
    }
    template <typename T>
    static T* Find(const char* name) {
        return GameObject::Find(std::string("Steps/") + name)->template GetComponent<T>();
    }
    static GameObject* Hand() { return TappyHandController::Instance()->CurrentHand(); }
    // False both when there is no current hand and when the hand exists but is hidden, so it can
    // be asked before any step has pointed at something.
    static bool HandShown() { return Hand() && Hand()->activeSelf(); }
    static GameObject* Blocker() { return HighlightSystem::Instance()->Blocker(); }
    // The drop's kind comes from the zone's name: dirt dropped for "ZoneA" is listed as
    // "ZoneAdirt", the text the pick-up steps carry in `_dropType`.
    static Wadewell::Drop* Dirt(const char* zone, float x) {
        return DropsManager::Instance()->DropDirt({x, 0}, GameObject::Find(zone));
    }
    static void Collect(Wadewell::Drop* drop) { DropsManager::Instance()->CollectDrop(drop, false, true); }
    static Brackenfold::CentrilizedManager::PopupNavigationController* Popups() {
        return GameObject::Find("Canvas/Popups")->GetComponent<Brackenfold::CentrilizedManager::PopupNavigationController>();
    }
    static Brackenfold::CentrilizedManager::ModalPopUpWithEvents* Window() {
        return Popups()->GetPopupReference<Brackenfold::CentrilizedManager::ModalPopUpWithEvents>("Window");
    }
    static ServiceQueue* Queue() { return GameObject::Find("Reception")->GetComponent<ServiceQueue>(); }
    static GuestController* NewGuest(const std::string& name) { return GameObject::Create(name)->AddComponent<GuestController>(); }
    // The guest joins the reception and asks for the player at its attention spot.
    static void AskAtReception(GuestController* guest) {
        // The order counts: the guest joins, asks for a turn and only then for attention. Wait is
        // the expected answer because the scene's places require interaction, which leaves the
        // guest standing until a tap. The callback takes the guest out of the queue, so the
        // attention spot is free for the next one. A failed ASSERT returns from this helper only,
        // not from the test that called it.
        Queue()->AddToUnorderedQueue(guest);
        Queue()->RequestTurn(guest);
        ASSERT_EQ(Queue()->RequestAttention(guest, [](GuestController* g) { Queue()->LeaveQueue(g); }), ServiceQueue::AttentionResponse::Wait);
    }
};

}  // namespace

TEST_F(StepKindsTest, AButtonStepWithExpiryEndsOnAClickOnItsHidingOrThreeSecondsAfterItsAction) {
    enum class Act { Nothing, Click, Hide };
    // Each case is looked at twice. A wait of 0 runs no frame, so the click must have ended the
    // step inside its own call, while the hidden button is noticed only after one frame of 1/60 s.
    // Without either, 2.9 s is short of the three-second expiry and 2.9 + 0.15 = 3.05 s is past
    // it.
    struct Case {
        const char* name;
        Act act;
        double waitBefore;  // seconds after the action at which the test looks first
        bool finishedBefore;
        double waitAfter;
        bool finishedAfter;
    } cases[] = {
        {"no click: still waiting at 2.9 s, done by 3.05 s", Act::Nothing, 2.9, false, 0.15, true},
        {"a click ends it at once", Act::Click, 0, true, 0, true},
        {"its button hidden ends it on the next frame", Act::Hide, 0, false, 1.0 / 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        Button* go = GameObject::Find("Go")->GetComponent<Button>();
        // Hidden first, so that the check after the trigger proves the step's action shows the
        // button and not that it was visible all along.
        go->gameObject()->SetActive(false);
        Trigger<TSClickButton>("Click");
        EXPECT_TRUE(go->gameObject()->activeSelf()) << "the action shows its button";
        EXPECT_TRUE(HandShown());
        if (c.act == Act::Click) go->onClick().Invoke();
        if (c.act == Act::Hide) go->gameObject()->SetActive(false);
        if (c.waitBefore > 0) world.StepSeconds(c.waitBefore);
        EXPECT_EQ(finished > 0, c.finishedBefore);
        if (c.waitAfter > 0) world.StepSeconds(c.waitAfter);
        EXPECT_EQ(finished, c.finishedAfter ? 1 : 0);
        EXPECT_FALSE(HandShown()) << "done, the hand hides";
        // The button is shown and clicked again and 4 s pass, longer than the three-second expiry.
        // A listener or timer left over from the finished run would raise the count to 2, or spoil
        // the next case, which uses the same step.
        go->gameObject()->SetActive(true);
        go->onClick().Invoke();
        world.StepSeconds(4);
        EXPECT_EQ(finished, 1) << "a later click or expiry does not reach it";
    }
    // Without expiry it waits for the click alone.
    finished = 0;
    Trigger<TSClickButton>("ClickForEver");
    // Ten seconds are well past the other step's expiry, so a timer started in spite of the unset
    // option would show here.
    world.StepSeconds(10);
    EXPECT_EQ(finished, 0);
    GameObject::Find("Go")->GetComponent<Button>()->onClick().Invoke();
    EXPECT_EQ(finished, 1);
}

TEST_F(StepKindsTest, StatisticAndCameraStepsEndOnTheirThresholds) {
    auto* stats = StatisticsController::Instance();
    // Orders already taken this session count: ten finish the step inside its action, and stay ten.
    stats->ReportStatistic("TakeOrders", 10);
    // The step compares the running total in its action, so it ends within this call and needs no
    // new report. It leaves the total alone, unlike the guest step below, which starts its own
    // count from zero.
    Trigger<TSWaitOrders>("Orders");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stats->GetStatisticValue("TakeOrders"), 10);
    stats->ReportStatistic("TakeOrders", 1);
    EXPECT_EQ(finished, 1) << "the step no longer listens";

    // Invited guests count from the action on.
    finished = 0;
    // These five would already exceed the two required guests. The action sets the statistic to 0,
    // so the step needs two new reports: one leaves it waiting, the second ends it.
    stats->ReportStatistic("InviteGuests", 5);
    Trigger<TSInviteGuests>("Invite");
    EXPECT_EQ(stats->GetStatisticValue("InviteGuests"), 0);
    stats->ReportStatistic("InviteGuests", 1);
    EXPECT_EQ(finished, 0);
    stats->ReportStatistic("InviteGuests", 1);
    EXPECT_EQ(finished, 1);

    // A drag shorter than 30 is ignored; one of exactly 30 finishes the pan.
    finished = 0;
    auto* camera = GameObject::Find("CameraRig")->GetComponent<CameraController>();
    Trigger<TSPanCamera>("Pan");
    // The length of each drag counts by itself. The two drags of 29.9 would pass 30 if they were
    // added up, yet the step keeps waiting; {18, 24} has the length sqrt(324 + 576) = 30 and is
    // enough, so the limit itself is included.
    camera->DragPerformed({29.9f, 0});
    camera->DragPerformed({0, -29.9f});
    EXPECT_EQ(finished, 0);
    camera->DragPerformed({18, 24});
    EXPECT_EQ(finished, 1);
    camera->DragPerformed({100, 0});
    EXPECT_EQ(finished, 1);

    finished = 0;
    Trigger<TSPinchCamera>("Pinch");
    camera->PinchPerformed();
    // The first pinch ends the step; the second must find it no longer listening, or the count
    // would be 2.
    camera->PinchPerformed();
    EXPECT_EQ(finished, 1);
}

TEST_F(StepKindsTest, AFadeStepEndsInItsActionWithoutAFadeElseOnTheFirstFrameAfterIt) {
    Trigger<TSWaitSceneFading>("Fade");
    EXPECT_EQ(finished, 1);

    finished = 0;
    // Set before the trigger, so the step finds a fade under way and waits. Clearing the flag
    // later tells nobody: the step reads it frame by frame, which is why one more Step is needed
    // before it ends.
    Fader::IsFading = true;
    Trigger<TSWaitSceneFading>("Fade");
    world.StepSeconds(1);
    EXPECT_EQ(finished, 0);
    Fader::IsFading = false;
    world.Step();
    EXPECT_EQ(finished, 1);
}

TEST_F(StepKindsTest, ATimelineStepPlaysItsTimelineAndEndsOnItsSignal) {
    GameObject* play = Find<TSWaitTimelineSignal>("Timeline")->transform()->Find("Play")->gameObject();
    EXPECT_FALSE(play->activeSelf());
    auto* step = Trigger<TSWaitTimelineSignal>("Timeline");
    EXPECT_TRUE(play->activeSelf());
    EXPECT_EQ(finished, 0);
    // Called directly, as the signal at the timeline's end would be. The scene sets
    // `_disableTimelineOnSignal`, so the same call also switches the played object off again.
    step->OnSignalReceived();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(play->activeSelf());
}

TEST_F(StepKindsTest, CollectingAllDropsPointsAtTheRemainingOnesAndEndsOnTheLast) {
    std::vector<Wadewell::Drop*> dirt{Dirt("ZoneA", 1), Dirt("ZoneA", 2), Dirt("ZoneA", 3)};
    Wadewell::Drop* other = Dirt("ZoneB", 9);
    auto* step = Trigger<TSPickUpDrop>("PickAll");
    EXPECT_EQ(step->SelectedType(), "ZoneAdirt");
    EXPECT_EQ(step->Drops().size(), 3u);
    // Finds the drop under the hand by comparing x positions. This works because the three drops
    // lie at x = 1, 2 and 3 and the scene turns the hand's transform offset off, so the hand sits
    // exactly on its target. It reads the hand without a null check: call it only while a hand is
    // known to exist. Null means the hand is on none of the remaining drops.
    auto pointedAt = [] {
        const float x = Hand()->transform()->position().x;
        for (const auto& d : DropsManager::Instance()->GetAllDrops("ZoneAdirt"))
            if (d && d->transform()->position().x == x) return d.Get();
        return static_cast<Wadewell::Drop*>(nullptr);
    };
    ASSERT_TRUE(HandShown());
    ASSERT_NE(pointedAt(), nullptr);
    EXPECT_TRUE(Blocker()->activeSelf()) << "the drops are lifted above the dark blocker";

    Collect(other);
    EXPECT_EQ(finished, 0) << "another zone's dirt changes nothing";
    // Three drops lie there, so the loop takes two of them, with `left` as the number expected
    // afterwards: 2, then 1. Collecting the drop under the hand, not a fixed one, forces the hand
    // to find a new target each time. The last drop is taken after the loop, where the step must
    // end.
    for (int left = 2; left > 0; --left) {
        Collect(pointedAt());
        EXPECT_EQ(finished, 0);
        ASSERT_EQ(DropsManager::Instance()->GetDropsCount("ZoneAdirt"), left);
        ASSERT_NE(pointedAt(), nullptr) << "the hand moves to a drop still there";
    }
    Collect(pointedAt());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(HandShown());
    (void)dirt;
}

TEST_F(StepKindsTest, APickUpWithNoDropOfItsKindsWaitsBehindATransparentBlockerForOneToFall) {
    Dirt("ZoneA", 1);
    auto* step = Trigger<TSPickUpDrop>("PickAll");
    ASSERT_EQ(step->SelectedType(), "ZoneAdirt") << "a drop already there starts it";

    finished = 0;
    // PickOne lists ZoneBdirt before ZoneAdirt. No ZoneB dirt has fallen, so it passes over its
    // first kind and settles on the second, while PickAll is still running on the same drop.
    auto* one = Trigger<TSPickUpDrop>("PickOne");
    EXPECT_EQ(one->SelectedType(), "ZoneAdirt") << "the first listed kind with a drop";
    // One drop serves both steps: PickOne needs a single drop, and PickAll has none left of its
    // kind. Each raises the shared count, which gives 2.
    Collect(DropsManager::Instance()->GetRandomDrop("ZoneAdirt"));
    EXPECT_EQ(finished, 2) << "both end with the one drop they wait for";

    finished = 0;
    // The same step is started again with no drop of either kind on the ground. It selects nothing
    // yet, and the blocker is active but with alpha 0, so it is there without darkening the
    // screen.
    one = Trigger<TSPickUpDrop>("PickOne");
    EXPECT_EQ(one->SelectedType(), "");
    EXPECT_TRUE(Blocker()->activeSelf());
    EXPECT_EQ(HighlightSystem::Instance()->BlockerGroup()->alpha(), 0.0f);
    // Dirt dropped for the object "Steps" is of the kind "Stepsdirt", so the waiting step must
    // pass it by and go on listening.
    Dirt("Steps", 0);  // a drop of a kind it does not list
    EXPECT_EQ(one->SelectedType(), "");
    Wadewell::Drop* fallen = Dirt("ZoneB", 4);
    EXPECT_EQ(one->SelectedType(), "ZoneBdirt");
    ASSERT_EQ(one->Drops().size(), 1u);
    EXPECT_EQ(one->Drops()[0].Get(), fallen);
    Collect(fallen);
    EXPECT_EQ(finished, 1);
}

TEST_F(StepKindsTest, TheReceptionStepTakesTheGuestWaitingElseTheNextToAsk) {
    GuestController* first = NewGuest("First");
    AskAtReception(first);
    // The guest asked before the step began, so no new request will come: the action itself has to
    // find who is already waiting.
    auto* step = Trigger<TSClickReceptionBalloon>("Reception");
    EXPECT_EQ(step->Visitor(), first);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(finished, 0);
    // The tap ends the step and also runs the guest's callback, which leaves the queue. That is
    // why the step started next finds nobody.
    first->OnBallonClicked();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(HandShown());

    finished = 0;
    step = Trigger<TSClickReceptionBalloon>("Reception");
    EXPECT_EQ(step->Visitor(), nullptr) << "nobody waits";
    EXPECT_TRUE(Blocker()->activeSelf());
    GuestController* second = NewGuest("Second");
    // This time the request comes after the trigger, so the step must take the guest from the
    // queue's news, not from its first look.
    AskAtReception(second);
    EXPECT_EQ(step->Visitor(), second);
    second->OnBallonClicked();
    EXPECT_EQ(finished, 1);
}

TEST_F(StepKindsTest, TheRoomServiceStepHearsEveryRequestAndEndsOnTheFirstTap) {
    auto* step = Trigger<TSClickRoomServiceBalloon>("RoomService");
    GuestController* a = NewGuest("A");
    GuestController* b = NewGuest("B");
    // Both guests are created after the trigger, so the step cannot have looked them up and must
    // hear requests from whichever guest makes one. The latest to ask becomes its visitor, here B.
    a->RequestInteraction([](GuestController*) {}, nullptr);
    b->RequestInteraction([](GuestController*) {}, nullptr);
    EXPECT_EQ(step->Visitor(), b);
    EXPECT_EQ(finished, 0);
    // A is tapped although B is the current visitor: an earlier guest stays listened to, and the
    // tap makes A the visitor again. The taps and the request after it change neither the count
    // nor the visitor.
    a->OnBallonClicked();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(step->Visitor(), a) << "the tapped guest";
    b->OnBallonClicked();
    a->RequestInteraction([](GuestController*) {}, nullptr);
    a->OnBallonClicked();
    EXPECT_EQ(finished, 1) << "later requests and taps do not reach it";
    EXPECT_EQ(step->Visitor(), a);
}

TEST_F(StepKindsTest, BlockingDialogueInputTwiceASecondApartUnblocksTwoSecondsAfterTheFirst) {
    gInputBlocks.clear();
    TutorialStepActions::InstallInputBlock([](bool blocked) { gInputBlocks.push_back(blocked); });
    auto* actions = Find<TutorialStepActions>("Actions");
    // Each call blocks at once and sets its own unblock two seconds later; the second call does
    // not put off the first one's. Calls at 0 s and 1 s give true, true; nothing more has come at
    // 1.95 s, the first false is there by 2.05 s and the second by 3.05 s.
    actions->BlockDialogInput(2);
    world.StepSeconds(1);
    actions->BlockDialogInput(2);
    world.StepSeconds(0.95);
    EXPECT_EQ(gInputBlocks, (std::vector<bool>{true, true}));
    world.StepSeconds(0.1);
    EXPECT_EQ(gInputBlocks, (std::vector<bool>{true, true, false})) << "unblocked two seconds after the first call";
    world.StepSeconds(1);
    EXPECT_EQ(gInputBlocks, (std::vector<bool>{true, true, false, false}));
    // The hook is static, so it is taken out again; left in place, it would go on recording calls
    // made in later tests.
    TutorialStepActions::InstallInputBlock(nullptr);
}

TEST_F(StepKindsTest, TheWindowStepWaitsForItsPopupAndEndsOnceOnItsCloseButton) {
    Popups()->Init();
    auto* window = Window();
    ASSERT_NE(window, nullptr);
    Trigger<TSWaitForWindowClose>("WaitWindow");
    world.StepSeconds(1);
    EXPECT_FALSE(HandShown()) << "no popup yet";
    Popups()->PushNavigationItem(window);
    // The step looks for its popup every 0.5 s, so 0.6 s is sure to contain a look after the popup
    // was pushed.
    world.StepSeconds(0.6);
    ASSERT_TRUE(HandShown());
    EXPECT_EQ(TappyHandController::Instance()->CurrentSettings().Target.Get(), window->CloseButton()->gameObject());
    window->CloseButton()->onClick().Invoke();
    EXPECT_EQ(finished, 1);

    // Already on top at the trigger: the action starts once, and one click ends it once.
    finished = 0;
    world.StepSeconds(1);
    Popups()->PushNavigationItem(window);
    world.StepSeconds(0.6);
    Trigger<TSWaitForWindowClose>("WaitWindow");
    // The popup is found at the trigger, and the second that passes is long enough for two more
    // looks at 0.5 s. If the looking went on, the action would start again and the one click below
    // could end the step more than once.
    world.StepSeconds(1);
    window->CloseButton()->onClick().Invoke();
    EXPECT_EQ(finished, 1);
}

TEST_F(StepKindsTest, TheFreshPopupsCloseStepEndsWhenItsPopupStartsClosingAndWaitsWithoutIt) {
    Popups()->Init();
    // Unlike the window step above, this one does not keep looking. Its popup is missing at the
    // action, so pushing and closing the popup afterwards goes unnoticed and the step stays
    // unfinished.
    Trigger<TSClickCloseButtonFromNonCachedScreen>("CloseFresh");
    EXPECT_FALSE(HandShown()) << "its popup is not on top: the step waits";
    auto* window = Window();
    Popups()->PushNavigationItem(window);
    world.StepSeconds(0.6);
    Popups()->PopNavigationItem();
    EXPECT_EQ(finished, 0) << "it looked for the popup only at its action";

    world.StepSeconds(1);
    Popups()->PushNavigationItem(window);
    world.StepSeconds(0.6);
    Trigger<TSClickCloseButtonFromNonCachedScreen>("CloseFresh");
    EXPECT_TRUE(HandShown());
    // The popup is popped directly, without its close button and with no frame run before the
    // check, so the step ends when the closing starts and not when it is complete.
    Popups()->PopNavigationItem();
    EXPECT_EQ(finished, 1);
}

TEST_F(StepKindsTest, TheFreshPopupsPurchaseAndUseStepsPointAtTheTilesButtonsAndEndOnTheirEvents) {
    Popups()->Init();
    auto* window = Window();
    Popups()->PushNavigationItem(window);
    world.StepSeconds(0.6);
    GameObject* tile = window->transform()->Find("Tile")->gameObject();
    auto* price = tile->transform()->Find("Price")->gameObject()->GetComponent<Fennmoor::Nookhaven::View::PurchasableView>();
    auto* use = tile->transform()->Find("Use")->gameObject()->GetComponent<Fennmoor::Nookhaven::View::UsableView>();

    // The step names only the popup and finds the tile's view inside it. The view has a purchase
    // button of its own, so the hand points at that button and not at the tile.
    Trigger<TSClickPurchaseableFromNonCachedScreen>("BuyFresh");
    EXPECT_EQ(TappyHandController::Instance()->CurrentSettings().Target.Get(), tile->transform()->Find("Price/Buy")->gameObject())
        << "the price button";
    // The two steps share a tile but not an event: using the item must not end the purchase step,
    // and below a purchase must not end the use step. The events are invoked directly, so no real
    // purchase is made.
    use->UseSelected.Invoke();
    EXPECT_EQ(finished, 0);
    price->Succeeded.Invoke();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(HandShown());

    Trigger<TSClickUsableFromNonCachedScreen>("UseFresh");
    EXPECT_EQ(TappyHandController::Instance()->CurrentSettings().Target.Get(), tile->transform()->Find("Use/Switch")->gameObject())
        << "the use button";
    // The count is not reset in this test: it stays at 1 through the wrong event and reaches 2
    // with the right one.
    price->Succeeded.Invoke();
    EXPECT_EQ(finished, 1);
    use->UseSelected.Invoke();
    EXPECT_EQ(finished, 2);
}

TEST_F(StepKindsTest, TheCatalogStepsFindTheirTileByProductOrPlaceAndEndOnItsClickOrPurchase) {
    using Fennmoor::Nookhaven::View::ProductsCatalogView;
    auto* page = GameObject::Find("Page")->GetComponent<ProductsCatalogView>();
    auto* sofa = Resources::Load<Fennmoor::Nookhaven::FurnitureData>("StepKinds/Sofa");
    auto* lamp = Resources::Load<Fennmoor::Nookhaven::FurnitureData>("StepKinds/Lamp");
    // The order gives the tiles their index: the sofa is 0 and the lamp is 1. TapTile finds the
    // lamp by its product and BuyTile the sofa by index 0, so the test covers both ways of
    // choosing a tile.
    page->SetCatalog({sofa, lamp}, nullptr);
    auto* lampTile = page->GetItemByProduct(lamp);
    auto* sofaTile = page->GetItemByIndex(0);
    ASSERT_NE(lampTile, nullptr);
    ASSERT_NE(sofaTile, nullptr);

    Trigger<TSClickCatalogItem>("TapTile");
    EXPECT_EQ(TappyHandController::Instance()->CurrentSettings().Target.Get(), lampTile->gameObject());
    sofaTile->Clicked.Invoke();
    EXPECT_EQ(finished, 0) << "another tile";
    lampTile->Clicked.Invoke();
    EXPECT_EQ(finished, 1);

    auto* price = sofaTile->transform()->Find("Price")->gameObject()->GetComponent<Fennmoor::Nookhaven::View::PurchasableView>();
    Trigger<TSClickCatalogPurchasable>("BuyTile");
    // The page's tile template gives its price view no purchase button, so the hand points at the
    // view's own object. In the popup's tile above, which has one, it points at the button.
    EXPECT_EQ(TappyHandController::Instance()->CurrentSettings().Target.Get(), price->gameObject());
    sofaTile->Clicked.Invoke();
    EXPECT_EQ(finished, 1) << "a click is no purchase";
    price->Succeeded.Invoke();
    EXPECT_EQ(finished, 2);

    testkit::LogCapture log;
    // NoTile asks for index 5 in a catalog of two. The step logs that and has no tile to listen
    // to, so it neither ends nor skips ahead.
    Trigger<TSClickCatalogItem>("NoTile");
    EXPECT_TRUE(log.ContainsSubstring("Item Not found"));
    EXPECT_EQ(finished, 2) << "a missing tile leaves the step waiting";
}
