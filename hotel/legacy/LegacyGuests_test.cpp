/*
 * Drives the older simulation through scene and template JSON in a test world, where time is moved
 * on by stepping. The first tests feed single components; the promote button and the full
 * simulation each have a fixture that builds a scene and keeps what its tests look at. In the
 * simulation tests a guest is spawned or instantiated, sent on by a balloon tap or a direct call,
 * and stepped until a condition holds. Checks then read public state, child objects and the
 * sprites they show.
 */
#include <gtest/gtest.h>

#include "hotel/legacy/DoubleTapReceiver.h"
#include "hotel/legacy/DropController.h"
#include "hotel/legacy/GuestController.h"
#include "hotel/legacy/Navigator.h"
#include "hotel/legacy/PlaceActivity.h"
#include "hotel/legacy/PlaceController.h"
#include "hotel/legacy/PlacesManager.h"
#include "hotel/legacy/PromoteButton.h"
#include "hotel/legacy/SpawnQueue.h"
#include "hotel/legacy/Spawner.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render2d/ParticleSystem.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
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
        // A fresh receiver for each case, since the counter and last tap time carry over between
        // taps.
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
    // Three steps of 1/60 s are about 0.05 s, inside the 0.17 s window, so this tap completes a
    // pair.
    world.Step(3);
    receiver->OnPointerDown(tap);
    EXPECT_EQ(doubles, 1);
    // A second's gap is outside the window, so the third tap is a first tap again and raises
    // nothing.
    world.StepSeconds(1);
    receiver->OnPointerDown(tap);
    EXPECT_EQ(doubles, 1);
}

TEST(DropControllerTest, FlingsItsParentAlongTheCurveAndPuffsOnATap) {
    testkit::World world;
    world.AddAsset("Drops/Puff", R"({"type":"Template","root":{"name":"Puff"}})");
    // Equal _min and _max leave nothing to chance: the offset is (2, 1), so the coin at (1, 2) has
    // to end at (3, 3). The keys draw a straight line from 0 to 1, so x and y advance together.
    world.AddAsset("Scenes/Flung", R"({"objects":[{"name":"Coin","transform":{"position":[1,2,0]},"children":[{"name":"Hit",
        "components":[{"type":"DropController","_min":[2,1],"_max":[2,1],"_dropDuration":0.3,
        "_puffParticles":"Drops/Puff","_curve":{"keys":[{"time":0,"value":0,"inTangent":1,"outTangent":1},
            {"time":1,"value":1,"inTangent":1,"outTangent":1}]}}]}]}]})");
    SceneManager::LoadSceneNow("Flung");
    auto* coin = GameObject::Find("Coin");
    ASSERT_NE(coin, nullptr);
    // Half of the 0.3 s gives t near 0.5 and x near 2; the wide bounds allow for whole frames.
    world.StepSeconds(0.15);
    EXPECT_GT(coin->transform()->position().x, 1.5f);
    EXPECT_LT(coin->transform()->position().x, 3.0f);
    // Well past the end. x is clamped there, while y follows the curve at the last frame's t,
    // which may lie slightly above 1, and gets the looser tolerance.
    world.StepSeconds(0.5);
    EXPECT_NEAR(coin->transform()->position().x, 3, 0.01);
    EXPECT_NEAR(coin->transform()->position().y, 3, 0.1);

    PointerEventData tap;
    // The component sits on the child, but the tap switches off the parent, the coin itself.
    GameObject::Find("Coin/Hit")->GetComponent<Bogstead::DropController>()->OnPointerDown(tap);
    EXPECT_FALSE(coin->activeSelf());
    // Accepts the copy under either name, with or without the clone suffix.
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

    // The sprites are registered before the scene that names them is loaded, and the pointers are
    // looked up afterwards, as the objects don't exist until then.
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

