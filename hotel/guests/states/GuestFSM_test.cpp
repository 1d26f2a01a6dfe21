#include "hotel/guests/states/GuestFSM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/currencies/EconomyManager.h"
#include "hotel/drops/DroppedCurrency.h"
#include "hotel/drops/DropsManager.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/guests/GuestTestSupport.h"
#include "hotel/guests/states/ActivityState.h"
#include "hotel/guests/states/GSArriving.h"
#include "hotel/guests/states/GSCompleteZone.h"
#include "hotel/guests/states/GSLeaveLodgery.h"
#include "hotel/guests/states/GSSelectingPlace.h"
#include "hotel/guests/states/GSWaitingTurn.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlaceActivity.h"
#include "hotel/places/PlaceGuest.h"
#include "hotel/places/PlacesManager.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/spawning/GuestSpawner.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "hotel/zones/ZoneTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/view/PoolManager.h"

using namespace platform;
using Fennmoor::Nookhaven::HotelController;
using Wadewell::GuestController;
using Wadewell::GuestFSM;

namespace {

// One zone of the test inn at (x, 0): its entry, a queue of four spots two units right of it, and a
// bench (one seat) whose main activity is fishing for 2 s, unless `withActivity` is false; with `taps`
// the reception shows a balloon that the player answers; with `rides` the bench is boarded from afar.
std::string ZoneObject(const std::string& name, int index, float x, bool withActivity, bool taps = false, bool rides = false) {
    const std::string q = "Inn/" + name + "/Queue";
    const std::string bench = q + "/Places/Bench";
    return R"({"name":")" + name + R"(","transform":{"position":[)" + std::to_string(x) +
           R"(,0,0]},"components":[{"type":"ZoneManager","_zone":"Zones/)" + name + R"(","_zoneIndex":)" + std::to_string(index) +
           R"(,"_entry":"Inn/)" + name + R"(/Entry","_serviceQueue":")" + q + R"(","_defaultDispersedEntry":[0,0]}],
        "children":[{"name":"Entry","transform":{"position":[)" + std::to_string(x) + R"(,0,0]}},
          {"name":"Queue","transform":{"position":[)" + std::to_string(x + 2) + R"(,0,0]},"components":[{"type":"ServiceQueue",
              "_queueSpots":[[0,0],[1,0],[2,0],[3,0]],"_attentionSpot":[-1,1],"_places":")" + q + R"(/Places"}],
            "children":[{"name":"Places","components":[{"type":"PlacesManager","_places":[")" + bench + R"("],"_requiresInteraction":)" + std::string(taps ? "true" : "false") + R"(}],
              "children":[{"name":"Bench","transform":{"position":[)" + std::to_string(x + 1) + R"(,3,0]},"components":[{"type":"Place",
                  "_isUnlocked":true,"_useFurnitureAsCapacitySource":false,"_maxCapacity":1,)" +
           std::string(rides ? R"("_canBeReachedWalking":false,"_minDistanceToJump":100,)" : "") + R"("_spots":[")" + bench + R"(/Spot"])" +
           (withActivity ? R"(,"_mainActivity":")" + bench + R"(/Fish")" : std::string()) + R"(}],
                "children":[{"name":"Spot","transform":{"position":[)" + std::to_string(x + 1) + R"(,3,0]}},
                  {"name":"Fish","components":[{"type":"FishingActivity","_activityEntry":")" + bench + R"(/Spot","_activityPosition":")" +
           bench + R"(/Fish/Pos","_spots":[")" + bench + R"(/Fish/S0"],"_activityDuration":2}],
                   "children":[{"name":"Pos","transform":{"position":[)" + std::to_string(x + 1) + R"(,4,0]}},{"name":"S0"}]}]}]}]}]})";
}

// A small inn on an open walking grid: the main zone at 0 and the extra zone "Pool" at 10 (visited by every guest that rolls 0),
// drops, the exit door under its gate, both exits, a spawn point at (-5, 0) and the spawner, which sends
// the guest Owl (extra-income effect 0.375) from a pooled template that runs the real state machine.
struct GuestVisitTest : ::testing::Test {
    testkit::World world;
    guesttest::GuestWorld guests{world, {{"Zones", {"Main", "Pool"}}, {"Owls", {"Owl"}}}};
    Wadewell::GuestSpawner* spawner = nullptr;

    GuestVisitTest() { Random::InitState(7); }

