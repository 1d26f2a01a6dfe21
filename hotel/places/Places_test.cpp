/*
 * Checks capacity, spots, locking, activities, the dock and furniture holders by loading small
 * JSON scenes into a test world and stepping it. The string helpers at the top build place
 * objects, and the fixtures add furniture, boats or skins to them. A test loads its scene, looks
 * the components up by object name, subscribes to events and then acts as guest or player through
 * the doubles. The dock and holder tests also depend on how far the world is stepped, because
 * their work goes on across frames.
 */
#include <gtest/gtest.h>

#include "core/patterns/AddressablesPool.h"
#include "hotel/places/FishingActivity.h"
#include "hotel/places/FurnitureHolder.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlacesManager.h"
#include "hotel/places/PlacesTestSupport.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "shell/view/PoolManager.h"

using namespace platform;
using namespace Wadewell;
using Fennmoor::Nookhaven::FurnitureData;
using Fennmoor::Nookhaven::Gameplay::FurnitureHolder;

namespace {

// Gives the scene paths of the spots: Spots("Tent", 2) is ["Tent/S0","Tent/S1"]. The names must
// match those of SpotChildren, and the parent must be the full path from the scene root.
std::string Spots(const std::string& parent, int n) {
    std::string list;
    for (int i = 0; i < n; ++i) list += std::string(i ? "," : "") + "\"" + parent + "/S" + std::to_string(i) + "\"";
    return "[" + list + "]";
}
std::string SpotChildren(int n) {
    std::string list;
    for (int i = 0; i < n; ++i) list += std::string(i ? "," : "") + "{\"name\":\"S" + std::to_string(i) + "\"}";
    return "[" + list + "]";
}
// A place object `name` at x with `spots` spot children and the place fields given.
std::string PlaceObject(const std::string& name, int spots, const std::string& fields, float x = 0) {
    return "{\"name\":\"" + name + "\",\"transform\":{\"position\":[" + std::to_string(x) + ",0,0]},\"children\":" + SpotChildren(spots) +
           ",\"components\":[{\"type\":\"Place\",\"_spots\":" + Spots(name, spots) + fields + "}]}";
}

// The object must exist, as the result of Find is used unchecked.
Place* FindPlace(const std::string& name) { return GameObject::Find(name)->GetComponent<Place>(); }

// Every test starts from the same random seed, so draws of spots and activities repeat from run to
// run. The Tent slot is installed for all of them, but a test that uses it calls LoadFurniture
// first.
struct PlacesTest : ::testing::Test {
    testkit::World world;
    PlacesTest() {
        Random::InitState(7);
        placetest::InstallFurniture(world, {{.name = "Tent", .skins = 3}});
    }
    // Takes the objects as a comma-separated list without brackets. The step lets Start run, so
    // components have subscribed to each other before a test adds its own listeners. After a
    // second Load, look the components up again.
    void Load(const std::string& objects) {
        world.AddAsset("Scenes/Places", "{\"objects\":[" + objects + "]}");
        SceneManager::LoadSceneNow("Places");
        world.Step();  // Start
    }
};

const std::string kSource = R"({"name":"Source","components":[{"type":"FurnitureSource","_furnitureData":"Furniture/Tent"}]})";

}  // namespace