// Each click is worth a fifth, so after the third the fill stands at 0.6. The fifth brings it to
// the whole, which raises the promotion and sets the progress back to 0 in the same call.
TEST_F(PromoteButtonTest, TheFifthClickPromotesAndTheFillsEmpty) {
    for (int i = 1; i <= 4; ++i) {
        button->OnClickCompleted();
        // The fill moves over time, so it gets 0.2 s to settle before it is compared.
        world.StepSeconds(0.2);
        EXPECT_NEAR(fill->fillAmount(), i / 5.0f, 1e-4) << i;
    }
    EXPECT_EQ(promotions, 0);
    button->OnClickCompleted();
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(promotions, 1);
    EXPECT_FLOAT_EQ(button->CurrentPromoteStatus(), 0);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);  // the completion starts full and empties over 0.25 s
    // At 0.15 s of 0.25 s the fill is still emptying; a second 0.15 s makes 0.30 s and must have
    // brought it to 0.
    world.StepSeconds(0.15);
    EXPECT_GT(fill->fillAmount(), 0.05f);
    world.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
}

// Two clicks stand for 2/5 of the progress when the queue fills. The full state then shows a whole
// fill and ignores clicks, and when room returns the progress starts from 0 instead of going on
// from 2/5.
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

    // With room again, pressing and releasing swap the background between its two sprites and
    // back.
    button->OnButtonPressed();
    EXPECT_EQ(background->sprite()->Name(), "PressedBack");
    button->OnButtonReleased();
    EXPECT_EQ(background->sprite()->Name(), "IdleBack");
}

// The older simulation on open water (a 20 x 20 walking grid with nothing on it): the spawn point at
// (-4.5, -4.5), the exit at (8.5, 8.5), the spawn queue of two, and two places:
// - "Pond" (two guests; spots (2.5, 2.5) and (3.5, 2.5); entry (2.5, 0.5)), eating as its main activity
//   and, second, fishing at (4.5, 4.5), a tent (entry (5.5, 2.5), inside (5.5, 3.5)) and a bench (entry
//   (6.5, 2.5), on it (6.5, 3.5)); every activity lasts 4 s;
// - "Shed", locked, with a free spot.
struct OlderSimulationTest : ::testing::Test {
    testkit::World world;
    std::vector<Bogstead::GuestController*> spawned;
    EventHandle onSpawned;