    void Build(bool poolHasActivity = true, const std::string& exits = "ExitDoor", bool mainTaps = false, bool mainRides = false) {
        for (const char* zone : {"Main", "Pool"})
            world.AddAsset(std::string("Zones/") + zone,
                           std::string(R"({"type":"ZoneData","_reputationData":{"_visitsConversion":)") + (zone[0] == 'M' ? "0" : "1") +
                               R"(},"_unlockData":{"_inventoryName":"Zones","_inventoryItemName":")" + zone +
                               R"(","_isUnlockedByDefault":true},"_totalGuestsLimit":30,"_unlockedFromBundle":true})");
        world.AddAsset("Zones/Group", R"({"type":"ZonesGroup","_zones":["Zones/Main","Zones/Pool"]})");
        world.AddAsset("Figures/Owl", guesttest::FigureTemplate("Owl"));
        world.AddAsset("Addressables/Catalog", R"({"entries":[{"path":"Figures/Owl","guid":"Owl-guid"}]})");
        world.AddAsset("Guests/Owl", R"({"type":"NormalGuestData","_unlockData":{"_inventoryName":"Owls","_inventoryItemName":"Owl",
            "_isUnlockedByDefault":true},"_drawableData":{"_inGameVisuals":"Owl-guid"},"_generalGuestEffect":{"Effect":7,"Amount":0.375}})");
        world.AddAsset("Catalogs/Normal", R"({"type":"ProductsCatalogData","_products":["Guests/Owl"]})");
        world.AddAsset("Catalogs/Guests", R"({"type":"CatalogGroup","_catalogs":["Catalogs/Normal"]})");
        world.AddAsset("Drops/Coin", R"({"type":"Template","root":{"name":"Coin","components":[{"type":"CircleCollider2D"},{"type":"DroppedCurrency"}]}})");
        world.AddAsset("Drops/Dirt", R"({"type":"Template","root":{"name":"Dirt","components":[{"type":"DroppedDirt"}]}})");
        world.AddAsset("Prefabs/Visitor", R"({"type":"Template","root":{"name":"Visitor","layer":0,"components":[
            {"type":"CircleCollider2D","radius":0.2,"isTrigger":true},
            {"type":"Wadewell.Navigator"},
            {"type":"GuestFSM"},{"type":"GSArriving"},{"type":"GSWaitingTurn"},{"type":"GSSelectingPlace"},
            {"type":"Wadewell.GuestController","_stateMachine":".","_visualContainer":"./Slot","_navigator":".",
             "_collider":".","_defaultSpeed":3,"_balloon":"./Balloon","_balloonIcon":"./Balloon/Icon"}],
          "children":[{"name":"Slot","components":[{"type":"VisualContainer"}]},
                      {"name":"Balloon","active":false,"children":[{"name":"Icon","components":[{"type":"Image"}]}]}]}})");
        world.AddAsset("Scenes/Inn", R"({"objects":[
            {"name":"Grid","components":[{"type":"Grid","cellSize":[1,1,0]},{"type":"AstarGrid","_grid":".","_groundLayer":["Ground"],
                "BottomLeftLimit":[-8,-12,0],"TopLeftLimit":[-8,6,0],"BottomRightLimit":[18,-12,0],"TopRightLimit":[18,6,0]}]},
            {"name":"Inn","children":[)" + ZoneObject("Main", 0, 0, true, mainTaps, mainRides) + "," + ZoneObject("Pool", 1, 10, poolHasActivity) + R"(]},
            {"name":"Hotel","components":[{"type":"HotelController","_zones":"Zones/Group","_defaultZone":"Zones/Main",
                "_zoneManagers":["Inn/Main","Inn/Pool"]}]},
            {"name":"Drops","components":[{"type":"DropsManager","_softCurrencyPrefab":"Drops/Coin","_dirtPrefabs":["Drops/Dirt"]}]},
            {"name":"Gate","transform":{"position":[0,-5,0]},"components":[{"type":"WelcomeGate"}],
             "children":[{"name":")" + exits + R"(","transform":{"position":[0,-5,0]}}]},
            {"name":"ExitTerrestrial","transform":{"position":[0,-9,0]}},
            {"name":"ExitAquatic","transform":{"position":[6,-9,0]}},
            {"name":"Spawn","transform":{"position":[-5,0,0]}},
            {"name":"Guests","components":[{"type":"GuestsController","_guests":"Catalogs/Guests"}]},
            {"name":"Spawner","components":[{"type":"Wadewell.GuestSpawner","_zone":"Inn/Main","_guestsController":"Guests",
                "_spawnQueue":"Inn/Main/Queue","_deckSpawnPoints":["Spawn"],"_spawnDispersion":[0,0],"_holderPrefab":"Prefabs/Visitor"}]}]})");
        SceneManager::LoadSceneNow("Inn");
        world.Step();
        HotelController::Instance()->SetRoutingDraws([] { return 0.0f; }, [](int32_t) { return 0; });
        spawner = GameObject::Find("Spawner")->GetComponent<Wadewell::GuestSpawner>();
    }

    GuestController* Spawn() {
        GuestController* sent = nullptr;
        auto h = spawner->QuonkSpawned.AddListener([&sent](GuestController* g) { sent = g; });
        spawner->OnSpawnCompleted();
        spawner->QuonkSpawned.RemoveListener(h);
        return sent;
    }

    static std::string StateName(GuestController* guest) {
        auto* machine = guest->gameObject()->GetComponent<GuestFSM>();
        auto* state = machine ? machine->CurrentState() : nullptr;
        if (!state) return "none";
        std::string name = typeid(*state).name();
        for (const char* s : {"GSArriving", "GSWaitingTurn", "GSSelectingPlace", "GSPerformMainActivity", "GSPerformSecondaryActivity",
                              "GSCompleteZone", "GSLeaveLodgery"})
            if (name.find(s) != std::string::npos) return s;
        return name;
    }

    // Steps frames until the guest is back in the pool (at most a minute of game time), noting each
    // state it shows at the end of a frame; `onState` sees every new one.
    std::vector<std::string> PlayVisit(GuestController* guest, const std::function<void(const std::string&)>& onState = {}) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < 3600 && guest->gameObject()->activeSelf(); ++frame) {
            world.Step();
            if (!guest->gameObject()->activeSelf()) break;
            const std::string s = StateName(guest);
            if (seen.empty() || seen.back() != s) {
                seen.push_back(s);
                if (onState) onState(s);
            }
        }
        return seen;
    }

    static std::vector<double> Payments(const std::string& key) {
        std::vector<double> amounts;
        for (const auto& drop : Wadewell::DropsManager::Instance()->GetAllDrops(key))
            if (auto* coin = drop ? drop->GetComponent<Wadewell::DroppedCurrency>() : nullptr) amounts.push_back(coin->Amount());
        return amounts;
    }
};

}  // namespace

