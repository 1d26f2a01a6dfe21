/*
 * Checks guest routing and zone occupancy against real scenes: each test builds an inn as JSON
 * content with BuildInn, loads it with LoadInn, then drives the hotel or a zone manager directly.
 * Guests enter through Join, which goes by way of the service queue, so the wiring from queue to
 * zone is exercised as well. Where routing would be random, Draws supplies the numbers and records
 * how often it was asked. The order matters: content first, then loading, then the draws, and only
 * then a guest that completes its zone.
 */
#include "hotel/zones/HotelController.h"

#include <gtest/gtest.h>

#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "hotel/zones/ZoneTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Wadewell::ZoneManager;
using zonetest::GuestDouble;
using zonetest::Manager;
using zonetest::Zone;

namespace {

// Listens to CurrentZoneChanged from scene data and notes the current zone's status at that moment.
class ZoneChangeProbe : public Behaviour {
public:
    // Asks the hotel instead of taking an argument, so the entry shows what a listener would find
    // while the event is being raised. A null current zone is noted as Locked.
    void OnZoneChanged() {
        ZoneData* zone = HotelController::Instance()->CurrentZone();
        seen.push_back(zone ? zone->UnlockData().Status() : Data::AvailableStatus::Locked);
    }
    // Static because the scene loader creates the component and the test reads the result without
    // looking it up. It outlives a world, so a test clears it first.
    static inline std::vector<Data::AvailableStatus> seen;
};
NH_REGISTER_COMPONENT(ZoneChangeProbe);
// The scene data refers to the method by these two strings, so it has to be registered under them
// for the event binding to find it.
void RegisterProbe() { ComponentRegistry::RegisterMethod("ZoneChangeProbe", "OnZoneChanged", &ZoneChangeProbe::OnZoneChanged); }
NH_STATIC_INIT(RegisterProbe);

// The routing's draws, given in advance.
struct Draws {
    std::vector<float> rolls;
    // Returned whatever the number of candidates, so a case has to keep it below the count it
    // expects.
    int pickIndex = 0;
    int rollsDrawn = 0;
    // The number of candidates offered at each pick: {2} means one pick between two zones, {}
    // means that no pick was made.
    std::vector<int> pickCounts;
    void Install(HotelController* hotel) {
        // The lambdas hold a pointer to this object, so it must stay in place while the hotel can
        // still route. A roll beyond the prepared list makes at() throw, so an unexpected extra
        // draw fails the test.
        hotel->SetRoutingDraws([this] { return rolls.at(static_cast<size_t>(rollsDrawn++)); },
                               [this](int32_t count) {
                                   pickCounts.push_back(count);
                                   return pickIndex;
                               });
    }
};

}  // namespace