TEST_F(PlacesTest, CapacityFollowsTheFurnitureLevelAndStopsAtTheSpots) {
    FurnitureData* tent = placetest::LoadFurniture("Tent");
    // Capturing begins before the scene loads, so the warning about missing spots is caught
    // whenever the place writes it.
    testkit::LogCapture logs;
    Load(kSource + "," + PlaceObject("Tent", 2, R"(,"_furnitureSource":"Source")"));
    Place* place = FindPlace("Tent");
    EXPECT_TRUE(place->IsUnlocked());  // follows the slot's unlock state from start
    int counts = 0;
    place->CountChanged.Subscribe([&](Place* p) {
        EXPECT_EQ(p, place);
        ++counts;
    });
    // The slot has no level values of its own, so a level is worth level + 1: level 0 gives 1 and
    // level 2 gives 3.
    EXPECT_EQ(place->MaxCapacity(), 1);  // level 0
    placetest::OwnSkins(tent, 2);
    EXPECT_EQ(tent->CurrentLevel(), 2);
    EXPECT_EQ(place->MaxCapacity(), 3);
    // Two skins are bought, and the test leaves open how many notices that makes; at least one
    // must come.
    EXPECT_GE(counts, 1);  // the level change is told

    // Three promised, two spots: the third guest is refused and nothing breaks.
    auto* a = placetest::NewGuest("A");
    auto* b = placetest::NewGuest("B");
    auto* c = placetest::NewGuest("C");
    // The smaller number counts: three by level, two by spots.
    EXPECT_EQ(place->AvailableCapacity(), 2);
    Transform* sa = place->RegisterGuest(a);
    Transform* sb = place->RegisterGuest(b);
    ASSERT_NE(sa, nullptr);
    ASSERT_NE(sb, nullptr);
    EXPECT_NE(sa, sb);
    EXPECT_EQ(place->RegisterGuest(c), nullptr);
    EXPECT_EQ(place->AvailableCapacity(), 0);
    EXPECT_FALSE(place->HasAvailableCapacity());
    // The refused guest must not be told of the place, or it would believe it holds a spot.
    EXPECT_EQ(c->place, nullptr);
    EXPECT_TRUE(logs.Contains("[Place] Tent has a capacity of 3 but only 2 spots; it takes no more guests than spots."));

    // Without the furniture as capacity source the authored capacity counts.
    Load(PlaceObject("Bench", 3, R"(,"_useFurnitureAsCapacitySource":false,"_maxCapacity":2,"_isUnlocked":true)"));
    EXPECT_EQ(FindPlace("Bench")->MaxCapacity(), 2);
    EXPECT_EQ(FindPlace("Bench")->AvailableCapacity(), 2);
}

TEST_F(PlacesTest, RegisterAndReleaseHoldOneSpotPerGuestAndTellEveryChange) {
    Load(PlaceObject("Table", 2, R"(,"_useFurnitureAsCapacitySource":false,"_maxCapacity":2,"_isUnlocked":true)"));
    Place* place = FindPlace("Table");
    int counts = 0;
    place->CountChanged.Subscribe([&](Place*) { ++counts; });
    auto* a = placetest::NewGuest("A");
    auto* b = placetest::NewGuest("B");

    Transform* spot = place->RegisterGuest(a);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(a->place, place);
    // Were the second call to hand out the free spot, one guest would hold both.
    EXPECT_EQ(place->RegisterGuest(a), nullptr);  // a second time: refused, nothing changes
    EXPECT_EQ(counts, 1);
    EXPECT_EQ(place->CurrentGuest(), std::vector<IPlaceGuest*>{a});

    place->ReleaseGuest(b);  // holds nothing here
    EXPECT_EQ(counts, 1);
    place->ReleaseGuest(a);
    EXPECT_EQ(counts, 2);
    EXPECT_EQ(a->place, nullptr);
    EXPECT_FALSE(place->HasGuests());

    // The freed spot is drawn again: with one guest in, the other spot is the only one left.
    Transform* first = place->RegisterGuest(b);
    Transform* second = place->RegisterGuest(a);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first == spot || second == spot);
    // One for a coming, one for its leaving, then one each for b and a: four in all. The two
    // refused calls between them added none.
    EXPECT_EQ(counts, 4);

    // A guest destroyed while it holds a spot holds nothing afterwards.
    Object::DestroyImmediate(b->gameObject());
    // The list must not contain the destroyed guest, and its pointer `b` must not be used from
    // here on. The spot it held is free again.
    EXPECT_EQ(place->CurrentGuest(), std::vector<IPlaceGuest*>{a});
    EXPECT_EQ(place->AvailableCapacity(), 1);
    // Guest a still sits on the other spot, so the newcomer can only get the one that b had.
    EXPECT_EQ(place->RegisterGuest(placetest::NewGuest("C")), first);
}