TEST_F(GuestVisitTest, AGuestPutAtTheSpawnPointVisitsBothZonesPaysAndGoesBackToThePool) {
    Build();
    GuestController* guest = Spawn();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->transform()->position(), Vector3(-5, 0, 0));
    auto* soup = guesttest::GuestWorld::Load<Fennmoor::Nookhaven::RecipeData>("Food/Soup");
    auto* stew = guesttest::GuestWorld::Load<Fennmoor::Nookhaven::RecipeData>("Food/Stew");
    bool ate = false;
    const std::vector<std::string> seen = PlayVisit(guest, [&](const std::string& s) {
        // In the main zone the guest eats soup (5) and stew (7) while it fishes.
        if (s == "GSPerformMainActivity" && !ate) {
            ate = true;
            guest->SetEating(soup, nullptr);
            guest->SetEating(stew, nullptr);
        }
    });
    const std::vector<std::string> zoneVisit{"GSArriving", "GSWaitingTurn", "GSSelectingPlace", "GSPerformMainActivity"};
    std::vector<std::string> expected = zoneVisit;
    expected.insert(expected.end(), zoneVisit.begin(), zoneVisit.end());  // routed on to the pool
    expected.push_back("GSLeaveLodgery");
    EXPECT_EQ(seen, expected);

    // Back in the pool, at the terrestrial exit, holding no place and no zone slot.
    EXPECT_FALSE(guest->gameObject()->activeSelf());
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Visitor"), 1);
    EXPECT_LT(Vector3::Distance(guest->transform()->position(), Vector3(0, -9, 0)), 1.0f);  // in the exit's cell
    EXPECT_EQ(guest->CurrentPlace(), nullptr);
    EXPECT_TRUE(guest->CurrentRecipes().empty());
    for (const char* zone : {"Main", "Pool"}) EXPECT_EQ(zonetest::Manager(zone)->GuestsInZoneCount(), 0) << zone;

    // The main zone: bill 12 + extra income, then x 0.375 = 4.5, rounded half to even; the pool: no bill.
    const double extra = Fennmoor::Nookhaven::EconomyManager::Instance()->CurrentExtraIncome();
    EXPECT_EQ(Payments("Mainpay"), (std::vector<double>{12 + extra, std::nearbyint((12 + extra) * 0.375)}));
    EXPECT_EQ(Payments("Poolpay"), (std::vector<double>{extra, std::nearbyint(extra * 0.375)}));
    for (const char* key : {"Maindirt", "Pooldirt"}) {
        const int dirt = Wadewell::DropsManager::Instance()->GetDropsCount(key);
        EXPECT_TRUE(dirt == 1 || dirt == 2) << key << " " << dirt;
    }

    // Nothing of the visit still listens.
    for (const char* zone : {"Main", "Pool"}) {
        auto* queue = zonetest::Manager(zone)->ServiceQueue();
        EXPECT_EQ(queue->TurnChanged.ListenerCount(), 0u) << zone;
        EXPECT_EQ(queue->CountChanged.ListenerCount(), 0u) << zone;
        auto* fish = GameObject::Find(std::string("Inn/") + zone + "/Queue/Places/Bench/Fish")->GetComponent<Wadewell::PlaceActivity>();
        EXPECT_EQ(fish->ActivityFinished.ListenerCount(), 1u) << zone;  // its place's own
    }
    EXPECT_FALSE(guest->gameObject()->GetComponent<Wadewell::GSWaitingTurn>()->IsListeningToTurn());
    EXPECT_FALSE(guest->gameObject()->GetComponent<Wadewell::GSWaitingTurn>()->IsListeningToCount());
    EXPECT_EQ(guest->gameObject()->GetComponent<Wadewell::GSPerformMainActivity>()->CurrentActivity(), nullptr);

    // Its next life starts over at the spawn point.
    GuestController* again = Spawn();
    EXPECT_EQ(again, guest);
    world.Step();
    EXPECT_EQ(StateName(again), "GSArriving");
}