TEST(HotelControllerTest, StartInitialisesTheZonesAndSelectsTheDefaultOnceAfterItsOnSelected) {
    testkit::World world;
    ZoneChangeProbe::seen.clear();
    // The probe is bound in the scene itself because the first selection happens while the scene
    // loads; a listener added after LoadInn would miss it.
    zonetest::BuildInn(world, {{"Main"}, {.name = "North", .unlocked = false}},
                       R"(,"CurrentZoneChanged":[{"target":"Probe","component":"ZoneChangeProbe","method":"OnZoneChanged"}])",
                       R"(,{"name":"Probe","components":[{"type":"ZoneChangeProbe"}]})");
    // Just discovered when the hotel starts: selecting it makes it available before the event.
    Resources::Load<ZoneData>("Zones/Main")->UnlockData().SetStatus(Data::AvailableStatus::JustDiscovered);
    zonetest::LoadInn();

    HotelController* hotel = HotelController::Instance();
    ASSERT_TRUE(hotel->IsInitialized());
    ZoneData* main = hotel->GetZoneData(0);
    ZoneData* north = hotel->GetZoneData(1);
    EXPECT_EQ(hotel->CurrentZone(), main);
    // A single entry proves two things: the start raised the event once, and the status had
    // already moved from JustDiscovered to Available by then. With the order reversed the entry
    // would be JustDiscovered.
    EXPECT_EQ(ZoneChangeProbe::seen, std::vector{Data::AvailableStatus::Available});
    EXPECT_EQ(main->UnlockData().Owner(), main);  // initialised
    EXPECT_EQ(north->UnlockData().Owner(), north);
    EXPECT_EQ(hotel->gameObject()->SceneHandle(), world.engine().DontDestroyOnLoadHandle());
    EXPECT_EQ(hotel->GetZoneManager(north), Manager("North"));
    // Main, the first manager in the hotel's list, does not count as an extra zone.
    EXPECT_EQ(hotel->GetExtraZones(), std::vector<ZoneManager*>{Manager("North")});

    hotel->SelectZone(main);
    EXPECT_EQ(ZoneChangeProbe::seen.size(), 1u);  // the current zone again: nothing
    // A locked zone can be selected too: North becomes current, yet it still reads as locked
    // below.
    hotel->SelectZone(north);
    EXPECT_EQ(ZoneChangeProbe::seen.size(), 2u);
    EXPECT_EQ(hotel->CurrentZone(), north);
    EXPECT_TRUE(hotel->IsZoneUnlocked(0));
    EXPECT_FALSE(hotel->IsZoneUnlocked(1));
}

TEST(HotelControllerTest, UnlockAllZonesUnlocksOnlyTheBundleSet) {
    testkit::World world;
    // North and South differ only in fromBundle, so the two checks at the end isolate that flag.
    // Their indices 1 and 2 are their positions in this list.
    zonetest::BuildInn(world, {{"Main"}, {.name = "North", .unlocked = false},
                               {.name = "South", .unlocked = false, .fromBundle = false}});
    zonetest::LoadInn();
    HotelController* hotel = HotelController::Instance();
    hotel->UnlockAllZones();
    EXPECT_TRUE(hotel->IsZoneUnlocked(1));
    EXPECT_FALSE(hotel->IsZoneUnlocked(2));
}

TEST(HotelControllerTest, AHotelWithoutZoneManagersHasNoExtraZones) {
    testkit::World world;
    // Without zones BuildInn writes no default zone and an empty manager list, so the start has
    // nothing to select.
    zonetest::BuildInn(world, {});
    zonetest::LoadInn();
    HotelController* hotel = HotelController::Instance();
    EXPECT_TRUE(hotel->GetExtraZones().empty());
    EXPECT_EQ(hotel->CurrentZone(), nullptr);
    EXPECT_FALSE(hotel->ShouldVisitOtherZone(0));
    EXPECT_EQ(hotel->GetRandomAvailableExtraZone(), nullptr);
}