TEST_F(PlacesTest, LockingTellsStateLockedAndCountThenTheManagerAvailability) {
    Load(PlaceObject("Table", 1, R"(,"_useFurnitureAsCapacitySource":false,"_isUnlocked":true)") +
         R"(,{"name":"Manager","components":[{"type":"PlacesManager","_places":["Table"]}]})");
    Place* place = FindPlace("Table");
    auto* manager = GameObject::Find("Manager")->GetComponent<PlacesManager>();
    std::vector<std::string> seen;
    // All listeners write into one list, so the order between different events can be compared,
    // not only their number.
    place->StateChanged.Subscribe([&](bool state) { seen.push_back(state ? "state(true)" : "state(false)"); });
    place->Locked.Subscribe([&] { seen.push_back("locked"); });
    place->Unlocked.Subscribe([&](Place*) { seen.push_back("unlocked"); });
    place->CountChanged.Subscribe([&](Place*) { seen.push_back("count"); });
    manager->AvailabilityChanged.Subscribe([&] { seen.push_back("availability"); });
    manager->PlaceUnlocked.Subscribe([&](Place*) { seen.push_back("manager unlocked"); });

    EXPECT_TRUE(manager->HasAvailablePlaces());
    place->SetUnlocked(false);
    // "availability" stands before "count" although both come from CountChanged: the manager
    // subscribed in its Start, during Load, and listeners are called in the order they subscribed.
    EXPECT_EQ(seen, (std::vector<std::string>{"state(false)", "locked", "availability", "count"}));
    EXPECT_FALSE(manager->HasAvailablePlaces());
    EXPECT_EQ(manager->GetRandomAvailablePlace(), nullptr);
    EXPECT_EQ(manager->GetAvailablePlacesCount(), 1);  // the lock does not count
    // The spot is empty here; the lock alone refuses the guest.
    EXPECT_EQ(place->RegisterGuest(placetest::NewGuest()), nullptr);

    seen.clear();
    place->SetUnlocked(true);
    // The manager listens from its start, before this test.
    EXPECT_EQ(seen, (std::vector<std::string>{"state(true)", "manager unlocked", "unlocked", "availability", "count"}));
    EXPECT_EQ(manager->GetRandomAvailablePlace(), place);
}

TEST_F(PlacesTest, SecondaryActivitiesAreChosenOnlyWhenAvailable) {
    FurnitureData* tent = placetest::LoadFurniture("Tent");
    (void)tent;
    // Lake has two activities with one spot each, and one of them sits on an inactive object. Lake
    // itself has no spots, so whatever the test finds in use comes from its activities.
    Load(R"({"name":"Holder","components":[{"type":"FurnitureHolder","_furnitureData":"Furniture/Tent"}]},
            {"name":"Lake","children":[
               {"name":"Fish","children":[{"name":"F0"}],"components":[{"type":"FishingActivity","_spots":["Lake/Fish/F0"]}]},
               {"name":"Off","active":false,"children":[{"name":"O0"}],"components":[{"type":"FishingActivity","_spots":["Lake/Off/O0"]}]}],
             "components":[{"type":"Place","_isUnlocked":true,"_useFurnitureAsCapacitySource":false,"_activities":["Lake/Fish","Lake/Off"]}]})");
    Place* place = FindPlace("Lake");
    auto* fish = GameObject::Find("Lake/Fish")->GetComponent<FishingActivity>();
    FishingActivity* off = nullptr;  // inactive: found through its parent
    // The argument true includes inactive objects, without which Off would not turn up.
    for (auto* a : GameObject::Find("Lake")->GetComponentsInChildren<FishingActivity>(true))
        if (a->gameObject()->Name() == "Off") off = a;
    ASSERT_NE(off, nullptr);
    // One draw could hit Fish by luck. If both activities were drawn evenly, twenty hits in a row
    // would have a chance of about one in a million.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(place->GetRandomSecondaryActivity(), fish);
    EXPECT_EQ(off->RegisterGuest(placetest::NewGuest()), nullptr);  // inactive object

    auto* a = placetest::NewGuest("A");
    ASSERT_NE(fish->RegisterGuest(a), nullptr);
    EXPECT_EQ(place->GetRandomSecondaryActivity(), nullptr);  // its one spot is taken
    EXPECT_TRUE(place->IsInUse());
    // The guest still holds its fishing spot; only its being scared changes the answer.
    a->scared = true;
    EXPECT_FALSE(place->IsInUse());  // a scared guest does not count
}

TEST_F(PlacesTest, AnActivityWithLockedFurnitureRefusesGuests) {
    // Adds a locked slot beside the Tent of the fixture. It is loaded before the scene, so the
    // holder finds it prepared when it starts.
    placetest::InstallFurniture(world, {{.name = "Rod", .skins = 1, .unlocked = false}});
    placetest::LoadFurniture("Rod");
    Load(R"({"name":"Holder","components":[{"type":"FurnitureHolder","_furnitureData":"Furniture/Rod"}]},
            {"name":"Fish","children":[{"name":"F0"}],"components":[{"type":"FishingActivity","_spots":["Fish/F0"],"_furniture":"Holder"}]},
            {"name":"Lake","components":[{"type":"Place","_isUnlocked":true,"_useFurnitureAsCapacitySource":false,"_activities":["Fish"]}]})");
    auto* fish = GameObject::Find("Fish")->GetComponent<FishingActivity>();
    // The lock has to show in all three ways of asking: the activity's own answer, the place's
    // choice among its activities, and a direct registration that skips the choice.
    EXPECT_FALSE(fish->IsAvailable());
    EXPECT_EQ(FindPlace("Lake")->GetRandomSecondaryActivity(), nullptr);
    EXPECT_EQ(fish->RegisterGuest(placetest::NewGuest()), nullptr);
}