TEST_F(GuestVisitTest, DirtDropsAreOneOrTwoAboutHalfOfTheTime) {
    Build();
    const int visits = 20;
    for (int i = 0; i < visits; ++i) {
        auto* guest = Spawn();
        ASSERT_NE(guest, nullptr);
        PlayVisit(guest);
        ASSERT_FALSE(guest->gameObject()->activeSelf()) << i;
    }
    // Every completion left one or two dirt drops: `visits` completions in each zone.
    int seconds = 0;
    for (const char* key : {"Maindirt", "Pooldirt"}) {
        const int dirt = Wadewell::DropsManager::Instance()->GetDropsCount(key);
        EXPECT_GE(dirt, visits) << key;
        EXPECT_LE(dirt, 2 * visits) << key;
        seconds += dirt - visits;
    }
    EXPECT_GT(seconds, visits / 2);  // about half of the 40 completions left a second one
    EXPECT_LT(seconds, visits * 3 / 2);
}

TEST_F(GuestVisitTest, WithNoFreePlaceTheFrontGuestWaitsAndGoesThroughWhenTheSeatFrees) {
    Build();
    // Two guests at once for the main zone's one seat: the one behind waits at the attention spot.
    std::vector<GuestController*> pair{Spawn(), Spawn()};
    ASSERT_NE(pair[0], nullptr);
    ASSERT_NE(pair[1], nullptr);
    ASSERT_NE(pair[0], pair[1]);
    bool someoneWaited = false;
    std::vector<bool> sat(2, false);
    for (int i = 0; i < 3600 && !(sat[0] && sat[1]); ++i) {
        world.Step();
        for (size_t g = 0; g < 2; ++g) {
            auto* waiting = pair[g]->gameObject()->GetComponent<Wadewell::GSWaitingTurn>();
            if (StateName(pair[g]) == "GSWaitingTurn" && waiting->IsListeningToCount()) someoneWaited = true;
            if (StateName(pair[g]) == "GSPerformMainActivity" && pair[g]->CurrentZone() == zonetest::Manager("Main")) sat[g] = true;
        }
    }
    EXPECT_TRUE(someoneWaited);
    EXPECT_TRUE(sat[0] && sat[1]);
    for (GuestController* g : pair) EXPECT_FALSE(g->gameObject()->GetComponent<Wadewell::GSWaitingTurn>()->IsListeningToCount());
}