// A guest leaves the main zone; extra zones "A" and "B" follow it in the hotel's list.
TEST(HotelControllerTest, RoutingAfterAZone) {
    // The zones in the table are filled by position as name, conversion, queue spots and guest
    // limit: {"A", 0.8f, 4, 0} has four spots but admits no guest.
    struct Case {
        const char* what;
        std::vector<Zone> extra;
        // An empty list also states that no roll may happen, since the first draw would already
        // throw.
        std::vector<float> rolls;
        bool scared = false;
        bool visitedA = false;  // the guest completes A (after the main zone) instead of the main zone
        int pickIndex = 0;
        const char* goesTo;  // a zone's name, or "" for the exit
        int rollsDrawn;
        std::vector<int> pickCounts;
    } cases[] = {
        {"a single zone: out after the main zone", {}, {}, false, false, 0, "", 0, {}},
        {"a conversion of 1 is capped at 0.9: a roll above fails", {{"A", 1}}, {0.95f}, false, false, 0, "", 1, {}},
        {"a roll of 0.9 passes the cap", {{"A", 1}}, {0.9f}, false, false, 0, "A", 1, {1}},
        {"a roll of 0 passes on zero conversions, but no zone converts: out", {{"A", 0}, {"B", 0}}, {0}, false, false, 0, "", 1, {}},
        {"A passes the roll without room; the guest goes to B", {{"A", 0.8f, 0}, {"B", 0.1f}}, {0.5f}, false, false, 0, "B", 1, {1}},
        {"a full guest limit is no room either", {{"A", 0.8f, 4, 0}, {"B", 0.1f}}, {0.5f}, false, false, 0, "B", 1, {1}},
        {"a locked zone converts nothing", {{.name = "A", .conversion = 0.8f, .unlocked = false}}, {0.5f}, false, false, 0, "", 1, {}},
        {"a scared guest leaves", {{"A", 1}}, {0}, true, false, 0, "", 0, {}},
        {"the destination is drawn uniformly among the suitable", {{"A", 0.2f}, {"B", 0.6f}}, {0.1f}, false, false, 1, "B", 1, {2}},
        {"a visited zone is not offered again", {{"A", 0.9f}, {"B", 0.5f}}, {0.3f}, false, true, 0, "B", 1, {1}},
        {"all extra zones visited: out without a roll", {{"A", 0.9f}}, {}, false, true, 0, "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, so guests of one case cannot take up room in the next.
        testkit::World world;
        std::vector<Zone> zones{{"Main"}};
        // Main comes first and so gets index 0 and becomes the default zone. The extra zones keep
        // the order of the case, which is the order pickIndex counts in: index 1 of A and B is B.
        zones.insert(zones.end(), c.extra.begin(), c.extra.end());
        zonetest::BuildInn(world, zones);
        zonetest::LoadInn();
        HotelController* hotel = HotelController::Instance();
        Draws draws{c.rolls, c.pickIndex};
        draws.Install(hotel);

        GuestDouble* guest = zonetest::NewGuest();
        guest->scared = c.scared;
        zonetest::Join(guest, Manager("Main"));
        ZoneManager* leaving = Manager("Main");
        // Joining A does not take the guest off Main's list; it only moves the guest's current
        // zone and makes the visited zones Main, then A. The checks below therefore look at A.
        if (c.visitedA) {
            zonetest::Join(guest, Manager("A"));
            leaving = Manager("A");
        }
        ASSERT_EQ(guest->CurrentZone(), leaving);
        ASSERT_EQ(leaving->GuestsInZoneCount(), 1);

        // In the two cases without room in A, the roll of 0.5 lies above B's 0.1 and B is still
        // chosen: a full zone counts towards passing the roll and drops out only when the
        // destination is drawn.
        hotel->GuestCompletedZone(guest);
        EXPECT_EQ(leaving->GuestsInZoneCount(), 0);
        // The names are compared by their first character, which is the terminating zero for the
        // exit's empty string.
        if (*c.goesTo) {
            EXPECT_EQ(guest->states, std::vector<std::string>{"GSArriving"});
            // Routing only names the target and asks for the walk. The guest counts in the new
            // zone once it has joined that zone's queue.
            EXPECT_EQ(guest->TargetZone(), Manager(c.goesTo));
        } else {
            EXPECT_EQ(guest->states, std::vector<std::string>{"GSLeaveLodgery"});
        }
        EXPECT_EQ(draws.rollsDrawn, c.rollsDrawn);
        EXPECT_EQ(draws.pickCounts, c.pickCounts);
    }
}

TEST(HotelControllerTest, AGuestThatFindsItsTargetFullIsOfferedItAgain) {
    testkit::World world;
    zonetest::BuildInn(world, {{"Main"}, {"A", 0.5f, 1}});
    zonetest::LoadInn();
    HotelController* hotel = HotelController::Instance();
    // A roll of 0.1 is below A's conversion of 0.5, so the roll is not what turns the guest away;
    // the missing room is.
    Draws draws{{0.1f, 0.1f}};
    draws.Install(hotel);

    GuestDouble* other = zonetest::NewGuest();
    zonetest::Join(other, Manager("A"));  // takes A's only queue spot
    GuestDouble* guest = zonetest::NewGuest();
    zonetest::Join(guest, Manager("Main"));
    ASSERT_FALSE(Manager("A")->HasAvailableCapacity());

    // Full when it arrives: it never joined, so A stays unvisited, and with no room it leaves.
    hotel->GuestCompletedZone(guest);
    // Only joining a queue registers a visit, so being sent towards a zone leaves it among the
    // unvisited ones.
    EXPECT_EQ(hotel->GetNonVisitedZonesByGuest(guest), std::vector<ZoneManager*>{Manager("A")});
    EXPECT_EQ(guest->states, std::vector<std::string>{"GSLeaveLodgery"});
}

TEST(HotelControllerTest, AGuestThatIsGoneOnlyLeavesItsZone) {
    testkit::World world;
    zonetest::BuildInn(world, {{"Main"}, {"A", 1}});
    zonetest::LoadInn();
    HotelController* hotel = HotelController::Instance();
    // With A at a conversion of 1, a roll of 0 would send a living guest there. That no roll is
    // drawn shows that routing stops before the draw.
    Draws draws{{0}};
    draws.Install(hotel);

    GuestDouble* guest = zonetest::NewGuest();
    zonetest::Join(guest, Manager("Main"));
    Object::DestroyImmediate(guest->gameObject());
    hotel->GuestCompletedZone(guest);
    hotel->SendGuestToExit(guest);
    EXPECT_EQ(Manager("Main")->GuestsInZoneCount(), 0);
    EXPECT_TRUE(guest->states.empty());
    EXPECT_EQ(draws.rollsDrawn, 0);
    // A null guest has to be accepted without a crash.
    hotel->GuestCompletedZone(nullptr);
}

TEST(ZoneManagerTest, CapacityNeedsAnOpenZoneBelowItsLimitWithAFreeQueueSpot) {
    // Each case that expects false breaks exactly one condition. With {"Z", 0, 4, 1} one guest
    // reaches the limit of 1 while queue spots remain; with {"Z", 0, 1, 3} it takes the only spot
    // while the limit leaves room.
    struct Case {
        const char* what;
        Zone zone;
        int guests;
        bool expected;
    } cases[] = {
        {"room", {"Z", 0, 2, 3}, 1, true},
        {"locked", {.name = "Z", .spots = 2, .limit = 3, .unlocked = false}, 0, false},
        {"at the guest limit", {"Z", 0, 4, 1}, 1, false},
        {"queue full", {"Z", 0, 1, 3}, 1, false},
        {"no queue spots", {"Z", 0, 0, 3}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::World world;
        zonetest::BuildInn(world, {c.zone});
        zonetest::LoadInn();
        ZoneManager* zone = Manager("Z");
        // One joined guest uses up both a queue spot and a place under the guest limit.
        for (int i = 0; i < c.guests; ++i) zonetest::Join(zonetest::NewGuest(), zone);
        EXPECT_EQ(zone->HasAvailableCapacity(), c.expected);
    }
}

TEST(ZoneManagerTest, AGuestJoinsThroughItsQueueOnce) {
    testkit::World world;
    testkit::LogCapture logs;
    zonetest::BuildInn(world, {{"Main"}});
    zonetest::LoadInn();
    ZoneManager* zone = Manager("Main");
    GuestDouble* guest = zonetest::NewGuest();
    zonetest::Join(guest, zone);
    // Called directly, past the queue, to reach the duplicate check. The early return also skips
    // RegisterVisitedZone, which is why the visited list below holds the zone once.
    zone->AssignGuestToZone(guest);
    EXPECT_TRUE(logs.Contains("Guests is already in"));
    EXPECT_EQ(zone->GuestsInZoneCount(), 1);
    EXPECT_EQ(guest->VisitedZones(), std::vector<ZoneManager*>{zone});
    EXPECT_EQ(ZoneManager::GetZoneByIndex(0), zone);

    zone->RemoveGuestFromZone(guest);
    zone->RemoveGuestFromZone(guest);  // absent: nothing
    EXPECT_EQ(zone->GuestsInZoneCount(), 0);

    // A guest object that is destroyed no longer holds its place.
    GuestDouble* gone = zonetest::NewGuest();
    zonetest::Join(gone, zone);
    // Destroyed without RemoveGuestFromZone: the count passes over dead references, and the next
    // join or removal erases them.
    Object::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(zone->GuestsInZoneCount(), 0);
}

TEST(ZoneManagerTest, ARegisteredIndexIsKeptByItsLiveManagerAndTakenOverOnceItIsGone) {
    testkit::World world;
    zonetest::BuildInn(world, {{"Main"}});
    zonetest::LoadInn();
    ZoneManager* first = Manager("Main");
    // A second manager with the same index and its own queue.
    world.AddAsset("Scenes/Copy", R"({"objects":[{"name":"Copy","components":[{"type":"ServiceQueue","_queueSpots":[[0,0]]},
        {"type":"ZoneManager","_zone":"Zones/Main","_zoneIndex":0,"_serviceQueue":"."}]}]})");
    // Additive loading keeps the first scene, so two live managers compete for index 0.
    SceneManager::LoadSceneNow("Copy", LoadSceneMode::Additive);
    ZoneManager* second = Manager("Copy");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ZoneManager::GetZoneByIndex(0), first);

    GuestDouble* guest = zonetest::NewGuest();
    // Awake goes on to connect the queue even when the index is taken, so the unregistered manager
    // still receives guests.
    zonetest::Join(guest, second);  // the second still wires its queue
    EXPECT_EQ(guest->CurrentZone(), second);

    // A queue that outlives its manager no longer reaches it.
    Wadewell::ServiceQueue* queue = first->ServiceQueue();
    // Only the manager component is destroyed, not its game object, so the queue beside it lives
    // on and can still accept a visitor.
    Object::DestroyImmediate(first);
    EXPECT_EQ(ZoneManager::GetZoneByIndex(0), nullptr);
    GuestDouble* late = zonetest::NewGuest();
    queue->AddToUnorderedQueue(late);
    EXPECT_EQ(late->CurrentZone(), nullptr);
}