TEST_F(PlacesTest, TheGuestInActivityIsTheNearestNotScaredOne) {
    Load(R"({"name":"Lake","children":[
               {"name":"Fish","children":[{"name":"F0"},{"name":"F1"},{"name":"F2"}],
                "components":[{"type":"FishingActivity","_spots":["Lake/Fish/F0","Lake/Fish/F1","Lake/Fish/F2"]}]}],
             "components":[{"type":"Place","_isUnlocked":true,"_useFurnitureAsCapacitySource":false,"_activities":["Lake/Fish"]}]})");
    Place* place = FindPlace("Lake");
    auto* fish = GameObject::Find("Lake/Fish")->GetComponent<FishingActivity>();
    auto* near = placetest::NewGuest("Near");
    auto* tie = placetest::NewGuest("Tie");
    auto* scared = placetest::NewGuest("Scared");
    // From the origin Near and Tie are both 2 away and Scared 0.5, so Scared would win if fear
    // were not considered.
    near->transform()->SetPosition({2, 0, 0});
    tie->transform()->SetPosition({-2, 0, 0});
    scared->transform()->SetPosition({0.5f, 0, 0});
    scared->scared = true;
    // Near registers before Tie, which decides the equal distance below.
    for (auto* g : {near, tie, scared}) ASSERT_NE(fish->RegisterGuest(g), nullptr);
    EXPECT_EQ(place->GetGuestInActivity({0, 0}), near);  // equal distances: the one met first
    // From x = -1 the distances are 3 for Near, 1 for Tie and 1.5 for Scared. The spots all lie at
    // the origin, so this also shows that the guests' own positions are measured, not those of
    // their spots.
    EXPECT_EQ(place->GetGuestInActivity({-1, 0}), tie);
    // Fishing is not listed here even with guests in it.
    EXPECT_EQ(place->GetActivitiesWithInteraction(), std::vector<PlaceActivity*>{});
}

// ---- the dock ----

namespace {
// Sets up a dock in proximity mode with the exit at (10, -3, 0). A boat is in reach while its x
// lies between -1 and 1; the tests move boats by setting their position.
struct DockTest : PlacesTest {
    PlacesManager* manager = nullptr;
    // Boats "Boat0".. at the given x, each with one spot; the reach point at 0, jump distance 1.
    void LoadDock(const std::vector<float>& xs) {
        // The puff has to exist as a template, since the manager names it and hands it to the
        // pool, where a test can count it.
        world.AddAsset("Prefabs/Puff", R"({"type":"Template","root":{"name":"Puff"}})");
        std::string objects, names;
        for (size_t i = 0; i < xs.size(); ++i) {
            const std::string name = "Boat" + std::to_string(i);
            // Each boat ends with a comma because Reach, Exit and Dock always follow it in the
            // object list.
            objects += PlaceObject(name, 1, R"(,"_isUnlocked":true,"_useFurnitureAsCapacitySource":false,"_canBeReachedWalking":false,"_minDistanceToJump":1)",
                                   xs[i]) + ",";
            names += std::string(i ? "," : "") + "\"" + name + "\"";
        }
        Load(objects + R"({"name":"Reach"},{"name":"Exit","transform":{"position":[10,-3,0]}},
              {"name":"Dock","components":[{"type":"PlacesManager","_requiresProximity":true,"_reachPoint":"Reach","_exitPosition":"Exit",
               "_puffParticlePrefab":"Prefabs/Puff","_places":[)" + names + "]}]}");
        manager = GameObject::Find("Dock")->GetComponent<PlacesManager>();
    }
    Place* Boat(int i) { return FindPlace("Boat" + std::to_string(i)); }
};
}  // namespace