    OlderSimulationTest() {
        // Fixes the random sequence, so spawn offsets and drawn activities repeat from run to run.
        Random::InitState(5);
        for (const char* name : {"Idle", "Eating", "Bench", "Fishing", "Swimming", "Fork", "Open", "Closed"})
            world.AddAsset(std::string("Sprites/") + name, R"({"type":"Sprite","rect":[0,0,8,8]})");
        world.AddAsset("Prefabs/Coin", R"({"type":"Template","root":{"name":"Coin"}})");
        world.AddAsset("Prefabs/Dirt", R"({"type":"Template","root":{"name":"Dirt"}})");
        const std::string tween = R"({"type":"TweenUtilities","tweens":[{"tweenType":0,"endValue":[1.1,1.1,1],"tweenDuration":0.5,"loops":-1}]})";
        // The navigator, collider and sorting group sit on the root, hence their path ".", while
        // "./" paths lead to children. Both particle systems start silent, so one that plays was
        // started by a pose.
        world.AddAsset("Prefabs/Quonk", R"({"type":"Template","root":{"name":"Quonk","components":[
            {"type":"SortingGroup","sortingLayer":"Default"},{"type":"CircleCollider2D","radius":0.2,"isTrigger":true},
            {"type":"Bogstead.Navigator"},
            {"type":"Bogstead.GuestController","_visualContainer":"./Body","_groundState":"./Body/Ground","_waterState":"./Body/Water",
             "_groundRenderer":"./Body/Ground/Sprite","_swimmingRenderer":"./Body/Water/Sprite","_idle":"Sprites/Idle",
             "_eating":"Sprites/Eating","_benchSleeping":"Sprites/Bench","_fishing":"Sprites/Fishing","_swimming":"Sprites/Swimming",
             "_idleTween":"./Idle","_eatingTween":"./Eating","_food":"./Body/Food","_sleepingParticles":"./Zzz",
             "_splashParticles":"./Splash","_navigator":".","_balloon":"./Balloon","_balloonIcon":"./Balloon/Icon",
             "_collider":".","_sortingGroup":".","_coinPrefab":"Prefabs/Coin","_dirtPrefab":"Prefabs/Dirt"}],
          "children":[
            {"name":"Body","children":[{"name":"Ground","children":[{"name":"Sprite","components":[{"type":"SpriteRenderer"}]}]},
                {"name":"Water","children":[{"name":"Sprite","components":[{"type":"SpriteRenderer"}]}]},{"name":"Food"}]},
            {"name":"Balloon","children":[{"name":"Icon","components":[{"type":"Image"}]}]},
            {"name":"Zzz","components":[{"type":"ParticleSystem","playOnAwake":false}]},
            {"name":"Splash","components":[{"type":"ParticleSystem","playOnAwake":false}]},
            {"name":"Idle","components":[)" + tween + R"(]},{"name":"Eating","components":[)" + tween + R"(]}]}})");
        // Builds the transform part of an object's JSON, which is spliced between raw string
        // pieces; 8.5 becomes 8.500000, which parses to the same number.
        auto at = [](float x, float y) { return R"("transform":{"position":[)" + std::to_string(x) + "," + std::to_string(y) + ",0]}"; };
        // The grid's unit cells between -10 and 10 have their centres at halves, and the object
        // positions given here all end in .5, so each is the centre of a cell.
        world.AddAsset("Scenes/Older", R"({"objects":[
            {"name":"Grid","components":[{"type":"Grid","cellSize":[1,1,0]},{"type":"AstarGrid","_grid":".",
                "BottomLeftLimit":[-10,-10,0],"TopLeftLimit":[-10,10,0],"BottomRightLimit":[10,-10,0],"TopRightLimit":[10,10,0]}]},
            {"name":"Exit",)" + at(8.5f, 8.5f) + R"(},
            {"name":"Spawn",)" + at(-4.5f, -4.5f) + R"(},
            {"name":"Pond","components":[{"type":"PlaceController","_zoomCamera":"Pond/Zoom","_guestsLimit":2,
                "VisualsContainer":"Pond/Guests","_mainActivity":"Pond/Eat","_activities":["Pond/Fish","Pond/Tent","Pond/Bench"],
                "_entry":"Pond/Entry","_allSpots":["Pond/S0","Pond/S1"]}],
             "children":[{"name":"Zoom"},{"name":"Guests"},{"name":"Entry",)" + at(2.5f, 0.5f) + R"(},
                {"name":"S0",)" + at(2.5f, 2.5f) + R"(},{"name":"S1",)" + at(3.5f, 2.5f) + R"(},
                {"name":"Eat","components":[{"type":"Bogstead.EatActivity","_activityIcon":"Sprites/Fork"}]},
                {"name":"Fish","components":[{"type":"Bogstead.FishingActivity","_activityPosition":"Pond/Fish/Pos","_lookRight":false}],
                 "children":[{"name":"Pos",)" + at(4.5f, 4.5f) + R"(}]},
                {"name":"Tent","components":[{"type":"Bogstead.SleepActivity","_activityEntry":"Pond/Tent/In","_activityPosition":"Pond/Tent/Pos",
                    "_renderer":"Pond/Tent","_open":"Sprites/Open","_closed":"Sprites/Closed"},{"type":"SpriteRenderer"}],
                 "children":[{"name":"In",)" + at(5.5f, 2.5f) + R"(},{"name":"Pos",)" + at(5.5f, 3.5f) + R"(}]},
                {"name":"Bench","components":[{"type":"SleepBenchActivity","_activityEntry":"Pond/Bench/In","_activityPosition":"Pond/Bench/Pos",
                    "_lookRight":true}],
                 "children":[{"name":"In",)" + at(6.5f, 2.5f) + R"(},{"name":"Pos",)" + at(6.5f, 3.5f) + R"(}]}]},
            {"name":"Shed","components":[{"type":"PlaceController","_isUnlocked":false,"_guestsLimit":1,"_entry":"Shed/Entry",
                "_mainActivity":"Shed/Chill","_allSpots":["Shed/S0"]}],
             "children":[{"name":"Entry",)" + at(-2.5f, 0.5f) + R"(},{"name":"S0",)" + at(-2.5f, 2.5f) + R"(},
                {"name":"Chill","components":[{"type":"ChillActivity","_activityPosition":"Shed/S0"}]}]},
            {"name":"Places","components":[{"type":"Bogstead.PlacesManager","_places":["Pond","Shed"]}]},
            {"name":"Queue","components":[{"type":"SpawnQueue","_queueLimit":2,"_places":"Places"}]},
            {"name":"Spawner","components":[{"type":"Spawner","_spawnQueue":"Queue","_quonkPrefab":"Prefabs/Quonk","_spawnPoints":["Spawn"]}]}]})");
        SceneManager::LoadSceneNow("Older");
        // Subscribed after the load, when the spawner exists. Guests are kept in order of arrival,
        // so spawned.back() is the newest.
        onSpawned = Find<Bogstead::Spawner>("Spawner")->QuonkSpawned.Subscribe(
            [this](GameObject* quonk) { spawned.push_back(quonk->GetComponent<Bogstead::GuestController>()); });
    }

    template <typename T>
    static T* Find(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static Bogstead::SpawnQueue* Queue() { return Find<Bogstead::SpawnQueue>("Queue"); }
    static Bogstead::PlaceController* Pond() { return Find<Bogstead::PlaceController>("Pond"); }
    static GameObject* Child(Bogstead::GuestController* guest, const char* path) {
        Transform* child = guest->transform()->Find(path);
        return child ? child->gameObject() : nullptr;
    }
    static bool BalloonShown(Bogstead::GuestController* guest) { return Child(guest, "Balloon")->activeSelf(); }
    static Vector3 At(Bogstead::GuestController* guest) { return guest->transform()->position(); }
    // Creates a guest past the spawner and queue: it isn't in `spawned` and has no place or spot,
    // yet it can occupy an activity.
    static Bogstead::GuestController* NewGuest() {
        return Instantiate(Resources::Load<GameObjectTemplate>("Prefabs/Quonk"))->GetComponent<Bogstead::GuestController>();
    }
    // Compares x and y only, allowing less than 0.06 units of difference.
    static bool Near(Vector3 a, Vector3 b) { return Vector2::Distance(a, b) < 0.06f; }
    template <typename Pred>
    void StepUntil(Pred pred, double seconds = 20) {
        // Gives up silently when the time runs out, counting 1/60 s a step, so 20 s is about 1200
        // steps; callers must check the result themselves.
        for (double t = 0; t < seconds && !pred(); t += 1.0 / 60.0) world.Step();
    }
    // A guest sent to the pond and walked to its spot there.
    Bogstead::GuestController* SeatedGuest() {
        // Needs the new guest to be first in the queue and the pond to have room. Otherwise the
        // tap starts no walk and the wait runs its full 20 s.
        Find<Bogstead::Spawner>("Spawner")->OnSpawnCompleted();
        Bogstead::GuestController* guest = spawned.back();
        guest->OnBallonClicked();
        // The current activity is first set on reaching the spot, so this also means the guest has
        // arrived.
        StepUntil([&] { return guest->CurrentActivity() != nullptr; });
        return guest;
    }
};