TEST_F(GuestVisitTest, ASeatTakenWhileTheBalloonWaitedRoutesTheGuestOnAndAMissingDoorRecyclesAtOnce) {
    Build(true, "NoDoor", true);
    testkit::LogCapture log;
    GuestController* guest = Spawn();
    ASSERT_NE(guest, nullptr);
    for (int i = 0; i < 600 && !guest->IsRequestingInteraction(); ++i) world.Step();
    ASSERT_TRUE(guest->IsRequestingInteraction());
    // Someone else takes the seat while the balloon waits; then the player answers it.
    auto* bench = GameObject::Find("Inn/Main/Queue/Places/Bench")->GetComponent<Wadewell::Place>();
    auto* other = GameObject::Create("Other")->AddComponent<GuestController>();
    ASSERT_NE(bench->RegisterGuest(Wadewell::PlaceGuest::Of(other)), nullptr);
    guest->OnBallonClicked();
    // No free place: logged, the zone slot is freed and the hotel routes the guest on to the pool.
    EXPECT_TRUE(log.ContainsSubstring("found no free place"));
    EXPECT_EQ(zonetest::Manager("Main")->GuestsInZoneCount(), 0);
    EXPECT_EQ(zonetest::Manager("Main")->ServiceQueue()->CurrentCount(), 0u);
    EXPECT_EQ(StateName(guest), "GSArriving");
    EXPECT_EQ(guest->TargetZone(), zonetest::Manager("Pool"));
    // Without an exit door the guest goes back to the pool where it stands.
    guest->gameObject()->GetComponent<GuestFSM>()->SetState<Wadewell::GSLeaveLodgery>();
    EXPECT_TRUE(log.ContainsSubstring("The scene has no \"ExitDoor\""));
    EXPECT_FALSE(guest->gameObject()->activeSelf());
}

TEST_F(GuestVisitTest, APlaceWithoutActivitiesSendsTheGuestStraightToCompleteTheZone) {
    Build(false);
    GuestController* guest = Spawn();
    ASSERT_NE(guest, nullptr);
    const std::vector<std::string> seen = PlayVisit(guest);
    // In the pool the bench has no activity: the guest completes it on arrival and leaves.
    const std::vector<std::string> expected{"GSArriving", "GSWaitingTurn", "GSSelectingPlace", "GSPerformMainActivity",
                                            "GSArriving", "GSWaitingTurn", "GSSelectingPlace", "GSLeaveLodgery"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Payments("Poolpay").size(), 2u);
    EXPECT_FALSE(guest->gameObject()->activeSelf());
}

TEST(GuestFSMTest, AStateMissingFromTheListIsAddedAndTheMachineRecordsItBeforeItsEntry) {
    testkit::World world;
    testkit::LogCapture log;
    auto* machine = GameObject::Create("Guest")->AddComponent<GuestFSM>();
    machine->Run(nullptr);  // no states: logged, nothing entered
    EXPECT_EQ(machine->CurrentState(), nullptr);
    // Without a normal guest, a state logs and does nothing; the special kind of guest is not moved.
    machine->SetState<Wadewell::GSCompleteZone>();
    ASSERT_NE(machine->CurrentState(), nullptr);
    EXPECT_NE(machine->gameObject()->GetComponent<Wadewell::GSCompleteZone>(), nullptr);
    EXPECT_EQ(machine->States().size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring("has no normal guest"));
    machine->SetState<Wadewell::GSCompleteZone>();
    EXPECT_EQ(machine->States().size(), 1u);  // reused, not added again
}

TEST_F(GuestVisitTest, AnAquaticGuestLeavesByTheAquaticExit) {
    Build();
    GuestController* guest = Spawn();
    ASSERT_NE(guest, nullptr);
    guest->IsAquatic = true;
    PlayVisit(guest);
    EXPECT_FALSE(guest->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(guest->transform()->position(), Vector3(6, -9, 0)), 1.0f);  // in the aquatic exit's cell
}