TEST_F(DockTest, NoBoatInReachStartsOneCheckThatTakesTheFirstBoatToArrive) {
    // Both boats are free but 5 and 6 away, so only the distance makes the answer false.
    LoadDock({5, 6});
    int notices = 0;
    manager->AvailabilityChanged.Subscribe([&] { ++notices; });
    EXPECT_FALSE(manager->HasAvailablePlaces());
    EXPECT_TRUE(manager->IsCheckingProximity());
    EXPECT_FALSE(manager->HasAvailablePlaces());  // the running check is not doubled
    EXPECT_EQ(manager->GetRandomAvailablePlace(), nullptr);

    // Two seconds take the check past its one-second wait and through many polls. With no boat
    // near it must stay silent.
    world.StepSeconds(2);
    EXPECT_EQ(notices, 0);
    Boat(1)->transform()->SetPosition({0.5f, 0, 0});  // comes close
    // Passes come every 0.15 s. In the worst case the boat is seen after 0.15 s and announced 0.15
    // s later, so 0.4 s is enough.
    world.StepSeconds(0.4);  // the next pass takes it; the notice follows the pause after the pass
    EXPECT_EQ(notices, 1);
    // The check only announced the boat. Nobody has boarded, so the pick still finds it free.
    EXPECT_EQ(manager->GetRandomAvailablePlace(), Boat(1));
    // Every boat has room: the check ends.
    world.StepSeconds(0.5);
    EXPECT_FALSE(manager->IsCheckingProximity());
}

TEST_F(DockTest, TwoBoatsInReachGiveTheLaterOne) {
    // Boat0 and Boat1 are within 1 of the reach point, Boat2 is not. Boat1 is picked for its later
    // position in the list, although Boat0 is nearer.
    LoadDock({0.2f, -0.3f, 7});
    EXPECT_TRUE(manager->HasAvailablePlaces());
    // A boat in reach answers the query at once, so no check is started.
    EXPECT_FALSE(manager->IsCheckingProximity());
    EXPECT_EQ(manager->GetRandomAvailablePlace(), Boat(1));
}

TEST_F(DockTest, AFullBoatAtTheDockDropsItsFirstPassengerAtTheExit) {
    LoadDock({5});
    auto* rider = placetest::NewGuest("Rider");
    Transform* seat = Boat(0)->RegisterGuest(rider);
    ASSERT_NE(seat, nullptr);
    // Keeping the local position puts the rider on the seat, so it travels with the boat when that
    // is moved to the dock.
    rider->transform()->SetParent(seat, false);
    rider->collisions = false;
    EXPECT_FALSE(manager->HasAvailablePlaces());  // starts the check: no boat in reach

    // The check waits out its first second of real time, then finds the full boat in reach.
    Boat(0)->transform()->SetPosition({0, 0, 0});
    // Nothing may happen yet: the wait counts from time 0 and ends at about 1.0.
    world.StepSeconds(0.9);
    EXPECT_TRUE(rider->poses.empty());
    // At about 1.05 the first pass has run. The rider has been moved, but its zone is not
    // completed before the detection pause ends at about 1.15.
    world.StepSeconds(0.15);
    EXPECT_EQ(rider->poses, std::vector<std::string>{"Cheer"});
    EXPECT_EQ(rider->transform()->position(), Vector3(10, -3, 0));
    EXPECT_EQ(rider->transform()->parent(), nullptr);
    EXPECT_TRUE(rider->collisions);
    // Both puffs are still showing, so none is idle in the pool yet.
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Puff"), 0);
    EXPECT_TRUE(rider->states.empty());
    world.StepSeconds(0.16);  // the detection rate later
    EXPECT_EQ(rider->states, std::vector<std::string>{"GSCompleteZone"});
    // The puffs last 0.6 s from about 1.0, so by now, at about 1.8, both have been returned.
    world.StepSeconds(0.6);
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Puff"), 2);  // two puffs shown, both back in the pool

    // Zone completion frees the seat; the check polls on until no boat is full.
    Boat(0)->ReleaseGuest(rider);
    world.StepSeconds(2);
    EXPECT_FALSE(manager->IsCheckingProximity());
}

// ---- furniture holders ----