// The main road: arrivals queue up to the limit, the first asks by its balloon while a place has room and
// the tap sends it to the pond (never to the locked shed), where it walks to its spot and asks to eat.
TEST_F(OlderSimulationTest, TheQueuesBalloonSendsGuestsToAPlaceWithRoom) {
    auto* spawner = Find<Bogstead::Spawner>("Spawner");
    int counts = 0;
    Queue()->CountChanged.AddListener([&] { ++counts; });
    // The third arrival is refused because the first two fill the queue's limit.
    for (int i = 0; i < 3; ++i) spawner->OnSpawnCompleted();
    ASSERT_EQ(spawned.size(), 2u);  // the queue holds two
    EXPECT_LE(std::fabs(At(spawned[0]).x + 4.5f), 0.25f);
    EXPECT_LE(std::fabs(At(spawned[0]).y + 4.5f), 0.25f);
    EXPECT_TRUE(spawned[0]->IsRequestingInteraction());
    EXPECT_TRUE(BalloonShown(spawned[0]));
    EXPECT_FALSE(spawned[1]->IsRequestingInteraction());

    spawned[0]->OnBallonClicked();
    EXPECT_FALSE(BalloonShown(spawned[0]));
    // The listener was attached before the arrivals, so a count of 1 shows that joining raises
    // nothing here and the departure raises it once.
    EXPECT_EQ(counts, 1);
    EXPECT_EQ(Queue()->Count(), 1u);
    EXPECT_EQ(spawned[0]->CurrentPlace(), Pond());
    EXPECT_TRUE(spawned[1]->IsRequestingInteraction());  // the next one asks at once
    StepUntil([&] { return spawned[0]->CurrentActivity() != nullptr; });
    EXPECT_EQ(spawned[0]->CurrentActivity(), Pond()->MainActivity());
    // The spot is asked for by guest, since which of the two it gets is the place's choice.
    EXPECT_TRUE(Near(At(spawned[0]), Pond()->GetAssignedSpot(spawned[0])->position()));
    EXPECT_EQ(spawned[0]->transform()->parent(), Pond()->VisualsContainer.Get());
    EXPECT_TRUE(spawned[0]->IsRequestingInteraction());  // now for its food

    // The second takes the pond's remaining spot, which must differ from the first's; the locked
    // shed's spot stays unused throughout.
    spawned[1]->OnBallonClicked();
    EXPECT_EQ(spawned[1]->CurrentPlace(), Pond());
    EXPECT_NE(Pond()->GetAssignedSpot(spawned[1]), Pond()->GetAssignedSpot(spawned[0]));
    EXPECT_EQ(Find<Bogstead::PlaceController>("Shed")->UsedSpots(), 0u);
}