TEST_F(GuestVisitTest, AGuestBoardsAPlaceItCannotWalkToAndTheDockCompletesItsZone) {
    Build(true, "ExitDoor", false, true);
    GuestController* guest = Spawn();
    ASSERT_NE(guest, nullptr);
    Transform* spot = GameObject::Find("Inn/Main/Queue/Places/Bench/Spot")->transform();
    for (int i = 0; i < 600 && guest->transform()->parent() != spot; ++i) world.Step();
    // Boarded: on its spot and riding it, collisions off, still selecting its place.
    ASSERT_EQ(guest->transform()->parent(), spot);
    EXPECT_EQ(guest->transform()->position(), spot->position());
    EXPECT_FALSE(guest->CollisionEnabled());
    world.Step(30);
    EXPECT_EQ(StateName(guest), "GSSelectingPlace");
    // The dock takes the rider off at the exit and completes its zone through its state machine.
    auto* places = GameObject::Find("Inn/Main/Queue/Places")->GetComponent<Wadewell::PlacesManager>();
    places->TeleportToExit(Wadewell::PlaceGuest::Of(guest));
    Wadewell::PlaceGuest::Of(guest)->SetStateCompleteZone();
    EXPECT_EQ(Payments("Mainpay").size(), 2u);
    EXPECT_EQ(guest->CurrentPlace(), nullptr);
    EXPECT_EQ(StateName(guest), "GSArriving");
    EXPECT_EQ(guest->TargetZone(), zonetest::Manager("Pool"));
}

TEST_F(GuestVisitTest, AGuestScaredOutOfTheLineLetsTheGuestsBehindItMoveUpAndBeServed) {
    Build();
    testkit::LogCapture log;
    // Four guests for the one seat: one sits, one waits at the attention spot, two stand in line.
    std::vector<GuestController*> guests;
    for (int i = 0; i < 4; ++i) {
        guests.push_back(Spawn());
        ASSERT_NE(guests.back(), nullptr);
    }
    auto* queue = zonetest::Manager("Main")->ServiceQueue();
    auto ticket = [](GuestController* g) { return g->gameObject()->GetComponent<Wadewell::GSWaitingTurn>()->VisitorTurn(); };
    std::vector<bool> sat(guests.size(), false);
    auto note = [&] {
        for (size_t g = 0; g < guests.size(); ++g)
            if (StateName(guests[g]) == "GSPerformMainActivity" && guests[g]->CurrentZone() == zonetest::Manager("Main")) sat[g] = true;
    };
    GuestController* middle = nullptr;
    for (int i = 0; i < 600 && !middle; ++i) {
        world.Step();
        note();
        int waiting = 0;
        for (GuestController* g : guests) waiting += StateName(g) == "GSWaitingTurn" ? 1 : 0;
        if (waiting < 3 || queue->CurrentCount() != 3) continue;
        for (GuestController* g : guests)
            if (StateName(g) == "GSWaitingTurn" && ticket(g) == queue->CurrentTurn() + 1) middle = g;
    }
    ASSERT_NE(middle, nullptr);
    ASSERT_EQ(queue->CurrentCount(), 3u);

    middle->SetScared();
    EXPECT_EQ(StateName(middle), "GSLeaveLodgery");
    EXPECT_EQ(queue->CurrentCount(), 2u);
    // Everyone else still gets the seat in turn: the line does not stall on the ticket left behind.
    for (int i = 0; i < 3600; ++i) {
        world.Step();
        note();
        bool all = true;
        for (size_t g = 0; g < guests.size(); ++g) all = all && (sat[g] || guests[g] == middle);
        if (all) break;
    }
    for (size_t g = 0; g < guests.size(); ++g) {
        if (guests[g] != middle) {
            EXPECT_TRUE(sat[g]) << g;
        }
    }
    EXPECT_FALSE(log.ContainsSubstring("places from the current turn"));
    EXPECT_FALSE(middle->gameObject()->GetComponent<Wadewell::GSWaitingTurn>()->IsListeningToTurn());
}

