/*
 * Plays the special visitors' stays in a small simulated inn and checks what each stay leaves
 * behind. Build registers the assets and loads the scene; tests then start a visitor by hand with
 * Visitor, or let the scene's SpecialGuestsController bring one after its interval. Fisher puts a
 * guest on a bench, which gives the raccoon somebody to chase. Tests move time by stepping the
 * world, so their second counts follow from the numbers in Build. The dragonfly test stands apart,
 * with a world and scene of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/characters/SpecialGuestData.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/guests/GuestTestSupport.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlaceActivity.h"
#include "hotel/places/PlaceGuest.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/special/DragonflyBehavior.h"
#include "hotel/special/RaccoonActions.h"
#include "hotel/special/RaccoonSpawnCondition.h"
#include "hotel/special/SpecialGuestController.h"
#include "hotel/special/SpecialGuestsController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/EventData.h"
#include "shell/view/PoolManager.h"

using namespace platform;
using Fennmoor::Nookhaven::CharacterData;
using Fennmoor::Nookhaven::SpecialGuestData;
using Wadewell::GuestController;
using Wadewell::SpecialGuestController;
using Wadewell::SpecialGuestsController;

namespace {

// Kept outside the fixture because the bus listener is a plain function with no object to write
// to; the fixture's constructor resets both for each test.
int gComing = 0;
CharacterData* gComingGuest = nullptr;
void OnComing(Fennmoor::Patterns::EventBus::IEventPublisher*, const Fennmoor::Nookhaven::Events::Gameplay::NewUnwantedComing& m) {
    ++gComing;
    gComingGuest = m.Unwanted;
}

// The inn of the visitors' tests on an open walking grid, all of it ground: the main zone "Main" with
// its reception and a bench at (2, 3) whose fishing lasts 100 s, the hotel, the guests controller with
// the unwanted visitors' controller (its "Raccoon" info starts the raccoon at (8, 3); it gives the raccoon
// its spawn condition), and the visitors: the raccoon (3 hits, 30 s) and the plain visitor Owl (3 hits,
// 30 s, no behaviour).
struct SpecialGuestsTest : ::testing::Test {
    // Declared before guests, which is constructed from it; members are built in this order.
    testkit::World world;
    guesttest::GuestWorld guests{world, {{"Zones", {"Main"}}, {"Visitors", {"Raccoon", "Owl"}}}};

    SpecialGuestsTest() {
        // A fixed seed gives the shuffles and random draws the same start in each test.
        Random::InitState(11);
        gComing = 0;
        gComingGuest = nullptr;
    }

    // Has to run first in a test, since the finders and helpers below look up its scene and
    // assets. The Owl's asset is registered whatever `visitors` lists, so a test can start an Owl
    // by hand while the controller cannot draw it.
    void Build(const std::string& visitors = R"(["Visitors/Raccoon"])", bool raccoonUnlocked = true, bool withInfo = true,
               bool autoRepel = true, bool secondBench = false, bool groundColliders = true) {
        world.AddAsset("Zones/Main", R"({"type":"ZoneData","_unlockData":{"_inventoryName":"Zones","_inventoryItemName":"Main",
            "_isUnlockedByDefault":true},"_totalGuestsLimit":30})");
        world.AddAsset("Zones/Group", R"({"type":"ZonesGroup","_zones":["Zones/Main"]})");
        world.AddAsset("Prefabs/Puff", R"({"type":"Template","root":{"name":"Puff"}})");
        // Called once on the spot with no actions, so this base holder has neither a behaviour nor
        // an "_actions" field. Its root stays named "Holder" for the Owl, and a test looks for
        // that name.
        const std::string holder = [](const std::string& name, const std::string& actions) {
            return R"({"type":"Template","root":{"name":")" + name + R"(","components":[
                {"type":"CircleCollider2D","radius":0.3,"isTrigger":true},{"type":"Wadewell.Navigator"},
                {"type":"GuestStateMachineDouble"},)" + actions + R"(
                {"type":"SpecialGuestController","_stateMachine":".","_visualContainer":"./Slot","_navigator":".","_collider":".",
                 "_defaultSpeed":3,"_notifyOnSpawn":true,"_bigPuffParticlePrefab":"Prefabs/Puff")" +
                   (actions.empty() ? "" : R"(,"_actions":".")") + R"(}],
              "children":[{"name":"Slot","components":[{"type":"VisualContainer"}]}]}})";
        }("Holder", "");
        world.AddAsset("Prefabs/Owl", holder);
        // The raccoon's holder is the Owl's text with three pieces replaced: its name, an added
        // RaccoonActions component and the "_actions" path to it.
        std::string raccoon = holder;
        raccoon.replace(raccoon.find("\"Holder\""), 8, "\"Raccoon\"");
        // The 35 is the length of the text searched for, as 8 and 39 are for the other two. A
        // change to the holder's text has to be made here as well: a piece that is not found makes
        // replace throw.
        raccoon.replace(raccoon.find("{\"type\":\"GuestStateMachineDouble\"},"), 35,
                        R"({"type":"GuestStateMachineDouble"},{"type":"RaccoonActions","_controller":"."},)");
        raccoon.replace(raccoon.find("\"_bigPuffParticlePrefab\":\"Prefabs/Puff\""), 39,
                        R"("_bigPuffParticlePrefab":"Prefabs/Puff","_actions":".")");
        world.AddAsset("Prefabs/Raccoon", raccoon);
        world.AddAsset("Conditions/Raccoon", R"({"type":"RaccoonSpawnCondition"})");
        // Shared by both visitors: the timing test steps around the 30 seconds, and the tap test
        // counts on the 3 hits.
        const std::string common = std::string(R"("_activeDuration":30,"_hitsToLeave":3,"_autoRepel":)") + (autoRepel ? "true" : "false") +
                                   R"(,"_drawableData":{"_inGameVisuals":"Fox-guid"})";
        world.AddAsset("Visitors/Raccoon", R"({"type":"SpecialGuestData","_unlockData":{"_inventoryName":"Visitors","_inventoryItemName":"Raccoon",
            "_isUnlockedByDefault":)" + std::string(raccoonUnlocked ? "true" : "false") +
                                               R"(},"_guestHolderPrefab":"Prefabs/Raccoon",)" + common + "}");
        // Names no default unlock, unlike the raccoon's data; the interval test relies on the Owl
        // starting out locked.
        world.AddAsset("Visitors/Owl", R"({"type":"SpecialGuestData","_unlockData":{"_inventoryName":"Visitors","_inventoryItemName":"Owl"},
            "_guestHolderPrefab":"Prefabs/Owl",)" + common + "}");
        world.AddAsset("Catalogs/Visitors", R"({"type":"ProductsCatalogData","_products":)" + visitors + "}");
        world.AddAsset("Catalogs/Guests", R"({"type":"CatalogGroup","_catalogs":["Catalogs/Visitors"]})");
        const std::string bench = "Inn/Main/Queue/Places/Bench";
        // Any bench at (x, y): its spot there, its fishing position one unit up.
        auto benchObject = [](const std::string& name, const std::string& path, int x, int y) {
            const std::string at = std::to_string(x) + "," + std::to_string(y);
            return R"({"name":")" + name + R"(","transform":{"position":[)" + at + R"(,0]},"components":[{"type":"Place","_isUnlocked":true,
                "_useFurnitureAsCapacitySource":false,"_maxCapacity":1,"_spots":[")" + path + R"(/Spot"],"_mainActivity":")" + path + R"(/Fish"}],
              "children":[{"name":"Spot","transform":{"position":[)" + at + R"(,0]}},
                {"name":"Fish","components":[{"type":"FishingActivity","_activityEntry":")" + path + R"(/Spot","_activityPosition":")" +
                   path + R"(/Fish/Pos","_spots":[")" + path + R"(/Fish/S0"],"_activityDuration":100}],
                 "children":[{"name":"Pos","transform":{"position":[)" + std::to_string(x) + "," + std::to_string(y + 1) +
                   R"(,0]}},{"name":"S0"}]}]})";
        };
        // With the raccoon starting at (8, 3), the benches at (2, 3) and (8, -3) are both exactly
        // 6 units away, which the test of equal distances needs.
        const std::string benches = benchObject("Bench", bench, 2, 3) + (secondBench ? "," + benchObject("Bench2", bench + "2", 8, -3) : "");
        // The ground box, 20 by 16 around (2, 0), spans x from -8 to 12 and y from -8 to 8, the
        // same as the grid's limits, so leaving it out takes the ground from the whole grid. The
        // smallest and largest spawn times are both 5, which leaves the draw one outcome and lets
        // tests count seconds.
        world.AddAsset("Scenes/Visitors", R"({"objects":[
            {"name":"Grid","components":[{"type":"Grid","cellSize":[1,1,0]},{"type":"AstarGrid","_grid":".","_groundLayer":["Ground"],
                "BottomLeftLimit":[-8,-8,0],"TopLeftLimit":[-8,8,0],"BottomRightLimit":[12,-8,0],"TopRightLimit":[12,8,0]}]},
            )" + std::string(groundColliders ? R"({"name":"Ground","layer":12,"transform":{"position":[2,0,0]},"components":[{"type":"BoxCollider2D","size":[20,16]}]},)" : "") + R"(
            {"name":"Inn","children":[{"name":"Main","components":[{"type":"ZoneManager","_zone":"Zones/Main","_zoneIndex":0,
                "_serviceQueue":"Inn/Main/Queue","_defaultDispersedEntry":[0,0]}],
              "children":[{"name":"Queue","transform":{"position":[0,-3,0]},"components":[{"type":"ServiceQueue","_queueSpots":[[0,0],[1,0]],
                  "_places":"Inn/Main/Queue/Places"}],
                "children":[{"name":"Places","components":[{"type":"PlacesManager","_places":[")" + bench + R"(")" +
                                                   std::string(secondBench ? ",\"" + bench + "2\"" : "") + R"(]}],
                  "children":[)" + benches + R"(]}]}]}]},
            {"name":"Hotel","components":[{"type":"HotelController","_zones":"Zones/Group","_defaultZone":"Zones/Main",
                "_zoneManagers":["Inn/Main"],"_guestsController":"Guests"}]},
            {"name":"Start","transform":{"position":[8,3,0]}},
            {"name":"Guests","components":[{"type":"GuestsController","_guests":"Catalogs/Guests","_normalGuestsIndex":[],
                "_unwantedGuests":"Guests/Unwanted"}],
             "children":[{"name":"Unwanted","components":[{"type":"SpecialGuestsController","_specialGuests":"Catalogs/Visitors",
                 "_minSecondsToSpawn":5,"_maxSecondsToSpawn":5,
                 "_spawnConditions":[{"Visitor":"Visitors/Raccoon","Condition":{"asset":"Conditions/Raccoon"}}],"_infos":[)" +
                                                   std::string(withInfo ? R"({"InfoName":"Raccoon","Targets":["Start"]})" : "") + R"(]}]}]}]})");
        SceneManager::LoadSceneNow("Visitors");
        world.Step();
        Fennmoor::Patterns::EventBus::EventBus::Instance().SubscribeListener<Fennmoor::Nookhaven::Events::Gameplay::NewUnwantedComing>(&OnComing);
    }
    // The bus is reached through a shared instance, so a listener left on it would go on counting
    // in later tests.
    ~SpecialGuestsTest() override {
        Fennmoor::Patterns::EventBus::EventBus::Instance().UnsubscribeListener<Fennmoor::Nookhaven::Events::Gameplay::NewUnwantedComing>(&OnComing);
    }

    static SpecialGuestsController* Unwanted() { return GameObject::Find("Guests/Unwanted")->GetComponent<SpecialGuestsController>(); }
    static Wadewell::Place* Bench() { return GameObject::Find("Inn/Main/Queue/Places/Bench")->GetComponent<Wadewell::Place>(); }

    // A visitor from the pool with its data, started once its figure is there.
    SpecialGuestController* Visitor(const std::string& holder, const std::string& data) {
        // Follows the steps of ShowVisitor but skips the unlock, the spawn condition and the
        // interval. The scene's controller does not know of a visitor started this way, so its
        // CurrentSpecial stays as it was.
        auto* prefab = Resources::Load<GameObjectTemplate>("Prefabs/" + holder);
        auto* visitor = PoolManager::Instance()->GetRecycledObject(prefab->Name(), prefab, nullptr)->GetComponent<SpecialGuestController>();
        visitor->LoadData(Resources::Load<SpecialGuestData>("Visitors/" + data));
        // The figure may take some frames to arrive; the wait is capped at 10 steps so that a
        // missing figure cannot hang the test.
        for (int i = 0; i < 10 && !visitor->Visuals(); ++i) world.Step();
        visitor->Initialize(nullptr);
        return visitor;
    }

    // A normal guest of the main zone fishing at the bench.
    GuestController* Fisher(const std::string& benchName = "Bench") {
        // Leaves the main zone with a counted guest and a place in use, the two things
        // RaccoonSpawnCondition asks for.
        auto* bench = GameObject::Find("Inn/Main/Queue/Places/" + benchName)->GetComponent<Wadewell::Place>();
        GuestController* guest = guesttest::GuestWorld::PooledGuest();
        // One unit above the bench is its fishing position, so the guest need not walk there
        // first.
        guest->transform()->SetPosition(bench->transform()->position() + Vector3(0, 1, 0));
        guest->LoadData(guesttest::GuestWorld::Guest("Cat"));
        for (int i = 0; i < 10 && !guest->Visuals(); ++i) world.Step();
        Wadewell::ZoneManager* main = GameObject::Find("Inn/Main")->GetComponent<Wadewell::ZoneManager>();
        guest->Initialize(main);
        main->ServiceQueue()->AddToUnorderedQueue(guest);
        auto* side = Wadewell::PlaceGuest::Of(guest);
        // The guest is registered with the place and then with its activity; a test that ends the
        // fishing early has to undo both.
        bench->RegisterGuest(side);
        Wadewell::PlaceActivity* fish = bench->MainActivity();
        fish->RegisterGuest(side);
        fish->PerformActivity(side);
        world.Step(5);
        return guest;
    }
};

}  // namespace

TEST_F(SpecialGuestsTest, TapsCountHitsUpdateHealthAndTheThirdDrivesTheVisitorAwayInAPuff) {
    Build();
    SpecialGuestController* owl = Visitor("Owl", "Owl");
    // The test holders set _notifyOnSpawn, and no raccoon can add to the count because no place is
    // in use.
    EXPECT_EQ(gComing, 1);  // announced on the bus
    EXPECT_EQ(gComingGuest, Resources::Load<SpecialGuestData>("Visitors/Owl"));
    std::vector<float> health;
    int left = 0;
    // Reads the health inside the event, which also shows that the third hit is told although it
    // ends the stay.
    owl->HitReceived.AddListener([&] { health.push_back(owl->CurrentHealth()); });
    owl->Left.AddListener([&] { ++left; });
    EXPECT_FLOAT_EQ(owl->CurrentHealth(), 1);
    PointerEventData tap;
    owl->OnPointerDown(tap);
    owl->OnPointerDown(tap);
    EXPECT_TRUE(owl->gameObject()->activeSelf());
    owl->OnPointerDown(tap);
    ASSERT_EQ(health.size(), 3u);
    // Health is 1 minus hits over 3, so the three taps give 2/3, 1/3 and 0.
    EXPECT_FLOAT_EQ(health[0], 2.0f / 3);
    EXPECT_FLOAT_EQ(health[1], 1.0f / 3);
    EXPECT_FLOAT_EQ(health[2], 0);
    // Gone: back in the pool, Left once, a puff where it stood; a later tap counts nothing.
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(owl->gameObject()->activeSelf());
    EXPECT_EQ(PoolManager::Instance()->IdleCount(Resources::Load<GameObjectTemplate>("Prefabs/Owl")->Name()), 1);
    EXPECT_NE(GameObject::Find("Puff"), nullptr);
    // The idle holder ignores the tap, so the hits stay at 3 rather than 4 until the next
    // Initialize clears them.
    owl->OnPointerDown(tap);
    EXPECT_EQ(owl->CurrentHits(), 3);
    EXPECT_EQ(left, 1);
    // The next visit takes the same holder from the pool, with its hits cleared.
    EXPECT_EQ(Visitor("Owl", "Owl"), owl);
    EXPECT_EQ(owl->CurrentHits(), 0);
}

// When its time is up: gone with auto-repel, still in the inn (time exceeded) without.
void PlayOutTheStay(SpecialGuestsTest& t, bool autoRepel) {
    t.Build(R"(["Visitors/Raccoon"])", true, true, autoRepel);
    SpecialGuestController* owl = t.Visitor("Owl", "Owl");
    // The stay lasts 30 seconds: 29 fall just short of it, and the 2 more below bring the total to
    // 31.
    t.world.StepSeconds(29);
    EXPECT_FALSE(owl->TimeExceeded());
    t.world.StepSeconds(2);
    EXPECT_TRUE(owl->TimeExceeded());
    // The time counts as exceeded in both cases; only the leaving depends on auto-repel.
    EXPECT_EQ(owl->gameObject()->activeSelf(), !autoRepel);
}
TEST_F(SpecialGuestsTest, WhenItsTimeIsUpAVisitorLeavesByItselfWithAutoRepel) { PlayOutTheStay(*this, true); }
TEST_F(SpecialGuestsTest, WhenItsTimeIsUpAVisitorWithoutAutoRepelStays) { PlayOutTheStay(*this, false); }

TEST_F(SpecialGuestsTest, AVisitorComesAfterItsIntervalAndOnlyWhenUnlocked) {
    Build(R"(["Visitors/Owl"])");
    SpecialGuestsController* unwanted = Unwanted();
    // The owl is locked: nothing comes, however long.
    world.StepSeconds(60);
    EXPECT_EQ(unwanted->CurrentSpecial(), nullptr);
    // No holder was even taken from the pool, since a locked visitor is turned down before
    // ShowVisitor.
    EXPECT_EQ(GameObject::Find("Holder"), nullptr);
    // Unlocked, it comes at the next look, 20 s at most later (and an even draw or two).
    unwanted->UnlockGuest("Owl");
    // Looks fall at about 5, 25, 45 and 65 seconds. The unlock comes at about 60, so stepping 21
    // seconds reaches the look at 65.
    world.StepSeconds(21);
    SpecialGuestController* owl = unwanted->CurrentSpecial();
    ASSERT_NE(owl, nullptr);
    EXPECT_TRUE(owl->gameObject()->activeSelf());
    // Driven away: none is in the inn, and its leaving time is kept for its minimum time to appear.
    owl->OnRepelled();
    EXPECT_EQ(unwanted->CurrentSpecial(), nullptr);
    // No step lies between the leaving and this check, so the stamped time equals the present one.
    EXPECT_FLOAT_EQ(unwanted->LastTimeSpawned(), Time::realtimeSinceStartup());
    // It comes again after the interval and the 20 s look, from the pool.
    world.StepSeconds(25);
    // Shown at about 65 seconds, the Owl was driven off at about 81. The next look counts from the
    // showing, 65 + 5 + 20 = 90, so by 106 it is back and its new stay of 30 seconds is not over.
    EXPECT_EQ(unwanted->CurrentSpecial(), owl);
}

TEST_F(SpecialGuestsTest, ARaccoonComesOnlyForSomeoneToScareChasesTheFisherAndScaresItOut) {
    Build();
    auto* condition = Resources::Load<Wadewell::RaccoonSpawnCondition>("Conditions/Raccoon");
    ASSERT_NE(condition, nullptr);
    // Far longer than the 5 second interval, so what keeps the raccoon away is its condition and
    // not the clock.
    world.StepSeconds(30);
    EXPECT_FALSE(condition->ShouldSpawn());
    EXPECT_EQ(Unwanted()->CurrentSpecial(), nullptr);

    GuestController* fisher = Fisher();
    EXPECT_TRUE(condition->ShouldSpawn());
    SpecialGuestController* raccoon = nullptr;
    // The controller has already drawn the raccoon and asks its condition every frame. The loop
    // stops on the first step that shows it, before it can walk far from its start point.
    for (int i = 0; i < 60 * 30 && !raccoon; ++i) {
        world.Step();
        raccoon = Unwanted()->CurrentSpecial();
    }
    ASSERT_NE(raccoon, nullptr);
    // The margin leaves room for the little it may have walked since it was shown.
    EXPECT_LT(Vector3::Distance(raccoon->transform()->position(), Vector3(8, 3, 0)), 1.5f);  // its start point
    auto* actions = raccoon->gameObject()->GetComponent<Wadewell::RaccoonActions>();
    for (int i = 0; i < 60 * 10 && !fisher->IsScared(); ++i) world.Step();
    ASSERT_TRUE(fisher->IsScared());
    // The scare distance is the default _minDistanceToAttack of 1, as the holder sets no other;
    // the small extra allows for rounding.
    EXPECT_LE(Vector2::Distance(Vector2(raccoon->transform()->position()), Vector2(fisher->transform()->position())), 1.0f + 1e-4f);
    EXPECT_EQ(fisher->CurrentActivity(), nullptr);
    EXPECT_EQ(fisher->CurrentPlace(), nullptr);
    // The state machine double keeps the calls made to it, and the last one has to be the state
    // for leaving the inn.
    EXPECT_EQ(guesttest::GuestWorld::Machine(fisher)->calls.back(), "GSLeaveLodgery");
    // A scared guest is no longer a target, so the raccoon is free to search again.
    EXPECT_EQ(actions->TargetVisitor(), nullptr);

    // Driven away, it stops listening to the places and to its own taps.
    raccoon->OnRepelled();
    // The holder and the places outlive the stay, so a listener left behind would still be called
    // during later visits.
    EXPECT_EQ(raccoon->HitReceived.ListenerCount(), 0u);
    EXPECT_EQ(Bench()->ActivityStatusChanged.ListenerCount(), 0u);
}

TEST_F(SpecialGuestsTest, AFisherThatLeftBeforeTheRaccoonArrivedIsSparedAndTheRaccoonWandersOnGround) {
    Build();
    GuestController* fisher = Fisher();
    SpecialGuestController* raccoon = Visitor("Raccoon", "Raccoon");
    auto* actions = raccoon->gameObject()->GetComponent<Wadewell::RaccoonActions>();
    // Visitor returns straight after Initialize with no step in between, so the first search has
    // to find the fisher during the start itself.
    ASSERT_TRUE(actions->IsChasing());
    EXPECT_EQ(actions->TargetVisitor(), fisher);
    // The fisher is done before the raccoon gets there.
    Bench()->MainActivity()->ForceFinishActivity(Wadewell::PlaceGuest::Of(fisher));
    Bench()->ReleaseGuest(Wadewell::PlaceGuest::Of(fisher));
    // The fisher was put about 6.1 units from the raccoon's start; at the holder's speed of 3 that
    // takes about 2 seconds, so 6 leave ample time for a scare that must not happen.
    world.StepSeconds(6);
    EXPECT_FALSE(fisher->IsScared());
    // Nobody to chase: it wanders to ground cells of the grid.
    bool walked = false;
    // Looks after each step because walking may come and go; one moment of walking without chasing
    // is enough.
    for (int i = 0; i < 60 * 10 && !walked; ++i) {
        world.Step();
        walked = actions->IsWalking() && !actions->IsChasing();
    }
    EXPECT_TRUE(walked);
}

// A scene with no ground colliders has a grid of water cells only (where its guests walk): the raccoon wanders
// there instead of standing still and warning every few seconds.
TEST_F(SpecialGuestsTest, OnAGridWithoutGroundTheRaccoonWandersWhereTheGuestsWalk) {
    // The last argument leaves out the ground box; the other values are the defaults.
    Build(R"(["Visitors/Raccoon"])", true, true, true, false, false);
    // Set up before the visitor starts, so that warnings from its Initialize are caught too.
    testkit::LogCapture log;
    SpecialGuestController* raccoon = Visitor("Raccoon", "Raccoon");
    auto* actions = raccoon->gameObject()->GetComponent<Wadewell::RaccoonActions>();
    bool walked = false;
    for (int i = 0; i < 60 * 10 && !walked; ++i) {
        world.Step();
        walked = actions->IsWalking() && !actions->IsChasing();
    }
    EXPECT_TRUE(walked);
    EXPECT_FALSE(log.ContainsSubstring("[RaccoonActions]"));
}

TEST_F(SpecialGuestsTest, WithoutTheRaccoonInfoTheRaccoonStartsWhereItStandsAndSaysSo) {
    // Only the "Raccoon" record is left out; the controller is still in the scene, with an empty
    // list of infos.
    Build(R"(["Visitors/Raccoon"])", true, false);
    testkit::LogCapture log;
    SpecialGuestController* raccoon = Visitor("Raccoon", "Raccoon");
    EXPECT_TRUE(log.ContainsSubstring("There is no \"Raccoon\" info of unwanted guests; the raccoon starts where it stands."));
    EXPECT_TRUE(raccoon->gameObject()->activeSelf());
    // Nothing is checked after this; the second only has to pass with the raccoon at work without
    // a start point.
    world.StepSeconds(1);
}

TEST(DragonflyTest, ATapEndsItsRestOrTurnsItMidFlightAndItsFacingKeepsTheScaleInvertible) {
    testkit::World world;
    Random::InitState(5);
    world.AddAsset("Scenes/Pond", R"({"objects":[
        {"name":"A","transform":{"position":[0,0,0]}},{"name":"B","transform":{"position":[10,10,0]}},
        {"name":"C","transform":{"position":[-10,10,0]}},{"name":"D","transform":{"position":[10,-10,0]}},
        {"name":"Dragonfly","components":[{"type":"DragonflyBehavior","_movementSpeed":2,"_points":["A","B","C","D"],
            "_target":"Dragonfly/Body","_minTimeWaiting":2,"_maxTimeWaiting":4}],
         "children":[{"name":"Body","children":[{"name":"Wing"}]}]}]})");
    SceneManager::LoadSceneNow("Pond");
    world.Step();
    auto* fly = GameObject::Find("Dragonfly")->GetComponent<Wadewell::DragonflyBehavior>();
    Transform* body = GameObject::Find("Dragonfly/Body")->transform();
    // A rest lasts at least 2 seconds, so when it is over one step after the tap, the tap must
    // have ended it.
    ASSERT_TRUE(fly->IsResting());
    PointerEventData tap;
    fly->OnPointerDown(tap);
    world.Step();
    EXPECT_FALSE(fly->IsResting());  // off on the next frame
    // Mid-flight a tap draws a new point; the flyer keeps flying toward the current one.
    for (int i = 0; i < 200 && fly->CurrentTarget() && Vector2::Distance(Vector2(body->position()), Vector2(fly->CurrentTarget()->position())) < 1; ++i) {
        // The body starts on point A, and a draw may pick the point it already stands on, where no
        // movement would show. Tapping goes on until the target is at least 1 unit away; B, C and
        // D lie about 14.1 from A. The cap of 200 keeps the loop finite.
        fly->OnPointerDown(tap);
        world.Step();
    }
    // The loop above also ends when there is no target, so that case has to be told apart here.
    ASSERT_NE(fly->CurrentTarget(), nullptr);
    const Vector3 before = body->position();
    fly->OnPointerDown(tap);
    world.Step(2);
    EXPECT_NE(body->position(), before);
    // Facing flips x and y only; a child placed in the world comes back where it was put.
    EXPECT_NE(body->localScale().z, 0);
    Transform* wing = GameObject::Find("Dragonfly/Body/Wing")->transform();
    // Setting a child's world position means undoing the parent's scale; a zero on one axis would
    // have no inverse, and the wing could not come back to (3, 4, 0).
    wing->SetPosition({3, 4, 0});
    EXPECT_LT(Vector3::Distance(wing->position(), Vector3(3, 4, 0)), 1e-3f);
}

TEST_F(SpecialGuestsTest, OfTwoBusyPlacesAtTheSameDistanceTheRaccoonGoesForTheOneListedFirst) {
    Build(R"(["Visitors/Raccoon"])", true, true, true, true);
    // Seated first although its bench is listed second, so the outcome cannot come from the order
    // in which the guests sat down.
    GuestController* second = Fisher("Bench2");  // 6 units below the raccoon's start, listed second
    GuestController* first = Fisher("Bench");    // 6 units to its left, listed first
    SpecialGuestController* raccoon = Visitor("Raccoon", "Raccoon");
    auto* actions = raccoon->gameObject()->GetComponent<Wadewell::RaccoonActions>();
    // The guests themselves are not equally far: the one at Bench2 was put 5 units from the
    // raccoon's start and this one about 6.1. The expected target therefore follows from the
    // places' distances, 6 each, and their order in the list.
    EXPECT_EQ(actions->TargetVisitor(), first);
    EXPECT_NE(actions->TargetVisitor(), second);
}