// With no room left, a balloon tap does nothing: the guest stays first and asks again when a spot frees.
TEST_F(OlderSimulationTest, WithoutRoomTheFirstGuestWaitsForTheNextReleasedSpot) {
    // Two seated guests use up the pond's limit of 2.
    Bogstead::GuestController* first = SeatedGuest();
    SeatedGuest();
    auto* spawner = Find<Bogstead::Spawner>("Spawner");
    spawner->OnSpawnCompleted();
    Bogstead::GuestController* waiting = spawned.back();
    EXPECT_FALSE(waiting->IsRequestingInteraction());  // the pond is full: no balloon
    // No request is pending, so OnBallonClicked returns at once: the guest stays first in the
    // queue and gets no place.
    waiting->OnBallonClicked();
    EXPECT_EQ(Queue()->First(), waiting);
    EXPECT_EQ(waiting->CurrentPlace(), nullptr);

    int released = 0;
    Find<Bogstead::PlacesManager>("Places")->SpotReleased.Subscribe([&](Bogstead::PlaceController*) { ++released; });
    // Leave gives the spot back before it returns, and the waiting guest has its balloon by then
    // without any stepping.
    first->Leave();
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(waiting->IsRequestingInteraction());
    waiting->OnBallonClicked();
    EXPECT_EQ(waiting->CurrentPlace(), Pond());
}

// Eating takes any number of guests: the balloon tap starts a meal; 4 s later the guest goes idle and takes
// a free second activity, or, with all of them busy, stays idle at its spot.
TEST_F(OlderSimulationTest, EatingNeverBusiesAndAFedGuestTakesAFreeSecondActivity) {
    Bogstead::GuestController* a = SeatedGuest();
    Bogstead::GuestController* b = SeatedGuest();
    auto* eat = Pond()->MainActivity();
    int meals = 0;
    eat->ActivityStarted.AddListener([&] { ++meals; });
    // Both guests are already assigned to eating here, and it still reports itself available.
    EXPECT_TRUE(eat->IsAvailable());
    ASSERT_TRUE(a->IsRequestingInteraction());
    ASSERT_TRUE(b->IsRequestingInteraction());
    // Tapped without a step between them, so the two meals start together and end together.
    a->OnBallonClicked();
    b->OnBallonClicked();
    EXPECT_EQ(meals, 2);
    EXPECT_TRUE(eat->IsAvailable());
    auto* body = Child(a, "Body/Ground/Sprite")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(body->sprite()->Name(), "Eating");
    EXPECT_TRUE(Child(a, "Body/Food")->activeSelf());

    // Busy every second activity but one for a, then all of them for b.
    auto busy = [&](const char* path) {
        // An unplaced guest is enough to occupy an activity, and it is taken at assignment, before
        // it has walked there.
        Find<Bogstead::PlaceActivity>(path)->AssignGuest(NewGuest());
    };
    busy("Pond/Tent");
    busy("Pond/Bench");
    // 3.9 s of the 4 s meal are over, so nothing may have changed yet; the next 0.3 s cross the
    // end.
    world.StepSeconds(3.9);
    EXPECT_EQ(a->CurrentActivity(), eat);
    StepUntil([&] { return a->CurrentActivity() != eat; }, 0.3);
    EXPECT_EQ(body->sprite()->Name(), "Idle");
    EXPECT_FALSE(Child(a, "Body/Food")->activeSelf());
    // Tent and bench are taken, so the random draw has a single candidate left.
    EXPECT_EQ(a->CurrentActivity(), Find<Bogstead::PlaceActivity>("Pond/Fish"));
    EXPECT_EQ(Find<Bogstead::PlaceActivity>("Pond/Fish")->CurrentGuest(), a);
    // b finished at the same time and found nothing free.
    EXPECT_EQ(b->CurrentActivity(), eat);
    EXPECT_TRUE(Near(At(b), Pond()->GetAssignedSpot(b)->position()));
}