TEST_F(GuestVisitTest, APooledGuestRecycledTwiceHearsNothingOfItsEarlierVisits) {
    Build();
    GuestController* guest = Spawn();
    ASSERT_NE(guest, nullptr);
    for (int life = 0; life < 2; ++life) {
        if (life > 0) ASSERT_EQ(Spawn(), guest) << "the same pooled guest";
        PlayVisit(guest);
        ASSERT_FALSE(guest->gameObject()->activeSelf()) << life;
    }
    // What the visits listened to (the queues, the activities) holds nothing of the guest any more...
    for (const char* zone : {"Main", "Pool"}) {
        SCOPED_TRACE(zone);
        auto* queue = zonetest::Manager(zone)->ServiceQueue();
        EXPECT_EQ(queue->TurnChanged.ListenerCount(), 0u);
        EXPECT_EQ(queue->CountChanged.ListenerCount(), 0u);
        EXPECT_EQ(queue->TicketGivenUp.ListenerCount(), 0u);
        auto* fish = GameObject::Find(std::string("Inn/") + zone + "/Queue/Places/Bench/Fish")->GetComponent<Wadewell::PlaceActivity>();
        EXPECT_EQ(fish->ActivityFinished.ListenerCount(), 1u);  // its place's own
    }
    // ...so raising all of it moves nothing: the guest stays in the pool where it stopped.
    const Vector3 at = guest->transform()->position();
    const std::string state = StateName(guest);
    for (const char* zone : {"Main", "Pool"}) {
        auto* queue = zonetest::Manager(zone)->ServiceQueue();
        for (int64_t turn = 0; turn < 3; ++turn) {
            queue->TurnChanged.Invoke(turn);
            queue->TicketGivenUp.Invoke(turn);
        }
        queue->CountChanged.Invoke();
        auto* fish = GameObject::Find(std::string("Inn/") + zone + "/Queue/Places/Bench/Fish")->GetComponent<Wadewell::PlaceActivity>();
        fish->ActivityFinished.Raise(fish, Wadewell::PlaceGuest::Of(guest));
    }
    world.StepSeconds(2);
    EXPECT_FALSE(guest->gameObject()->activeSelf());
    EXPECT_EQ(guest->transform()->position(), at);
    EXPECT_EQ(StateName(guest), state);
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Visitor"), 1);
}

TEST_F(GuestVisitTest, DestroyedManagersHearNothingAfterwards) {
    Build();
    auto* queue = zonetest::Manager("Main")->ServiceQueue();
    auto* bench = GameObject::Find("Inn/Main/Queue/Places/Bench")->GetComponent<Wadewell::Place>();
    auto* places = GameObject::Find("Inn/Main/Queue/Places")->GetComponent<Wadewell::PlacesManager>();
    int turns = 0;
    queue->TurnChanged.AddListener([&turns](int64_t) { ++turns; });

    // The places manager passes a place's count on to the queue (which moves its line) while it lives.
    bench->CountChanged.Raise(bench);
    EXPECT_EQ(turns, 1);
    const size_t countListeners = bench->CountChanged.ListenerCount(), unlockListeners = bench->Unlocked.ListenerCount();
    Object::DestroyImmediate(places);
    EXPECT_EQ(bench->CountChanged.ListenerCount(), countListeners - 1);
    EXPECT_EQ(bench->Unlocked.ListenerCount(), unlockListeners - 1);
    bench->CountChanged.Raise(bench);
    EXPECT_EQ(turns, 1);

    // The zone manager admits the queue's new visitors; destroyed, it admits none.
    EXPECT_EQ(queue->VisitorAdded.ListenerCount(), 1u);
    Object::DestroyImmediate(zonetest::Manager("Main"));
    EXPECT_EQ(queue->VisitorAdded.ListenerCount(), 0u);

    // The spawner answers an unlocked guest with a guest at once; destroyed, it sends none.
    auto* owl = guesttest::GuestWorld::Load<Fennmoor::Nookhaven::NormalGuestData>("Guests/Owl");
    auto& bus = Fennmoor::Patterns::EventBus::EventBus::Instance();
    auto guestsMade = [] { return Engine::Get().FindObjectsOfType<GuestController>(true).size(); };
    bus.PublishEvent(nullptr, Fennmoor::Nookhaven::Events::Gameplay::NormalGuestUnlocked(owl));
    ASSERT_EQ(guestsMade(), 1u);
    Object::DestroyImmediate(spawner);
    spawner = nullptr;
    bus.PublishEvent(nullptr, Fennmoor::Nookhaven::Events::Gameplay::NormalGuestUnlocked(owl));
    world.Step();
    EXPECT_EQ(guestsMade(), 1u);
    EXPECT_EQ(bus.ListenerCount<Fennmoor::Nookhaven::Events::Gameplay::NormalGuestUnlocked>(), 0u);
}
