/*
 * Checks the area geometry, the walker that moves between areas and the two holders that wear a
 * guest's figure, by stepping a test world through frames or seconds. The walker tests drive the
 * real navigation controller against a fake agent that only records what it is asked, so the
 * walker's own decisions can be checked without a figure. The holder tests load JSON scenes
 * instead, so references and enabling go through the engine, with doubles standing in for the
 * figure and the visitor's behaviour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "hotel/carried/Area.h"
#include "hotel/carried/GuestHolder.h"
#include "hotel/carried/INavigatorAgent.h"
#include "hotel/carried/SpecialGuestHolder.h"
#include "hotel/carried/TuftkinNavigationController.h"
#include "hotel/guests/GuestTestSupport.h"
#include "hotel/special/SpecialGuestActions.h"
#include "hotel/staff/TuftkinAnimator.h"
#include "economy/characters/SpecialGuestData.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/ui/EventData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/system/Random.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::Nookhaven::Area;
using Fennmoor::Nookhaven::GuestHolder;
using Fennmoor::Nookhaven::INavigatorAgent;
using Fennmoor::Nookhaven::NavigationControllerBase;
using Fennmoor::Nookhaven::SpecialGuestData;
using Fennmoor::Nookhaven::SpecialGuestHolder;
using Fennmoor::Nookhaven::TargetPoint;
using Fennmoor::Nookhaven::TuftkinAnimator;
using Fennmoor::Nookhaven::TuftkinNavigationController;

namespace {

// A figure that lands its jumps at once and records what the walker asked of it.
class FakeAgent : public Behaviour, public INavigatorAgent {
public:
    // While this is false the walker holds its orders without moving; one test uses it to imitate
    // a figure still loading.
    bool loaded = true;
    int direction = 1;
    // Goes up with each AnimateWalk and down with each StopWalk, so 0 after a walk means the calls
    // were balanced.
    int walking = 0;
    std::vector<std::pair<int, int>> sortings;
    std::vector<std::shared_ptr<JumpParameters>> jumps;
    GameObject* visual = nullptr;

    // Never reports a jump in progress, so the walker has no landing to wait for.
    bool IsJumping() const override { return false; }
    TuftkinAnimator* Animator() const override { return nullptr; }
    Transform* VisualContainer() const override { return visual ? visual->transform() : nullptr; }
    int CurrentDirection() const override { return direction; }
    void SetSorting(int layer, int order) override { sortings.emplace_back(layer, order); }
    void SetDirection(int d) override { direction = d; }
    void JumpVisualToPivot(std::shared_ptr<JumpParameters> p) override { jumps.push_back(std::move(p)); }
    void AnimateWalk() override { ++walking; }
    void StopWalk() override { --walking; }
    bool FigureLoaded() const override { return loaded; }
};

// The object's own transform serves as the centre, because no separate centre is set; size is the
// full width and height.
Area* MakeArea(const char* name, Vector2 center, Vector2 size) {
    auto* object = GameObject::Create(name);
    object->transform()->SetPosition({center.x, center.y, 0});
    auto* area = object->AddComponent<Area>();
    area->SetArea(size);
    return area;
}

struct WalkerTest : ::testing::Test {
    // Members are initialised in the order they are declared: the world comes before the objects
    // made in it, and the walker and counters before the subscriptions that use them. Keep that
    // order when adding members.
    testkit::World world;
    GameObject* walkerObject = GameObject::Create("Walker");
    FakeAgent* agent = walkerObject->AddComponent<FakeAgent>();
    TuftkinNavigationController* walker = walkerObject->AddComponent<TuftkinNavigationController>();
    int reached = 0;
    int stopped = 0;
    // The handle is kept as a member so that the subscription lasts as long as the fixture.
    EventHandle onReached = walker->TargetPointReached.Subscribe([this](NavigationControllerBase*) { ++reached; });
    EventHandle onStopped = walker->MovementStopped.Subscribe([this](NavigationControllerBase*) { ++stopped; });

    WalkerTest() {
        // A fixed seed makes the random draws repeat from run to run; even an area query with zero
        // dispersion takes draws.
        Random::InitState(7);
        agent->visual = GameObject::Create("Visual", walkerObject->transform());
        walker->Initialize(agent);
    }
    Vector3 Position() const { return walkerObject->transform()->position(); }
    // No target position is given, so the walker heads for the area's nearest point. With force
    // false, an idle walker drops the order and a moving one queues it.
    void Go(Area* area, bool force = true) { walker->MoveToPoint(area, false, Vector2::zero(), force, false); }
};

TEST(AreaTest, GeometryOfTheRectangle) {
    testkit::World world;
    Area* area = MakeArea("Room", {2, 1}, {4, 2});  // x in [0, 4], y in [0, 2]
    struct Case { Vector2 p; bool inside; Vector2 nearest; };
    // The corners (0, 0) and (4, 2) count as inside, because the borders are inclusive. (5, 3) is
    // clamped on both axes and lands on a corner, while (2, -0.01) shows that a hair below the
    // border is already outside.
    const Case cases[] = {
        {{2, 1}, true, {2, 1}},   {{0, 0}, true, {0, 0}},    {{4, 2}, true, {4, 2}},
        {{-1, 1}, false, {0, 1}}, {{5, 3}, false, {4, 2}},   {{2, -0.01f}, false, {2, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(area->IsInsideArea(c.p), c.inside) << c.p.x << "," << c.p.y;
        Vector2 n = area->GetNearestPositionTo(c.p, Vector2::zero());
        EXPECT_FLOAT_EQ(n.x, c.nearest.x);
        EXPECT_FLOAT_EQ(n.y, c.nearest.y);
    }
    EXPECT_EQ(area->ToString(), "Room");
    EXPECT_EQ(area->Center(), area->transform());
}

TEST(AreaTest, DispersionStaysInsideAndWithinItsBounds) {
    testkit::World world;
    Random::InitState(3);
    Area* area = MakeArea("Room", {0, 0}, {10, 10});
    const Vector2 d{2, 1};
    for (int i = 0; i < 500; ++i) {
        // (1, 1) lies 4 units from the nearest border, more than the dispersion can reach, so
        // these limits test the offset itself and not the clamp. Horizontally the result stays
        // between 0 and 2.
        Vector2 n = area->GetNearestPositionTo({1, 1}, d);
        EXPECT_LE(std::fabs(n.x - 1), d.x / 2 + 1e-5f);
        EXPECT_GE(n.y - 1, -d.y - 1e-5f);
        EXPECT_LE(n.y - 1, d.y / 2 + 1e-5f);
        // At the border the dispersion is clamped back into the rectangle.
        Vector2 edge = area->GetNearestPositionTo({9, 9}, d);
        EXPECT_TRUE(area->IsInsideArea(edge));
        // With a size of 10 the offset is at most 5 either way, which is exactly the border; the
        // inclusive test still accepts it.
        Vector2 dispersed = area->GetDispersedPosition();
        EXPECT_TRUE(area->IsInsideArea(dispersed));
    }
}

TEST(AreaTest, TargetPointClampsItsPosition) {
    testkit::World world;
    Area* area = MakeArea("Room", {0, 0}, {2, 2});
    // The area spans -1 to 1 on both axes, so (5, 0.5) is stored as (1, 0.5), and the origin
    // passed to GetTargetPoint no longer matters.
    TargetPoint point(area, true, {5, 0.5f});
    EXPECT_TRUE(point.UseTargetPosition);
    EXPECT_FLOAT_EQ(point.GetTargetPoint({-7, -7}).x, 1);
    EXPECT_FLOAT_EQ(point.GetTargetPoint({-7, -7}).y, 0.5f);
    // With the flag false the position (5, 5) is ignored, and the answer follows the origin: from
    // (-7, -7) the nearest x is -1.
    TargetPoint free(area, false, {5, 5});
    EXPECT_FALSE(free.UseTargetPosition);
    EXPECT_FLOAT_EQ(free.GetTargetPoint({-7, -7}).x, -1);
}

TEST_F(WalkerTest, WalksToAnAreaAtItsHeight) {
    Area* room = MakeArea("Room", {5, 0}, {2, 2});
    Go(room);
    EXPECT_TRUE(walker->IsMoving());
    world.StepSeconds(3);
    // The room spans x from 4 to 6, so its nearest point from the origin is (4, 0); the tolerance
    // lets the walker stop just short of it.
    EXPECT_NEAR(Position().x, 4, 0.11);
    EXPECT_EQ(walker->CurrentArea(), room);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(walker->IsMoving());
    // The walker and the nearest point share the same height, so no jump is asked for.
    EXPECT_TRUE(agent->jumps.empty());
    EXPECT_EQ(agent->direction, 1);
    EXPECT_EQ(agent->walking, 0);
}

TEST_F(WalkerTest, IdleWithoutForceReachIsDroppedAndWhileMovingIsQueued) {
    Area* near = MakeArea("Near", {1, 0}, {0.5f, 2});
    Area* far = MakeArea("Far", {-3, 0}, {0.5f, 2});
    // An idle walker discards an unforced order outright: neither a path point nor a queued
    // destination remains.
    Go(near, false);
    EXPECT_FALSE(walker->IsMoving());
    EXPECT_EQ(walker->PathPoints(), 0u);

    Go(near);
    Go(far, false);  // while moving: queued, reached later as if it had to be
    EXPECT_EQ(walker->QueuedDestinations(), 1u);
    world.StepSeconds(0.4);  // 0.65 to walk, then the 0.3 s pause between destinations
    EXPECT_EQ(walker->CurrentArea(), near);
    EXPECT_EQ(reached, 1);
    // During the pause the walker counts as not moving, although the next destination is still in
    // its queue.
    EXPECT_FALSE(walker->IsMoving());
    EXPECT_EQ(walker->QueuedDestinations(), 1u);
    world.StepSeconds(3);
    EXPECT_EQ(walker->CurrentArea(), far);
    EXPECT_EQ(walker->PreviousArea(), near);
    EXPECT_EQ(reached, 2);
    // Far lies to the left of Near, so the second leg turns the figure round.
    EXPECT_EQ(agent->direction, -1);
}

TEST_F(WalkerTest, TwoDoorsHideAndShowTheWalker) {
    Area* first = MakeArea("DoorA", {2, 0}, {1, 1});
    Area* second = MakeArea("DoorB", {8, 4}, {1, 1});
    first->SetIsDoor(true);
    second->SetIsDoor(true);
    Go(first);
    // Given while the walker is still on its way to the first door, so this order waits in the
    // queue until that door is reached.
    Go(second);
    world.StepSeconds(0.9);  // 1.4 to walk, hidden, 0.2 s out of sight
    EXPECT_EQ(walker->CurrentArea(), first);
    EXPECT_EQ(walker->FromDoor(), first);
    // While hidden, the walker stands at x = 100 and z = 100, away from both doors, yet
    // CurrentArea already names the door it entered by.
    EXPECT_FLOAT_EQ(Position().x, 100);
    EXPECT_FLOAT_EQ(Position().z, 100);
    // Stepping frame by frame finds the moment the second door becomes current, so the two checks
    // below are timed from there: 0.1 s is still within the hidden 0.15 s, 0.2 s is past it. The
    // limit of 60 frames ends the loop if the door is never reached.
    for (int frame = 0; frame < 60 && walker->CurrentArea() != second; ++frame) world.Step();
    ASSERT_EQ(walker->CurrentArea(), second);  // after the pause: the second door, still hidden for 0.15 s
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Position().x, 100);
    world.StepSeconds(0.1);
    // The walker comes out at the second door's centre, not at its nearest point, and FromDoor is
    // cleared.
    EXPECT_FLOAT_EQ(Position().x, 8);
    EXPECT_FLOAT_EQ(Position().y, 4);
    EXPECT_EQ(walker->FromDoor(), nullptr);
}

TEST_F(WalkerTest, JumpsIntoAnAreaAtAnotherHeightAndTakesItsSorting) {
    Area* shelf = MakeArea("Shelf", {3, 2}, {1, 1});
    shelf->SetSorting(true, 4, 12);
    Go(shelf);
    world.StepSeconds(3);
    ASSERT_EQ(agent->jumps.size(), 1u);
    EXPECT_EQ(agent->jumps[0]->TargetArea.Get(), shelf);
    // The walker has not entered any area before this jump, so there is none to jump from.
    EXPECT_EQ(agent->jumps[0]->CurrentArea.Get(), nullptr);
    // The walker itself is already on the shelf, at y 1.5 or higher. The fake only records the
    // jump, so the visual stays at the height where the walker left it.
    EXPECT_TRUE(shelf->IsInsideArea({Position().x, Position().y}));
    EXPECT_FLOAT_EQ(Position().z, 0);
    // The visual starts its jump from where the walker stood.
    EXPECT_NEAR(agent->visual->transform()->position().y, 0, 1e-5);
    EXPECT_EQ(walker->CurrentArea(), shelf);
    ASSERT_FALSE(agent->sortings.empty());
    EXPECT_EQ(agent->sortings.back(), std::make_pair(4, 12));
}

TEST_F(WalkerTest, WithinReachAtAnotherHeightEntersWithoutWalkingOrJumping) {
    Area* step = MakeArea("Step", {0.05f, 0.55f}, {0.1f, 1});  // nearest point (0, 0.05)
    Go(step);
    world.StepSeconds(1);
    EXPECT_TRUE(agent->jumps.empty());
    EXPECT_FLOAT_EQ(Position().x, 0);
    EXPECT_EQ(walker->CurrentArea(), step);
}

TEST_F(WalkerTest, StopMovementEmptiesBothQueues) {
    Area* a = MakeArea("A", {5, 0}, {1, 1});
    Go(a);
    // The second order is queued behind the first, which gives StopMovement both a walk under way
    // and a waiting destination to clear.
    Go(a);
    world.Step(3);
    walker->StopMovement();
    EXPECT_FALSE(walker->IsMoving());
    EXPECT_EQ(walker->QueuedDestinations(), 0u);
    EXPECT_EQ(stopped, 1);
    float x = Position().x;
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(Position().x, x);
    // A stopped walk raises MovementStopped once and never TargetPointReached.
    EXPECT_EQ(reached, 0);
}

TEST_F(WalkerTest, WaitsForTheFigureAndKeepsThePointWhileInactive) {
    Area* a = MakeArea("A", {5, 0}, {1, 1});
    agent->loaded = false;
    Go(a);
    // The order is accepted while the figure is not loaded, but the walker stays put; it sets off
    // once the figure is there, without a new order.
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(Position().x, 0);
    agent->loaded = true;
    world.StepSeconds(3);
    EXPECT_EQ(walker->CurrentArea(), a);

    walkerObject->SetActive(false);
    Go(a);
    EXPECT_FALSE(walker->IsMoving());
    // On an inactive object the forced order is kept as a path point without starting a walk,
    // unlike the unforced order to an idle walker, which leaves none.
    EXPECT_EQ(walker->PathPoints(), 1u);
}

TEST(GuestHolderTest, WithoutAFigureItIsAQuietAgent) {
    testkit::World world;
    // The holder has no visual container here, so no figure can ever load and each agent call
    // meets the empty case.
    world.AddAsset("Scenes/Holders", R"({"objects":[{"name":"Holder","components":[
        {"type":"TuftkinNavigationController"},
        {"type":"GuestHolder","_navigator":"Holder","_defaultMovementSpeed":1.5}]}]})");
    SceneManager::LoadSceneNow("Holders");
    auto* object = GameObject::Find("Holder");
    auto* walker = object->GetComponent<TuftkinNavigationController>();
    auto* holder = object->GetComponent<GuestHolder>();
    ASSERT_NE(holder, nullptr);
    // Nothing in the test connects the two: the holder makes itself the walker's agent when it is
    // enabled.
    EXPECT_EQ(walker->NavigatorAgent(), holder);
    EXPECT_EQ(holder->Navigation(), walker);
    // A null guest loads no figure, but the walker still receives the default speed.
    holder->Initialize(nullptr);
    EXPECT_FLOAT_EQ(walker->MovementSpeed(), 1.5f);
    EXPECT_EQ(holder->CurrentDirection(), 1);
    EXPECT_FALSE(holder->IsJumping());
    EXPECT_EQ(holder->Animator(), nullptr);
    EXPECT_EQ(holder->VisualContainer(), nullptr);
    // Without a figure there is nobody to forward to, so the direction is dropped and
    // CurrentDirection keeps answering 1.
    holder->SetDirection(-1);
    holder->SetSorting(1, 2);
    EXPECT_EQ(holder->CurrentDirection(), 1);
}

// The figure a carried holder wears in these tests: its agent answers with the figure's animator.
class CarriedFigureDouble : public Behaviour, public INavigatorAgent {
public:
    Ref<TuftkinAnimator> animator;
    bool IsJumping() const override { return false; }
    TuftkinAnimator* Animator() const override { return animator.Get(); }
    Transform* VisualContainer() const override { return animator ? animator->VisualContainer() : nullptr; }
    int CurrentDirection() const override { return 1; }
    void SetSorting(int, int) override {}
    void SetDirection(int) override {}
    void JumpVisualToPivot(std::shared_ptr<JumpParameters>) override {}
    void AnimateWalk() override {}
    void StopWalk() override {}
    void Deserialize(SceneReader& reader) override { reader.ReadRef("_animator", animator); }
};
// Registered because the figure's template names this type in its JSON; FakeAgent is added
// directly in code and needs no registration.
NH_REGISTER_COMPONENT(CarriedFigureDouble);

// Records how the holder sets its behaviour up and drives it away.
class CarriedActionsDouble : public Wadewell::SpecialGuestActions {
public:
    int initialized = 0;
    // Starts true, so the false expected by the test can only come from Initialize having run
    // without a controller.
    bool hadController = true;
    // One entry per call, so the list shows both how often the behaviour was told and whether the
    // visitor left by itself.
    std::vector<bool> repelled;
    void Initialize() override {
        ++initialized;
        hadController = Controller() != nullptr;
    }
    void OnRepelled(bool autoRepelled) override { repelled.push_back(autoRepelled); }
};
NH_REGISTER_COMPONENT(CarriedActionsDouble);

// A special holder in a scene, wearing the figure "Mole" (a body renderer under its animator), with the
// visitor Mole: 3 hits to leave, 30 s, repelling at the hits limit and, when asked, by itself.
struct SpecialHolderTest : ::testing::Test {
    testkit::World world;
    guesttest::GuestWorld guests{world, {{"Visitors", {"Mole"}}}};
    SpecialGuestHolder* holder = nullptr;
    CarriedActionsDouble* actions = nullptr;
    // Both the health event and the hit event write to this list, so its length also shows that no
    // change is reported twice.
    std::vector<float> health;
    int left = 0;

    // The assets have to be in place before the scene is loaded and the visitor's data is read, as
    // they refer to each other by path or by guid.
    void Build(bool autoRepel) {
        world.AddAsset("Figures/Mole", R"({"type":"Template","root":{"name":"Mole","components":[
            {"type":"TuftkinAnimator","_visualContainer":"./Body","_spriteRenderer":"./Body"},
            {"type":"CarriedFigureDouble","_animator":"."}],
          "children":[{"name":"Body","components":[{"type":"SpriteRenderer"}]}]}})");
        // The visitor's data names its figure by guid, and this entry leads from that guid to the
        // template's path.
        world.AddAsset("Addressables/Catalog", R"({"entries":[{"path":"Figures/Mole","guid":"Mole-guid"}]})");
        world.AddAsset("Prefabs/Puff", R"({"type":"Template","root":{"name":"Puff"}})");
        world.AddAsset("Visitors/Mole", std::string(R"({"type":"SpecialGuestData","_unlockData":{"_inventoryName":"Visitors",
            "_inventoryItemName":"Mole"},"_activeDuration":30,"_hitsToLeave":3,"_repelWhenHitsLimitExceeded":true,"_autoRepel":)") +
                                            (autoRepel ? "true" : "false") + R"(,"_drawableData":{"_inGameVisuals":"Mole-guid"}})");
        world.AddAsset("Scenes/Special", R"({"objects":[{"name":"Holder","transform":{"position":[2,1,0]},"components":[
            {"type":"TuftkinNavigationController"},{"type":"CarriedActionsDouble"},
            {"type":"SpecialGuestHolder","_navigator":".","_visualContainer":"./Slot","_defaultMovementSpeed":2,
             "_actions":".","_bigPuffParticlePrefab":"Prefabs/Puff","_tintColor":[1,0,0,1]}],
          "children":[{"name":"Slot","components":[{"type":"VisualContainer"}]}]}]})");
        SceneManager::LoadSceneNow("Special");
        PoolManager::Instance();  // the leaving puff comes from the pool
        holder = GameObject::Find("Holder")->GetComponent<SpecialGuestHolder>();
        actions = GameObject::Find("Holder")->GetComponent<CarriedActionsDouble>();
        // The listeners are attached before Initialize because it reports the starting health,
        // which would otherwise go unheard.
        holder->HealthUpdated.AddListener([this](float h) { health.push_back(h); });
        holder->HitReceived.AddListener([this] { health.push_back(holder->CurrentHealth()); });
        holder->Left.AddListener([this] { ++left; });
        holder->Initialize(Resources::Load<SpecialGuestData>("Visitors/Mole"));
        // The figure may need some frames to load; the limit of 10 keeps a figure that never
        // arrives from hanging the test.
        for (int i = 0; i < 10 && !holder->CurrentGuest(); ++i) world.Step();
    }
    SpriteRenderer* Body() const { return GameObject::Find("Mole(Clone)/Body") ? GameObject::Find("Mole(Clone)/Body")->GetComponent<SpriteRenderer>() : nullptr; }
};

TEST_F(SpecialHolderTest, TheThirdTapDrivesTheVisitorAwayInAPuff) {
    Build(false);
    ASSERT_NE(holder->CurrentGuest(), nullptr);
    EXPECT_EQ(holder->Guest(), Resources::Load<SpecialGuestData>("Visitors/Mole"));
    EXPECT_EQ(health, std::vector<float>{1});  // told once at the start
    EXPECT_EQ(actions->initialized, 1);
    EXPECT_FALSE(actions->hadController);
    EXPECT_FLOAT_EQ(holder->Navigation()->MovementSpeed(), 2);

    PointerEventData tap;
    holder->OnPointerDown(tap);
    SpriteRenderer* body = holder->Animator()->SpriteRenderer();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->color(), Color::white());  // the flash starts white and blends to the tint
    world.StepSeconds(0.15);
    // Green is the channel to watch: white has 1 and the red tint has 0, while the red channel is
    // 1 in both and would show nothing.
    EXPECT_NEAR(body->color().g, 0, 0.05);
    holder->OnPointerDown(tap);
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    holder->OnPointerDown(tap);
    // One report at the start and one per tap. With 3 hits to leave, the health is the share still
    // left: 2/3, 1/3, then 0.
    ASSERT_EQ(health.size(), 4u);
    EXPECT_FLOAT_EQ(health[1], 2.0f / 3);
    EXPECT_FLOAT_EQ(health[2], 1.0f / 3);
    EXPECT_FLOAT_EQ(health[3], 0);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_EQ(holder->CurrentGuest(), nullptr);  // the figure is unloaded
    // Told exactly once, with false, because taps drove the visitor away and not the end of its
    // stay.
    EXPECT_EQ(actions->repelled, std::vector<bool>{false});
    EXPECT_NE(GameObject::Find("Puff"), nullptr);
    holder->OnPointerDown(tap);  // gone: a late tap counts nothing
    EXPECT_EQ(holder->CurrentHits(), 3);
    EXPECT_EQ(left, 1);
}

TEST_F(SpecialHolderTest, WhenTheStayRunsOutItLeavesByItselfWithoutTellingItsBehaviour) {
    Build(true);
    // Build may already have stepped some frames after Initialize, so checking at 29 s leaves a
    // margin before the stay of 30 s ends.
    world.StepSeconds(29);
    EXPECT_FALSE(holder->TimeExceeded());
    world.StepSeconds(2);
    EXPECT_TRUE(holder->TimeExceeded());
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    // The behaviour hears of a visitor driven away by taps, not of one whose time ran out.
    EXPECT_TRUE(actions->repelled.empty());
}

TEST_F(SpecialHolderTest, WithoutAutoRepelItStaysOnceItsTimeIsUp) {
    Build(false);
    // The same 31 s as in the test above, so the only difference is the auto-repel flag: the time
    // counts as exceeded, but nothing makes the visitor leave.
    world.StepSeconds(31);
    EXPECT_TRUE(holder->TimeExceeded());
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(holder->gameObject()->activeSelf());
}

}  // namespace