// The activities a guest takes one at a time: each runs its pose at its position and, when its time is up,
// sends the guest off to the exit, freeing its spot and the activity and leaving a coin and dirt behind.
TEST_F(OlderSimulationTest, FishingTentAndBenchRunTheirPosesAndThenTheGuestLeaves) {
    // `pose` is the ground sprite's name and `facing` the x scale of the body, -1 for left. The
    // tent expects "Idle" because SetSleeping starts the particles and leaves the sprite alone.
    struct Case { const char* activity; const char* pose; Vector3 position; float facing; bool sleeps; };
    const Case cases[] = {
        {"Pond/Fish", "Fishing", {4.5f, 4.5f, 0}, -1, false},
        {"Pond/Tent", "Idle", {5.5f, 3.5f, 0}, 1, true},
        {"Pond/Bench", "Bench", {6.5f, 3.5f, 0}, 1, true},
    };
    // The cases share one scene, and the pond has two spots for three guests, so earlier guests
    // must have given theirs up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        Bogstead::GuestController* guest = SeatedGuest();
        auto* activity = Find<Bogstead::PlaceActivity>(c.activity);
        int started = 0;
        auto handle = activity->ActivityStarted.AddListener([&] { ++started; });
        // Assigned directly, past the meal the guest is still asking for, so the activity under
        // test is certain instead of drawn.
        activity->AssignGuest(guest);
        EXPECT_EQ(activity->CurrentGuest(), guest);
        EXPECT_EQ(guest->CurrentActivity(), activity);
        // The start comes on arrival at the position, so the guest's walk is over when the pose is
        // checked.
        StepUntil([&] { return started > 0; });
        ASSERT_EQ(started, 1);
        auto* body = Child(guest, "Body/Ground/Sprite")->GetComponent<SpriteRenderer>();
        EXPECT_EQ(body->sprite()->Name(), c.pose);
        EXPECT_TRUE(Near(At(guest), c.position));
        EXPECT_FLOAT_EQ(Child(guest, "Body")->transform()->localScale().x, c.facing);
        EXPECT_EQ(Child(guest, "Zzz")->GetComponent<ParticleSystem>()->isPlaying(), c.sleeps);
        auto* tent = Find<SpriteRenderer>("Pond/Tent");
        if (activity == Find<Bogstead::PlaceActivity>("Pond/Tent")) {
            EXPECT_EQ(tent->sprite()->Name(), "Closed");
        }

        // A second guest is not taken while the activity is busy.
        activity->AssignGuest(NewGuest());
        EXPECT_EQ(activity->CurrentGuest(), guest);

        // Just short of the 4 s, the spot must still be held; the short wait after it covers the
        // end.
        world.StepSeconds(3.9);
        EXPECT_NE(Pond()->GetAssignedSpot(guest), nullptr);
        // A sleeper lies exactly at the activity's position, so its way back to the entry (half its distance
        // from that position in seconds) takes no time.
        StepUntil([&] { return Pond()->GetAssignedSpot(guest) == nullptr; }, 0.15);
        EXPECT_EQ(Pond()->GetAssignedSpot(guest), nullptr);
        EXPECT_TRUE(activity->IsAvailable());
        // Leave goes through SetIdle, which drops the pose before the walk to the exit.
        EXPECT_EQ(body->sprite()->Name(), "Idle");
        if (activity == Find<Bogstead::PlaceActivity>("Pond/Tent")) {
            EXPECT_EQ(tent->sprite()->Name(), "Open");
        }
        EXPECT_NE(GameObject::Find("Coin(Clone)"), nullptr);
        EXPECT_NE(GameObject::Find("Dirt(Clone)"), nullptr);
        // The condition is checked again afterwards, as StepUntil doesn't report running out of
        // time.
        StepUntil([&] { return Near(At(guest), {8.5f, 8.5f, 0}); });
        EXPECT_TRUE(Near(At(guest), {8.5f, 8.5f, 0}));
        EXPECT_TRUE(guest->gameObject()->activeSelf());  // parked at the exit, never destroyed
    }
}