namespace {
// Two skins share visuals on purpose: A shows tent-a and has tent-b as its only sub-skin, while B
// shows tent-b and has no sub-skins. The pool counts per visual then tell which one was taken or
// given back.
struct HolderTest : ::testing::Test {
    testkit::World world;
    FurnitureData* tent = nullptr;
    HolderTest() {
        world.AddAsset("Prefabs/TentA", R"({"type":"Template","root":{"name":"TentA"}})");
        world.AddAsset("Prefabs/TentB", R"({"type":"Template","root":{"name":"TentB"}})");
        world.AddAsset("Addressables/Catalog", R"({"entries":[{"path":"Prefabs/TentA","guid":"tent-a"},{"path":"Prefabs/TentB","guid":"tent-b"}]})");
        // The content is installed and the save initialized before the slot is loaded and given
        // its skin, since both work on the slot's record and inventory.
        producttest::Content().Inventory("Tent", {"Slot", "A", "B"}).Record(producttest::Id('f', 1), "FurnitureCurrentSkin", "Tent").Install(world);
        world.AddAsset("Skins/A", R"({"type":"FurnitureSkinData","_unlockData":{"_inventoryItemName":"A"},
            "_drawableData":{"_inGameVisuals":"tent-a"},"_subSkins":[{"_inGameVisuals":"tent-b"}]})");
        world.AddAsset("Skins/B", R"({"type":"FurnitureSkinData","_unlockData":{"_inventoryItemName":"B"},"_drawableData":{"_inGameVisuals":"tent-b"}})");
        world.AddAsset("Furniture/Tent", R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + producttest::Id('f', 1) +
                                             R"(","_inventoryName":"Tent","_inventoryItemName":"Slot"},"_skins":["Skins/A","Skins/B"]})");
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        tent = placetest::LoadFurniture("Tent");
        // A is current before any holder exists, so a holder starts with A's visual.
        tent->SetCurrentSkin(tent->Skins()[0]);
    }
    // `fields` follows the furniture path and so begins with a comma or is empty. After the single
    // step the visual is still on its way, so a listener added to the returned holder hears the
    // first load too.
    FurnitureHolder* LoadHolder(const std::string& fields) {
        world.AddAsset("Scenes/Holder", R"({"objects":[{"name":"Holder","components":[{"type":"FurnitureHolder","_furnitureData":"Furniture/Tent")" +
                                            fields + "}]}]}");
        SceneManager::LoadSceneNow("Holder");
        world.Step();
        return GameObject::Find("Holder")->GetComponent<FurnitureHolder>();
    }
};
}  // namespace

TEST_F(HolderTest, TheLatestSkinWinsAndAStaleVisualGoesBack) {
    FurnitureHolder* holder = LoadHolder("");
    std::vector<GameObject*> loaded;
    holder->SkinLoaded.AddListener([&](GameObject* g) { loaded.push_back(g); });
    world.Step(3);
    ASSERT_TRUE(holder->HasFurniture());
    EXPECT_EQ(holder->CurrentFurniture()->transform()->parent(), holder->transform());
    GameObject* first = holder->CurrentFurniture();

    // Two changes before either visual arrives: only the later one is shown.
    holder->OnSkinChanged(tent->Skins()[1]);
    holder->OnSkinChanged(tent->Skins()[0]);
    world.Step(3);
    ASSERT_TRUE(holder->HasFurniture());
    EXPECT_EQ(loaded.size(), 2u);  // the first at start, then only the latest
    // B's visual did arrive but was out of date, so it went to the pool without being announced
    // through SkinLoaded.
    EXPECT_EQ(Fennmoor::AddressableTools::AddressablesPool::PooledInstanceCount("tent-b"), 1);
    EXPECT_EQ(Fennmoor::AddressableTools::AddressablesPool::PooledInstanceCount("tent-a"), 1);  // the first visual went back
    // Both are instances of tent-a, yet not the same one: the pool got the first and the holder
    // shows another.
    EXPECT_NE(holder->CurrentFurniture(), first);
}

TEST_F(HolderTest, ASubSkinBeyondTheSkinsSubSkinsShowsNothing) {
    FurnitureHolder* sub = LoadHolder(R"(,"_useSubSkin":true,"_subSkinIndex":0)");
    world.Step(3);
    ASSERT_TRUE(sub->HasFurniture());
    // The sub-skin's visual is out on the holder, so none of its instances lies in the pool.
    EXPECT_EQ(Fennmoor::AddressableTools::AddressablesPool::PooledInstanceCount("tent-b"), 0);

    sub->OnSkinChanged(tent->Skins()[1]);  // B has no sub-skins
    // No step is needed: with nothing to load, the old visual goes at once. B's own visual is
    // tent-b as well, but the holder does not fall back to it, and the one pooled instance is the
    // sub-skin just taken off.
    EXPECT_FALSE(sub->HasFurniture());
    EXPECT_EQ(Fennmoor::AddressableTools::AddressablesPool::PooledInstanceCount("tent-b"), 1);
}