TEST(ZoneManagerTest, DispersedPointsStayWithinTheArea) {
    testkit::World world;
    zonetest::BuildInn(world, {{"Main"}});
    zonetest::LoadInn();
    ZoneManager* zone = Manager("Main");
    // A fixed seed makes the 500 draws repeatable, so the lower bounds at the end cannot fail by
    // chance.
    Random::InitState(17);
    const Vector3 origin{10, -3, 5};
    float maxX = 0, maxY = 0;
    for (int i = 0; i < 500; ++i) {
        // The zero dispersion selects the arrival area of [4, 2] that BuildInn sets, halved to 2
        // on x and 1 on y, with no spread on z.
        Vector3 p = zone->GetDispersedPosition(origin, Vector3{});
        EXPECT_LE(std::abs(p.x - origin.x), 2.0f);
        EXPECT_LE(std::abs(p.y - origin.y), 1.0f);
        EXPECT_EQ(p.z, origin.z);
        maxX = std::max(maxX, std::abs(p.x - origin.x));
        maxY = std::max(maxY, std::abs(p.y - origin.y));
        // Only a dispersion that is zero on all axes selects the default. Here y alone is zero, so
        // it must stay exactly at the origin.
        Vector3 q = zone->GetDispersedPosition(origin, Vector3{0.5f, 0, 1});
        EXPECT_LE(std::abs(q.x - origin.x), 0.5f);
        EXPECT_EQ(q.y, origin.y);
        EXPECT_LE(std::abs(q.z - origin.z), 1.0f);
    }
    EXPECT_GT(maxX, 1.5f);  // the whole area is used
    EXPECT_GT(maxY, 0.75f);
}