// A guest reaching its spot while the main activity (not eating) is busy stays idle there; a locked place
// has no room even with free spots.
TEST_F(OlderSimulationTest, ABusyMainActivityLeavesTheGuestIdleAtItsSpot) {
    auto* shed = Find<Bogstead::PlaceController>("Shed");
    // Locked outweighs free spots: the same place with the same empty spot has room as soon as it
    // is unlocked.
    EXPECT_FALSE(shed->HasAvailableSpace());
    shed->SetUnlocked(true);
    EXPECT_TRUE(shed->HasAvailableSpace());
    auto* chill = shed->MainActivity();
    // Occupies the activity without taking the shed's single spot, which is left for the guest
    // assigned below.
    chill->AssignGuest(NewGuest());
    Bogstead::GuestController* guest = NewGuest();
    ASSERT_TRUE(shed->AssignGuest(guest));
    StepUntil([&] { return guest->CurrentActivity() != nullptr; });
    // OnSpotReached records the activity before offering the guest to it, so the guest's current
    // activity and the activity's current guest disagree here.
    EXPECT_EQ(guest->CurrentActivity(), chill);
    EXPECT_NE(chill->CurrentGuest(), guest);
    world.StepSeconds(5);
    EXPECT_TRUE(Near(At(guest), {-2.5f, 2.5f, 0}));
    EXPECT_NE(shed->GetAssignedSpot(guest), nullptr);
}

TEST_F(OlderSimulationTest, PosesSetSpritesTweensParticlesLayerAndCollider) {
    Bogstead::GuestController* guest = NewGuest();
    auto* ground = Child(guest, "Body/Ground");
    auto* water = Child(guest, "Body/Water");
    EXPECT_FALSE(ground->activeSelf());  // created swimming, balloon hidden
    EXPECT_TRUE(water->activeSelf());
    EXPECT_FALSE(Child(guest, "Balloon")->activeSelf());
    auto* groundSprite = ground->transform()->Find("Sprite")->GetComponent<SpriteRenderer>();
    auto* zzz = Child(guest, "Zzz")->GetComponent<ParticleSystem>();
    auto* food = Child(guest, "Body/Food");
    auto* group = guest->GetComponent<SortingGroup>();
    auto* collider = guest->GetComponent<Collider2D>();

    struct Case { const char* name; void (Bogstead::GuestController::*pose)(); const char* sprite; bool zzz; bool food; };
    // The order matters as all run on one guest: fishing must hide the food that eating showed,
    // and idle must stop the particles that the bench pose started.
    const Case cases[] = {
        {"eating", &Bogstead::GuestController::SetEating, "Eating", false, true},
        {"fishing", &Bogstead::GuestController::SetFishing, "Fishing", false, false},
        {"bench", &Bogstead::GuestController::SetBenchSleeping, "Bench", true, false},
        {"idle", &Bogstead::GuestController::SetIdle, "Idle", false, false},
    };
    for (const Case& c : cases) {
        (guest->*c.pose)();
        EXPECT_EQ(groundSprite->sprite()->Name(), c.sprite) << c.name;
        EXPECT_EQ(zzz->isPlaying(), c.zzz) << c.name;
        EXPECT_EQ(food->activeSelf(), c.food) << c.name;
    }
    // These come from SetIdle, the last case; the other three poses leave the land look, layer and
    // collider alone.
    EXPECT_TRUE(ground->activeSelf());
    EXPECT_EQ(group->sortingLayerName(), "World");
    EXPECT_TRUE(collider->enabled());
    guest->SetSleeping();
    EXPECT_TRUE(zzz->isPlaying());

    guest->SetSwimming();
    EXPECT_FALSE(ground->activeSelf());
    EXPECT_TRUE(water->activeSelf());
    EXPECT_EQ(water->transform()->Find("Sprite")->GetComponent<SpriteRenderer>()->sprite()->Name(), "Swimming");
    EXPECT_EQ(group->sortingLayerName(), "Water");
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(Child(guest, "Splash")->GetComponent<ParticleSystem>()->isPlaying());

    // The handlers don't look at the collider, so null will do. Entering a trigger brings the land
    // look and layer, leaving it the water ones.
    guest->OnTriggerEnter2D(nullptr);  // on land
    EXPECT_TRUE(ground->activeSelf());
    EXPECT_EQ(group->sortingLayerName(), "World");
    guest->OnTriggerExit2D(nullptr);
    EXPECT_TRUE(water->activeSelf());
    EXPECT_EQ(group->sortingLayerName(), "Water");
}

// The navigator follows grid cells facing its way; a target without a path stops a walk under way where
// it is, and its callback never comes.
TEST_F(OlderSimulationTest, TheNavigatorFacesItsWayAndStopsWithoutAPath) {
    Bogstead::GuestController* guest = NewGuest();
    guest->transform()->SetPosition({0.5f, 0.5f, 0});
    Bogstead::Navigator* navigator = guest->GetNavigator();
    int arrived = 0;
    navigator->GoToPoint({-3.5f, 0.5f, 0}, [&] { ++arrived; });
    // Ten steps leave the walk of four cells under way, so the next call interrupts a moving
    // guest.
    world.Step(10);
    EXPECT_FLOAT_EQ(Child(guest, "Body")->transform()->localScale().x, -1);
    testkit::LogCapture log;
    // (50, 50) lies outside the grid, which ends at 10.
    navigator->GoToPoint({50, 50, 0}, [&] { ++arrived; });
    EXPECT_FALSE(navigator->IsMoving());
    const Vector3 stopped = At(guest);
    world.StepSeconds(3);
    EXPECT_EQ(At(guest), stopped);
    // Both walks share the counter, so 0 covers the interrupted one and the one without a path.
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(log.ContainsSubstring("finds no path"));

    // A failed target doesn't block the navigator: a later reachable one is walked to and reported
    // once, facing right.
    navigator->GoToPoint({3.5f, 0.5f, 0}, [&] { ++arrived; });
    world.StepSeconds(4);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(Near(At(guest), {3.5f, 0.5f, 0}));
    EXPECT_FLOAT_EQ(Child(guest, "Body")->transform()->localScale().x, 1);
}

// A double tap toggles a place; selecting another deselects the one before; a double tap on the water
// deselects the selected place, which stays remembered.
TEST_F(OlderSimulationTest, DoubleTapsSelectOnePlaceAtATime) {
    auto* shed = Find<Bogstead::PlaceController>("Shed");
    auto* places = Find<Bogstead::PlacesManager>("Places");
    GameObject* zoom = Pond()->transform()->Find("Zoom")->gameObject();
    EXPECT_FALSE(zoom->activeSelf());
    Pond()->OnDoubleTapReceived();
    EXPECT_TRUE(Pond()->IsSelected());
    EXPECT_TRUE(zoom->activeSelf());
    EXPECT_EQ(places->SelectedPlace(), Pond());
    // The shed is still locked here, and can be selected all the same.
    shed->OnDoubleTapReceived();
    EXPECT_FALSE(Pond()->IsSelected());
    EXPECT_FALSE(zoom->activeSelf());
    EXPECT_EQ(places->SelectedPlace(), shed);
    shed->OnDoubleTapReceived();  // toggled off: forgotten
    EXPECT_EQ(places->SelectedPlace(), nullptr);

    Pond()->OnDoubleTapReceived();
    // Unlike the toggle above, which clears SelectedPlace, this leaves it pointing at a place that
    // is no longer selected.
    places->OnWaterDoubleTaped();
    EXPECT_FALSE(Pond()->IsSelected());
    EXPECT_EQ(places->SelectedPlace(), Pond());
}

}  // namespace
